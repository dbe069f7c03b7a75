// One tab at a time (src/platform/web/tabs.js with pre.js), run in node: two
// pages share a stand-in lock manager, broadcast channel and IndexedDB, whose
// copies finish when told, so every step is in the test's hands.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const here = dirname(fileURLToPath(import.meta.url));
const sources = ['pre.js', 'tabs.js'].map((f) => readFileSync(join(here, '../../src/platform/web', f), 'utf8'));
const texts = readFileSync(join(here, '../../data/Texts-Saves.ini'), 'utf8');
const tick = () => new Promise((ok) => setTimeout(ok, 5));

// The browser's lock manager: one holder, the rest wait in turn; a request
// "if available" gets null while it is held.
function lockManager() {
  let held = false;
  const queue = [];
  const grant = (fn) => {
    held = true;
    Promise.resolve(fn({ name: 'velmora-saves' })).then(() => { held = false; if (queue.length) grant(queue.shift()); });
  };
  return {
    request(name, options, fn) {
      if (typeof options === 'function') { fn = options; options = {}; }
      if (held && options.ifAvailable) { fn(null); return Promise.resolve(); }
      if (held) queue.push(fn); else grant(fn);
      return Promise.resolve();
    },
  };
}

function channels() {
  const open = [];
  return class {
    constructor() { open.push(this); }
    postMessage(data) { for (const c of open) if (c !== this && c.onmessage) setTimeout(() => c.onmessage({ data }), 0); }
  };
}

// The page's parts the adapter touches, with the events in order in `log`.
function tab(shared, name, language = 'en-GB') {
  const log = shared.log;
  const node = () => ({
    style: {}, children: [], parentNode: null, textContent: '',
    appendChild(c) { this.children.push(c); c.parentNode = this; },
    removeChild(c) { this.children = this.children.filter((x) => x !== c); c.parentNode = null; },
  });
  const body = node();
  const document = { hidden: false, body, createElement: () => node(), addEventListener: () => {} };
  const copies = [];
  const FS = {
    mkdir() {}, mount() {},
    readFile: () => texts,
    syncfs(populate, done) {
      if (populate) { log.push(`${name} reads the saves`); done(null); return; }
      copies.push(() => { log.push(`${name} keeps its saves`); done(null); });
    },
  };
  const Module = {
    _velmora_stop: () => log.push(`${name} stops its game`),
  };
  const context = {
    Module, FS, IDBFS: {}, document, window: {}, setTimeout, console,
    navigator: { locks: shared.locks, language },
    BroadcastChannel: shared.Channel,
    addRunDependency: () => log.push(`${name} waits`),
    removeRunDependency: () => log.push(`${name} starts`),
  };
  vm.createContext(context);
  for (const s of sources) vm.runInContext(s, context);
  Module.preRun.forEach((fn) => fn());
  Module.velmoraPage = {};
  const note = () => {
    const n = body.children[0];
    if (!n) return null;
    return { words: n.children[0].textContent, button: n.children[1] };
  };
  return { Module, note, copies, finishCopy: () => copies.shift()() };
}

test('a second tab offers to play there; the first stops, keeps its saves and lets go; the second reads them afresh', async () => {
  const shared = { locks: lockManager(), Channel: channels(), log: [] };
  const first = tab(shared, 'first');
  await tick();
  assert.deepEqual(shared.log, ['first waits', 'first reads the saves', 'first starts']);
  assert.equal(first.note(), null);

  const second = tab(shared, 'second', 'de-DE');
  await tick();
  assert.deepEqual(shared.log.slice(3), ['second waits'], 'the second neither reads nor starts');
  assert.equal(second.note().words, 'Velmora ist in einem anderen Tab geöffnet.');
  assert.equal(second.note().button.textContent, 'Hier spielen');

  first.Module.velmoraSaves.request();  // a save of the first tab not yet in IndexedDB
  second.note().button.onclick();
  await tick();
  assert.deepEqual(shared.log.slice(4), ['first stops its game'], 'the saves are kept before the lock goes');
  assert.equal(first.note().words, 'The game moved to another tab.');
  assert.ok(first.copies.length >= 1);
  while (first.copies.length) first.finishCopy();
  await tick();
  const rest = shared.log.slice(5);
  assert.deepEqual(rest.slice(-2), ['second reads the saves', 'second starts']);
  assert.ok(rest.slice(0, -2).length >= 1 && rest.slice(0, -2).every((e) => e === 'first keeps its saves'), rest.join(', '));
  assert.equal(second.note(), null, 'the offer goes once the game is there');
});

test('without Web Locks a tab plays as before', async () => {
  const log = [];
  const shared = { locks: undefined, Channel: undefined, log };
  tab(shared, 'only');
  await tick();
  assert.deepEqual(log, ['only waits', 'only reads the saves', 'only starts']);
});
