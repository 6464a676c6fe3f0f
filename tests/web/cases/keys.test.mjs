// keys.test.mjs: playing with the keyboard: the frame moved by the arrows and the keypad, Space and Enter
// as a press on its cell, and keys during an animation handled after it.
import { test, expect, position } from '../harness.mjs';

const plays = [
  {
    name: 'the arrows bring the frame to a ball, Space selects it and Enter moves it; the next balls appear',
    rows: ['3........'],
    // The first arrow shows the frame on the centre cell; four left and four up reach the ball.
    keys: ['ArrowUp', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp', 'Space',
      'ArrowRight', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'Enter'],
    after: { 0: '....3....', 8: '......654' },
    score: 0,
    cursor: [4, 0],
  },
  {
    name: 'a line completed with the keypad explodes and scores',
    rows: ['6........', '', '', '', '', '', '11.11....', '..1......'],
    // Num Lock on: the keypad's digits. Centre (4, 4), then to (2, 7), select it, up to (2, 6), move.
    keys: ['Numpad2', 'Numpad4', 'Numpad4', 'Numpad2', 'Numpad2', 'Numpad2', 'Enter', 'Numpad8', 'Space'],
    after: { 6: '.........', 7: '.........', 8: '.........' },
    score: 5,
    cursor: [2, 6],
  },
];
for (const play of plays) {
  test(play.name, async ({ game }, testInfo) => {
    await game.open({ record: position(testInfo, play.rows) });
    await game.useTestSkin();
    expect(await game.cursor()).toBeNull();
    await game.press(...play.keys);
    for (const [row, text] of Object.entries(play.after)) await expect.poll(() => game.row(Number(row))).toBe(text);
    await expect.poll(() => game.score()).toBe(play.score);
    expect(await game.cursor()).toEqual(play.cursor);
    expect(game.errors).toEqual([]);
  });
}

test('the frame stops at the edges, and a press of the mouse on the board hides it until the next arrow', async ({ game }, testInfo) => {
  await game.open({ record: position(testInfo, ['', '', '', '', '', '', '', '2........']) });
  await game.useTestSkin();
  await game.press('ArrowRight');
  expect(await game.cursor()).toEqual([4, 4]);
  await game.press(...Array(6).fill('ArrowRight'), ...Array(6).fill('ArrowDown'));
  expect(await game.cursor()).toEqual([8, 8]);
  await game.clickCell(4, 0);
  await expect.poll(() => game.cursor()).toBeNull();
  // It comes back on the selected ball's cell.
  await game.clickCell(0, 7);
  await expect.poll(async () => (await game.cell(0, 7)).frame).not.toBe(0);
  await game.press('ArrowLeft', 'ArrowLeft');
  expect(await game.cursor()).toEqual([0, 7]);
});

test('keys during an animation wait and are handled after it, in order', async ({ game }, testInfo) => {
  // 400 ms a step: the first ball takes 3.2 s to cross the row, long enough to be seen on its way on a
  // loaded machine.
  await game.open({ record: position(testInfo, ['3........', '', '', '', '2........'], { move: 400 }) });
  await game.useTestSkin();
  await game.clickCell(0, 0);
  // The first arrow shows the frame on the selected ball; eight more take it across the row.
  await game.press('ArrowRight', ...Array(8).fill('ArrowRight'), 'Enter');
  // While the first ball travels, the frame goes to the second ball, selects it and sends it across.
  await game.press(...Array(8).fill('ArrowLeft'), ...Array(4).fill('ArrowDown'), 'Space', ...Array(8).fill('ArrowRight'), 'Enter');
  await expect.poll(() => game.row(0)).toMatch(/^\.+3\.+$/);
  expect(await game.row(4)).toBe('2........');
  await expect.poll(() => game.row(0), { timeout: 10_000 }).toBe('........3');
  await expect.poll(async () => (await game.cell(8, 4)).color, { timeout: 10_000 }).toBe(2);
  expect(await game.cell(0, 4)).toBe('empty');
  expect(await game.cursor()).toEqual([8, 4]);
  expect(game.errors).toEqual([]);
});

test('the keys leave a dialog and an open menu alone', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........']) });
  await game.useTestSkin();
  await page.getByRole('menuitem', { name: 'Game' }).focus();
  await page.keyboard.press('Enter');
  await page.keyboard.press('ArrowDown');
  await expect.poll(() => game.focusedText()).toBe('New Lines game');
  await page.keyboard.press('Escape');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('Control+o');
  await expect.poll(() => game.visible('#options-dialog')).toBe(true);
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Escape');
  await expect.poll(() => game.visible('#options-dialog')).toBe(false);
  expect(await game.cursor()).toBeNull();
  // The menu's title keeps the keyboard after Esc; once it is left, the board has the keys again.
  await page.locator('#board').focus();
  await game.press('ArrowUp');
  expect(await game.cursor()).toEqual([4, 4]);
  expect(game.errors).toEqual([]);
});
