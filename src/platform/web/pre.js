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

window.velmora = {
  // The texts of --dump-state - and --dump-entities -; null before the game runs.
  state: function() {
    return Module.velmoraPage ? UTF8ToString(Module._velmora_state(Module.velmoraPage)) : null;
  },
  entities: function() {
    return Module.velmoraPage ? UTF8ToString(Module._velmora_entities(Module.velmoraPage)) : null;
  },
  savesPending: function() { return Module.velmoraSaves.pending(); },
};
