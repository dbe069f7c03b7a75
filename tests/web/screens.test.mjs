// The first minute on phones, a tablet and a desktop: the title and the
// sign-in question are the 1280 x 720 picture scaled to the page, the
// question's visible close button declines it, the game starts with no
// network after one visit, and the browser's Back pauses a run.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

const profiles = [
  { name: 'small phone sideways', viewport: { width: 667, height: 375 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'large phone sideways', viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true },
  { name: 'tablet', viewport: { width: 1024, height: 768 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'desktop', viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
];
const reference = { name: 'reference', viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 };

let server, browser;
before(async () => {
  server = await h.serve(Number(process.env.VELMORA_WEB_PORT || 8311) + 3);
  browser = await h.launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// The page's corner button for fullscreen stands over the picture; it is not the game's.
const hideCorner = (page) => page.addStyleTag({ content: '#corner { display: none !important; }' });

// A new page of the context started as a player starts it, at the title once
// it has settled, with its picture; the page gathers its errors.
async function openTitle(context) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(server.url);
  await h.tapToStart(page);
  await hideCorner(page);
  await h.waitFor('the title to settle', async () => (await h.state(page)).Frame > 240, 20000);
  return { page, title: await picture(page) };
}

// The title, then the sign-in question at rest, each as a screenshot of the
// 16:9 picture inside the canvas (device pixels), with where the question's ✕ is on the page.
async function firstScreens(profile) {
  const { name, ...options } = profile;
  const context = await browser.newContext(options);
  const { page, title } = await openTitle(context);
  await h.clickEntity(page, 'ZandrelSign');
  // The question slides in and stops.
  const close = await h.entityPoint(page, 'GoogleDeny');
  let last = null;
  await h.waitFor('the question at rest', async () => {
    const now = await h.entityPoint(page, 'GoogleDeny');
    const still = last && now.x === last.x && now.y === last.y;
    last = now;
    if (!still) await page.waitForTimeout(200);
    return still;
  }, 20000);
  await page.waitForTimeout(300);
  const question = await picture(page);
  return { context, page, title, question, close: last || close };
}

// The letterboxed picture on the canvas, in device pixels.
async function picture(page) {
  const r = await page.locator('#canvas').boundingBox();
  const scale = Math.min(r.width / 1280, r.height / 720);
  const clip = { x: r.x + (r.width - 1280 * scale) / 2, y: r.y + (r.height - 720 * scale) / 2, width: 1280 * scale, height: 720 * scale };
  return page.screenshot({ clip });
}

// Mean difference of two pictures, each cut down to 128 x 72, per channel, 0 to 255.
async function difference(a, b) {
  const page = await browser.newPage();
  const d = await page.evaluate(async ([a, b]) => {
    const small = async (data) => {
      const img = new Image();
      img.src = `data:image/png;base64,${data}`;
      await img.decode();
      const c = document.createElement('canvas');
      c.width = 128;
      c.height = 72;
      const g = c.getContext('2d');
      g.imageSmoothingQuality = 'high';
      g.drawImage(img, 0, 0, 128, 72);
      return g.getImageData(0, 0, 128, 72).data;
    };
    const [x, y] = [await small(a), await small(b)];
    let sum = 0, n = 0;
    for (let i = 0; i < x.length; i += 4)
      for (let k = 0; k < 3; k++, n++) sum += Math.abs(x[i + k] - y[i + k]);
    return sum / n;
  }, [a.toString('base64'), b.toString('base64')]);
  await page.close();
  return d;
}

let ref = null;
const referenceScreens = async () => {
  if (!ref) {
    ref = await firstScreens(reference);
    await ref.context.close();
  }
  return ref;
};

for (const profile of profiles) {
  test(`${profile.name}: the title and the sign-in question are the 1280 x 720 picture scaled, and its ✕ declines`, async () => {
    const want = await referenceScreens();
    const got = await firstScreens(profile);
    const title = await difference(got.title, want.title);
    const question = await difference(got.question, want.question);
    // Filtering leaves about two levels (853 x 480); a picture magnified or cut is 15 to 30 off.
    assert.ok(title < 5, `the title differs by ${title.toFixed(1)} levels on the average`);
    assert.ok(question < 5, `the question differs by ${question.toFixed(1)} levels on the average`);

    // The ✕ where it is seen: its place in the 1280 x 720 picture, through the letterbox.
    if (profile.hasTouch) await got.page.touchscreen.tap(got.close.x, got.close.y);
    else await got.page.mouse.click(got.close.x, got.close.y);
    await h.waitFor('the question to go', async () => !(await h.entities(got.page)).list.some((e) => e.type === 'GoogleSignInPopup'));
    assert.equal((await h.state(got.page)).GoogleSignInPass, 1, 'declined');
    assert.deepEqual(got.page.errors, []);
    await got.context.close();
  });
}

test('after one visit the game starts and plays with no network', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const first = await context.newPage();
  await first.goto(server.url);
  await first.locator('#start').waitFor({ state: 'visible', timeout: 30000 });
  // The worker keeps the build once the page is ready.
  await first.evaluate(() => navigator.serviceWorker.ready);
  await first.close();

  await context.setOffline(true);
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(`${server.url}?scene=rm_RevolutionMode_v2&autoplay`);
  await h.tapToStart(page);
  const a = (await h.state(page)).Frame;
  await page.waitForTimeout(1000);
  const s = await h.state(page);
  assert.equal(s.Scene, 'rm_RevolutionMode_v2');
  assert.ok(s.Frame - a > 30, `the run steps offline (${s.Frame - a} steps in a second)`);
  assert.deepEqual(page.errors, []);
  await context.close();
});

test("the browser's Back pauses a run and leaves the page only from the main menu", async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto('about:blank');
  await page.goto(`${server.url}?scene=rm_RevolutionMode_v2`);
  await h.tapToStart(page);
  await h.waitFor('the run', async () => (await h.state(page)).Frame > 30);
  await page.evaluate(() => history.back());
  await h.waitFor('the pause', async () => (await h.state(page)).Paused === 1, 5000);
  assert.ok(page.url().startsWith(server.url), 'still on the game');

  // The pause's way out, then Back on the main menu leaves.
  const screen = { camera: { x: 0, y: 0, w: 1280, h: 720 }, viewport: { x: 0, y: 0, w: 1280, h: 720 } };
  const menu = (await h.entities(page)).list.find((e) => e.type === 'PauseMainMenu');
  const p = await h.pagePoint(page, screen, (menu.box.left + menu.box.right) / 2, (menu.box.top + menu.box.bottom) / 2);
  await page.mouse.click(p.x, p.y);
  await h.waitFor('the main menu', async () => (await h.state(page)).Scene === 'rm_MainMenu_Rev');
  await page.waitForTimeout(300);
  await page.evaluate(() => history.back());
  await h.waitFor('the page to be left', async () => page.url() === 'about:blank', 5000);
  await context.close();
});
