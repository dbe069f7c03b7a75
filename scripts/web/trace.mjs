// Where the time goes from navigation to "tap to start": a DevTools
// performance trace of a first and a second visit (in one browser context,
// so the second finds what the first kept), summed by kind of work on the
// page's main thread and, for the program's compilation, on every thread.
//   node scripts/web/trace.mjs [--throttle N] [--runs N] [--save DIR] [--site DIR] [PORT]
// --site serves another build-web/ (to trace a build beside this one).
import { spawn } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const { launch } = await import(join(root, 'tests/web/harness.mjs'));
const { options } = await import(join(here, 'pages.mjs'));

const args = process.argv.slice(2);
const { opt } = options(args);
const throttle = Number(opt('--throttle', 4));
const runs = Number(opt('--runs', 1));
const save = opt('--save', null);
const site = opt('--site', null);
const port = Number(args[0] || 8323);

const server = site
  ? spawn('/usr/bin/python3', [join(root, 'scripts/web/serve.py'), resolve(site), String(port)], { stdio: 'inherit' })
  : spawn(join(root, 'scripts/web/serve.sh'), [String(port)], { stdio: ['ignore', 'ignore', 'inherit'] });
for (let i = 0; ; i++) {
  const up = await new Promise((ok) => {
    const s = connect(port, '127.0.0.1', () => { s.end(); ok(true); });
    s.on('error', () => ok(false));
  });
  if (up) break;
  if (i > 100) throw new Error('the server did not answer');
  await new Promise((ok) => setTimeout(ok, 100));
}
const base = `http://127.0.0.1:${port}/`;

const categories = [
  'devtools.timeline', 'disabled-by-default-devtools.timeline', 'v8', 'v8.wasm', 'v8.execute',
  'disabled-by-default-v8.compile', 'blink.user_timing', 'loading', 'netlog', 'toplevel', 'gpu',
].join(',');

// The kind of work a main-thread event is, by its name and what it runs.
function kindOf(e, scripts) {
  const n = e.name;
  if (/wasm/i.test(n) || e.cat?.includes('v8.wasm')) return 'wasm compile';
  if (n === 'ParseHTML') return 'HTML';
  if (n === 'EvaluateScript' || n === 'v8.compile' || n === 'v8.compileModule' || n === 'v8.parseOnBackground') {
    const url = e.args?.data?.url || e.args?.data?.fileName || '';
    return /velmora\.[0-9a-f]+\.js/.test(url) ? 'program JS (evaluate)' : 'page JS';
  }
  if (n === 'Layout' || n === 'UpdateLayoutTree' || n === 'Paint' || n === 'PrePaint' || n === 'Layerize' ||
      n === 'Commit' || n === 'UpdateLayer' || n === 'CompositeLayers' || n === 'RecalculateStyles') return 'style/layout/paint';
  if (/GC|MinorGC|MajorGC|V8.GC/.test(n)) return 'GC';
  return null;
}

// The main thread's top-level tasks between navigation and ready, by kind.
function summarise(events, fromTs, toTs) {
  const meta = new Map();
  for (const e of events) if (e.ph === 'M' && e.name === 'thread_name') meta.set(`${e.pid}:${e.tid}`, e.args.name);
  // The page's renderer: the process whose main thread ran the game's script.
  const pageProc = events.find((e) => e.name === 'EvaluateScript' && /velmora/.test(e.args?.data?.url || ''))?.pid ??
    events.find((e) => e.name === 'ParseHTML')?.pid;
  const main = [...meta].find(([k, v]) => v === 'CrRendererMain' && k.startsWith(`${pageProc}:`))?.[0];
  const inWindow = (e) => e.ts >= fromTs && e.ts <= toTs;
  const byThread = events.filter((e) => `${e.pid}:${e.tid}` === main && e.ph === 'X' && inWindow(e))
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  // Each top-level task's time goes to the innermost event of a known kind that covers it.
  const totals = new Map();
  const add = (k, us) => totals.set(k, (totals.get(k) || 0) + us);
  let busy = 0, cpu = 0;
  const stack = [];
  const tops = [];
  for (const e of byThread) {
    while (stack.length && stack[stack.length - 1].ts + stack[stack.length - 1].dur <= e.ts) stack.pop();
    if (!stack.length) { tops.push({ ...e, kids: [] }); busy += e.dur || 0; cpu += e.tdur || 0; }
    else tops[tops.length - 1].kids.push({ e, depth: stack.length });
    stack.push(e);
  }
  for (const t of tops) {
    // Self time by kind: a known kind's span minus known kinds inside it.
    const spans = [];
    for (const { e } of t.kids) {
      const k = kindOf(e);
      if (k) spans.push({ k, ts: e.ts, end: e.ts + (e.dur || 0) });
    }
    // Outermost spans of known kinds claim their time; what is left is the task's own kind.
    spans.sort((a, b) => a.ts - b.ts || b.end - a.end);
    let claimed = 0, reach = -1;
    const own = new Map();
    for (const s of spans) {
      if (s.ts < reach) continue;
      reach = s.end;
      own.set(s.k, (own.get(s.k) || 0) + (s.end - s.ts));
      claimed += s.end - s.ts;
    }
    for (const [k, v] of own) add(k, v);
    const rest = (t.dur || 0) - claimed;
    const fn = t.kids.find(({ e }) => e.name === 'FunctionCall' || e.name === 'TimerFire' || e.name === 'FireAnimationFrame');
    const what = kindOf(t) || (t.kids.some(({ e }) => e.name === 'FireAnimationFrame') ? 'frames (rAF: game)'
      : t.kids.some(({ e }) => e.name === 'TimerFire') ? 'timers'
      : fn ? 'other JS (callbacks: fetch, instantiate, main)' : 'other');
    add(what, rest);
  }
  // Compilation of the program on any thread (background compile is not throttled).
  const compile = new Map();
  for (const e of events) {
    if (e.ph !== 'X' || !inWindow(e) || !/wasm/i.test(e.name + (e.cat || ''))) continue;
    const k = `${e.name} [${meta.get(`${e.pid}:${e.tid}`) || e.tid}]`;
    compile.set(k, (compile.get(k) || 0) + (e.dur || 0));
  }
  return { totals, busy, cpu, compile, tops };
}

