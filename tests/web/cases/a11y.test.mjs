// a11y.test.mjs: the page for a player who uses the keyboard or a screen reader: axe-core finds nothing with
// the menus closed, each menu open and each dialog open; the board shows that it has the keyboard; a polite
// live region says what each turn did, and the status is there as text.
import { axeViolations, test, expect, makeSkin, position } from '../harness.mjs';

function news(page) {
  return page.evaluate(() => ({
    news: document.getElementById('turn-news').textContent.trim(),
    status: document.getElementById('status-text').textContent,
  }));
}

test('axe-core finds no violation with the menus closed and with each menu open', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........']) });
  expect(await axeViolations(page)).toEqual([]);
  for (const title of ['File', 'Game', 'Help']) {
    await page.locator('.menu-title', { hasText: new RegExp(`^${title}$`) }).click();
    expect(await page.evaluate(() => document.querySelectorAll('.menu-items:not([hidden])').length)).toBe(1);
    expect(await axeViolations(page)).toEqual([]);
  }
  // Opened by the keyboard, with an item focused.
  await page.keyboard.press('Escape');
  await page.keyboard.press('ArrowDown');
  expect(await axeViolations(page)).toEqual([]);
  expect(game.errors).toEqual([]);
});

test.describe('a narrow window', () => {
  test.use({ viewport: { width: 500, height: 800 } });
  test('axe-core finds no violation with the toolbar, its menu and the result sheet', async ({ game, page }, testInfo) => {
    await game.open({ record: position(testInfo, ['1........'], { slotscore: 150 }) });
    await expect.poll(() => page.locator('#toolbar button').count()).toBe(6);
    expect(await axeViolations(page)).toEqual([]);
    await page.locator('#toolbar [data-tool="menu"]').click();
    await expect.poll(() => page.evaluate(() => document.getElementById('phone-menu').open)).toBe(true);
    expect(await axeViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    await game.endGame();
    await expect.poll(() => game.visible('#name-entry')).toBe(true);
    expect(await axeViolations(page)).toEqual([]);
    await game.giveName('Ada');
    expect(await axeViolations(page)).toEqual([]);
    expect(game.errors).toEqual([]);
  });
});

test('axe-core finds no violation in any dialog', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['1........'], { slotscore: 150 }) });
  const dialogOpen = (id) => page.evaluate((which) => document.getElementById(which).open, id);
  await page.keyboard.press('Control+o');
  await expect.poll(() => dialogOpen('options-dialog')).toBe(true);
  expect(await axeViolations(page)).toEqual([]);
  await page.keyboard.press('Escape');
  await game.menu('Help', 'About...');
  await expect.poll(() => dialogOpen('about-dialog')).toBe(true);
  expect(await axeViolations(page)).toEqual([]);
  await page.keyboard.press('Enter');
  // A skin that is refused gives the message dialog.
  await game.changeSkin(makeSkin(testInfo, 'wrong-magic'));
  await expect.poll(() => dialogOpen('message-dialog')).toBe(true);
  expect(await axeViolations(page)).toEqual([]);
  await page.keyboard.press('Enter');
  // The game's end: the result sheet with its name field, then with the table and "Play again?".
  await game.endGame();
  await expect.poll(() => game.visible('#name-entry')).toBe(true);
  expect(await axeViolations(page)).toEqual([]);
  await game.giveName('Ada');
  expect(await axeViolations(page)).toEqual([]);
});

// Not in WebKitGTK: the keys its WebDriver sends move the focus but never make an element :focus-visible.
test('the board shows that the keyboard has it before the first arrow, and not after a press of the mouse @no-webkit', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........']) });
  await game.useTestSkin();
  const ring = () => page.evaluate(() => {
    const board = document.getElementById('board');
    return { focused: document.activeElement === board, outline: getComputedStyle(board).outlineStyle };
  });
  await game.clickCell(5, 5);
  expect(await ring()).toEqual({ focused: true, outline: 'none' });
  // The menu bar is one stop of the Tab key, the board the next.
  await game.press('F10', 'Tab');
  expect(await ring()).toEqual({ focused: true, outline: 'solid' });
  expect(await game.cursor()).toBeNull();
});

test('the live region says what each turn did, and the status says the score, best and next balls', async ({ game, page }, testInfo) => {
  // Red balls at A2..D2 and one at A9; the next balls are announced at the top only (hint 2), to come in
  // at I9, H9 and G9.
  await game.open({ record: position(testInfo, ['', '0000.....', '', '', '', '', '', '', '0....3...'], { slotscore: 115 }) });
  await game.useTestSkin();
  expect(await news(page)).toEqual({ news: '', status: 'Score 115. Best 100. Next: cyan, magenta and orange.' });
  expect(await page.evaluate(() => {
    const region = document.getElementById('turn-news');
    return [region.getAttribute('role'), region.getAttribute('aria-live')];
  })).toEqual(['status', 'polite']);
  await game.clickCell(0, 8);
  await expect.poll(() => news(page)).toMatchObject({ news: 'Red ball at A9 selected.' });
  await game.clickCell(4, 1);
  await expect.poll(() => news(page)).toEqual({
    news: 'Red ball moved to E2. Line of 5 removed, 5 points. Score 120.',
    status: 'Score 120. Best 100. Next: cyan, magenta and orange.',
  });
  // By the keyboard: the frame's cell, then a move whose next balls come in.
  await game.press('ArrowUp');
  await expect.poll(() => news(page)).toMatchObject({ news: 'E5, empty.' });
  await game.press('ArrowRight', ...Array(4).fill('ArrowDown'));
  await expect.poll(() => news(page)).toMatchObject({ news: 'F9, yellow ball.' });
  await game.press('Space');
  await expect.poll(() => news(page)).toMatchObject({ news: 'Yellow ball at F9 selected.' });
  await game.press('ArrowLeft', 'Enter');
  await expect.poll(() => news(page)).toMatchObject({
    news: 'Yellow ball moved to E9. New balls: orange at G9, magenta at H9 and cyan at I9.',
  });
  expect(game.errors).toEqual([]);
});

test('an idle drop is told too: the balls that came in when the time was up', async ({ game, page }, testInfo) => {
  // One second without a move drops the announced balls at I9, H9 and G9.
  await game.open({ record: position(testInfo, ['3........'], { idle: 1 }) });
  await game.useTestSkin();
  await expect.poll(() => news(page), { timeout: 5000 }).toMatchObject({
    news: 'Time is up. New balls: orange at G9, magenta at H9 and cyan at I9.',
  });
  expect(game.errors).toEqual([]);
});
