// screen.test.mjs: skins picked with Change Skin, the canvas's scale on small and large screens, the
// menu and its shortcuts.
import { test, expect, makeSkin, position } from '../harness.mjs';

const skinRefusals = [
  { variant: 'wrong-magic', text: '"wrong-magic.skn" is not a valid Skin file!' },
  { variant: 'wrong-version', text: 'Unsupported Skin version. Download updated version of Orvanta.' },
];
for (const { variant, text } of skinRefusals) {
  test(`a skin with the ${variant} is refused with its message and the old skin stays`, async ({ game, page }, testInfo) => {
    await game.open({ record: position(testInfo, ['3........']) });
    await game.useTestSkin();
    await game.changeSkin(makeSkin(testInfo, variant));
    await expect.poll(() => game.text('#message-dialog h2')).toBe('Skin open error');
    expect(await game.text('#message-text')).toBe(text);
    await page.keyboard.press('Enter');
    await expect.poll(() => game.visible('#message-dialog')).toBe(false);
    expect(await game.canvasSize()).toEqual([game.p.width, game.p.height]);
    expect(await game.row(0)).toBe('3........');
    expect(game.errors).toEqual([]);
  });
}

test('a cancelled Change Skin shows no message and keeps the skin', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........']) });
  await game.useTestSkin();
  await game.changeSkin(null);
  await page.waitForTimeout(200);
  expect(await game.visible('#message-dialog')).toBe(false);
  expect(await game.row(0)).toBe('3........');
});

test('the canvas scale: whole device pixels where they fit, the largest fit on small screens', async ({ page }) => {
  await page.goto('/');
  const cases = [
    // skin, stage, device pixel ratio, CSS pixels per skin pixel
    [[640, 480], [1024, 736], 1, 1],
    [[640, 480], [1920, 1048], 1, 2],
    [[640, 480], [1366, 736], 1, 1],
    [[1280, 960], [1366, 736], 1, 736 / 960],
    [[1280, 960], [1920, 1048], 1, 1],
    [[640, 480], [1920, 1048], 1.5, 3 / 1.5],
    [[640, 480], [360, 608], 1, 360 / 640],
    [[640, 480], [360, 608], 3, 360 / 640],
    [[640, 480], [412, 883], 2.625, 412 / 640],
    [[640, 480], [2560, 1400], 2, 5 / 2],
    [[640, 480], [800, 700], 2, 2.5 / 2],
    [[640, 480], [600, 500], 2, 600 / 640],
  ];
  const results = await page.evaluate(async (table) => {
    const { fitScale } = await import('./canvas.js');
    return table.map(([[w, h], [sw, sh], ratio]) => fitScale(w, h, sw, sh, ratio));
  }, cases);
  results.forEach((scale, i) => expect(scale, JSON.stringify(cases[i])).toBeCloseTo(cases[i][3], 6));
});

test('the default skin for a room: never enlarged, and filling 85 % of its limiting side where one can', async ({ page }) => {
  await page.goto('/');
  const cases = [
    // stage, device pixel ratio, skin
    [[720, 568], 1, 'orvanta.skn'],
    [[1024, 736], 1, 'orvanta-2x.skn'],
    [[1366, 736], 1, 'orvanta-2x.skn'],
    [[1920, 1048], 1, 'orvanta-2x.skn'],
    [[2560, 1400], 1, 'orvanta-3x.skn'],
    [[800, 968], 1, 'orvanta-portrait-2x.skn'],
    [[390, 780], 3, 'orvanta-portrait-3x.skn'],
  ];
  const results = await page.evaluate(async (table) => {
    const { chooseDefaultSkin } = await import('./screen_shape.js');
    return table.map(([[w, h], ratio]) => chooseDefaultSkin(w, h, ratio));
  }, cases);
  expect(results).toEqual(cases.map((c) => c[2]));
});

