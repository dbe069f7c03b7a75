// The browser build's side of the determinism check: plays the same long
// seeded headless runs as scripts/dump-runs.sh, in chromium, and writes
// their dumps, so `diff -r` can compare them with the desktop's.
//   node scripts/web/dump-runs.mjs OUTDIR [FRAMES] [PORT]
import { mkdirSync, writeFileSync } from 'node:fs';
import { join, dirname } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const { serve, launch } = await import(join(here, '../../tests/web/harness.mjs'));
const out = process.argv[2];
const frames = Number(process.argv[3] || 20000);
const port = Number(process.argv[4] || 8315);
if (!out) throw new Error('usage: dump-runs.mjs OUTDIR [FRAMES] [PORT]');
mkdirSync(out, { recursive: true });

const scenes = ['rm_RevolutionMode_v2', 'rm_HeadButt', 'rm_GameSpace', 'rm_MainMenu_Rev', 'rm_Customize'];
const seeds = [1, 7, 42];
// name, URL parameters; the last one is the whole first session, with no scene jump.
const runs = scenes.flatMap((scene) => seeds.map((seed) => [`${scene}-${seed}`, `seed=${seed}&scene=${scene}`]));
runs.push(['boot-3', 'seed=3']);
const srv = await serve(port);
const browser = await launch();
await Promise.all(runs.map(async ([name, query]) => {
  const context = await browser.newContext();  // its own IndexedDB: no run sees another's saves
  const page = await context.newPage();
  await page.goto(`${srv.url}?headless&autoplay&frames=${frames}&${query}`);
  await page.waitForFunction((n) => {
    const s = window.velmora.state();
    return s && Number(/\nFrame=(\d+)/.exec(s)[1]) >= n;
  }, frames, { timeout: 600000, polling: 500 });
  const [state, entities] = await page.evaluate(() => [window.velmora.state(), window.velmora.entities()]);
  writeFileSync(join(out, `${name}.state`), state);
  writeFileSync(join(out, `${name}.entities`), entities);
  await context.close();
}));
await browser.close();
await srv.close();
