// Measures the browser build against its budgets: what the page downloads
// (gzipped), the first game frame after navigation, when the sprites and
// sounds are ready, the steps per second after that, and the wasm heap.
//   node scripts/web/measure.mjs [PORT]   (after scripts/web/build.sh)
import { readFileSync, readdirSync } from 'node:fs';
import { gzipSync } from 'node:zlib';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { serve, launch, state } = await import(join(here, '../../tests/web/harness.mjs'));
const build = join(here, '../../build-web');
const port = Number(process.argv[2] || 8313);

let total = 0;
for (const f of readdirSync(build).filter((f) => /\.(html|js|wasm|data)$/.test(f))) {
  const raw = readFileSync(join(build, f));
  const gz = gzipSync(raw, { level: 9 }).length;
  total += gz;
  console.log(`download ${f} ${(raw.length / 1e6).toFixed(3)} MB raw ${(gz / 1e6).toFixed(3)} MB gzipped`);
}
console.log(`download total ${(total / 1e6).toFixed(3)} MB gzipped (budget 1.5)`);

const srv = await serve(port);
const browser = await launch();
const runs = [];
for (let run = 0; run < 3; run++) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.addInitScript(() => {
    window.velmoraReadyAt = null;
    const watch = () => {
      if (window.Module && !window.Module.__wrapped && window.Module.onVelmoraFrame) {
        const inner = window.Module.onVelmoraFrame;
        window.Module.__wrapped = true;
        window.Module.onVelmoraFrame = (frame, share) => {
          if (share >= 1 && window.velmoraReadyAt === null) window.velmoraReadyAt = performance.now();
          inner(frame, share);
        };
      } else requestAnimationFrame(watch);
    };
    watch();
  });
  await page.goto(srv.url);
  await page.waitForFunction(() => window.velmoraReadyAt !== null, null, { timeout: 30000 });
  const first = await page.evaluate(() => window.velmoraFirstFrame);
  const ready = await page.evaluate(() => window.velmoraReadyAt);
  const a = await state(page);
  const t0 = Date.now();
  await page.waitForTimeout(5000);
  const b = await state(page);
  const rate = ((b.Frame - a.Frame) * 1000) / (Date.now() - t0);
  const heap = await page.evaluate(() => (window.Module.HEAP8 ? window.Module.HEAP8.length : -1));
  runs.push({ first, ready, rate, heap });
  console.log(`run ${run + 1}: first frame ${first.toFixed(0)} ms, ready ${ready.toFixed(0)} ms, ` +
    `${rate.toFixed(1)} steps/s, heap ${(heap / 1048576).toFixed(0)} MB`);
  await context.close();
}
// The heap after each mode has played for a while with the built-in player.
let most = 0;
for (const scene of ['rm_RevolutionMode_v2', 'rm_HeadButt', 'rm_GameSpace', 'rm_Customize', 'rm_Options']) {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  await page.goto(`${srv.url}?autoplay&seed=7&scene=${scene}`);
  await page.waitForTimeout(12000);
  const heap = await page.evaluate(() => window.Module.HEAP8.length);
  most = Math.max(most, heap);
  console.log(`heap after 12 s of ${scene}: ${(heap / 1048576).toFixed(0)} MB`);
  await context.close();
}
const median = (k) => runs.map((r) => r[k]).sort((x, y) => x - y)[1];
console.log(`first game frame ${median('first').toFixed(0)} ms after navigation (budget 500, median of 3)`);
console.log(`sprites and sounds ready ${median('ready').toFixed(0)} ms after navigation`);
console.log(`steps ${median('rate').toFixed(1)} a second (target 60)`);
console.log(`wasm heap ${(median('heap') / 1048576).toFixed(0)} MB on the title, at most ${(most / 1048576).toFixed(0)} MB in play (budget 64)`);
await browser.close();
await srv.close();