const screens = [
  { name: 'a 360 x 640 phone in portrait @chromium', viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true },
  { name: 'a 1920 x 1080 screen', viewport: { width: 1920, height: 1080 }, deviceScaleFactor: 1 },
];
for (const screen of screens) {
  test.describe(screen.name, () => {
    test.use({ viewport: screen.viewport, deviceScaleFactor: screen.deviceScaleFactor, hasTouch: Boolean(screen.hasTouch), isMobile: Boolean(screen.isMobile) });
    test('shows the whole board, and a press on a ball selects it', async ({ game, page }, testInfo) => {
      await game.open({ record: position(testInfo, ['3........', '', '', '', '', '', '', '', '........2']) });
      const box = await page.locator('#board').boundingBox();
      // Below the menu bar on a desktop; on a phone the toolbar stands below the board instead.
      const bar = screen.isMobile ? { y: 0, height: 0 } : await page.locator('#menubar').boundingBox();
      const tools = screen.isMobile ? await page.locator('#toolbar').boundingBox() : { y: screen.viewport.height };
      expect(box.x).toBeGreaterThanOrEqual(0);
      expect(box.y).toBeGreaterThanOrEqual(bar.y + bar.height - 0.5);
      expect(box.x + box.width).toBeLessThanOrEqual(screen.viewport.width + 0.5);
      expect(box.y + box.height).toBeLessThanOrEqual(tools.y + 0.5);
      // All of the menu bar's or the toolbar's commands are on the screen too.
      const last = await page.locator(screen.isMobile ? '#toolbar [data-tool="menu"]' : '.high-scores').boundingBox();
      expect(last.x + last.width).toBeLessThanOrEqual(screen.viewport.width + 0.5);
      await game.useTestSkin();
      const testBox = await page.locator('#board').boundingBox();
      expect(testBox.y + testBox.height).toBeLessThanOrEqual(tools.y + 0.5);
      const cx = testBox.x + ((game.p.cellX[0] + 0.5) * testBox.width) / game.p.width;
      const cy = testBox.y + ((game.p.cellY[0] + 0.5) * testBox.height) / game.p.height;
      if (screen.hasTouch) await page.touchscreen.tap(cx, cy);
      else await page.mouse.click(cx, cy);
      await expect.poll(async () => (await game.cell(0, 0)).frame).not.toBe(0);
      expect(game.errors).toEqual([]);
    });
  });
}

// The default skin the page fetches: the smallest whose pixels the canvas does not enlarge. At 720 x 600
// the room is 720 x 568 CSS pixels: 640 x 480 fits once at a ratio of 1, 1280 x 960 once at 2, 1920 x
// 1440 once at 3. A phone held upright gets the portrait skin: at 3, the 1248 x 1608 one, shown a little
// smaller than its own size across the whole width (the 832 x 1072 one at one device pixel would leave
// a quarter of the width empty).
// The skins come as web packages: first the small still one of the same shape, then the sharp one,
// which replaces it.
const defaultSkins = [
  { ratio: 1, viewport: { width: 720, height: 600 }, skin: 'orvanta.skn', size: [640, 480] },
  { ratio: 2, viewport: { width: 720, height: 600 }, skin: 'orvanta-2x.skn', size: [1280, 960] },
  { ratio: 3, viewport: { width: 720, height: 600 }, skin: 'orvanta-3x.skn', size: [1920, 1440] },
  { ratio: 3, viewport: { width: 360, height: 640 }, mobile: true, skin: 'orvanta-portrait-3x.skn', size: [1248, 1608] },
];
for (const c of defaultSkins) {
  // Other ratios than 1 are Chromium's device emulation (Firefox's and WebKit's windows keep a ratio of 1).
  const tag = c.ratio === 1 && !c.mobile ? '' : ' @chromium';
  test.describe(`${c.viewport.width} x ${c.viewport.height} at a device pixel ratio of ${c.ratio}${tag}`, () => {
    test.use({ viewport: c.viewport, deviceScaleFactor: c.ratio, isMobile: Boolean(c.mobile), hasTouch: Boolean(c.mobile) });
    test(`fetches ${c.skin} alone and shows it; a picked skin is kept over it`, async ({ game, page }) => {
      await game.open();
      // The small still skin of the same shape first, then the sharp one in its place.
      const still = c.skin.startsWith('orvanta-portrait') ? 'orvanta-portrait-still.skp' : 'orvanta-still.skp';
      await expect.poll(() => page.evaluate(() => performance.getEntriesByType('resource')
        .map((entry) => new URL(entry.name).pathname.split('/').pop()).filter((name) => /\.sk[np]$/.test(name)))).toEqual([still, c.skin.replace('.skn', '.skp')]);
      expect(await game.fetchedSkins()).toEqual([c.skin]);
      await expect.poll(() => game.canvasSize()).toEqual(c.size);
      // All of it drawn, to the far corner (the skin's dark edge there is not the black of a window that
      // nothing has drawn).
      expect(await game.pixel(c.size[0] / 2, c.size[1] / 2)).not.toBe(0);
      expect(await game.pixel(c.size[0] - 20, c.size[1] - 20)).not.toBe(0);
      await game.useTestSkin();
      await game.waitForKeptSkin();
      await page.reload();
      await game.waitForCanvas();
      expect(await game.canvasSize()).toEqual([game.p.width, game.p.height]);
      expect(await game.fetchedSkins()).toEqual([]);
      expect(game.errors).toEqual([]);
    });
  });
}

