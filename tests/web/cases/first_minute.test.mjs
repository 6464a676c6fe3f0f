// first_minute.test.mjs: what a new player meets in the first minute: the help in the page (opened at its
// topic, its topics linked, Back to leave, worded for the pointer), the first-start card once, the board's
// focus ring only for the keyboard, the sign on a refused target, Step back after a reload, the vibration
// and its option, and the Options dialog whole on a phone.
import { axeViolations, test, expect, position } from '../harness.mjs';

const dialogOpen = (page, id) => page.evaluate((which) => document.getElementById(which).open, id);

// The help dialog as the player sees it: the topic whose heading stands at the top of its scrolled text,
// just below the topics' links, and whether texts are shown in it (each of the texts given).
function helpShows(page, texts) {
  return page.evaluate((wanted) => {
    const body = document.getElementById('help-body');
    const top = body.querySelector('.help-topics').getBoundingClientRect().bottom;
    const sections = [...body.querySelectorAll('section')];
    const atTop = sections.find((section) => Math.abs(section.getBoundingClientRect().top - top) < 24);
    const shown = [...body.querySelectorAll('p, li, h3')].filter((element) => element.getClientRects().length > 0)
      .map((element) => element.textContent);
    return {
      topic: atTop ? atTop.dataset.topic : null,
      texts: wanted.map((text) => shown.some((line) => line.includes(text))),
    };
  }, texts);
}

test('help opens in the page at its topic, links its topics, leaves with Back; axe finds nothing in it', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........']) });
  const address = await page.evaluate(() => window.location.href);
  const cases = [
    { item: 'Contents', topic: 'contents' },
    { item: 'How to play', topic: 'how_to_play' },
  ];
  for (const c of cases) {
    await game.menu('Help', c.item);
    await expect.poll(() => dialogOpen(page, 'help-dialog')).toBe(true);
    // The mouse's wording, none of the Windows program's or of touch.
    await expect.poll(() => helpShows(page, ['Click a ball: it starts to jump.', 'Tap a ball', '100 %', 'Alt+F4', 'on a touch screen'])).toEqual({
      topic: c.topic,
      texts: [true, false, false, false, false],
    });
    expect(await axeViolations(page)).toEqual([]);
    await page.getByRole('button', { name: 'Back', exact: true }).click();
    await expect.poll(() => dialogOpen(page, 'help-dialog')).toBe(false);
  }
  // A topic's link inside the help goes to it there; the page's address (a game code's place) stays.
  await game.menu('Help', 'Contents');
  await page.locator('#help-body a[data-topic-link="how_to_play"]').click();
  await expect.poll(async () => (await helpShows(page, [])).topic).toBe('how_to_play');
  expect(await page.evaluate(() => window.location.href)).toBe(address);
  await page.keyboard.press('Escape');
  await expect.poll(() => dialogOpen(page, 'help-dialog')).toBe(false);
  expect(game.errors).toEqual([]);
});

