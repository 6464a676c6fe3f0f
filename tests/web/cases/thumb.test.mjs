// thumb.test.mjs: the page for the hand that holds the phone: the toolbar where the pointer is coarse on a
// phone or the window narrow (and the menu bar elsewhere), each of its buttons doing its command, the
// toolbar's menu, End game asked, a game's end in one sheet, what comes after Close, and the desktop
// board as large as the window allows.
import { test, expect, position, readRecord } from '../harness.mjs';

const open = (page, id) => page.evaluate((which) => document.getElementById(which).open, id);
const rect = (page, css) => page.evaluate((selector) => {
  const element = document.querySelector(selector);
  if (!element || !element.getClientRects().length) return null;
  const { x, y, width, height } = element.getBoundingClientRect();
  return { x, y, width, height };
}, css);

// The balls on the board, as the test skin shows them.
async function ballCount(game) {
  const rows = await Promise.all([...Array(9).keys()].map((row) => game.row(row)));
  return rows.join('').replace(/\./g, '').length;
}

const screens = [
  { name: 'a 390 x 844 phone @chromium', width: 390, height: 844, ratio: 3, mobile: true, toolbar: 'below' },
  { name: 'a 640 x 360 phone on its side @chromium', width: 640, height: 360, ratio: 3, mobile: true, toolbar: 'beside' },
  { name: 'a 768 x 1024 tablet @chromium', width: 768, height: 1024, ratio: 2, mobile: true, toolbar: null },
  { name: 'a narrow desktop window', width: 500, height: 800, ratio: 1, toolbar: 'below' },
  { name: 'a 1366 x 768 desktop window', width: 1366, height: 768, ratio: 1, toolbar: null },
];
for (const screen of screens) {
  test.describe(screen.name, () => {
    test.use({ viewport: { width: screen.width, height: screen.height }, deviceScaleFactor: screen.ratio, isMobile: Boolean(screen.mobile), hasTouch: Boolean(screen.mobile) });
    test(screen.toolbar ? `has the toolbar ${screen.toolbar} the board and no menu bar` : 'has the menu bar and no toolbar', async ({ game, page }) => {
      await game.open();
      await expect.poll(() => page.locator('#toolbar button').count()).toBe(6);
      const board = await rect(page, '#board');
      expect(await game.visible('#menubar')).toBe(!screen.toolbar);
      expect(await game.visible('#toolbar')).toBe(Boolean(screen.toolbar));
      if (!screen.toolbar) return;
      const words = await game.texts('#toolbar button');
      expect(words).toEqual(['New', 'Back', 'Hint', 'Daily', 'Sound', 'Menu']);
      for (const [index, word] of words.entries()) {
        const button = await rect(page, `#toolbar button:nth-child(${index + 1})`);
        expect(Math.min(button.width, button.height), word).toBeGreaterThanOrEqual(48);
        expect(button.x + button.width, word).toBeLessThanOrEqual(screen.width + 0.5);
        expect(button.y + button.height, word).toBeLessThanOrEqual(screen.height + 0.5);
        // Never over the board.
        if (screen.toolbar === 'below') expect(button.y, word).toBeGreaterThanOrEqual(board.y + board.height - 0.5);
        else expect(button.x, word).toBeGreaterThanOrEqual(board.x + board.width - 0.5);
      }
      expect(await page.locator('#toolbar svg').count()).toBe(6);
      // The menu names every other command for a phone, with no shortcut.
      await page.locator('#toolbar [data-tool="menu"]').click();
      const items = await game.texts('#phone-menu .phone-menu-items button');
      expect(items).toEqual(expect.arrayContaining(['Save game to a file', 'Open a game file', 'Options', 'Statistics', 'High scores', 'Help', 'About', 'End game', 'Change skin', 'Export settings']));
      expect(await page.locator('#phone-menu kbd').count()).toBe(0);
      expect(game.errors).toEqual([]);
    });
  });
}

