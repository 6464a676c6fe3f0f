// game_records.test.mjs: every game is a record on the page: the golden record replayed to the board and
// score every front end reaches, a code link and a bad code, the daily game, and the running game's
// record surviving a reload.
import { test, expect, position, readRecord } from '../harness.mjs';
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

// The board once the turn has ended: the same twice over a moment, with no ball in motion.
async function settledBoard(game) {
  let last = null;
  await expect.poll(async () => {
    const now = await board(game);
    const settled = last !== null && now.join() === last.join() && !now.join().includes('*');
    last = now;
    return settled;
  }, { intervals: [250], timeout: 15_000 }).toBe(true);
  return last;
}

async function shownCode(game, page) {
  await game.menu('Game', /^Game code/);
  await expect.poll(() => game.visible('#code-dialog')).toBe(true);
  const code = (await game.control('#code-shown')).value;
  await page.locator('#code-dialog button', { hasText: 'Close' }).click();
  await expect.poll(() => game.visible('#code-dialog')).toBe(false);
  return code;
}

const replayBarShown = (game) => game.visible('#replay-bar');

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
  await expect.poll(() => replayBarShown(game)).toBe(true);
  // The fastest speed, by the on-screen control and the key.
  await page.locator('#replay-bar button', { hasText: 'Faster' }).click();
  await page.keyboard.press('f');
  await page.keyboard.press('f');
  await expect.poll(() => game.text('#replay-state'), { timeout: 60_000 }).toMatch(/^Replay (\d+)\/\1, end, 8x$/);
  expect(await board(game)).toEqual(GoldenBoard);
  expect(await game.score()).toBe(GoldenScore);
  // Left steps a turn back, Right forward again to the same end.
  const end = await game.text('#replay-state');
  await page.keyboard.press('ArrowLeft');
  await expect.poll(() => game.text('#replay-state')).toMatch(/^Replay (\d+)\/(\d+), paused, 8x$/);
  await page.locator('#replay-bar [data-key="KEY_RIGHT"]').click();
  await expect.poll(() => game.text('#replay-state')).toBe(end);
  await expect.poll(() => board(game)).toEqual(GoldenBoard);
  expect(await game.score()).toBe(GoldenScore);
  await page.keyboard.press('Escape');
  await expect.poll(() => replayBarShown(game)).toBe(false);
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
  await expect.poll(() => replayBarShown(game)).toBe(false);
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
  await expect.poll(() => game.visible('#code-dialog')).toBe(true);
  await game.fill('#code-entry', 'l1zzywhj6a');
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
  const item = '[data-command="IDM_DAILY_GAME"]';
  await expect.poll(() => game.text(item)).toMatch(/^Daily game \(next in (\d+ h )?\d+ min\)$/);
  const [hours, minutes] = /next in (?:(\d+) h )?(\d+) min/.exec(await game.text(item)).slice(1).map(Number);
  const now = new Date();
  const left = 24 * 60 - (now.getUTCHours() * 60 + now.getUTCMinutes());
  expect(Math.abs((hours || 0) * 60 + minutes - left)).toBeLessThanOrEqual(1);
  await page.locator(item).click();
  const today = new Date().toISOString().slice(0, 10);
  await expect.poll(() => game.text('#game-label')).toBe(`Daily ${today}`);
  expect(await page.evaluate(() => document.title)).toContain(`Daily ${today}`);
  const code = await shownCode(game, page);
  await page.keyboard.press('F2');
  await expect.poll(() => game.visible('#game-label')).toBe(false);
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
  const after = await settledBoard(game);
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
  await expect.poll(() => replayBarShown(game)).toBe(false);
  expect(await board(game)).toEqual(after);
  expect(game.errors).toEqual([]);
});

// The system's share sheet, as a page sees it: what it was given is kept for the case to read.
function fakeShareSheet() {
  navigator.share = (data) => {
    window.sharedData = data;
    return Promise.resolve();
  };
}

test('Share from the daily game\'s end gives its line without spoilers and its link to the share sheet', async ({ game, page }) => {
  await page.addInitScript(fakeShareSheet);
  await game.open();
  await page.evaluate((code) => { window.location.hash = `#game=${code}`; }, GoldenCode);
  await expect.poll(() => game.text('#game-label')).toBe('Daily 2026-12-19');
  await game.endGame();
  // A score for the table asks for the name first.
  if (await game.visible('#name-entry')) await game.giveName('');
  await game.answerSheet('share');
  const address = await page.evaluate(() => window.location.origin + window.location.pathname);
  await expect.poll(() => page.evaluate(() => window.sharedData?.text ?? null))
    .toMatch(new RegExp(`^Orvanta daily 2026-12-19 · Lines · 0 points · 0 moves · 0:0\\d ${address}#game=${GoldenCode}$`));
  // The question stays open for the answer.
  expect(await game.visible('#result-sheet')).toBe(true);
  await game.answerSheet('play-again');
  await expect.poll(() => game.visible('#result-sheet')).toBe(false);
  expect(game.errors).toEqual([]);
});

test('Share without a share sheet copies the line to the clipboard and says so @chromium', async ({ game, page }) => {
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await game.open();
  await page.evaluate((code) => { window.location.hash = `#game=${code}`; }, GoldenCode);
  await expect.poll(() => game.text('#game-label')).toBe('Daily 2026-12-19');
  expect(await page.evaluate(() => 'share' in navigator)).toBe(false);
  await game.menu('Game', /^Share$/);
  await expect.poll(() => game.text('#message-text')).toMatch(/^Copied to the clipboard: Orvanta daily 2026-12-19 · Lines · 0 points · 0 moves · /);
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  expect(copied).toMatch(new RegExp(`^Orvanta daily 2026-12-19 · Lines · 0 points · 0 moves · 0:0\\d http://.*#game=${GoldenCode}$`));
  expect(game.errors).toEqual([]);
});

test('a replay writes no score and, with Auto Save, leaves the slot the running game\'s when the page is hidden', async ({ game, page }, testInfo) => {
  test.setTimeout(90_000);
  await game.open({ record: position(testInfo, ['1........'], { autosave: 1 }) });
  await game.useTestSkin();
  const stored = async () => readRecord(testInfo, Buffer.from(await game.storedRecord()), 'row.0', 'table.0.0.score');
  const before = await stored();
  expect(before['row.0']).toMatch(/^1\.{8}/);
  await replayFile(game, page, GoldenRecord);
  await expect.poll(() => replayBarShown(game)).toBe(true);
  for (const key of ['f', 'f', 'f']) await page.keyboard.press(key);
  await expect.poll(() => game.text('#replay-state'), { timeout: 60_000 }).toMatch(/end/);
  // The page hidden during the replay: the settings are not written, so the slot is not the replay's.
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  await page.waitForTimeout(300);
  expect(await stored()).toEqual(before);
  await page.keyboard.press('Escape');
  await expect.poll(() => replayBarShown(game)).toBe(false);
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  await expect.poll(async () => (await stored())['row.0']).toMatch(/^1\.{8}/);
  expect((await stored())['table.0.0.score']).toBe(before['table.0.0.score']);
  expect(game.errors).toEqual([]);
});
