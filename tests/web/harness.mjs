// What the browser tests share: a small server for build-web/, Debian's
// chromium through playwright-core, and the game's dumps read back from
// window.velmora.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..', 'build-web');
const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
};

// Serves build-web/ on 127.0.0.1; resolves to { url, close }.
export async function serve(port = Number(process.env.VELMORA_WEB_PORT || 8311)) {
  const server = createServer(async (req, res) => {
    let path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    if (path.endsWith('/')) path += 'index.html';
    try {
      const body = await readFile(join(root, path));
      res.writeHead(200, { 'Content-Type': types[extname(path)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
      res.end(body);
    } catch {
      res.writeHead(404);
      res.end();
    }
  });
  await new Promise((ok, fail) => server.once('error', fail).listen(port, '127.0.0.1', ok));
  return { url: `http://127.0.0.1:${port}/`, close: () => new Promise((ok) => server.close(ok)) };
}

export function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader'],
  });
}

// A page of the game in a fresh context (its own IndexedDB) unless one is given.
export async function openGame(browser, base, { query = '', context, touch = false } = {}) {
  const ctx = context || (await browser.newContext({ viewport: { width: 1280, height: 720 }, hasTouch: touch }));
  const page = await ctx.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(e.message));
  await page.goto(base + query);
  return { context: ctx, page };
}

// Waits for the tap-to-start screen and taps it, as a player does first.
export async function tapToStart(page) {
  await page.locator('#start').waitFor({ state: 'visible', timeout: 15000 });
  await page.locator('#start').click({ position: { x: 24, y: 24 } });
  await page.locator('#start').waitFor({ state: 'hidden' });
}

// `key=value` lines of --dump-state as an object of numbers (Scene stays text).
export async function state(page) {
  const text = await page.evaluate(() => window.velmora.state());
  const out = {};
  for (const line of (text || '').split('\n')) {
    const eq = line.indexOf('=');
    if (eq > 0) out[line.slice(0, eq)] = line.slice(0, eq) === 'Scene' ? line.slice(eq + 1) : Number(line.slice(eq + 1));
  }
  return out;
}

// --dump-entities read back: the shown camera, its viewport and the entities.
export async function entities(page) {
  const lines = (await page.evaluate(() => window.velmora.entities())).trim().split('\n');
  const nums = (l) => l.slice(l.indexOf('=') + 1).split(',').map(Number);
  const [cx, cy, cw, ch] = nums(lines[0]);
  const [vx, vy, vw, vh] = nums(lines[1]);
  const list = lines.slice(2).map((l) => {
    const [type, x, y, left, top, right, bottom] = l.split(' ');
    const box = left === '-' ? null : { left: +left, top: +top, right: +right, bottom: +bottom };
    return { type, x: +x, y: +y, box };
  });
  return { camera: { x: cx, y: cy, w: cw, h: ch }, viewport: { x: vx, y: vy, w: vw, h: vh }, list };
}

export async function waitFor(what, fn, timeoutMs = 15000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const got = await fn();
    if (got) return got;
    if (Date.now() > until) throw new Error(`still waiting for ${what}`);
    await new Promise((ok) => setTimeout(ok, 50));
  }
}

// The page point over a scene point: scene -> the game's 1280 x 720 screen
// through the camera and viewport -> the letterboxed picture on the canvas.
export async function pagePoint(page, dump, sx, sy) {
  const { camera: c, viewport: v } = dump;
  const gx = v.x + ((sx - c.x) * v.w) / c.w;
  const gy = v.y + ((sy - c.y) * v.h) / c.h;
  const r = await page.locator('#canvas').boundingBox();
  const scale = Math.min(r.width / 1280, r.height / 720);
  return { x: r.x + (r.width - 1280 * scale) / 2 + gx * scale, y: r.y + (r.height - 720 * scale) / 2 + gy * scale };
}

// The middle of an entity's box on the page, once one of `type` is there (and `ready` holds for it).
export async function entityPoint(page, type, ready = () => true) {
  const { dump, e } = await waitFor(type, async () => {
    const dump = await entities(page);
    const e = dump.list.find((x) => x.type === type && x.box && ready(x));
    return e && { dump, e };
  });
  return pagePoint(page, dump, (e.box.left + e.box.right) / 2, (e.box.top + e.box.bottom) / 2);
}

// Clicks the middle of an entity's box once it is on the screen and has stood still for a moment.
export async function clickEntity(page, type, ready) {
  let last = null;
  const p = await waitFor(`${type} at rest`, async () => {
    const now = await entityPoint(page, type, ready);
    const still = last && Math.abs(now.x - last.x) < 0.5 && Math.abs(now.y - last.y) < 0.5;
    last = now;
    if (!still) await page.waitForTimeout(150);
    return still && now;
  });
  await page.mouse.click(p.x, p.y);
}
