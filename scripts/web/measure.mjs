// Measures the browser build beside two yardsticks in the same headless
// chromium: the browser's own offline runner game (chrome://dino) and a page
// that only clears a WebGL canvas. At CPU throttling 1 and 4 (as a fast
// machine and a mid-range phone), on the local network and on an emulated
// phone network (1.6 Mbps, 150 ms), it prints for each page:
//   first   first frame (the runner's and the clear page's first paint)
//   ready   ready to play: the game's "tap to start" (the others: first paint)
//   again   the same on a second visit (what the first one kept)
//   late    the longest frame in the two seconds after ready
//   stall   the longest time the loading bar stood still
//   wire    bytes on the wire, headers included, first visit / second visit
//   heap    wasm heap (the game) or JS heap, at its peak
// and in play (Blitz stage 3 with the built-in player; the runner running):
//   fps     frames a second shown
//   gpu     GPU-process CPU time a shown frame
// then the game's step in WebAssembly against the native one.
// After each of the game's first visits, how its frames in those two seconds
// spread over lengths (a frame late for preparation shows as one past 17 ms).
//   node scripts/web/measure.mjs [PORT] [--quick]   (after scripts/web/build.sh)
// --quick: the local network only, without the heap and step figures.
import { spawn, execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { createServer, connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const harness = join(root, 'tests/web/harness.mjs');
if (!existsSync(process.env.CHROMIUM || '/usr/bin/chromium'))
  execFileSync(join(root, 'scripts/install-packages.sh'), ['chromium'], { stdio: 'inherit' });
if (!existsSync(join(root, 'tests/web/node_modules/playwright-core'))) {
  // A fresh clone: the browser tests' one dependency, as CI installs it.
  execFileSync('npm', ['ci', '--no-audit', '--no-fund', '--loglevel=error'], { cwd: join(root, 'tests/web'), stdio: 'inherit' });
}
const { launch } = await import(harness);
const { clearPage, startPlaying } = await import(join(here, 'pages.mjs'));
const quick = process.argv.includes('--quick');
const port = Number(process.argv.slice(2).find((a) => /^\d+$/.test(a)) || 8313);

// --- the server the README names, behind a proxy that counts what it sends ---
const server = spawn(join(root, 'scripts/web/serve.sh'), [String(port + 1)], { stdio: ['ignore', 'ignore', 'inherit'] });
let wire = 0;
const proxy = createServer((client) => {
  const upstream = connect(port + 1, '127.0.0.1');
  upstream.on('data', (d) => { wire += d.length; });
  client.pipe(upstream).pipe(client);
  const drop = () => { client.destroy(); upstream.destroy(); };
  client.on('error', drop);
  upstream.on('error', drop);
});
await new Promise((ok) => proxy.listen(port, '127.0.0.1', ok));
const base = `http://127.0.0.1:${port}/`;
// Ready once serve.sh takes connections.
for (let i = 0; ; i++) {
  const up = await new Promise((ok) => {
    const s = connect(port + 1, '127.0.0.1', () => { s.end(); ok(true); });
    s.on('error', () => ok(false));
  });
  if (up) break;
  if (i > 100) throw new Error('scripts/web/serve.sh did not answer');
  await new Promise((ok) => setTimeout(ok, 100));
}

const browser = await launch();
const cdp = await browser.newBrowserCDPSession();
const gpuSeconds = async () => (await cdp.send('SystemInfo.getProcessInfo')).processInfo
  .filter((p) => p.type === 'GPU').reduce((s, p) => s + p.cpuTime, 0);

const phone = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 };
const clearHtml = `<!doctype html><html><body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script>
const c = document.getElementById('c'); c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl2'); (function f(t) { gl.clearColor(0.3, 0.6, Math.abs(Math.sin(t / 1000)), 1); gl.clear(gl.COLOR_BUFFER_BIT); requestAnimationFrame(f); })(0);
</script></body></html>`;

// Watches every page from its first script: shown frames, when the game's
// "tap to start" shows, and how long the loading bar stands still.
function watch() {
  const w = (window.velmoraWatch = { frames: [], readyAt: null, barAt: performance.now(), bar: '', stall: 0 });
  const tick = () => {
    const now = performance.now();
    w.frames.push(now);
    const start = document.getElementById('start');
    const loading = document.getElementById('loading');
    if (loading && getComputedStyle(loading).display !== 'none') {
      const fill = loading.querySelector('.fill');
      const width = fill ? fill.style.width : '';
      if (width !== w.bar) { w.bar = width; w.barAt = now; }
      w.stall = Math.max(w.stall, now - w.barAt);
    }
    if (w.readyAt === null && start && getComputedStyle(start).display !== 'none') w.readyAt = now;
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

async function newPage(context, { throttle, net }) {
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await session.send('Network.enable');
  if (net) await session.send('Network.emulateNetworkConditions', net);
  await page.addInitScript(watch);
  return page;
}

const paint = (page) => page.evaluate(() => performance.getEntriesByType('paint').find((e) => e.name === 'first-paint')?.startTime ?? null);

// One visit of a page: first frame, ready, the longest frame after ready, the bar's longest stall, bytes.
async function visit(context, what, url, opts) {
  const page = await newPage(context, opts);
  const bytesBefore = wire;
  await page.goto(url).catch(() => {});  // chrome://dino "fails": it is the offline page
  let first, ready;
  if (what === 'velmora') {
    await page.waitForFunction(() => window.velmoraWatch?.readyAt !== null, null, { timeout: 120000, polling: 100 });
    first = await page.evaluate(() => window.velmoraFirstFrame);
    ready = await page.evaluate(() => window.velmoraWatch.readyAt);
  } else {
    await page.waitForFunction(() => performance.getEntriesByType('paint').length > 0, null, { timeout: 30000 });
    first = ready = await paint(page);
  }
  await page.waitForTimeout(2000);
  const { late, spread } = await page.evaluate(([from, edges]) => {
    const f = window.velmoraWatch.frames.filter((t) => t >= from);
    let most = 0;
    const spread = edges.map(() => 0).concat(0);
    for (let i = 1; i < f.length; i++) {
      const d = f[i] - f[i - 1];
      most = Math.max(most, d);
      let k = 0;
      while (k < edges.length && d > edges[k]) k++;
      spread[k]++;
    }
    return { late: most, spread };
  }, [ready, spreadEdges]);
  const stall = await page.evaluate(() => window.velmoraWatch.stall);
  const heap = await heapOf(page, what);
  // What the page still fetches once ready (a worker's copies) counts too.
  await page.waitForTimeout(what === 'velmora' ? 1500 : 0);
  const bytes = wire - bytesBefore;
  await page.close();
  return { first, ready, late, spread, stall, heap, bytes };
}
// Frame lengths after ready, in ms: up to 17 (on time at 60 a second), to 25, ...
const spreadEdges = [17, 25, 34, 50, 100];
const spreadText = (s) => s.map((n, i) => `${i === 0 ? '<=' : ''}${i < spreadEdges.length ? spreadEdges[i] : `>${spreadEdges[i - 1]}`}:${n}`).join(' ');

const heapOf = (page, what) => page.evaluate((w) => (w === 'velmora'
  ? (window.Module && window.Module.HEAP8 ? window.Module.HEAP8.length : 0)
  : performance.memory.usedJSHeapSize), what);

// Frames shown a second and GPU-process time a frame over a few seconds of play.
async function play(context, what, opts) {
  const page = await newPage(context, opts);
  await startPlaying(page, what, base);
  const frames0 = await page.evaluate(() => window.velmoraWatch.frames.length);
  const gpu0 = await gpuSeconds();
  const t0 = Date.now();
  await page.waitForTimeout(4000);
  const frames = (await page.evaluate(() => window.velmoraWatch.frames.length)) - frames0;
  const gpu = (await gpuSeconds()) - gpu0;
  const seconds = (Date.now() - t0) / 1000;
  const heap = await heapOf(page, what);
  await page.close();
  return { fps: frames / seconds, gpu: (gpu * 1000) / Math.max(1, frames), heap };
}

const cell = (v, unit = '', digits = 0) => (v === null || v === undefined || Number.isNaN(v) ? '-' : v.toFixed(digits) + unit);
const mb = (n) => `${(n / 1e6).toFixed(2)}MB`;
const rows = [];
const row = (...c) => { rows.push(c); console.log(c.map((x, i) => String(x).padEnd(i < 3 ? [9, 6, 9][i] : 11)).join(' ')); };
row('throttle', 'net', 'page', 'first', 'ready', 'again', 'late', 'stall', 'wire', 'heap', 'fps', 'gpu/frame');

for (const throttle of [1, 4]) {
  for (const [netName, net] of [['local', null], ['phone', phone]].slice(0, quick ? 1 : 2)) {
    for (const what of ['runner', 'clear', 'velmora']) {
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      await context.route(clearPage, (r) => r.fulfill({ contentType: 'text/html', body: clearHtml }));
      const url = what === 'runner' ? 'chrome://dino' : what === 'clear' ? clearPage : base;
      const one = await visit(context, what, url, { throttle, net });
      const two = await visit(context, what, url, { throttle, net });
      const live = netName === 'local' ? await play(context, what, { throttle, net }) : null;
      await context.close();
      row(throttle, netName, what, cell(one.first, 'ms'), cell(one.ready, 'ms'), cell(two.ready, 'ms'),
        cell(one.late, 'ms'), cell(what === 'velmora' ? one.stall : null, 'ms'),
        `${mb(one.bytes)}/${mb(two.bytes)}`, `${(Math.max(one.heap, live?.heap ?? 0) / 1048576).toFixed(1)}MiB`,
        live ? cell(live.fps, '', 1) : '', live ? cell(live.gpu, 'ms', 2) : '');
      if (what === 'velmora') console.log(`  frames after ready (ms:count) ${spreadText(one.spread)}; again ${spreadText(two.spread)}`);
    }
  }
}

if (quick) {
  await browser.close();
  proxy.close();
  server.kill();
  process.exit(0);
}

// The wasm heap at its peak: each mode played a while by the built-in player, side by side.
let most = 0;
await Promise.all(['rm_RevolutionMode_v2', 'rm_HeadButt', 'rm_GameSpace', 'rm_Customize', 'rm_Options', ''].map(async (scene) => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(`${base}?autoplay&seed=7${scene ? `&scene=${scene}` : ''}`);
  await page.waitForFunction(() => window.velmora?.state(), null, { timeout: 120000 });
  let peak = 0, used = 0;
  for (let i = 0; i < 20; i++) {
    peak = Math.max(peak, await heapOf(page, 'velmora'));
    used = Math.max(used, await page.evaluate(() => (window.Module._velmora_heap_used ? window.Module._velmora_heap_used() : 0)));
    await page.waitForTimeout(500);
  }
  most = Math.max(most, peak);
  console.log(`heap ${scene || 'title'} ${(peak / 1048576).toFixed(1)} MiB` + (used ? `, at most ${(used / 1048576).toFixed(1)} MiB of it in use when looked at` : ''));
  await context.close();
}));
console.log(`heap peak ${(most / 1048576).toFixed(1)} MiB (budget 48)`);

// The game's step: headless Blitz with the built-in player, frames between two
// readings, in the page (WebAssembly) and in the desktop program (native).
const context = await browser.newContext();
const page = await context.newPage();
await page.goto(`${base}?headless&autoplay&seed=7&scene=rm_RevolutionMode_v2&frames=1000000`);
const frame = () => page.evaluate(() => Number(/\nFrame=(\d+)/.exec(window.velmora.state() || '\nFrame=0')[1]));
await page.waitForFunction(() => window.velmora?.state(), null, { timeout: 120000 });
await page.waitForTimeout(1000);
const f0 = await frame();
const t0 = Date.now();
await page.waitForTimeout(5000);
const wasmUs = ((Date.now() - t0) * 1000) / ((await frame()) - f0);
await context.close();
const desktop = join(root, 'build/velmora');
let nativeUs = null;
if (existsSync(desktop)) {
  const dir = mkdtempSync(join(tmpdir(), 'velmora-measure-'));
  const run = (frames) => {
    const t = process.hrtime.bigint();
    execFileSync(desktop, ['--headless', '--autoplay', '--seed', '7', '--scene', 'rm_RevolutionMode_v2', '--frames', String(frames), '--data-dir', dir], { stdio: 'ignore' });
    return Number(process.hrtime.bigint() - t) / 1000;
  };
  const shortRun = Math.min(run(2000), run(2000));
  const longRun = Math.min(run(22000), run(22000));
  nativeUs = (longRun - shortRun) / 20000;
  rmSync(dir, { recursive: true, force: true });
}
console.log(`step Blitz wasm ${wasmUs.toFixed(1)} us, native ${cell(nativeUs, ' us', 1)}` +
  (nativeUs ? `, ${(wasmUs / nativeUs).toFixed(2)}x (goal 2x)` : ' (build the desktop program for the native figure)'));

await browser.close();
proxy.close();
server.kill();