test.describe('help on a touch screen @chromium', () => {
  test.use({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  test('is worded for touch and stays inside the screen', async ({ game, page }, testInfo) => {
    await game.open({ record: position(testInfo, ['3........']) });
    await game.menu('Help', 'How to play');
    await expect.poll(() => helpShows(page, ['Tap a ball: it starts to jump.', 'Click a ball'])).toEqual({
      topic: 'how_to_play',
      texts: [true, false],
    });
    const box = await page.locator('#help-dialog').boundingBox();
    expect(box.x).toBeGreaterThanOrEqual(0);
    expect(box.x + box.width).toBeLessThanOrEqual(390);
    expect(box.y + box.height).toBeLessThanOrEqual(844);
    await page.getByRole('button', { name: 'Back', exact: true }).tap();
    await expect.poll(() => dialogOpen(page, 'help-dialog')).toBe(false);
  });
});

test.describe('a new player', () => {
  test.use({ firstStart: true });
  test('sees the card of how to play at the first start only, and never after closing it', async ({ game, page }) => {
    await game.open();
    await expect.poll(() => dialogOpen(page, 'first-card')).toBe(true);
    expect(await game.texts('#first-card-steps li')).toEqual([
      'Click a ball: it starts to jump.',
      'Click a free cell: the ball goes there along a path of free cells.',
      'Five or more of one colour in a row explode and score. A move that completes nothing brings three new balls.',
    ]);
    // The picture of a move: the board's cells, the ball, its path and the cell it goes to.
    expect(await page.evaluate(() => ['.card-cell', '.card-ball', '.card-path', '.card-target']
      .map((css) => document.querySelectorAll(`#first-card-picture ${css}`).length))).toEqual([15, 1, 1, 1]);
    expect(await axeViolations(page)).toEqual([]);
    await page.getByRole('button', { name: 'Play' }).click();
    await expect.poll(() => dialogOpen(page, 'first-card')).toBe(false);
    for (let visit = 0; visit < 2; visit++) {
      await page.reload();
      await game.waitForCanvas();
      await page.waitForTimeout(300);
      expect(await dialogOpen(page, 'first-card')).toBe(false);
    }
    expect(game.errors).toEqual([]);
  });

  test('who returns with a stored record of an earlier visit sees no card', async ({ game, page }, testInfo) => {
    await game.open({ record: position(testInfo, ['3........']) });
    await page.waitForTimeout(300);
    expect(await dialogOpen(page, 'first-card')).toBe(false);
    expect(game.errors).toEqual([]);
  });

  test('finds How to play in the help from the card', async ({ game, page }) => {
    await game.open();
    await expect.poll(() => dialogOpen(page, 'first-card')).toBe(true);
    await page.getByRole('button', { name: 'More in Help' }).click();
    await expect.poll(() => dialogOpen(page, 'help-dialog')).toBe(true);
    await expect.poll(async () => (await helpShows(page, [])).topic).toBe('how_to_play');
    expect(await dialogOpen(page, 'first-card')).toBe(false);
    expect(game.errors).toEqual([]);
  });
});

// Not in WebKitGTK: the keys its WebDriver sends never make an element :focus-visible.
test('the board shows no focus ring after a click, and one after Tab @no-webkit', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........']) });
  await game.useTestSkin();
  const ring = () => page.evaluate(() => {
    const board = document.getElementById('board');
    return { focused: document.activeElement === board, outline: getComputedStyle(board).outlineStyle };
  });
  for (let round = 0; round < 2; round++) {
    await game.clickCell(5, 5);
    expect(await ring()).toEqual({ focused: true, outline: 'none' });
    await game.press('F10', 'Tab');
    expect(await ring()).toEqual({ focused: true, outline: 'solid' });
  }
});

test.describe('the board under a finger @chromium', () => {
  test.use({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  test('shows no focus ring after a tap', async ({ game, page }, testInfo) => {
    await game.open({ record: position(testInfo, ['3........']) });
    const box = await page.locator('#board').boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    await page.touchscreen.tap(box.x + box.width / 3, box.y + box.height / 2);
    expect(await page.evaluate(() => {
      const board = document.getElementById('board');
      return { focused: document.activeElement === board, outline: getComputedStyle(board).outlineStyle };
    })).toEqual({ focused: true, outline: 'none' });
  });
});

test('a refused target flashes on the canvas at the jump delay and then shows as before', async ({ game }, testInfo) => {
  // A red ball in the top-left corner; the top-right corner walled off by two cyan ones. A slow jump
  // (400 ms a tick) so each flash of the sign is seen.
  await game.open({ record: position(testInfo, ['0......4.', '........4'], { jump: 400 }) });
  await game.useTestSkin();
  const target = () => game.pixel(game.p.cellX[8], game.p.cellY[0]);
  const empty = game.p.emptyCell;
  const flipped = empty ^ 0x808080;
  expect(await target()).toBe(empty);
  await game.clickCell(0, 0);
  await game.clickCell(8, 0);
  // Read every 50 ms: each flash and each pause lasts 400 ms.
  const often = (timeout) => ({ timeout, intervals: [50] });
  await expect.poll(target, often(2000)).toBe(flipped);
  await expect.poll(target, often(2000)).toBe(empty);
  await expect.poll(target, often(2000)).toBe(flipped);
  await expect.poll(target, often(5000)).toBe(empty);
  // It ended, and stays so.
  await game.page.waitForTimeout(1200);
  expect(await target()).toBe(empty);
  expect(game.errors).toEqual([]);
});

test('Step back is kept across a reload with the running game, once', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['1........'], { slotscore: 42 }) });
  await game.useTestSkin();
  await game.waitForKeptSkin();
  const before = [];
  for (let row = 0; row < 9; row++) before.push(await game.row(row));
  await game.clickCell(0, 0);
  await game.clickCell(4, 0);
  await expect.poll(() => game.row(8)).toBe('......654');
  const stepBack = () => page.evaluate(() => !document.getElementById('step-back').disabled);
  expect(await stepBack()).toBe(true);
  await page.reload();
  await game.waitForCanvas();
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  await expect.poll(() => game.row(0)).toBe('....1....');
  expect(await stepBack()).toBe(true);
  await game.press('Control+b');
  await expect.poll(() => game.row(0)).toBe('1........');
  for (let row = 0; row < 9; row++) expect(await game.row(row)).toBe(before[row]);
  expect(await game.score()).toBe(42);
  expect(await stepBack()).toBe(false);
  // And not again after another reload: the step back was taken.
  await page.reload();
  await game.waitForCanvas();
  await expect.poll(() => game.row(0)).toBe('1........');
  expect(await stepBack()).toBe(false);
  expect(game.errors).toEqual([]);
});