const browser = await launch();
const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
const results = [];
for (let run = 0; run < runs; run++) {
  for (const visit of ['first', 'second']) {
    if (visit === 'first' && run > 0) {
      // A new context for each first visit: nothing kept.
      await context.clearCookies();
    }
    const ctx = visit === 'first' ? await browser.newContext({ viewport: { width: 1280, height: 720 } }) : results.at(-1).ctx;
    const page = await ctx.newPage();
    const cdp = await ctx.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
    await browser.startTracing(page, { categories: categories.split(',') });
    await page.goto(base);
    await page.locator('#start').waitFor({ state: 'visible', timeout: 120000 });
    const marks = await page.evaluate(() => ({
      origin: performance.timeOrigin,
      first: window.velmoraFirstFrame,
      ready: window.velmoraReadyAt,
      marks: performance.getEntriesByType('mark').map((m) => [m.name, m.startTime]),
      resources: performance.getEntriesByType('resource').map((r) => [r.name.replace(/^.*\//, ''), r.startTime, r.responseEnd, r.transferSize]),
    }));
    const buffer = await browser.stopTracing();
    const trace = JSON.parse(buffer.toString());
    const events = trace.traceEvents || trace;
    // Navigation start in trace time: the page's timeOrigin.
    const nav = events.find((e) => e.name === 'navigationStart' && e.args?.data?.isLoadingMainFrame && /127\.0\.0\.1/.test(e.args?.data?.documentLoaderURL || ''));
    const fromTs = nav ? nav.ts : Math.min(...events.filter((e) => e.ts > 0).map((e) => e.ts));
    const toTs = fromTs + marks.ready * 1000;
    const s = summarise(events, fromTs, toTs);
    if (save) {
      mkdirSync(save, { recursive: true });
      writeFileSync(join(save, `trace-${visit}-${run}.json`), buffer);
    }
    console.log(`\n== ${visit} visit, throttle ${throttle}: first frame ${marks.first.toFixed(0)} ms, ready ${marks.ready.toFixed(0)} ms; main thread busy ${(s.busy / 1000).toFixed(0)} ms (its own CPU time ${(s.cpu / 1000).toFixed(0)} ms)`);
    for (const [k, v] of [...s.totals].sort((a, b) => b[1] - a[1])) console.log(`  ${k.padEnd(48)} ${(v / 1000).toFixed(0).padStart(6)} ms`);
    console.log('  program compilation, any thread:');
    for (const [k, v] of [...s.compile].sort((a, b) => b[1] - a[1]).slice(0, 8)) console.log(`    ${k.padEnd(58)} ${(v / 1000).toFixed(0).padStart(6)} ms`);
    console.log('  marks:', marks.marks.map(([n, t]) => `${n} ${t.toFixed(0)}`).join(', ') || '(none)');
    console.log('  files:', marks.resources.map(([n, a, b, z]) => `${n} ${a.toFixed(0)}-${b.toFixed(0)} (${z}B)`).join(', '));
    console.log('  main-thread tasks over 20 ms, in order:');
    for (const t of s.tops.filter((t) => t.dur > 20000)) {
      const names = new Map();
      for (const { e, depth } of t.kids) if (depth <= 2) names.set(e.name, (names.get(e.name) || 0) + (e.dur || 0));
      const top = [...names].sort((a, b) => b[1] - a[1]).slice(0, 3).map(([n, d]) => `${n} ${(d / 1000).toFixed(0)}`).join(', ');
      console.log(`    at ${((t.ts - fromTs) / 1000).toFixed(0).padStart(5)} ms  ${(t.dur / 1000).toFixed(0).padStart(5)} ms  ${t.name}: ${top}`);
    }
    results.push({ visit, ctx, marks });
    await page.waitForTimeout(visit === 'first' ? 4000 : 500);  // the worker keeps its copies
    await page.close();
    if (visit === 'second') await ctx.close();
  }
}
await context.close();
await browser.close();
server.kill();
