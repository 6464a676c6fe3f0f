// hint.test.mjs: Hint in the page: the menu's item and the H key select the suggested ball and frame its
// target, Space or a click there makes the move, a click elsewhere goes on as usual, Escape during the search
// cancels it, and the count of hints stays with the running game through a reload.
import { test, expect, position } from '../harness.mjs';

// Four balls of colour 0 wait for the fifth, which only the ball at (0, 8) can bring: the one clear move.
const LineWaiting = ['0000.....', '', '....1....', '', '...2.....', '', '', '', '0........'];

async function openWithLine(game, testInfo) {
  await game.open({ record: position(testInfo, LineWaiting) });
  await game.useTestSkin();
  await expect.poll(() => game.row(0)).toBe('0000.....');
}

const statusText = (page) => page.evaluate(() => document.getElementById('status-text').textContent);

test('H selects the ball and frames the target; Space makes the move', async ({ game, page }, testInfo) => {
  await openWithLine(game, testInfo);
  await game.press('h');
  await expect.poll(() => game.cursor()).toEqual([4, 0]);
  // The selected ball jumps.
  await expect.poll(async () => (await game.cell(0, 8)).frame).not.toBe(0);
  await expect.poll(() => statusText(page)).toContain('1 hint taken.');
  await game.press('Space');
  await expect.poll(() => game.row(0)).toBe('.........');
  await expect.poll(() => game.score()).toBe(5);
  expect(game.errors).toEqual([]);
});

test('Game, Hint frames the target; a click on it makes the move, a click elsewhere goes on', async ({ game }, testInfo) => {
  await openWithLine(game, testInfo);
  await game.menu('Game', /^Hint/);
  await expect.poll(() => game.cursor()).toEqual([4, 0]);
  // Another ball: it is selected instead, and the frame goes with the press.
  await game.clickCell(4, 2);
  await expect.poll(() => game.cursor()).toBeNull();
  await expect.poll(async () => (await game.cell(4, 2)).frame).not.toBe(0);
  await game.press('h');
  await expect.poll(() => game.cursor()).toEqual([4, 0]);
  await game.clickCell(4, 0);
  await expect.poll(() => game.row(0)).toBe('.........');
  await expect.poll(() => game.score()).toBe(5);
  expect(game.errors).toEqual([]);
});

test('Escape during the search cancels it: no hint is shown or counted', async ({ game, page }, testInfo) => {
  await openWithLine(game, testInfo);
  // H and, before the search's first slice could come, Escape (the page queues both ahead of its ticks).
  await page.evaluate(async () => {
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'h', code: 'KeyH', bubbles: true }));
    await new Promise((resolve) => setTimeout(resolve, 0));
    document.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', code: 'Escape', bubbles: true }));
  });
  // Not cancelled, the hint would show within 130 ms of the request.
  await page.waitForTimeout(500);
  expect(await game.cursor()).toBeNull();
  expect(await statusText(page)).not.toContain('hint');
  // Hint again: the search runs to its end.
  await game.press('h');
  await expect.poll(() => game.cursor()).toEqual([4, 0]);
  await expect.poll(() => statusText(page)).toContain('1 hint taken.');
  expect(game.errors).toEqual([]);
});

test('the hints taken stay with the running game through a reload', async ({ game, page }, testInfo) => {
  await openWithLine(game, testInfo);
  // The skin comes back after the reload only once the page has kept it.
  await game.waitForKeptSkin();
  await game.press('h');
  await expect.poll(() => game.cursor()).toEqual([4, 0]);
  await game.press('h');
  await expect.poll(() => statusText(page)).toContain('2 hints taken.');
  // A move keeps the game in storage at the end of its turn.
  await game.press('Space');
  await expect.poll(() => game.score()).toBe(5);
  // The tab's kept game: its score word (after the 81 cells), and the record behind the slot's bytes with
  // the two hints taken.
  const kept = async () => {
    const bytes = await game.keptGame();
    if (bytes === null || bytes.length < 4 * 86) return null;
    const score = bytes[4 * 81] | (bytes[4 * 81 + 1] << 8) | (bytes[4 * 81 + 2] << 16) | (bytes[4 * 81 + 3] << 24);
    const record = String.fromCharCode(...bytes.slice(4 * 86));
    return [score, (record.match(/^hint /gm) || []).length];
  };
  await expect.poll(kept).toEqual([5, 2]);
  await page.reload();
  await game.waitForCanvas();
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  await expect.poll(() => game.row(0)).toBe('.........');
  await expect.poll(() => statusText(page)).toContain('2 hints taken.');
  expect(game.errors).toEqual([]);
});
