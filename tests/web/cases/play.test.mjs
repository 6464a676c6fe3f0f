// play.test.mjs: moves, explosions and input during an animation, on positions from a stored record.
import { test, expect, position } from '../harness.mjs';

test('a click on a ball and then on an empty cell moves the ball there, and the next balls appear', async ({ game }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........']) });
  await game.useTestSkin();
  await game.clickCell(0, 0);
  await expect.poll(async () => (await game.cell(0, 0)).frame).not.toBe(0);
  await game.clickCell(4, 0);
  await expect.poll(() => game.row(0)).toBe('....3....');
  await expect.poll(() => game.row(8)).toBe('......654');
  expect(await game.score()).toBe(0);
  expect(game.errors).toEqual([]);
});

test('a completed line explodes and scores; Step back brings it back', async ({ game, page }, testInfo) => {
  const rows = ['6........', '', '', '', '', '', '11.11....', '..1......'];
  await game.open({ record: position(testInfo, rows) });
  await game.useTestSkin();
  await game.clickCell(2, 7);
  await game.clickCell(2, 6);
  await expect.poll(() => game.row(6)).toBe('.........');
  expect(await game.row(7)).toBe('.........');
  await expect.poll(() => game.score()).toBe(5);
  // Nothing appears in a turn that removed a shape.
  expect(await game.row(8)).toBe('.........');
  await page.keyboard.press('Control+b');
  await expect.poll(() => game.row(6)).toBe('11.11....');
  expect(await game.row(7)).toBe('..1......');
  expect(await game.score()).toBe(0);
});

test('input during an animation waits and is handled after it, in order', async ({ game }, testInfo) => {
  // 200 ms a step: the first ball takes 1.6 s to cross the row.
  await game.open({ record: position(testInfo, ['3........', '', '', '', '2........'], { move: 200 }) });
  await game.useTestSkin();
  await game.clickCell(0, 0);
  await game.clickCell(8, 0);
  // While the first ball travels, the second is chosen and sent off.
  await game.clickCell(0, 4);
  await game.clickCell(8, 4);
  await expect.poll(() => game.row(0)).toMatch(/^\.+3\.+$/);
  expect(await game.row(4)).toBe('2........');
  await expect.poll(() => game.row(0), { timeout: 6000 }).toBe('........3');
  await expect.poll(async () => (await game.cell(8, 4)).color, { timeout: 6000 }).toBe(2);
  expect(await game.cell(0, 4)).toBe('empty');
  expect(game.errors).toEqual([]);
});

test('every frame of an explosion reaches the canvas, in order', async ({ game, page }, testInfo) => {
  const rows = ['6........', '', '', '', '', '', '11.11....', '..1......'];
  await game.open({ record: position(testInfo, rows, { explode: 60 }) });
  await game.useTestSkin();
  const { cellX, cellY } = game.p;
  // The frames the exploding cell (0, 6) shows, sampled at every animation frame of the page.
  await page.evaluate(([x, y]) => {
    const context = document.getElementById('board').getContext('2d');
    window.seen = [];
    const sample = () => {
      const d = context.getImageData(x, y, 1, 1).data;
      const rgb = (d[0] << 16) | (d[1] << 8) | d[2];
      if (window.seen[window.seen.length - 1] !== rgb) window.seen.push(rgb);
      requestAnimationFrame(sample);
    };
    requestAnimationFrame(sample);
  }, [cellX[0], cellY[6]]);
  await game.clickCell(2, 7);
  await game.clickCell(2, 6);
  await expect.poll(() => game.cell(0, 6)).toBe('empty');
  const seen = (await page.evaluate(() => window.seen)).map((rgb) => {
    const ball = game.ballAt(rgb);
    return ball ? ball.frame : rgb === game.p.emptyCell ? 'empty' : rgb;
  });
  // At rest, then 7 (shown for two steps), 9 to 18, and the empty cell.
  expect(seen).toEqual([0, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 'empty']);
});
