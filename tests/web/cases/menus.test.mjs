// menus.test.mjs: the menu bar as on a desktop: a click or a hover moves between open menus, Escape closes
// from wherever the focus is, Alt and F10 reach the bar, the arrows, Home, End and letters move through it, a
// click outside only closes, and Tab leaves with the menu closed.
import { test, expect, position } from '../harness.mjs';

// What the player sees of the bar: the open menu's title (or null, and never two open) and the focused
// control's own text (its shortcut left out; 'board' and 'page' for those).
function bar(page) {
  return page.evaluate(() => {
    const open = [...document.querySelectorAll('.menu-items')].filter((menu) => !menu.hidden);
    const expanded = [...document.querySelectorAll('[aria-expanded="true"]')];
    const at = document.activeElement;
    let focus = 'page';
    if (at && at.id === 'board') focus = 'board';
    else if (at && at !== document.body) focus = at.childNodes[0].textContent.trim();
    return {
      open: open.length === 1 && expanded.length === 1 ? document.getElementById(open[0].getAttribute('aria-labelledby')).textContent : open.length ? 'several' : null,
      focus,
    };
  });
}

function title(page, name) {
  return page.locator('.menu-title', { hasText: new RegExp(`^${name}$`) });
}

async function start(game, testInfo) {
  await game.open({ record: position(testInfo, ['3........']) });
  await game.useTestSkin();
}

test('with a menu open, a click or a hover on another title moves to its menu at once', async ({ game, page }, testInfo) => {
  await start(game, testInfo);
  await title(page, 'File').click();
  expect(await bar(page)).toEqual({ open: 'File', focus: 'File' });
  await title(page, 'Game').click();
  expect(await bar(page)).toEqual({ open: 'Game', focus: 'Game' });
  const help = await title(page, 'Help').boundingBox();
  await page.mouse.move(help.x + help.width / 2, help.y + help.height / 2);
  await expect.poll(() => bar(page)).toEqual({ open: 'Help', focus: 'Help' });
  // The click that follows the hover keeps that menu open; the next click on its title closes it, and a
  // hover then opens nothing.
  await title(page, 'Help').click();
  expect((await bar(page)).open).toBe('Help');
  await title(page, 'Help').click();
  expect((await bar(page)).open).toBeNull();
  const file = await title(page, 'File').boundingBox();
  await page.mouse.move(file.x + file.width / 2, file.y + file.height / 2);
  await page.waitForTimeout(100);
  expect((await bar(page)).open).toBeNull();
  expect(game.errors).toEqual([]);
});

test('Escape closes the open menu wherever the focus is, and a second Escape gives the keys back to the board', async ({ game, page }, testInfo) => {
  await start(game, testInfo);
  // Opened by the mouse: the focus is on the title.
  await title(page, 'File').click();
  await page.keyboard.press('Escape');
  expect(await bar(page)).toEqual({ open: null, focus: 'File' });
  // Opened by the keyboard: the focus is on an item and goes back to the title.
  await page.keyboard.press('ArrowDown');
  expect(await bar(page)).toEqual({ open: 'File', focus: 'Save...' });
  await page.keyboard.press('Escape');
  expect(await bar(page)).toEqual({ open: null, focus: 'File' });
  await page.keyboard.press('Escape');
  expect((await bar(page)).focus).toBe('page');
  // The arrows are the board's again.
  await game.press('ArrowUp');
  expect(await game.cursor()).toEqual([4, 4]);
});

const reachBar = [
  { name: 'F10', press: ['F10'] },
  { name: 'Alt alone', press: ['Alt'] },
];
for (const how of reachBar) {
  test(`${how.name} puts the keyboard on the first title, and again gives it back`, async ({ game, page }, testInfo) => {
    await start(game, testInfo);
    await page.locator('#board').focus();
    await game.press(...how.press);
    expect(await bar(page)).toEqual({ open: null, focus: 'File' });
    // On the bar the arrows move between titles, not the board's frame.
    await game.press('ArrowRight');
    expect(await bar(page)).toEqual({ open: null, focus: 'Game' });
    expect(await game.cursor()).toBeNull();
    await game.press(...how.press);
    expect((await bar(page)).focus).not.toBe('Game');
    await game.press('ArrowUp');
    expect(await game.cursor()).toEqual([4, 4]);
    expect(game.errors).toEqual([]);
  });
}

