// What the browser measures share: their command-line options and how each
// page is brought to the moment they measure.

// Options taken out of `args` as they are asked for; what is left are the
// plain arguments.
export function options(args) {
  const opt = (name, fallback) => {
    const i = args.indexOf(name);
    if (i < 0) return fallback;
    const v = args[i + 1];
    args.splice(i, 2);
    return v;
  };
  const flag = (name) => {
    const i = args.indexOf(name);
    if (i >= 0) args.splice(i, 1);
    return i >= 0;
  };
  return { opt, flag };
}

// The clear page's address, answered by the context's route.
export const clearPage = 'http://clear.test/';

// Brings a page into play: the game to Blitz stage 3 with its built-in
// player, started as a player starts it (the page's "tap to start" goes);
// the runner running on through every obstacle, so it keeps drawing; the
// clear page clearing.
export async function startPlaying(page, what, base) {
  if (what === 'velmora') {
    await page.goto(`${base}?autoplay=intro&seed=7&scene=rm_RevolutionMode_v2`);
    await page.locator('#start').waitFor({ state: 'visible', timeout: 120000 });
    await page.locator('#start').click({ position: { x: 24, y: 24 } });
    await page.waitForFunction(() => /\nStage=3\n/.test(window.velmora?.state() || ''), null, { timeout: 120000, polling: 200 });
  } else if (what === 'runner') {
    await page.goto('chrome://dino').catch(() => {});
    await page.waitForFunction(() => typeof Runner === 'function' && Runner.getInstance && Runner.getInstance(), null, { timeout: 30000 });
    await page.keyboard.press('Space');
    await page.evaluate(() => { Runner.getInstance().gameOver = () => {}; });
    await page.waitForTimeout(500);
  } else {
    await page.goto(clearPage);
    await page.waitForTimeout(500);
  }
}
