// game_records.test.mjs: every game is a record on the page: the golden record replayed to the board and
// score every front end reaches, a code link and a bad code, the daily game, and the running game's
// record surviving a reload.
import { test, expect } from '../harness.mjs';
import { readFileSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const GoldenRecord = path.resolve(here, '../../golden/daily-2026-12-19.txt');
const GoldenCode = 'L1-ZZYW-HJ6A';
// The board the golden record ends on (tests/golden/README.md), row 0 at the top.
const GoldenBoard = [
  '300565644', '.34552236', '115421041', '655230101', '563535531', '336335612', '661531412', '604153652', '453010641',
];
const GoldenScore = 45;

async function board(game) {
  const rows = [];
  for (let row = 0; row < 9; row++) rows.push(await game.row(row));
  return rows;
}

async function shownCode(game, page) {
  await game.menu('Game', /^Game code/);
  const code = await page.locator('#code-shown').inputValue();
  await page.getByRole('button', { name: 'Close' }).click();
  return code;
}

async function replayFile(game, page, file) {
  const chooser = page.waitForEvent('filechooser');
  await game.menu('Game', /^Replay record/);
  await (await chooser).setFiles(file);
}

test('the golden record replays to its board and score; Escape gives the running game back unchanged', async ({ game, page }) => {
  test.setTimeout(90_000);
  await game.open();
  await game.useTestSkin();
  const before = await board(game);
  const score = await game.score();
  await replayFile(game, page, GoldenRecord);
  await expect(page.locator('#replay-bar')).toBeVisible();
  // The fastest speed, by the on-screen control and the key.
  await page.getByRole('button', { name: 'Faster' }).click();
  await page.keyboard.press('f');
  await page.keyboard.press('f');
  await expect.poll(() => game.text('#replay-state'), { timeout: 60_000 }).toMatch(/^Replay (\d+)\/\1, end, 8x$/);
  expect(await board(game)).toEqual(GoldenBoard);
  expect(await game.score()).toBe(GoldenScore);
  // Left steps a turn back, Right forward again to the same end.
  const end = await game.text('#replay-state');
  await page.keyboard.press('ArrowLeft');
  await expect.poll(() => game.text('#replay-state')).toMatch(/^Replay (\d+)\/(\d+), paused, 8x$/);
  await page.getByRole('button', { name: 'Next turn' }).click();
  await expect.poll(() => game.text('#replay-state')).toBe(end);
  await expect.poll(() => game.score()).toBe(GoldenScore);
  await page.keyboard.press('Escape');
  await expect(page.locator('#replay-bar')).toBeHidden();
  expect(await board(game)).toEqual(before);
  expect(await game.score()).toBe(score);
  // The replay wrote no score and the running game is still its own.
  expect(await shownCode(game, page)).not.toBe(GoldenCode);
  expect(game.errors).toEqual([]);
});

test('a record that does not replay is refused by name and the game goes on', async ({ game, page }, testInfo) => {
  await game.open();
  await game.useTestSkin();
  const before = await board(game);
  const text = readFileSync(GoldenRecord, 'utf8').replace(/^score \d+$/m, 'score 46');
  const file = testInfo.outputPath('wrong.txt');
  writeFileSync(file, text);
  await replayFile(game, page, file);
  await expect.poll(() => game.text('#message-text')).toMatch(/^'wrong\.txt' does not replay to the score it states/);
  await page.keyboard.press('Enter');
  await expect(page.locator('#replay-bar')).toBeHidden();
  expect(await board(game)).toEqual(before);
  expect(game.errors).toEqual([]);
});

test('a link with a code opens as that game, the dialog plays the same; a bad code changes nothing', async ({ game, page }) => {
  await game.open();
  await game.useTestSkin();
  await page.evaluate((code) => { window.location.hash = `#game=${code}`; }, GoldenCode);
  await expect.poll(() => game.text('#game-label')).toBe('Daily 2026-12-19');
  const first = await board(game);
  expect(await page.evaluate(() => window.location.hash)).toBe('');
  expect(await shownCode(game, page)).toBe(GoldenCode);

  // Played again from the dialog, typed in lower case without hyphens: the same start.
  await game.clickCell(...(await anyBall(game)));
  await game.menu('Game', /^Game code/);
  await page.locator('#code-entry').fill('l1zzywhj6a');
  await page.keyboard.press('Enter');
  await expect.poll(() => board(game)).toEqual(first);

  // A typo fails the check: said so, and the game is the same.
  await page.evaluate(() => { window.location.hash = '#game=L1-ZZYW-HJ6B'; });
  await expect.poll(() => game.text('#message-text')).toBe("'L1-ZZYW-HJ6B' is not an Orvanta game code.");
  await page.keyboard.press('Enter');
  expect(await board(game)).toEqual(first);
  expect(await shownCode(game, page)).toBe(GoldenCode);
  expect(game.errors).toEqual([]);
});

// The cell of some ball on the board, as [col, row].
async function anyBall(game) {
  const rows = await board(game);
  for (let row = 0; row < 9; row++) {
    const col = rows[row].search(/[0-6]/);
    if (col >= 0) return [col, row];
  }
  throw new Error('no ball on the board');
}

async function anyEmpty(game) {
  const rows = await board(game);
  for (let row = 0; row < 9; row++) {
    const col = rows[row].indexOf('.');
    if (col >= 0) return [col, row];
  }
  throw new Error('no empty cell on the board');
}

test('the daily game: its menu item counts down to the next, its date is on screen while it runs', async ({ game, page }) => {
  await game.open();
  await page.locator('.menu-title', { hasText: /^Game$/ }).click();
  const item = page.getByRole('menuitem', { name: /^Daily game/ });
  await expect(item).toHaveText(/^Daily game \(next in (\d+ h )?\d+ min\)$/);
  await item.click();
  const today = new Date().toISOString().slice(0, 10);
  await expect.poll(() => game.text('#game-label')).toBe(`Daily ${today}`);
  expect(await page.title()).toContain(`Daily ${today}`);
  const code = await shownCode(game, page);
  await page.keyboard.press('F2');
  await expect(page.locator('#game-label')).toBeHidden();
  // The same day's game again: the same code.
  await game.menu('Game', /^Daily game/);
  expect(await shownCode(game, page)).toBe(code);
  expect(game.errors).toEqual([]);
});

test('the running game keeps its record through a reload: saved, it holds the move made before', async ({ game, page }, testInfo) => {
  await game.open();
  await game.useTestSkin();
  await page.evaluate((code) => { window.location.hash = `#game=${code}`; }, GoldenCode);
  await expect.poll(() => game.text('#game-label')).toBe('Daily 2026-12-19');
  await game.clickCell(...(await anyBall(game)));
  const target = await anyEmpty(game);
  const before = await board(game);
  await game.clickCell(...target);
  await expect.poll(() => board(game)).not.toEqual(before);
  const after = await board(game);
  await page.reload();
  await game.waitForCanvas();
  await expect.poll(() => board(game)).toEqual(after);
  expect(await game.text('#game-label')).toBe('Daily 2026-12-19');

  const download = page.waitForEvent('download');
  await game.menu('Game', /^Save record/);
  const saved = await download;
  expect(saved.suggestedFilename()).toBe(`orvanta-${GoldenCode}.txt`);
  const file = testInfo.outputPath('record.txt');
  await saved.saveAs(file);
  const lines = readFileSync(file, 'utf8').split('\n');
  expect(lines.slice(0, 3)).toEqual(['Orvanta game record 1', `code ${GoldenCode}`, 'type Lines']);
  expect(lines.filter((line) => line.startsWith('move '))).toHaveLength(1);

  // Replayed, the record comes to the board the player left; Escape brings the game back.
  await game.menu('Game', /^Replay last game/);
  await page.keyboard.press('ArrowRight');
  await expect.poll(() => game.text('#replay-state')).toMatch(/^Replay 1\/1, end$/);
  await expect.poll(() => board(game)).toEqual(after);
  await page.keyboard.press('Escape');
  await expect(page.locator('#replay-bar')).toBeHidden();
  expect(await board(game)).toEqual(after);
  expect(game.errors).toEqual([]);
});