test.describe('the toolbar in a narrow window', () => {
  test.use({ viewport: { width: 500, height: 800 } });

  test('each button runs its command, greyed as the menu bar\'s item is', async ({ game, page }, testInfo) => {
    await game.open({ record: position(testInfo, ['3........', '', '', '', '..2......']) });
    await game.useTestSkin();
    const tool = (key) => page.locator(`#toolbar [data-tool="${key}"]`);
    const greyed = async (key) => (await game.control(`#toolbar [data-tool="${key}"]`)).disabled;
    const pressed = (key) => page.evaluate((css) => document.querySelector(css).getAttribute('aria-pressed'), `#toolbar [data-tool="${key}"]`);
    // Step back: greyed until a move, then the move taken back.
    expect(await greyed('stepBack')).toBe(true);
    await game.clickCell(0, 0);
    await game.clickCell(8, 0);
    await expect.poll(() => game.row(0)).not.toBe('3........');
    await expect.poll(() => greyed('stepBack')).toBe(false);
    await tool('stepBack').click();
    await expect.poll(() => game.row(0)).toBe('3........');
    await expect.poll(() => greyed('stepBack')).toBe(true);
    // Hint: a ball selected and its target framed.
    await tool('hint').click();
    await expect.poll(() => game.cursor()).not.toBeNull();
    // Daily game: the day's game, its date shown.
    await tool('daily').click();
    await expect.poll(() => game.text('#game-label')).toMatch(/^Daily \d{4}-\d\d-\d\d$/);
    // New: a game of the default type, the daily one left.
    await tool('new').click();
    await expect.poll(() => game.visible('#game-label')).toBe(false);
    // Sound: off and on again in one tap each, stored as the Options dialog stores it.
    const sounds = async () => {
      // Options through its key: the menu bar is hidden in a window this narrow.
      await page.keyboard.press('Control+o');
      await expect.poll(() => open(page, 'options-dialog')).toBe(true);
      const checked = await page.evaluate(() => ['jumpSound', 'explodeSound', 'moveSound'].map((name) => document.querySelector(`#options-dialog [name="${name}"]`).checked));
      await page.keyboard.press('Escape');
      return checked;
    };
    expect(await pressed('sound')).toBe('true');
    await tool('sound').click();
    await expect.poll(() => pressed('sound')).toBe('false');
    expect(await sounds()).toEqual([false, false, false]);
    await page.reload();
    await game.waitForCanvas();
    await expect.poll(() => pressed('sound')).toBe('false');
    await tool('sound').click();
    await expect.poll(() => pressed('sound')).toBe('true');
    expect(await sounds()).toEqual([true, true, true]);
    // Menu: its items run the menu bar's commands.
    await tool('menu').click();
    await page.evaluate(() => document.querySelector('#phone-menu [data-run="IDM_HIGH_SCORES"]').scrollIntoView({ block: 'center' }));
    await page.locator('#phone-menu button', { hasText: 'High scores' }).click();
    await expect.poll(() => open(page, 'leaders-dialog')).toBe(true);
    expect(game.errors).toEqual([]);
  });
});

// A game of 150 points with one move made.
async function gameWithAMove(game, testInfo, slotscore) {
  await game.open({ record: position(testInfo, ['1........'], { slotscore }) });
  await game.useTestSkin();
  await game.clickCell(0, 0);
  await game.clickCell(4, 0);
  await expect.poll(() => game.row(0)).toBe('....1....');
}

test('End game asks while the game has moves: Escape keeps playing, Enter ends it', async ({ game, page }, testInfo) => {
  await gameWithAMove(game, testInfo, 150);
  await page.keyboard.press('Control+e');
  await expect.poll(() => open(page, 'message-dialog')).toBe(true);
  expect(await game.text('#message-text')).toBe('End this game? It counts as finished.');
  expect(await game.texts('#message-buttons button')).toEqual(['End game', 'Keep playing']);
  await page.keyboard.press('Escape');
  await expect.poll(() => open(page, 'message-dialog')).toBe(false);
  // The game goes on, and its board with it.
  await page.waitForTimeout(200);
  expect(await open(page, 'result-sheet')).toBe(false);
  expect(await game.visible('#finished')).toBe(false);
  expect(await game.row(0)).toBe('....1....');
  await game.menu('Game', /^End game/);
  await expect.poll(() => open(page, 'message-dialog')).toBe(true);
  await page.keyboard.press('Enter');
  await expect.poll(() => open(page, 'result-sheet')).toBe(true);
  expect(game.errors).toEqual([]);
});

// The sheet answers the game's calls in their order: the name asked (nothing stored yet), then the table
// shown as stored, then "Play again?".
const ends = [
  { name: 'a score that enters', slotscore: 150, place: '1st of 10 in the table', figures: 'Score 150 · 1 move', named: 'Ada' },
  { name: 'a score that does not enter', slotscore: 40, figures: 'Score 40 · 1 move', named: null },
];
for (const end of ends) {
  test(`the result sheet for ${end.name}`, async ({ game, page }, testInfo) => {
    await gameWithAMove(game, testInfo, end.slotscore);
    await game.endGame();
    expect(await game.text('#result-figures')).toBe(end.figures);
    const storedName = async () => readRecord(testInfo, Buffer.from(await game.storedRecord()), 'table.0.0.name')['table.0.0.name'];
    if (end.named) {
      expect(await game.visible('#name-entry')).toBe(true);
      expect(await game.text('#result-place')).toBe(end.place);
      // The new row is marked while the name is typed; nothing is stored before it is given.
      await page.keyboard.type(end.named);
      expect(await game.texts('#result-rows tr.new-row')).toEqual([expect.stringMatching(new RegExp(`^1\\.\\s*${end.named}\\s*150`))]);
      expect(await storedName()).not.toBe(end.named);
      await page.keyboard.press('Enter');
      await expect.poll(() => game.visible('#name-entry')).toBe(false);
      expect(await storedName()).toBe(end.named);
      expect(await game.texts('#result-rows tr.new-row')).toEqual([expect.stringMatching(new RegExp(`^1\\.\\s*${end.named}\\s*150`))]);
    } else {
      await expect.poll(() => page.locator('#result-rows tr').count()).toBe(10);
      const last = Number(await game.text('#result-rows tr:last-child td.score'));
      expect(await game.text('#result-place')).toBe(`The table's last row needs ${last - 40 + 1} more points`);
      expect(await game.visible('#name-entry')).toBe(false);
      expect(await page.locator('#result-rows tr').count()).toBe(10);
      expect(await page.locator('#result-rows tr.new-row').count()).toBe(0);
    }
    // "Play again?" is answered: the sheet closes and a game of the same type begins.
    await game.answerSheet('play-again');
    await expect.poll(() => open(page, 'result-sheet')).toBe(false);
    await expect.poll(() => ballCount(game)).toBeGreaterThan(1);
    expect(await game.score()).toBe(0);
    expect(game.errors).toEqual([]);
  });
}

