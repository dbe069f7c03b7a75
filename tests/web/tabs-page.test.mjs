// Two tabs of one browser profile on the built page (build-web/, Debian's
// chromium): one plays at a time, the newer offers to play there, the older
// stops, and the newer starts from the saves the older kept.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

let server, browser;
before(async () => {
  server = await h.serve(Number(process.env.VELMORA_WEB_PORT || 8311) + 2);
  browser = await h.launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const note = (page) => page.evaluate(() => document.getElementById('velmora-tab-note')?.firstChild?.textContent || null);

test('a second tab of the same saves offers to play there, and the first then stops and says the game moved', async () => {
  const { context, page: first } = await h.openGame(browser, server.url);
  await h.tapToStart(first);
  await h.clickEntity(first, 'ZandrelSign');
  await h.clickEntity(first, 'GoogleDeny');
  // The decline is saved and kept in IndexedDB.
  await h.waitFor('the decline kept', async () => (await h.state(first)).GoogleSignInPass === 1 &&
    !(await first.evaluate(() => window.velmora.savesPending())));

  const second = await context.newPage();
  second.errors = [];
  second.on('pageerror', (e) => second.errors.push(e.message));
  await second.goto(server.url);
  await h.waitFor('the offer', async () => (await note(second)) === 'Velmora is open in another tab.');
  assert.equal(await second.evaluate(() => window.velmora.state()), null, 'the second tab has not started');
  const frame = (await h.state(first)).Frame;
  await h.waitFor('the first still playing', async () => (await h.state(first)).Frame > frame);

  await second.locator('#velmora-tab-note button').click();
  await h.waitFor('the first to stop', async () => (await note(first)) === 'The game moved to another tab.');
  const stoppedAt = (await h.state(first)).Frame;
  await h.tapToStart(second);
  await h.waitFor('the second playing', async () => ((await h.state(second)) || {}).Frame > 10);
  assert.equal((await h.state(second)).GoogleSignInPass, 1, 'the saves the first kept are read afresh');
  assert.equal(await note(second), null);
  assert.equal((await h.state(first)).Frame, stoppedAt, 'the first takes no more steps');
  assert.deepEqual([...first.errors, ...second.errors], []);
  await context.close();
});