test('the menu carries the commands, with the shortcuts the browser leaves to the page', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['3........']) });
  await game.useTestSkin();
  await page.getByRole('menuitem', { name: 'Game' }).click();
  expect(await game.texts('.menu-items:not([hidden]) [role=menuitem]')).toEqual([
    'New F2', 'New Lines game', 'New Squares game', 'New Blocks game', 'Game code...', expect.stringMatching(/^Daily game \(next in /),
    'Save game Ctrl+S', 'Load game Ctrl+L', 'End game Ctrl+E', 'Step back Ctrl+B', 'Hint H',
    'Save record...', 'Replay record...', 'Replay last game', 'Share', 'Statistics...',
  ]);
  expect((await game.control('#step-back')).disabled).toBe(true);
  await page.getByRole('menuitem', { name: 'New Squares game' }).click();
  await expect.poll(() => game.gameType()).toBe(1);
  // Ctrl+S keeps the game in the slot, F2 starts a game of the default type, Ctrl+L brings the slot back.
  const squares = [];
  for (let row = 0; row < 9; row++) squares.push(await game.row(row));
  await page.keyboard.press('Control+s');
  await page.keyboard.press('F2');
  await expect.poll(() => game.gameType()).toBe(0);
  await page.keyboard.press('Control+l');
  await expect.poll(() => game.gameType()).toBe(1);
  for (let row = 0; row < 9; row++) expect(await game.row(row)).toBe(squares[row]);
  // Ctrl+O opens the options; Esc closes them.
  await page.keyboard.press('Control+o');
  await expect.poll(() => game.visible('#options-dialog')).toBe(true);
  await page.keyboard.press('Escape');
  await expect.poll(() => game.visible('#options-dialog')).toBe(false);
  // The help opens in the page, over the game, at the topic asked for (first_minute.test.mjs has the rest).
  await game.menu('Help', 'How to play');
  await expect.poll(() => game.visible('#help-dialog section[data-topic="how_to_play"]')).toBe(true);
  await page.keyboard.press('Escape');
  await expect.poll(() => game.visible('#help-dialog')).toBe(false);
  await page.getByRole('menuitem', { name: 'Help' }).click();
  await page.getByRole('menuitem', { name: 'About...' }).click();
  await expect.poll(() => game.text('#about-dialog')).toContain('Orvanta 32bit version');
  await page.keyboard.press('Escape');
  await expect.poll(() => game.visible('#about-dialog')).toBe(false);
  expect(game.errors).toEqual([]);
});
