// Runs before the program starts: the save folder lives in IndexedDB, and the
// page reaches the game through window.velmora.

// SDL_GetPrefPath puts the save folder under /libsdl. Its files are read
// back from IndexedDB before the game starts; a browser without IndexedDB
// (some private windows) plays with saves that last the session.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  FS.mkdir('/libsdl');
  try {
    FS.mount(IDBFS, {}, '/libsdl');
  } catch (e) {
    console.warn('velmora: saves will not outlast this page', e);
    return;
  }
  addRunDependency('velmora-saves');
  var read = function() {
    FS.syncfs(true, function(err) {
      if (err) console.warn('velmora: cannot read the saves', err);
      removeRunDependency('velmora-saves');
    });
  };
  // One tab at a time plays with the saves (tabs.js): they are read once this
  // tab holds them, so a tab that takes over reads what the other one kept.
  if (Module.velmoraTabs) Module.velmoraTabs.take(read);
  else read();
});

// Copies of the save folder to IndexedDB: the saves of one frame go in one
// copy, started once that frame is over, and a copy never starts while
// another is still running (it follows right after instead).
Module.velmoraSaves = {
  scheduled: false,
  running: false,
  again: false,
  waiters: [],
  request: function() {
    if (this.scheduled) return;
    this.scheduled = true;
    var self = this;
    setTimeout(function() {
      if (!self.scheduled) return;  // already started
      self.scheduled = false;
      self.copy();
    }, 0);
  },
  copy: function() {
    if (this.running) { this.again = true; return; }
    this.running = true;
    var self = this;
    FS.syncfs(false, function(err) {
      self.running = false;
      if (err) console.warn('velmora: a save could not be kept', err);
      if (self.again) { self.again = false; self.copy(); return; }
      if (Module.onVelmoraSaved) Module.onVelmoraSaved();
      var waiting = self.waiters;
      self.waiters = [];
      waiting.forEach(function(fn) { fn(); });
    });
  },
  // A copy of everything saved so far, now; `done` once it is in IndexedDB.
  keepNow: function(done) {
    this.waiters.push(done);
    this.scheduled = false;
    this.copy();
  },
  // True while a finished save is not yet in IndexedDB.
  pending: function() { return this.scheduled || this.running || this.again; },
};

// A page going to the background may be closed there without warning: a
// copy still waiting for the end of its frame starts at once.
document.addEventListener('visibilitychange', function() {
  var saves = Module.velmoraSaves;
  if (document.hidden && saves.scheduled) { saves.scheduled = false; saves.copy(); }
});

// The sprites' painted pictures, kept in IndexedDB under the build that
// painted them: a later visit of the same build copies them instead of
// painting them again. They are read before the program starts; once the
// preparation is over, the pictures painted this time go in (one
// transaction), and those of every other build go out. Without IndexedDB,
// or when it fails (a private window, a full disk), everything is painted,
// as on a first visit.
Module.velmoraMade = {
  db: null,
  build: '',
  pictures: new Map(),  // kept pictures not yet copied, by sprite and frame
  fresh: [],            // painted this time, to be kept
  loaded: 0,            // pictures copied instead of painted
  stored: 0,            // pictures this page put in IndexedDB
  keep: function(key, width, height, pixels) {
    if (this.db) this.fresh.push({ name: key, width: width, height: height, pixels: pixels });
  },
  commit: function() {
    var self = this, fresh = this.fresh, build = this.build;
    this.fresh = [];
    this.pictures.clear();  // what this build no longer has
    if (!this.db) return;
    try {
      var tx = this.db.transaction('pictures', 'readwrite'), store = tx.objectStore('pictures');
      store.delete(IDBKeyRange.upperBound([build]));
      store.delete(IDBKeyRange.lowerBound([build, []], true));
      fresh.forEach(function(p) { store.put(p, [build, p.name]); });
      tx.oncomplete = function() {
        self.stored += fresh.length;
        if (Module.onVelmoraMadeKept) Module.onVelmoraMadeKept();
      };
      tx.onabort = function() { console.warn('velmora: painted pictures not kept', tx.error); };
    } catch (e) {
      console.warn('velmora: painted pictures not kept', e);
    }
  },
};
Module.preRun.push(function() {
  var made = Module.velmoraMade, build = Module.velmoraBuild;
  if (!build || typeof indexedDB === 'undefined') return;
  addRunDependency('velmora-made');
  var over = false;
  var done = function() {
    if (over) return;
    over = true;
    removeRunDependency('velmora-made');
  };
  try {
    var open = indexedDB.open('velmora-made', 1);
    open.onupgradeneeded = function() { open.result.createObjectStore('pictures'); };
    open.onerror = function(e) { e.preventDefault(); console.warn('velmora: no kept pictures', open.error); done(); };
    open.onblocked = done;
    open.onsuccess = function() {
      var db = open.result;
      try {
        var tx = db.transaction('pictures', 'readonly');
        var all = tx.objectStore('pictures').getAll(IDBKeyRange.bound([build], [build, []]));
        all.onsuccess = function() {
          all.result.forEach(function(p) {
            if (p && typeof p.name === 'string' && p.width > 0 && p.height > 0 && p.pixels instanceof Uint8Array)
              made.pictures.set(p.name, p);
          });
          made.db = db;
          made.build = build;
          done();
        };
        tx.onabort = function() { made.pictures.clear(); done(); };
      } catch (e) {
        done();
      }
    };
  } catch (e) {
    done();
  }
});

window.velmora = {
  // The texts of --dump-state - and --dump-entities -; null before the game runs.
  state: function() {
    return Module.velmoraPage ? UTF8ToString(Module._velmora_state(Module.velmoraPage)) : null;
  },
  entities: function() {
    return Module.velmoraPage ? UTF8ToString(Module._velmora_entities(Module.velmoraPage)) : null;
  },
  savesPending: function() { return Module.velmoraSaves.pending(); },
  // How many pictures were copied from an earlier visit, and put in for the next.
  made: function() { return { loaded: Module.velmoraMade.loaded, stored: Module.velmoraMade.stored }; },
};
