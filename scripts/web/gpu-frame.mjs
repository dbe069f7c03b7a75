// GPU-process time a frame and frames a second in Blitz stage 3 (the
// built-in player), beside the runner game on chrome://dino and a page that
// only clears a WebGL canvas, for one or more builds of the page, measured
// in turn round after round so that the machine's load falls on each alike.
// With --count, also what the game asks of WebGL a frame (draw calls,
// texture binds and uploads, buffer uploads, state changes), counted in the
// page: that adds work on the page's thread, so fps and gpu are not
// measured in those rounds.
//   node scripts/web/gpu-frame.mjs [--rounds N] [--throttle N] [--count] [--seconds S] [DIR...]
// Each DIR is a build-web/ (default: this tree's); given more than one, each
// is also set against the first round by round. --game-only leaves out the
// runner and the clear page.
import { spawn, spawnSync } from 'node:child_process';
import { connect } from 'node:net';
import { join, dirname, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const here = dirname(fileURLToPath(import.meta.url));
const root = join(here, '..', '..');
const { launch } = await import(join(root, 'tests/web/harness.mjs'));
const { options, clearPage, startPlaying } = await import(join(here, 'pages.mjs'));

const args = process.argv.slice(2);
const { opt, flag } = options(args);
const rounds = Number(opt('--rounds', 3));
const throttle = Number(opt('--throttle', 1));
const seconds = Number(opt('--seconds', 4));
const count = flag('--count');
const verbose = flag('--draws');  // with --count: every 60th frame's draws
const gameOnly = flag('--game-only');  // without the runner and the clear page
// With --count, the counts are summed from this many of the game's frames after stage 3's first.
const after = Number(opt('--from-frame', 0));
const perfOut = opt('--perf', null);  // a perf record of the GPU process during the game's measure
const sites = (args.length ? args : [join(root, 'build-web')]).map((d) => resolve(d));

const servers = [];
const bases = [];
for (const [i, site] of sites.entries()) {
  const port = 8400 + i;
  servers.push(spawn('/usr/bin/python3', [join(root, 'scripts/web/serve.py'), site, String(port)], { stdio: 'ignore' }));
  for (let k = 0; ; k++) {
    const up = await new Promise((ok) => {
      const s = connect(port, '127.0.0.1', () => { s.end(); ok(true); });
      s.on('error', () => ok(false));
    });
    if (up) break;
    if (k > 100) throw new Error(`no server for ${site}`);
    await new Promise((ok) => setTimeout(ok, 100));
  }
  bases.push(`http://127.0.0.1:${port}/`);
}

const browser = await launch();
const cdp = await browser.newBrowserCDPSession();
const gpuSeconds = async () => (await cdp.send('SystemInfo.getProcessInfo')).processInfo
  .filter((p) => p.type === 'GPU').reduce((s, p) => s + p.cpuTime, 0);

const clearHtml = `<!doctype html><html><body style="margin:0;background:#000"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas><script>
const c = document.getElementById('c'); c.width = innerWidth * devicePixelRatio; c.height = innerHeight * devicePixelRatio;
const gl = c.getContext('webgl2'); (function f(t) { gl.clearColor(0.3, 0.6, Math.abs(Math.sin(t / 1000)), 1); gl.clear(gl.COLOR_BUFFER_BIT); requestAnimationFrame(f); })(0);
</script></body></html>`;

function watch() {
  const w = (window.velmoraWatch = { frames: 0 });
  const tick = () => { w.frames++; requestAnimationFrame(tick); };
  requestAnimationFrame(tick);
}

// Counts WebGL calls by name, per shown frame, and the pixels each draw
// covers (from the vertices it was given), blended or not, on screen or
// into a texture; keeps one frame's draws in order.
function countCalls() {
  const c = (window.glCounts = { frames: 0, calls: {}, blended: 0, copied: 0, offscreen: 0, draws: 0, frame: [], last: [] });
  const proto = WebGLRenderingContext.prototype;
  const gl = WebGLRenderingContext;
  let blending = false, texture = null, target = null, arrayBuffer = null, nextId = 1;
  const buffers = new Map(), sizes = new Map(), pointers = [];
  const idOf = (o) => { if (o && !o.__id) o.__id = nextId++; return o ? o.__id : 0; };
  const hooks = {
    enable(cap) { if (cap === gl.BLEND) blending = true; },
    disable(cap) { if (cap === gl.BLEND) blending = false; },
    bindTexture(t, tex) { texture = tex; },
    bindFramebuffer(t, fb) { target = fb; },
    bindBuffer(t, b) { if (t === gl.ARRAY_BUFFER) arrayBuffer = b; },
    bufferData(t, data) {
      if (t !== gl.ARRAY_BUFFER) return;
      const bytes = typeof data === 'number' ? new Uint8Array(data) : new Uint8Array(data.buffer ? data.buffer.slice(data.byteOffset, data.byteOffset + data.byteLength) : data);
      buffers.set(arrayBuffer, bytes);
    },
    bufferSubData(t, offset, data) {
      if (t !== gl.ARRAY_BUFFER) return;
      const src = new Uint8Array(data.buffer, data.byteOffset, data.byteLength);
      let dst = buffers.get(arrayBuffer);
      if (!dst || dst.length < offset + src.length) { const n = new Uint8Array(offset + src.length); if (dst) n.set(dst); dst = n; buffers.set(arrayBuffer, dst); }
      dst.set(src, offset);
    },
    texImage2D(t, level, fmt, w, h) { if (typeof w === 'number') sizes.set(texture, `${w}x${h}`); },
    vertexAttribPointer(i, size, type, norm, stride, offset) { pointers[i] = { stride, offset, buffer: arrayBuffer }; },
    drawArrays(mode, first, n) {
      const p = pointers[0];
      const data = p && buffers.get(p.buffer);
      let area = 0;
      if (data && mode === gl.TRIANGLES) {
        const v = new DataView(data.buffer, data.byteOffset, data.byteLength);
        const at = (k, o) => v.getFloat32(p.offset + (first + k) * p.stride + o, true);
        for (let k = 0; k + 2 < n; k += 3) {
          const ax = at(k, 0), ay = at(k, 4), bx = at(k + 1, 0), by = at(k + 1, 4), cx = at(k + 2, 0), cy = at(k + 2, 4);
          area += Math.abs((bx - ax) * (cy - ay) - (cx - ax) * (by - ay)) / 2;
        }
      }
      c.draws++;
      if (target) c.offscreen += area; else if (blending) c.blended += area; else c.copied += area;
      c.frame.push(`${target ? 'target ' : ''}${blending ? 'blend' : 'copy '} tex ${idOf(texture)} ${sizes.get(texture) || ''} verts ${n} px ${Math.round(area)}`);
    },
  };
  for (const name of Object.getOwnPropertyNames(proto)) {
    const d = Object.getOwnPropertyDescriptor(proto, name);
    if (!d || typeof d.value !== 'function' || /^get|^is|^check/.test(name)) continue;
    const f = d.value, hook = hooks[name];
    proto[name] = function (...a) {
      c.calls[name] = (c.calls[name] || 0) + 1;
      if (hook) hook.apply(this, a);
      return f.apply(this, a);
    };
  }
  c.timeline = [];
  c.samples = [];
  let mark = { draws: 0, blended: 0, copied: 0 };
  const tick = (now) => {
    c.frames++;
    if (c.frame.length) {
      // By the game's frame, so that builds are set side by side on the same frames.
      const state = window.velmora?.state ? window.velmora.state() : '';
      const frame = Number((/\nFrame=(\d+)/.exec(state) || [0, 0])[1]);
      if (c.stage3At === undefined && /\nStage=3\n/.test(state)) c.stage3At = frame;
      c.timeline.push([frame, c.draws - mark.draws, c.copied - mark.copied, c.blended - mark.blended]);
      if (c.sampleEvery && c.frames % c.sampleEvery === 0) c.samples.push(c.frame);
    }
    mark = { draws: c.draws, blended: c.blended, copied: c.copied };
    c.frame = [];
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

async function play(context, what, base) {
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  await page.addInitScript(watch);
  if (count && what === 'velmora') await page.addInitScript(countCalls);
  await startPlaying(page, what, base);
  if (count && what === 'velmora') {
    await page.evaluate(() => Object.assign(window.glCounts, { frames: 0, calls: {}, blended: 0, copied: 0, offscreen: 0, draws: 0, samples: [], sampleEvery: 60 }));
    await page.waitForTimeout(seconds * 1000);
    const c = await page.evaluate(() => window.glCounts);
    await page.close();
    const per = Object.entries(c.calls).map(([k, v]) => [k, v / Math.max(1, c.frames)]).sort((a, b) => b[1] - a[1]);
    const f = Math.max(1, c.frames);
    return { calls: per, blended: c.blended / f, copied: c.copied / f, offscreen: c.offscreen / f, draws: c.draws / f, timeline: c.timeline, samples: c.samples, stage3At: c.stage3At };
  }
  if (perfOut && what === 'velmora') {
    const gpuPids = (await cdp.send('SystemInfo.getProcessInfo')).processInfo.filter((p) => p.type === 'GPU').map((p) => p.id);
    spawnSync('perf', ['record', '-F', '999', '-g', '-o', perfOut, '-p', gpuPids.join(','), '--', 'sleep', String(seconds)], { stdio: 'inherit' });
  }
  const frames0 = await page.evaluate(() => window.velmoraWatch.frames);
  const gpu0 = await gpuSeconds();
  const t0 = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const frames = (await page.evaluate(() => window.velmoraWatch.frames)) - frames0;
  const gpu = (await gpuSeconds()) - gpu0;
  const s = (Date.now() - t0) / 1000;
  await page.close();
  return { fps: frames / s, gpu: (gpu * 1000) / Math.max(1, frames) };
}

const results = new Map();
const pages = count || gameOnly ? sites.map((s, i) => ['velmora', i]) :
  [['runner', -1], ['clear', -1], ...sites.map((s, i) => ['velmora', i])];
for (let r = 0; r < rounds; r++) {
  for (const [what, i] of pages) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    await context.route(clearPage, (rt) => rt.fulfill({ contentType: 'text/html', body: clearHtml }));
    const res = await play(context, what, bases[i]);
    await context.close();
    const name = what === 'velmora' ? sites[i] : what;
    if (count) {
      console.log(`${name}: WebGL calls a frame`);
      for (const [k, v] of res.calls) if (v >= 0.05) console.log(`  ${k.padEnd(28)} ${v.toFixed(2)}`);
      console.log(`  pixels a frame: ${(res.copied / 1e6).toFixed(2)} M copied, ${(res.blended / 1e6).toFixed(2)} M blended, ${(res.offscreen / 1e6).toFixed(2)} M into textures; ${res.draws.toFixed(1)} draws`);
      // By 30 of the game's frames from stage 3's first one measured: draws, copied and blended pixels a frame.
      const t0 = (res.stage3At ?? 0) + after;
      const halves = [];
      const timeline = res.timeline.filter((x) => x[1] >= 0);  // not the frame the counts were reset in
      for (const [t, d, cp, bl] of timeline) {
        if (t < t0) continue;
        const k = Math.floor((t - t0) / 30);
        halves[k] = halves[k] || [0, 0, 0, 0];
        halves[k][0]++; halves[k][1] += d; halves[k][2] += cp; halves[k][3] += bl;
      }
      const span = timeline.filter(([t]) => t >= t0 && t < t0 + 240);
      const sum = (i) => span.reduce((a, x) => a + x[i], 0) / Math.max(1, span.length);
      console.log(`  game frames ${t0}-${t0 + 239} (${span.length} shown): ${sum(1).toFixed(1)} draws, ${(sum(2) / 1e6).toFixed(2)} M copied, ${(sum(3) / 1e6).toFixed(2)} M blended a frame`);
      for (const [k, h] of halves.entries())
        if (h) console.log(`  frames ${t0 + k * 30}+: ${(h[1] / h[0]).toFixed(1)} draws, ${(h[2] / h[0] / 1e6).toFixed(2)} M copied, ${(h[3] / h[0] / 1e6).toFixed(2)} M blended`);
      if (verbose) for (const [k, f] of [...res.samples.entries()].filter(([k]) => process.env.ALL_SAMPLES || k >= res.samples.length - 2)) console.log(`  frame ${(k + 1) * 60}:\n    ` + f.join('\n    '));
      continue;
    }
    console.log(`round ${r + 1} throttle ${throttle} ${name}: fps ${res.fps.toFixed(1)} gpu ${res.gpu.toFixed(2)} ms/frame`);
    if (!results.has(name)) results.set(name, []);
    results.get(name).push(res);
  }
}
// Each build against the first, round by round (the load of the moment falls on both alike).
const first = results.get(sites[0]);
for (const [name, list] of results) {
  if (sites.length < 2 || name === sites[0] || !first || !sites.includes(name)) continue;
  const ratios = list.map((x, k) => x.gpu / first[k].gpu).sort((a, b) => a - b);
  console.log(`${name} / ${sites[0]}: gpu ${ratios.map((r) => r.toFixed(2)).join(' ')} (median ${ratios[Math.floor(ratios.length / 2)].toFixed(2)})`);
}
for (const [name, list] of results) {
  const range = (k, d) => `${Math.min(...list.map((x) => x[k])).toFixed(d)}-${Math.max(...list.map((x) => x[k])).toFixed(d)}`;
  console.log(`${name}: fps ${range('fps', 1)}, gpu ${range('gpu', 1)} ms/frame (${list.length} runs, throttle ${throttle})`);
}
await browser.close();
for (const s of servers) s.kill();