test('the device vibrates on an explosion and a refused move, and not once the option is off', async ({ game, page }, testInfo) => {
  await page.addInitScript(() => {
    window.vibrations = [];
    Object.defineProperty(navigator, 'vibrate', { configurable: true, value: (pattern) => { window.vibrations.push(pattern); return true; } });
  });
  // Red balls at A2..D2 and one at A9, a yellow one at E5, a wall round I1.
  await game.open({ record: position(testInfo, ['.......4.', '0000....4', '', '', '....3....', '', '', '', '0........']) });
  await game.useTestSkin();
  const felt = () => page.evaluate(() => window.vibrations.map((pattern) => pattern.join(',')));
  await game.clickCell(0, 8);
  await game.clickCell(8, 0);
  await expect.poll(felt).toEqual(['15,40,15']);
  await game.clickCell(4, 1);
  await expect.poll(() => game.row(1)).toBe('........4');
  await expect.poll(felt).toEqual(['15,40,15', '40']);
  const record = await game.storedRecord();
  // The option, off: kept by the page, the settings record as it was.
  await game.menu('File', /^Options/);
  expect(await game.visible('#options-vibration')).toBe(true);
  expect(await game.control('#options-vibration')).toMatchObject({ checked: true });
  await page.locator('#options-vibration').click();
  await page.locator('#options-dialog button[value="ok"]').click();
  await expect.poll(() => dialogOpen(page, 'options-dialog')).toBe(false);
  expect(await page.evaluate(() => JSON.parse(localStorage.getItem('orvanta.page')).vibration)).toBe(false);
  expect(await game.storedRecord()).toEqual(record);
  await game.clickCell(4, 4);
  await game.clickCell(8, 0);
  await page.waitForTimeout(300);
  expect(await felt()).toEqual(['15,40,15', '40']);
  expect(game.errors).toEqual([]);
});

test('a device without vibration is not offered the option', async ({ game, page }, testInfo) => {
  await page.addInitScript(() => {
    Object.defineProperty(navigator, 'vibrate', { configurable: true, value: undefined });
  });
  await game.open({ record: position(testInfo, ['3........']) });
  await game.menu('File', /^Options/);
  expect(await game.visible('#options-vibration')).toBe(false);
});

// WebKitGTK cannot make a window this narrow.
for (const size of [{ width: 360, height: 640 }, { width: 390, height: 844 }]) {
  test.describe(`the Options dialog on a ${size.width} x ${size.height} screen @no-webkit`, () => {
    test.use({ viewport: size });
    test('is whole: every group and field inside it, none cut at its edge', async ({ game, page }, testInfo) => {
      await game.open({ record: position(testInfo, ['3........']) });
      await game.menu('File', /^Options/);
      const outside = await page.evaluate(() => {
        const dialog = document.getElementById('options-dialog');
        const box = dialog.getBoundingClientRect();
        const parts = [...dialog.querySelectorAll('fieldset, input, label, legend')].filter((part) => part.getClientRects().length > 0);
        return {
          scrolls: dialog.scrollWidth > dialog.clientWidth,
          inScreen: box.left >= 0 && box.right <= window.innerWidth,
          cut: parts.filter((part) => {
            const r = part.getBoundingClientRect();
            return r.left < box.left || r.right > box.left + dialog.clientWidth + 0.5;
          }).map((part) => part.textContent.trim() || part.name || part.id),
        };
      });
      expect(outside).toEqual({ scrolls: false, inScreen: true, cut: [] });
    });
  });
}
