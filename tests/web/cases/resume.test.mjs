// resume.test.mjs: the running game outlives the page: a reload, a closed tab opened again, Back and
// Forward go on with it and its clock, whatever Auto Save says; a finished game is not resumed, and the
// quick-save slot stays Auto Save's and Auto Load's.
import { test, expect, gameOn, position, readRecord } from '../harness.mjs';

// A game from the slot (Auto Load), the test skin, and one move: ball 1 from the top-left corner to
// (4, 0), after which the three announced balls appear in the bottom row. Resolves with the board's rows
// and the score as they then stand.
async function playAMove(game, testInfo) {
  await game.open({ record: position(testInfo, ['1........', '', '', '', '', '', '', '', ''], { slotscore: 42 }) });
  await game.useTestSkin();
  await game.waitForKeptSkin();
  await game.clickCell(0, 0);
  await game.clickCell(4, 0);
  await expect.poll(() => game.row(0)).toBe('....1....');
  await expect.poll(() => game.row(8)).toBe('......654');
  return shown(game);
}

async function shown(game) {
  const rows = [];
  for (let row = 0; row < 9; row++) rows.push(await game.row(row));
  return { rows, score: await game.score() };
}

// Waits until the clock shows at least `seconds`; its time then.
async function clockAtLeast(game, seconds) {
  await expect.poll(() => game.clock(), { timeout: 10_000 }).toBeGreaterThanOrEqual(seconds);
  return game.clock();
}

async function storedSlotRow(game) {
  return readRecord(game.testInfo, Buffer.from(await game.storedRecord()), 'row.0')['row.0'];
}

test('a reload in the middle of a game goes on with it and its clock; the slot stays as it was', async ({ game, page }, testInfo) => {
  const before = await playAMove(game, testInfo);
  const time = await clockAtLeast(game, 2);
  await page.reload();
  await game.waitForCanvas();
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await shown(game)).toEqual(before);
  const after = await game.clock();
  expect(after).toBeGreaterThanOrEqual(time);
  expect(after).toBeLessThan(time + 5);
  // Auto Save is off: the quick-save slot still holds the game that Auto Load brought.
  expect(await storedSlotRow(game)).toMatch(/^1\.{8}/);
  expect(game.errors).toEqual([]);
});

test('a closed tab opened again goes on with the game', async ({ game, page }, testInfo) => {
  const before = await playAMove(game, testInfo);
  const time = await clockAtLeast(game, 1);
  const context = page.context();
  // Another tab keeps the profile open, as the browser's window would.
  const keeper = await context.newPage();
  await page.close();
  const again = gameOn(await context.newPage(), testInfo);
  await again.open();
  await expect.poll(() => again.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await shown(again)).toEqual(before);
  expect(await again.clock()).toBeGreaterThanOrEqual(time);
  await keeper.close();
  expect(again.errors).toEqual([]);
});

test('Back and Forward come back to the game', async ({ game, page }, testInfo) => {
  const before = await playAMove(game, testInfo);
  // Another page of the site: the help.
  await page.goto('/orvanta.html');
  await page.goBack();
  await game.waitForCanvas();
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await shown(game)).toEqual(before);
  await page.goForward();
  await page.goBack();
  await game.waitForCanvas();
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await shown(game)).toEqual(before);
  // The help page names no icon, so the browser asks the server for /favicon.ico, which it has not.
  expect(game.errors.filter((error) => !error.includes('404'))).toEqual([]);
});

test('a finished game is not resumed: the next visit starts as a first game does (Auto Load)', async ({ game, page }, testInfo) => {
  await playAMove(game, testInfo);
  await game.endGame();
  await game.answerSheet('close');
  await expect.poll(() => page.evaluate(() => document.getElementById('finished').hidden)).toBe(false);
  await page.reload();
  await game.waitForCanvas();
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  await expect.poll(() => game.row(0)).toBe('1........');
  expect(await game.score()).toBe(42);
  expect(game.errors).toEqual([]);
});

test('each tab keeps its own game: a second tab does not take the first one\'s, a tab opened after it closed does', async ({ game, page }, testInfo) => {
  const before = await playAMove(game, testInfo);
  const context = page.context();
  const two = gameOn(await context.newPage(), testInfo);
  await two.open();
  await expect.poll(() => two.canvasSize()).toEqual([game.p.width, game.p.height]);
  // The first tab plays its game: the second starts as a first game does (Auto Load's slot).
  expect(await two.row(0)).toBe('1........');
  await page.reload();
  await game.waitForCanvas();
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await shown(game)).toEqual(before);
  await page.close();
  const three = gameOn(await context.newPage(), testInfo);
  await three.open();
  await expect.poll(() => three.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await shown(three)).toEqual(before);
  expect(three.errors).toEqual([]);
});

test('a game taken by a new tab while its page was left is not played again when Back brings the page back', async ({ game, page }, testInfo) => {
  await playAMove(game, testInfo);
  await page.goto('/orvanta.html');
  const two = gameOn(await page.context().newPage(), testInfo);
  await two.open();
  await expect.poll(() => two.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await two.row(0)).toBe('....1....');
  await page.goBack();
  await game.waitForCanvas();
  // Whether the browser kept the page or loads it afresh, the game is the other tab's now.
  await expect.poll(() => game.row(0)).not.toBe('....1....');
  expect(await two.row(0)).toBe('....1....');
});
