// The page's copies of the save folder to IndexedDB (src/platform/web/pre.js),
// run in node with a stand-in file system whose copies finish when told.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import vm from 'node:vm';

const source = readFileSync(join(dirname(fileURLToPath(import.meta.url)), '../../src/platform/web/pre.js'), 'utf8');
const tick = () => new Promise((ok) => setTimeout(ok, 5));

function page() {
  const copies = [];  // callbacks of the copies started and not yet finished
  const listeners = {};
  const document = { hidden: false, addEventListener: (type, fn) => { listeners[type] = fn; } };
  const Module = {};
  const FS = { syncfs: (populate, done) => { if (!populate) copies.push(done); } };
  vm.runInNewContext(source, { Module, FS, document, window: {}, setTimeout, console });
  const saves = Module.velmoraSaves;
  return {
    saves, copies,
    hide: () => { document.hidden = true; listeners.visibilitychange(); },
    finish: () => copies.shift()(null),
  };
}

test('the saves of one frame go in one copy, started after the frame', async () => {
  const p = page();
  p.saves.request();
  p.saves.request();
  assert.equal(p.copies.length, 0, 'not while the frame runs');
  assert.ok(p.saves.pending());
  await tick();
  assert.equal(p.copies.length, 1);
  p.finish();
  assert.ok(!p.saves.pending());
});

test('a save during a copy gets a copy of its own right after, never two at once', async () => {
  const p = page();
  p.saves.request();
  await tick();
  p.saves.request();
  await tick();
  assert.equal(p.copies.length, 1, 'the second waits for the first');
  p.finish();
  assert.equal(p.copies.length, 1, 'and follows it at once');
  assert.ok(p.saves.pending());
  p.finish();
  assert.ok(!p.saves.pending());
});

test('a page going to the background copies a waiting save at once', async () => {
  const p = page();
  p.saves.request();
  p.hide();
  assert.equal(p.copies.length, 1);
  await tick();
  assert.equal(p.copies.length, 1, 'the frame-end copy does not run a second time');
  p.finish();
  assert.ok(!p.saves.pending());
});
