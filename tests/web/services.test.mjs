// The browser build with its online services on one origin: the page served
// by `velmora-services --web build-web` finds them there by itself, signs in
// from the prompt, and shows the boards, where the name is typed through the
// page's hidden text field (the one that brings up a phone's keyboard).
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as h from './harness.mjs';

const repo = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const binary = process.env.VELMORA_SERVICES || join(repo, 'build', 'velmora-services');
let services, browser, dir, url, log = '';

// A port no one listens on now (the other suites take 8311 and up).
function freePort() {
  return new Promise((ok, fail) => {
    const probe = createServer();
    probe.once('error', fail).listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => ok(port));
    });
  });
}

before(async () => {
  const port = Number(process.env.VELMORA_SERVICES_PORT) || (await freePort());
  url = `http://127.0.0.1:${port}/`;
  dir = mkdtempSync(join(tmpdir(), 'velmora-web-services-'));
  services = spawn(binary, ['--listen', `127.0.0.1:${port}`, '--db', `sqlite:${join(dir, 'services.sqlite')}`,
    '--web', join(repo, 'build-web')]);
  services.stdout.on('data', (d) => { log += d; });
  services.stderr.on('data', (d) => { log += d; });
  await h.waitFor('velmora-services', async () => {
    try { return (await fetch(url + 'v1/health')).ok; } catch { return false; }
  });
  browser = await h.launch();
});
after(async () => {
  await browser?.close();
  services?.kill();
  if (dir) rmSync(dir, { recursive: true, force: true });
});

const has = async (page, type) => (await h.entities(page)).list.some((e) => e.type === type);

test('on its own origin the page signs in from the prompt and shows the boards, where the name can be typed', async () => {
  const { page, context } = await h.openGame(browser, url);
  await h.tapToStart(page);
  await h.clickEntity(page, 'ZandrelSign');
  await h.clickEntity(page, 'GoogleConfirm');
  await h.waitFor('the player made on the server', async () => log.includes('POST /v1/players 201'));
  await h.waitFor('the sign-in', async () => (await h.state(page)).GoogleSignInPass === 0 && !(await has(page, 'GoogleSignInPopup')));

  await h.clickEntity(page, 'OptionsButton');
  await h.waitFor('the options', async () => (await h.state(page)).Scene === 'rm_Options');
  await h.clickEntity(page, 'Leaderboard');
  await h.waitFor('the boards screen', async () => has(page, 'ServicesBoards'));
  await h.waitFor('the boards fetched', async () => log.includes('GET /v1/leaderboards/blitz'));

  // "Change name": the hidden field takes the keyboard, Enter sends the name.
  await h.clickEntity(page, 'ServicesButton_rename');
  await h.waitFor('the text field focused', () => page.evaluate(() => document.activeElement?.tagName === 'INPUT'));
  await page.keyboard.type('Web Goat');
  await page.keyboard.press('Enter');
  await h.waitFor('the new name on the server', async () => log.includes('PATCH /v1/players/me 200'));
  assert.ok(await page.evaluate(() => document.activeElement?.tagName !== 'INPUT'), 'the keyboard went away');
  // Typed once: neither SDL's own text nor the field's came twice. The store is in the page's files.
  const store = () => page.evaluate(() => {
    try { return FS.readFile('/libsdl/Velmora/Velmora/OnlineServices.txt', { encoding: 'utf8' }); } catch (e) { return String(e); }
  });
  const stored = await h.waitFor('the answer taken', async () => { const s = await store(); return !s.includes('\nitem ') && s; });
  assert.match(stored, /^name Web Goat$/m, stored);
  assert.match(stored, /^token [0-9a-f]{32,}$/m, 'the token is kept beside the saves');

  await page.keyboard.press('Escape');
  await h.waitFor('the boards screen closed', async () => !(await has(page, 'ServicesBoards')));
  assert.equal((await h.state(page)).Scene, 'rm_Options', 'Escape closed the screen, not the options');
  assert.deepEqual(page.errors, []);
  await context.close();
});
