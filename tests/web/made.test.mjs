// The painted pictures kept between visits (src/platform/web/pre.js): a
// second visit of the same build copies them instead of painting them, and
// shows the very same screen; when IndexedDB fails, everything is painted.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as h from './harness.mjs';

let server, browser;
before(async () => {
  server = await h.serve(Number(process.env.VELMORA_WEB_PORT || 8311) + 5);
  browser = await h.launch();
});
after(async () => {
  await browser?.close();
  await server?.close();
});

// A still screen (the options) once every picture is made, as the canvas shows it.
async function visit(context, { setup, kept = true } = {}) {
  const page = await context.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  if (setup) await page.addInitScript(setup);
  await page.goto(`${server.url}?scene=rm_Options`);
  await h.tapToStart(page);
  await h.waitFor('the options', async () => (await h.state(page)).Frame > 120, 20000);
  await page.addStyleTag({ content: '#corner { display: none !important; }' });
  const made = kept
    ? await h.waitFor('the pictures kept', async () => {
      const m = await page.evaluate(() => window.velmora.made());
      return (m.stored > 0 || m.loaded > 0) && m;
    }, 20000)
    : await page.evaluate(() => window.velmora.made());
  const shot = await page.locator('#canvas').screenshot();
  return { page, made, shot };
}

test('a second visit copies the first one\'s pictures and shows the same screen', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const first = await visit(context);
  assert.equal(first.made.loaded, 0, 'nothing kept before the first visit');
  assert.ok(first.made.stored > 100, `pictures kept: ${first.made.stored}`);
  await first.page.close();

  const second = await visit(context);
  assert.equal(second.made.loaded, first.made.stored, 'every kept picture copied');
  assert.equal(second.made.stored, 0, 'nothing painted again');
  assert.ok(second.shot.equals(first.shot), 'the same pixels');
  assert.deepEqual([...first.page.errors, ...second.page.errors], []);
  await context.close();
});

test('without IndexedDB the pictures are painted and the game starts', async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const broken = () => {
    IDBFactory.prototype.open = function () { throw new DOMException('no storage here', 'SecurityError'); };
  };
  const got = await visit(context, { setup: broken, kept: false });
  assert.deepEqual(got.made, { loaded: 0, stored: 0 });
  assert.equal((await h.state(got.page)).Scene, 'rm_Options');
  await context.close();
});