test('Left and Right move between titles, opening the neighbour when a menu was open; Down and Up open', async ({ game, page }, testInfo) => {
  await start(game, testInfo);
  await game.press('F10');
  await game.press('ArrowLeft');
  expect(await bar(page)).toEqual({ open: null, focus: 'High Scores' });
  await game.press('ArrowRight', 'ArrowRight');
  expect(await bar(page)).toEqual({ open: null, focus: 'Game' });
  await game.press('ArrowDown');
  expect(await bar(page)).toEqual({ open: 'Game', focus: 'New' });
  await game.press('ArrowRight');
  expect(await bar(page)).toEqual({ open: 'Help', focus: 'Contents' });
  await game.press('ArrowLeft', 'ArrowLeft');
  expect(await bar(page)).toEqual({ open: 'File', focus: 'Save...' });
  // Up opens a menu at its last item, and Up again goes on upwards; Step back is greyed at the start of a
  // game and passed over.
  await game.press('Escape', 'ArrowRight', 'ArrowUp');
  expect(await bar(page)).toEqual({ open: 'Game', focus: 'Statistics...' });
  await game.press('ArrowUp');
  expect(await bar(page)).toEqual({ open: 'Game', focus: 'Share' });
  await game.press('ArrowUp', 'ArrowUp', 'ArrowUp', 'ArrowUp');
  expect(await bar(page)).toEqual({ open: 'Game', focus: 'Hint' });
  await game.press('ArrowUp');
  expect(await bar(page)).toEqual({ open: 'Game', focus: 'End game' });
  // From the last menu, Right reaches "High Scores", which has no menu, and stays on the bar.
  await game.press('ArrowRight', 'ArrowRight');
  expect(await bar(page)).toEqual({ open: null, focus: 'High Scores' });
  expect(game.errors).toEqual([]);
});

test('Home, End and a letter go to the first, last and next such item of a menu, and of the bar', async ({ game, page }, testInfo) => {
  await start(game, testInfo);
  await game.press('F10', 'ArrowDown', 'End');
  expect(await bar(page)).toEqual({ open: 'File', focus: 'Import settings...' });
  await game.press('Home');
  expect(await bar(page)).toEqual({ open: 'File', focus: 'Save...' });
  await game.press('ArrowUp');
  expect(await bar(page)).toEqual({ open: 'File', focus: 'Import settings...' });
  await game.press('Escape', 'End');
  expect(await bar(page)).toEqual({ open: null, focus: 'High Scores' });
  await game.press('Home');
  expect(await bar(page)).toEqual({ open: null, focus: 'File' });
  // A letter goes to the next title or item that begins with it.
  await game.press('h');
  expect(await bar(page)).toEqual({ open: null, focus: 'Help' });
  await game.press('h');
  expect(await bar(page)).toEqual({ open: null, focus: 'High Scores' });
  // There the letter is the bar's, not Hint's shortcut: no ball selected, no target framed.
  expect(await game.cursor()).toBeNull();
  await game.press('g', 'ArrowDown', 'n', 'n');
  expect(await bar(page)).toEqual({ open: 'Game', focus: 'New Squares game' });
  await game.press('Escape', 'Home');
  // Enter on an item runs it, with the menu closed and the keyboard back on the board.
  await game.press('ArrowRight', 'Enter', 'ArrowDown', 'ArrowDown', 'Enter');
  await expect.poll(() => game.gameType()).toBe(1);
  await expect.poll(() => bar(page)).toEqual({ open: null, focus: 'page' });
});

test('a click outside an open menu closes it and does nothing else', async ({ game, page }, testInfo) => {
  await start(game, testInfo);
  await title(page, 'Game').click();
  // A press on the ball would select it (it jumps); with the menu open it only closes the menu.
  await game.clickCell(0, 0);
  expect((await bar(page)).open).toBeNull();
  await page.waitForTimeout(300);
  expect(await game.cell(0, 0)).toEqual({ color: 3, frame: 0 });
  // The next press is the board's.
  await game.clickCell(0, 0);
  await expect.poll(async () => (await game.cell(0, 0)).frame).not.toBe(0);
  // A click outside the bar's menus while the keyboard is in one closes it too.
  await game.press('F10', 'ArrowDown');
  const corner = await page.evaluate(() => [window.innerWidth - 5, window.innerHeight - 5]);
  await page.mouse.click(...corner);
  expect((await bar(page)).open).toBeNull();
  expect(game.errors).toEqual([]);
});

test('Tab out of an open menu closes it and moves on; the bar is one stop of the Tab key', async ({ game, page }, testInfo) => {
  await start(game, testInfo);
  await game.press('F10', 'ArrowRight', 'ArrowDown');
  expect(await bar(page)).toEqual({ open: 'Game', focus: 'New' });
  await game.press('Tab');
  expect(await bar(page)).toEqual({ open: null, focus: 'board' });
  // Back into the bar by Shift+Tab: the title last used.
  await game.press('Shift+Tab');
  expect(await bar(page)).toEqual({ open: null, focus: 'Game' });
  expect(game.errors).toEqual([]);
});