test('Play again pressed while the name is asked gives the name, then the answer', async ({ game, page }, testInfo) => {
  await gameWithAMove(game, testInfo, 150);
  await game.endGame();
  await expect.poll(() => game.visible('#name-entry')).toBe(true);
  await page.keyboard.type('Bo');
  await game.answerSheet('play-again');
  await expect.poll(() => open(page, 'result-sheet')).toBe(false);
  await expect.poll(() => game.score()).toBe(0);
  expect(readRecord(testInfo, Buffer.from(await game.storedRecord()), 'table.0.0.name')['table.0.0.name']).toBe('Bo');
  expect(game.errors).toEqual([]);
});

// After Close the finished board stays, takes no move, and every way to start a game starts one.
const ways = [
  { name: 'F2', viewport: { width: 1024, height: 768 }, start: (game) => game.page.keyboard.press('F2') },
  { name: 'Game, New', viewport: { width: 1024, height: 768 }, start: (game) => game.menu('Game', /^New(F2)?$/) },
  { name: 'the finished board\'s New game', viewport: { width: 1024, height: 768 }, start: (game) => game.page.locator('#finished-new-game').click() },
  { name: 'the toolbar\'s New', viewport: { width: 500, height: 800 }, start: (game) => game.page.locator('#toolbar [data-tool="new"]').click() },
];
for (const way of ways) {
  test.describe(`${way.viewport.width} x ${way.viewport.height}`, () => {
    test.use({ viewport: way.viewport });
    test(`after Close, ${way.name} starts the next game`, async ({ game, page }, testInfo) => {
      await gameWithAMove(game, testInfo, 40);
      await game.endGame();
      await game.answerSheet('close');
      await expect.poll(() => open(page, 'result-sheet')).toBe(false);
      await expect.poll(() => game.visible('#finished-new-game')).toBe(true);
      await game.clickCell(4, 0);
      await game.clickCell(4, 8);
      expect(await game.row(0)).toBe('....1....');
      // End game has no game to end there: the score does not enter again.
      await page.keyboard.press('Control+e');
      await page.waitForTimeout(200);
      expect(await open(page, 'result-sheet')).toBe(false);
      await way.start(game);
      await expect.poll(() => ballCount(game)).toBeGreaterThan(1);
      await expect.poll(() => game.visible('#finished-new-game')).toBe(false);
      expect(await game.score()).toBe(0);
      expect(game.errors).toEqual([]);
    });
  });
}

// A desktop window: the default skin drawn down to fill the room's limiting side, never enlarged.
const desktops = [
  { width: 1366, height: 768, skin: [1280, 960], fill: 1 },
  { width: 1920, height: 1080, skin: [1280, 960], fill: 0.9 },
];
for (const desktop of desktops) {
  test.describe(`a ${desktop.width} x ${desktop.height} desktop window`, () => {
    test.use({ viewport: { width: desktop.width, height: desktop.height } });
    test('shows the board as large as the window allows, sharp', async ({ game, page }) => {
      await game.open();
      await expect.poll(() => game.canvasSize()).toEqual(desktop.skin);
      const board = await rect(page, '#board');
      const stage = await rect(page, '#stage');
      const fill = Math.max(board.width / stage.width, board.height / stage.height);
      expect(fill).toBeGreaterThanOrEqual(desktop.fill - 0.005);
      expect(fill).toBeGreaterThanOrEqual(0.85);
      // At most one screen pixel for a skin pixel; drawn down by more than 15 %, smoothly.
      const scale = board.width / desktop.skin[0];
      expect(scale).toBeLessThanOrEqual(1);
      const rendering = await page.evaluate(() => getComputedStyle(document.getElementById('board')).imageRendering);
      if (scale < 0.85) expect(rendering).toBe('auto');
      else expect(rendering).toMatch(/^(pixelated|crisp-edges)$/);
      expect(game.errors).toEqual([]);
    });
  });
}
