// The browser build played as a player plays it: Debian's chromium on the
// page build-web/ holds, read back through window.velmora.state()/entities().
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as h from './harness.mjs';

// The desktop program built beside this (CI builds it before these tests).
const desktop = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'build', 'velmora');

let server, browser;
before(async () => {
  server = await h.serve();
  browser = await h.launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

const goatY = async (page, type) => (await h.entities(page)).list.filter((e) => e.type === type).map((e) => e.y);

// From a fresh page to the free main menu: the title, the sign-in question declined.
async function toMainMenu(page) {
  await h.tapToStart(page);
  await h.clickEntity(page, 'ZandrelSign');
  await h.clickEntity(page, 'GoogleDeny');
  await h.waitFor('the question to go', async () => !(await h.entities(page)).list.some((e) => e.type === 'GoogleSignInPopup'));
}

test('the title renders, a click brings the sign-in question and declining it reaches the main menu', async () => {
  const { page, context } = await h.openGame(browser, server.url);
  const sound = () => page.evaluate(() => window.Module.SDL2?.audioContext?.state);
  await h.tapToStart(page);
  await h.waitFor('sound after the tap', async () => (await sound()) === 'running', 3000);
  const shot = await page.screenshot();
  assert.ok(shot.length > 50000, `a drawn title, not a blank page (${shot.length} bytes of PNG)`);
  assert.equal((await h.state(page)).Scene, 'rm_BootUp');

  await h.clickEntity(page, 'ZandrelSign');
  await h.waitFor('the sign-in question', async () => (await h.entities(page)).list.some((e) => e.type === 'GoogleSignInPopup'));

  await h.clickEntity(page, 'GoogleDeny');
  await h.waitFor('the question to go', async () => !(await h.entities(page)).list.some((e) => e.type === 'GoogleSignInPopup'));
  const menu = (await h.entities(page)).list.map((e) => e.type);
  for (const button of ['PlayButtonSelection_V2', 'OptionsButton', 'ScoresButton', 'CustomizeButton'])
    assert.ok(menu.includes(button), `${button} on the main menu`);
  assert.equal((await h.state(page)).GoogleSignInPass, 1, 'the decline is remembered');
  assert.deepEqual(page.errors, []);
  await context.close();
});

test('the mode picker enters Blitz and a tap makes the goat jump', async () => {
  const { page, context } = await h.openGame(browser, server.url);
  await toMainMenu(page);
  await h.clickEntity(page, 'PlayButtonSelection_V2');
  await h.clickEntity(page, 'KestrunsRev');
  await h.waitFor('Blitz', async () => (await h.state(page)).Scene === 'rm_RevolutionMode_v2');

  const ground = (await goatY(page, 'RevGoat_01_V2'))[0];
  await page.mouse.click(640, 200);
  const top = await h.waitFor('the jump', async () => {
    const [y] = await goatY(page, 'RevGoat_01_V2');
    return y < ground - 20 && y;
  }, 3000);
  assert.ok(top < ground, `the goat left the ground at ${ground} for ${top}`);
  await context.close();
});

test('a two-finger touch in Versus moves both bottom goats', async () => {
  const { page, context } = await h.openGame(browser, server.url, { query: '?scene=rm_HeadButt&seed=3', touch: true });
  await h.tapToStart(page);
  // The first match opens with its rules, which take no taps.
  await h.waitFor('the rules to go', async () => (await h.state(page)).PlayedHeadButtIntro === 1 &&
    !(await h.entities(page)).list.some((e) => e.type === 'TransitionFadeHeadButt'), 20000);
  const grounds = await h.waitFor('two bottom goats at rest', async () => {
    const a = await goatY(page, 'HeadButtGoatBotRow');
    await page.waitForTimeout(300);
    const b = await goatY(page, 'HeadButtGoatBotRow');
    return a.length === 2 && a.every((y, i) => y === b[i]) && b;
  });
  const dump = await h.entities(page);
  const left = await h.pagePoint(page, dump, 320, 560);
  const right = await h.pagePoint(page, dump, 960, 560);
  const cdp = await context.newCDPSession(page);
  const points = [{ x: left.x, y: left.y, id: 1 }, { x: right.x, y: right.y, id: 2 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
  await page.waitForTimeout(120);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const moved = await h.waitFor('both goats to move', async () => {
    const now = await goatY(page, 'HeadButtGoatBotRow');
    return now.length === 2 && now.every((y, i) => y < grounds[i]) && now;
  }, 3000);
  assert.equal(moved.length, 2, 'both bottom goats jumped');
  await context.close();
});

test('a language chosen survives a reload', async () => {
  const { page, context } = await h.openGame(browser, server.url);
  await toMainMenu(page);
  assert.equal((await h.state(page)).Language, 0, 'a fresh device speaks English');
  await h.clickEntity(page, 'LanguageButton');
  await h.waitFor('the language screen', async () => (await h.state(page)).Scene === 'rm_Loc');
  await h.clickEntity(page, 'FrenchFlag');
  const chosen = await h.waitFor('French', async () => {
    const s = await h.state(page);
    return s.Language !== 0 && s.Language;
  });
  await h.waitFor('the save kept', () => page.evaluate(() => !window.velmora.savesPending()));

  await page.reload();
  await h.tapToStart(page);
  assert.equal((await h.state(page)).Language, chosen, 'the language read back after the reload');
  await context.close();
});

test('a hidden page stops the steps and comes back without catching up', async () => {
  const { page, context } = await h.openGame(browser, server.url);
  await h.tapToStart(page);
  const setHidden = (hidden) => page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);

  await setHidden(true);
  await page.waitForTimeout(100);
  const away = (await h.state(page)).Frame;
  await page.waitForTimeout(1500);
  assert.equal((await h.state(page)).Frame, away, 'no steps while hidden');

  await setHidden(false);
  await page.waitForTimeout(500);
  const back = (await h.state(page)).Frame;
  assert.ok(back > away, 'steps again once shown');
  assert.ok(back - away < 60, `no burst of steps for the time away (${back - away} in half a second)`);
  await context.close();
});

test('the canvas fills a phone at its pixel density, and an upright phone is asked to turn', async () => {
  for (const [width, height, upright] of [[390, 844, true], [844, 390, false]]) {
    const context = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const page = await context.newPage();
    await page.goto(server.url);
    await h.tapToStart(page);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return [c.width, c.height, c.clientWidth, c.clientHeight];
    });
    assert.deepEqual(canvas, [width * 3, height * 3, width, height], `${width}x${height}: the whole window, three pixels a point`);
    assert.equal(await page.locator('#turn').isVisible(), upright, `${width}x${height}: the turn hint`);
    await context.close();
  }
});

test('the page dumps the very texts the desktop program writes for the same seeded run', { skip: !existsSync(desktop) && 'no desktop build' }, async () => {
  const frames = 3000;
  const args = ['--headless', '--seed', '7', '--autoplay', '--frames', String(frames), '--scene', 'rm_RevolutionMode_v2'];
  const folder = mkdtempSync(join(tmpdir(), 'velmora-web-'));
  const files = ['state', 'entities'].map((kind) => join(folder, `dump.${kind}`));
  execFileSync(desktop, [...args, '--data-dir', folder, '--dump-state', files[0], '--dump-entities', files[1]]);
  const dumps = files.map((f) => readFileSync(f, 'utf8'));
  rmSync(folder, { recursive: true });

  const { page, context } = await h.openGame(browser, server.url,
    { query: `?headless&seed=7&autoplay&frames=${frames}&scene=rm_RevolutionMode_v2` });
  await h.waitFor('the end of the run', async () => (await h.state(page)).Frame >= frames, 120000);
  assert.equal(await page.evaluate(() => window.velmora.state()), dumps[0]);
  assert.equal(await page.evaluate(() => window.velmora.entities()), dumps[1]);
  await context.close();
});
