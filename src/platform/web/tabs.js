// One tab at a time plays with the saves, through the Web Locks API: two tabs
// of one profile share one IndexedDB, and each would write its own older copy
// of the saves over the other's. A tab that opens while another plays offers
// to play there; on that, the other tab stops its game, keeps its saves and
// lets go, saying the game moved, and this one reads the saves afresh and
// starts. A browser without Web Locks plays as before.
Module.velmoraTabs = {
  lockName: 'velmora-saves',
  held: false,
  movedAway: false,
  release: null,
  note: null,

  // Calls `ready` once this tab holds the saves.
  take: function(ready) {
    var locks = typeof navigator !== 'undefined' && navigator.locks;
    if (!locks) { ready(); return; }
    var self = this;
    var channel = typeof BroadcastChannel !== 'undefined' ? new BroadcastChannel('velmora-tabs') : null;
    if (channel) {
      channel.onmessage = function(e) {
        if (e.data === 'take-over' && self.held) self.moveAway();
      };
    }
    var hold = function() {
      self.held = true;
      self.hideNote();
      ready();
      return new Promise(function(release) { self.release = release; });
    };
    locks.request(self.lockName, { ifAvailable: true }, function(lock) {
      if (lock) return hold();
      self.whenTexts(function() {
        self.showNote(self.text('saves.taken'), self.text('saves.playhere'), function() {
          self.showNote(self.text('saves.taken'));
          locks.request(self.lockName, hold);
          if (channel) channel.postMessage('take-over');
        });
      });
      return undefined;
    });
  },

  // Another tab takes over: the game stops first, so nothing is saved after
  // the last copy, then the saves go to IndexedDB and the lock goes.
  moveAway: function() {
    var self = this;
    self.held = false;
    self.movedAway = true;
    if (Module.velmoraPage) Module._velmora_stop(Module.velmoraPage);
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.suspend) audio.suspend();
    self.whenTexts(function() { self.showNote(self.text('saves.moved')); });
    Module.velmoraSaves.keepNow(function() {
      if (self.release) self.release();
      self.release = null;
    });
  },

  // The program's own texts (data/Texts-Saves.ini) in the browser's language.
  language: function() {
    var code = (typeof navigator !== 'undefined' && navigator.language || 'en').slice(0, 2).toLowerCase();
    return { fr: 'FR', de: 'DEU', es: 'ESP', it: 'ITL', pt: 'PRT' }[code] || 'ENG';
  },
  texts: null,
  whenTexts: function(fn, tries) {
    var self = this;
    if (!self.texts) {
      try {
        self.texts = self.parse(FS.readFile('/data/Texts-Saves.ini', { encoding: 'utf8' }));
      } catch (e) {
        // The data arrives alongside the saves' start: wait for it a little.
        if ((tries || 0) < 100) { setTimeout(function() { self.whenTexts(fn, (tries || 0) + 1); }, 50); return; }
        self.texts = {};
      }
    }
    fn();
  },
  parse: function(ini) {
    var out = {}, section = '';
    ini.split(/\r?\n/).forEach(function(line) {
      line = line.trim();
      if (!line || line[0] === '#') return;
      if (line[0] === '[' && line[line.length - 1] === ']') { section = line.slice(1, -1); return; }
      var eq = line.indexOf('=');
      if (eq < 0) return;
      (out[section] = out[section] || {})[line.slice(0, eq).trim()] = line.slice(eq + 1).trim();
    });
    return out;
  },
  text: function(key) {
    var t = this.texts || {}, lang = this.language();
    return (t[lang] && t[lang][key]) || (t.ENG && t.ENG[key]) || key;
  },

  // A plain note over the page, with a button if there is something to do.
  showNote: function(message, button, onPress) {
    var note = this.note || (this.note = document.createElement('div'));
    note.id = 'velmora-tab-note';
    note.style.cssText = 'position:fixed;left:0;top:0;right:0;bottom:0;z-index:1000;display:flex;' +
      'flex-direction:column;gap:1em;align-items:center;justify-content:center;padding:1em;text-align:center;' +
      'background:rgba(0,0,0,.8);color:#fff;font-weight:bold;font-size:22px;';
    note.textContent = '';
    var words = document.createElement('div');
    words.textContent = message;
    note.appendChild(words);
    if (button) {
      var b = document.createElement('button');
      b.type = 'button';
      b.textContent = button;
      b.onclick = onPress;
      note.appendChild(b);
    }
    if (!note.parentNode) document.body.appendChild(note);
  },
  hideNote: function() {
    if (this.note && this.note.parentNode) this.note.parentNode.removeChild(this.note);
  },
};
