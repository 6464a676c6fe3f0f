// rest.test.mjs: the page at rest writes only what changed to the canvas; what the first frame does not
// need is fetched only once that frame is on the screen; the small first skin is smoothed while enlarged.
import { test, expect, position } from '../harness.mjs';

// Every rectangle the page copies onto the canvas from now on, as [x, y, width, height] in canvas pixels.
function countWrites(page) {
  return page.evaluate(() => {
    window.written = [];
    const original = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (image, dx, dy, ...dirty) {
      window.written.push(dirty.length === 4 ? [dx + dirty[0], dy + dirty[1], dirty[2], dirty[3]] : [dx, dy, image.width, image.height]);
      return original.call(this, image, dx, dy, ...dirty);
    };
  });
}

const inside = ([x, y, w, h], [rx, ry, rw, rh]) => x >= rx && y >= ry && x + w <= rx + rw && y + h <= ry + rh;

test('with nothing moving, two seconds write the clock\'s digits to the canvas and nothing else', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........', '', '', '', '..5......'], { idle: 0 }) });
  await game.useTestSkin();
  await countWrites(page);
  const before = await game.clock();
  await page.waitForTimeout(2000);
  const written = await page.evaluate(() => window.written);
  const clock = game.p.clockRect;
  // One write a second, each within the clock's places: nothing for the jump timer with no ball selected.
  expect(written.length).toBeGreaterThanOrEqual(1);
  expect(written.length).toBeLessThanOrEqual(3);
  for (const rect of written) expect(inside(rect, clock), `${rect} inside ${clock}`).toBe(true);
  expect(await game.clock()).toBeGreaterThan(before);
  expect(game.errors).toEqual([]);
});

test('a selected ball\'s jump writes its cell alone, and once the ball has moved the jumps stop', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........'], { idle: 0, jump: 30, move: 0, appear: 0 }) });
  await game.useTestSkin();
  await game.clickCell(0, 0);
  await expect.poll(async () => (await game.cell(0, 0)).frame).not.toBe(0);
  await countWrites(page);
  await page.waitForTimeout(600);
  const { cellX, cellY, tile, clockRect } = game.p;
  const cell = [cellX[0] - tile / 2, cellY[0] - tile / 2, tile, tile];
  const jumping = await page.evaluate(() => window.written.splice(0));
  // Jump 30: a frame every 30 ms or so, each written to the ball's cell (or the clock's second).
  expect(jumping.length).toBeGreaterThanOrEqual(5);
  for (const rect of jumping) expect(inside(rect, cell) || inside(rect, clockRect), `${rect}`).toBe(true);
  // Moved, the ball rests: only the clock writes after that.
  await game.clickCell(3, 0);
  await expect.poll(() => game.cell(3, 0)).toEqual({ color: 3, frame: 0 });
  await page.evaluate(() => window.written.splice(0));
  await page.waitForTimeout(1200);
  const resting = await page.evaluate(() => window.written);
  expect(resting.length).toBeLessThanOrEqual(2);
  for (const rect of resting) expect(inside(rect, clockRect), `${rect}`).toBe(true);
  expect(game.errors).toEqual([]);
});

test('the sharp skin and the sounds are asked for only once the first frame is on the screen and the page has loaded', async ({ game, page }) => {
  // The first animation frame whose canvas shows the board, in the page's time.
  await page.addInitScript(() => {
    const probe = () => {
      const canvas = document.getElementById('board');
      if (canvas && canvas.width > 0) {
        const d = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
        if (d[0] | d[1] | d[2]) {
          window.firstFrameAt = performance.now();
          return;
        }
      }
      requestAnimationFrame(probe);
    };
    requestAnimationFrame(probe);
  });
  await game.open();
  // A 1024 x 768 window at ratio 1 shows the 1280 x 960 skin drawn down: the small still package first,
  // then the whole one.
  await expect.poll(() => page.evaluate(() => performance.getEntriesByType('resource').some((e) => e.name.endsWith('/orvanta-2x.skp')))).toBe(true);
  const times = await page.evaluate(() => {
    const started = (ending) => performance.getEntriesByType('resource').filter((e) => e.name.endsWith(ending)).map((e) => e.startTime);
    return {
      frame: window.firstFrameAt,
      loaded: performance.getEntriesByType('navigation')[0].loadEventStart,
      still: started('/orvanta-still.skp'),
      sharp: started('/orvanta-2x.skp'),
      sounds: started('.wav'),
    };
  });
  expect(times.still).toHaveLength(1);
  expect(times.still[0]).toBeLessThan(times.frame);
  expect(times.sharp).toHaveLength(1);
  for (const at of [...times.sharp, ...times.sounds]) {
    expect(at).toBeGreaterThan(times.frame);
    expect(at).toBeGreaterThanOrEqual(times.loaded);
  }
  expect(game.errors).toEqual([]);
});

test.describe('a 390 x 844 phone at a ratio of 3 @chromium', () => {
  test.use({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });

  test('shows the small first skin smoothly enlarged until the sharp one replaces it, and that one crisp', async ({ game, page }) => {
    // The sharp skin held back until the small one has been looked at.
    let letSharpCome;
    const held = new Promise((resolve) => {
      letSharpCome = resolve;
    });
    await page.route('**/orvanta-portrait-3x.skp', async (route) => {
      await held;
      await route.continue();
    });
    await game.open();
    const look = () => page.evaluate(() => {
      const canvas = document.getElementById('board');
      return [canvas.width, getComputedStyle(canvas).imageRendering];
    });
    expect(await look()).toEqual([416, 'auto']);
    letSharpCome();
    await expect.poll(look).toEqual([1248, expect.stringMatching(/^(pixelated|crisp-edges)$/)]);
    expect(game.errors).toEqual([]);
  });
});
