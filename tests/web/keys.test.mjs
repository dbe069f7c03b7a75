// Keys reach the browser build as they reach the desktop window: the focus
// ring of the menus and the quarters of a run, with the page's keyboard.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

let server, browser;
before(async () => {
  // Test files run side by side: this one serves the page on the next port.
  server = await h.serve(Number(process.env.VELMORA_WEB_PORT || 8311) + 1);
  browser = await h.launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

test('arrows and Enter open the mode picker, and Q makes the Blitz goat jump', async () => {
  const { page, context } = await h.openGame(browser, server.url);
  await h.tapToStart(page);
  await h.clickEntity(page, 'ZandrelSign');
  await h.clickEntity(page, 'GoogleDeny');
  await h.waitFor('the question to go', async () => !(await h.entities(page)).list.some((e) => e.type === 'GoogleSignInPopup'));
  await h.waitFor('a free main menu', async () => (await h.state(page)).UICanClick === 0);
  await page.waitForTimeout(1000);  // the menu's buttons wake up

  await page.keyboard.press('ArrowDown');  // the focus appears on Play
  await page.keyboard.press('Enter');
  await h.waitFor('the mode picker', async () => (await h.entities(page)).list.some((e) => e.type === 'ThreeSignMenu'));

  await h.clickEntity(page, 'KestrunsRev');
  await h.waitFor('Blitz', async () => (await h.state(page)).Scene === 'rm_RevolutionMode_v2');
  const goat = async () => (await h.entities(page)).list.find((e) => e.type === 'RevGoat_01_V2')?.y;
  const ground = await goat();
  await page.keyboard.down('q');
  await page.waitForTimeout(50);
  await page.keyboard.up('q');
  const top = await h.waitFor('the jump', async () => {
    const y = await goat();
    return y < ground - 20 && y;
  }, 3000);
  assert.ok(top < ground, `the goat left the ground at ${ground} for ${top}`);
  assert.deepEqual(page.errors, []);
  await context.close();
});
