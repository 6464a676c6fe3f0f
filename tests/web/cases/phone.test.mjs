// phone.test.mjs: the page on phones and tablets: the default skin of the screen's shape and density, a
// turn of the phone during play and during an explosion, the sizes of the board, digits, menus and
// dialogs, and touches that neither zoom nor select.
import { test, expect, position, readKeptGame } from '../harness.mjs';

// The default skins' two designs in their 1x pixels (tools/skingen): the board's top-left cell, the
// height of a score digit and of a clock digit, and where the score and the clock stand ([x, y, width]).
const Designs = {
  landscape: { width: 640, height: 480, boardX: 224, boardY: 43, scoreDigit: 40, clockDigit: 38, score: [27, 98, 162], clock: [26, 260, 165] },
  portrait: { width: 416, height: 536, boardX: 11, boardY: 130, scoreDigit: 34, clockDigit: 34, score: [8, 19, 119], clock: [272, 19, 135] },
};
const Pitch = 44;
const Tile = 42;

// What the canvas shows: its skin's size, its place and size on the screen in CSS pixels, the design it
// is and the scale it is drawn at.
// The default skins fetched whole, by their names: a skin comes as its web package (name.skp), after a
// small still one (name-still.skp) that the sharp one replaces once it has arrived, which this waits for.
async function sharpSkinShown(page) {
  await expect.poll(() => page.evaluate(async () => {
    const { DefaultSkins } = await import('./skin_package.js');
    const names = performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname.slice(1));
    const stills = names.filter((name) => name.endsWith('-still.skp')).length;
    const wholes = names.filter((name) => name.endsWith('.skp') && !name.endsWith('-still.skp'));
    if (stills > wholes.length) return false;
    const last = DefaultSkins.find((skin) => skin.name === wholes.at(-1)?.replace(/\.skp$/, '.skn'));
    const canvas = document.getElementById('board');
    return !last || (canvas.width === last.width && canvas.height === last.height);
  })).toBe(true);
}

async function shown(page) {
  await sharpSkinShown(page);
  const view = await page.evaluate(() => {
    const canvas = document.getElementById('board');
    const box = canvas.getBoundingClientRect();
    const skins = performance.getEntriesByType('resource').map((entry) => new URL(entry.name).pathname.slice(1))
      .filter((name) => name.endsWith('.skn') || (name.endsWith('.skp') && !name.endsWith('-still.skp'))).map((name) => name.replace(/\.skp$/, '.skn'));
    const bar = document.getElementById('menubar').getBoundingClientRect();
    const scroller = document.scrollingElement;
    return {
      width: canvas.width, height: canvas.height, x: box.x, y: box.y, cssWidth: box.width, cssHeight: box.height, skins,
      barBottom: bar.bottom, viewWidth: window.innerWidth, viewHeight: window.innerHeight,
      scrolls: scroller.scrollHeight > window.innerHeight || scroller.scrollWidth > window.innerWidth,
    };
  });
  view.shape = view.width < view.height ? 'portrait' : 'landscape';
  const design = Designs[view.shape];
  view.scale = view.width / design.width;
  const cssPerUnit = view.cssWidth / design.width;
  view.cell = Pitch * cssPerUnit;
  view.scoreDigit = design.scoreDigit * cssPerUnit;
  view.clockDigit = design.clockDigit * cssPerUnit;
  // The drawn height of the digits themselves: the rows of the display where their light ink shows.
  const ink = await page.evaluate(({ displays, heights, scale }) => displays.map(([x, y, w], i) => {
    const data = document.getElementById('board').getContext('2d').getImageData(x * scale, y * scale, w * scale, heights[i] * scale).data;
    const rows = [];
    for (let row = 0; row < heights[i] * scale; row++) {
      for (let col = 0; col < w * scale; col++) {
        const at = 4 * (row * w * scale + col);
        if (data[at] + data[at + 1] + data[at + 2] > 3 * 128) {
          rows.push(row);
          break;
        }
      }
    }
    return rows.length ? rows[rows.length - 1] - rows[0] + 1 : 0;
  }), { displays: [design.score, design.clock], heights: [design.scoreDigit, design.clockDigit], scale: view.scale });
  view.scoreInk = (ink[0] / view.scale) * cssPerUnit;
  view.clockInk = (ink[1] / view.scale) * cssPerUnit;
  return view;
}

// A screen of the table below, as the browser's device emulation gives it.
function emulate(screen) {
  test.use({
    viewport: { width: screen.width, height: screen.height },
    deviceScaleFactor: screen.ratio,
    isMobile: Boolean(screen.mobile),
    hasTouch: Boolean(screen.mobile),
  });
}

// The default skin for each screen: the shape of the room below the menu, then the smallest size that
// the canvas shows without enlarging a skin pixel; and the board's cell it gives, in CSS pixels.
const screens = [
  { name: 'a 360 x 640 phone', width: 360, height: 640, ratio: 3, mobile: true, skin: 'orvanta-portrait-3x.skn', cell: 38 },
  { name: 'a 360 x 640 phone', width: 360, height: 640, ratio: 2, mobile: true, skin: 'orvanta-portrait-2x.skn', cell: 38 },
  { name: 'a 360 x 640 phone', width: 360, height: 640, ratio: 1, mobile: true, skin: 'orvanta-portrait.skn', cell: 38 },
  { name: 'a 390 x 844 phone', width: 390, height: 844, ratio: 3, mobile: true, skin: 'orvanta-portrait-3x.skn', cell: 41 },
  { name: 'a 768 x 1024 tablet', width: 768, height: 1024, ratio: 2, mobile: true, skin: 'orvanta-portrait-3x.skn', cell: 80 },
  { name: 'a 360 x 640 phone on its side', width: 640, height: 360, ratio: 3, mobile: true, skin: 'orvanta-2x.skn', cell: 29 },
  { name: 'a 390 x 844 phone on its side', width: 844, height: 390, ratio: 3, mobile: true, skin: 'orvanta-3x.skn', cell: 35 },
  { name: 'a 768 x 1024 tablet on its side', width: 1024, height: 768, ratio: 2, mobile: true, skin: 'orvanta-3x.skn', cell: 60 },
  { name: 'a tall desktop window', width: 800, height: 1000, ratio: 1, skin: 'orvanta-portrait-2x.skn', cell: 79 },
  { name: 'a 1920 x 1080 screen', width: 1920, height: 1080, ratio: 1, skin: 'orvanta-2x.skn', cell: 44 },
];
for (const screen of screens) {
  // A ratio other than 1 and a phone's touch are Chromium's device emulation.
  const tag = screen.ratio === 1 && !screen.mobile ? '' : ' @chromium';
  test.describe(`${screen.name} at a ratio of ${screen.ratio}${tag}`, () => {
    emulate(screen);
    test(`shows ${screen.skin}, the whole board and every display, cells of ${screen.cell} px or more`, async ({ game, page }) => {
      await game.open();
      const view = await shown(page);
      expect(view.skins).toEqual([screen.skin]);
      const skin = screen.skin.includes('portrait') ? Designs.portrait : Designs.landscape;
      const k = Number(/-(\d)x\.skn$/.exec(screen.skin)?.[1] || 1);
      expect([view.width, view.height]).toEqual([skin.width * k, skin.height * k]);
      // All of it on the screen below the menu, nothing to scroll.
      expect(view.x).toBeGreaterThanOrEqual(0);
      expect(view.y).toBeGreaterThanOrEqual(view.barBottom - 0.5);
      expect(view.x + view.cssWidth).toBeLessThanOrEqual(view.viewWidth + 0.5);
      expect(view.y + view.cssHeight).toBeLessThanOrEqual(view.viewHeight + 0.5);
      expect(view.scrolls).toBe(false);
      expect(view.cell).toBeGreaterThanOrEqual(screen.cell);
      // The digits' pictures at least 18 px tall, and the glyphs drawn in them too, in either shape.
      expect(view.scoreDigit).toBeGreaterThanOrEqual(18);
      expect(view.clockDigit).toBeGreaterThanOrEqual(18);
      expect(view.scoreInk).toBeGreaterThanOrEqual(18);
      expect(view.clockInk).toBeGreaterThanOrEqual(18);
      const px = (value) => `${value.toFixed(1)} px`;
      console.log(`${screen.width} x ${screen.height} at ${screen.ratio}: ${screen.skin}, cell ${px(view.cell)}; score digit ${px(view.scoreDigit)} (glyph ${px(view.scoreInk)}), clock digit ${px(view.clockDigit)} (glyph ${px(view.clockInk)})`);
      expect(game.errors).toEqual([]);
    });
  });
}

// The pixels of every board cell as drawn, one short text each, in the skin shown. The ball sheet and the
// cell are the same drawing in both shapes, so at one size the cells read the same in either.
function cellPictures(page) {
  return page.evaluate(({ designs, pitch, tile }) => {
    const canvas = document.getElementById('board');
    const design = designs[canvas.width < canvas.height ? 'portrait' : 'landscape'];
    const k = canvas.width / design.width;
    const context = canvas.getContext('2d');
    const cells = [];
    for (let row = 0; row < 9; row++) {
      for (let col = 0; col < 9; col++) {
        const data = context.getImageData((design.boardX + col * pitch) * k, (design.boardY + row * pitch) * k, tile * k, tile * k).data;
        let hash = 0;
        for (let i = 0; i < data.length; i++) hash = (Math.imul(hash, 31) + data[i]) | 0;
        cells.push(hash);
      }
    }
    return cells;
  }, { designs: Designs, pitch: Pitch, tile: Tile });
}

// The cells whose pixels change over half a second: the selected ball jumps, nothing else moves.
async function movingCells(page) {
  const first = await cellPictures(page);
  const moving = new Set();
  for (let i = 0; i < 5; i++) {
    await page.waitForTimeout(100);
    (await cellPictures(page)).forEach((hash, index) => {
      if (hash !== first[index]) moving.add(index);
    });
  }
  return [...moving].sort((a, b) => a - b);
}

// Taps a board cell's centre in the skin shown (or clicks it with the mouse).
async function tapCell(page, col, row, { mouse = false } = {}) {
  const view = await shown(page);
  const design = Designs[view.shape];
  const css = view.cssWidth / design.width;
  const x = view.x + (design.boardX + col * Pitch + Tile / 2) * css;
  const y = view.y + (design.boardY + row * Pitch + Tile / 2) * css;
  if (mouse) await page.mouse.click(x, y);
  else await page.touchscreen.tap(x, y);
}

// The running game as the tab keeps it, with its time as the page's hiding keeps it.
async function keptGame(game, page, testInfo) {
  await page.evaluate(() => window.dispatchEvent(new Event('pagehide')));
  // The keeping waits in the game's queue behind any animation under way.
  await page.waitForTimeout(300);
  const fields = ['slotscore', 'slotseconds', 'row.0', 'row.1', 'row.2', 'row.3', 'row.4', 'row.5', 'row.6', 'row.7', 'row.8'];
  return readKeptGame(testInfo, Buffer.from(await game.keptGame()), ...fields);
}

function waitForShape(page, shape) {
  return expect.poll(async () => (await shown(page)).shape, { timeout: 10_000 }).toBe(shape);
}

test.describe('a 360 x 640 phone turned during play @chromium', () => {
  // At a ratio of 2 both shapes come at twice their size, so each cell's pixels can be compared.
  emulate({ width: 360, height: 640, ratio: 2, mobile: true });
  test('keeps the board, the score and the selection, and shows the sharp skin of each shape', async ({ game, page }, testInfo) => {
    const rows = ['0000.....', '', '', '', '....0....', '', '3........'];
    await game.open({ record: position(testInfo, rows, { autosave: 1 }) });
    expect((await shown(page)).width).toBe(832);
    // A line for a score, then a ball selected.
    await tapCell(page, 4, 4);
    await tapCell(page, 4, 0);
    await expect.poll(async () => (await keptGame(game, page, testInfo)).slotscore).not.toBe('0');
    await tapCell(page, 0, 6);
    await expect.poll(() => movingCells(page)).toEqual([6 * 9 + 0]);
    const before = await keptGame(game, page, testInfo);
    const cells = await cellPictures(page);

    await page.setViewportSize({ width: 640, height: 360 });
    await waitForShape(page, 'landscape');
    let view = await shown(page);
    expect([view.width, view.height]).toEqual([1280, 960]);
    expect(view.cell).toBeGreaterThanOrEqual(29);
    expect(await movingCells(page)).toEqual([6 * 9 + 0]);
    const turned = await cellPictures(page);
    turned.forEach((hash, index) => {
      if (index !== 6 * 9) expect(hash, `cell ${index % 9}, ${Math.floor(index / 9)}`).toBe(cells[index]);
    });
    const after = await keptGame(game, page, testInfo);
    expect({ ...after, slotseconds: null, size: null }).toEqual({ ...before, slotseconds: null, size: null });
    expect(Number(after.slotseconds)).toBeGreaterThanOrEqual(Number(before.slotseconds));

    // And back upright: the selected ball still goes where it is sent.
    await page.setViewportSize({ width: 360, height: 640 });
    await waitForShape(page, 'portrait');
    view = await shown(page);
    expect([view.width, view.height]).toEqual([832, 1072]);
    expect(view.cell).toBeGreaterThanOrEqual(38);
    await tapCell(page, 8, 6);
    await expect.poll(async () => (await keptGame(game, page, testInfo))['row.6']).toBe('........3');
    expect(game.errors).toEqual([]);
  });

  test('during an explosion lets it finish, then changes the skin', async ({ game, page }, testInfo) => {
    // 150 ms a step: the explosion lasts 1.5 s.
    const rows = ['0000.....', '', '', '', '....0....'];
    await game.open({ record: position(testInfo, rows, { autosave: 1, explode: 150 }) });
    await sharpSkinShown(page);
    const resting = (await cellPictures(page))[0];
    const empty = (await cellPictures(page))[8];
    await tapCell(page, 4, 4);
    await tapCell(page, 4, 0);
    // The line is bursting: its cells are neither the resting balls nor empty.
    await expect.poll(async () => {
      const cells = await cellPictures(page);
      return cells[0] !== resting && cells[0] !== empty;
    }).toBe(true);
    await page.setViewportSize({ width: 640, height: 360 });
    // What the canvas shows, at every frame of the page, until the landscape skin is in.
    const frames = await page.evaluate(({ designs, tile }) => new Promise((resolve) => {
      const canvas = document.getElementById('board');
      const seen = [];
      const started = performance.now();
      const look = () => {
        const design = designs[canvas.width < canvas.height ? 'portrait' : 'landscape'];
        const k = canvas.width / design.width;
        const d = canvas.getContext('2d').getImageData((design.boardX + tile / 2) * k, (design.boardY + tile / 2) * k, 1, 1).data;
        seen.push({ width: canvas.width, pixel: (d[0] << 16) | (d[1] << 8) | d[2] });
        if (canvas.width === 1280 || performance.now() - started > 8000) resolve(seen);
        else requestAnimationFrame(look);
      };
      look();
    }), { designs: Designs, tile: Tile });
    // The portrait skin stays until the burst is over: its last frames there show the cell changing.
    const portrait = frames.filter((frame) => frame.width === 832);
    expect(new Set(portrait.map((frame) => frame.pixel)).size).toBeGreaterThan(1);
    expect(frames[frames.length - 1].width).toBe(1280);
    const kept = await keptGame(game, page, testInfo);
    expect(kept['row.0']).toBe('.........');
    expect(Number(kept.slotscore)).toBeGreaterThan(0);
    // The empty cell of the landscape skin at twice its size is the portrait one's.
    expect((await cellPictures(page))[0]).toBe(empty);
    expect(game.errors).toEqual([]);
  });
});

// A desktop window dragged from wide to tall and back: the same change, in every browser.
test('a window resized across the square line changes the default skin\'s shape, and the game goes on', async ({ game, page }, testInfo) => {
  await page.setViewportSize({ width: 1000, height: 700 });
  await game.open({ record: position(testInfo, ['3........', '', '', '', '..2......'], { autosave: 1 }) });
  expect((await shown(page)).width).toBe(1280);
  await tapCell(page, 0, 0, { mouse: true });
  // Firefox reads a 1280 x 960 canvas back in most of a second while a ball jumps on it (the page itself
  // keeps its frames), and one look at the cells takes six reads.
  await expect.poll(() => movingCells(page), { timeout: 20_000 }).toEqual([0]);
  const cells = await cellPictures(page);
  const before = await keptGame(game, page, testInfo);

  await page.setViewportSize({ width: 700, height: 1000 });
  await waitForShape(page, 'portrait');
  const view = await shown(page);
  expect([view.width, view.height]).toEqual([832, 1072]);
  expect(view.skins).toEqual(['orvanta-2x.skn', 'orvanta-portrait-2x.skn']);
  expect(await movingCells(page)).toEqual([0]);
  (await cellPictures(page)).forEach((hash, index) => {
    if (index !== 0) expect(hash, `cell ${index % 9}, ${Math.floor(index / 9)}`).toBe(cells[index]);
  });
  const after = await keptGame(game, page, testInfo);
  // (The record's size follows the skin's name it stores.)
  expect({ ...after, slotseconds: null, size: null }).toEqual({ ...before, slotseconds: null, size: null });
  // The selected ball goes where it is sent, and the window turned back shows the landscape skin.
  await tapCell(page, 8, 0, { mouse: true });
  await expect.poll(async () => (await keptGame(game, page, testInfo))['row.0']).toBe('........3');
  await page.setViewportSize({ width: 1000, height: 700 });
  await waitForShape(page, 'landscape');
  expect((await shown(page)).width).toBe(1280);
  expect(game.errors).toEqual([]);
});

test.describe('a phone held upright with a skin of the player’s own @chromium', () => {
  emulate({ width: 360, height: 640, ratio: 2, mobile: true });
  test('keeps that skin when the phone turns', async ({ game, page }, testInfo) => {
    await game.open({ record: position(testInfo, ['3........']) });
    await game.useTestSkin();
    await page.setViewportSize({ width: 640, height: 360 });
    await page.waitForTimeout(1000);
    expect(await game.canvasSize()).toEqual([game.p.width, game.p.height]);
    expect(await game.row(0)).toBe('3........');
    expect(await page.evaluate(() => performance.getEntriesByType('resource').filter((entry) => /(?<!-still)\.sk[np]$/.test(entry.name)).length)).toBe(1);
    expect(game.errors).toEqual([]);
  });
});

test.describe('touches on the board of a 360 x 640 phone @chromium', () => {
  emulate({ width: 360, height: 640, ratio: 3, mobile: true });
  test('a long press, a double tap and a pull down neither select, zoom, scroll nor reload', async ({ game, page }, testInfo) => {
    await game.open({ record: position(testInfo, ['3........', '', '', '', '', '', '', '2........']) });
    await page.evaluate(() => {
      window.stillHere = true;
    });
    const view = await shown(page);
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
    const midX = view.x + view.cssWidth / 2;
    const midY = view.y + view.cssHeight / 2;
    // A long press on the board, and one on the menu bar's text.
    for (const [x, y] of [[midX, midY], [30, view.barBottom / 2]]) {
      await touch('touchStart', x, y);
      await page.waitForTimeout(900);
      await touch('touchEnd');
    }
    // A double tap on a ball, and one on the board's frame.
    for (const [x, y] of [[midX, midY], [view.x + 4, view.y + view.cssHeight - 4]]) {
      await page.touchscreen.tap(x, y);
      await page.waitForTimeout(80);
      await page.touchscreen.tap(x, y);
      await page.waitForTimeout(400);
    }
    // A pull down from the top of the board, as for a refresh.
    await touch('touchStart', midX, view.y + 10);
    for (let step = 1; step <= 10; step++) {
      await touch('touchMove', midX, view.y + 10 + step * 40);
      await page.waitForTimeout(16);
    }
    await touch('touchEnd');
    await page.waitForTimeout(500);
    const state = await page.evaluate(() => ({
      selected: String(window.getSelection()),
      zoom: window.visualViewport.scale,
      scrollY: window.scrollY,
      stillHere: window.stillHere === true,
      touchAction: getComputedStyle(document.getElementById('board')).touchAction,
      overscroll: getComputedStyle(document.documentElement).overscrollBehaviorY,
    }));
    expect(state).toEqual({ selected: '', zoom: 1, scrollY: 0, stillHere: true, touchAction: 'none', overscroll: 'none' });
    const after = await shown(page);
    expect([after.x, after.y, after.cssWidth]).toEqual([view.x, view.y, view.cssWidth]);
    expect(game.errors).toEqual([]);
  });
});

// Every box of `selector` on the screen, and the tops and heights of the buttons in it.
function boxes(page, selector) {
  return page.evaluate((css) => {
    const element = document.querySelector(css);
    const box = element.getBoundingClientRect();
    const buttons = [...element.querySelectorAll('button')].filter((button) => button.getClientRects().length)
      .map((button) => {
        const b = button.getBoundingClientRect();
        return { text: button.textContent.trim(), top: b.top, bottom: b.bottom, left: b.left, right: b.right, height: b.height };
      });
    return { top: box.top, bottom: box.bottom, left: box.left, right: box.right, buttons, width: window.innerWidth, height: window.innerHeight };
  }, selector);
}

function expectInside(found, what) {
  expect(found.top, `${what}: top`).toBeGreaterThanOrEqual(0);
  expect(found.left, `${what}: left`).toBeGreaterThanOrEqual(0);
  expect(found.bottom, `${what}: bottom`).toBeLessThanOrEqual(found.height + 0.5);
  expect(found.right, `${what}: right`).toBeLessThanOrEqual(found.width + 0.5);
}

for (const size of [{ width: 360, height: 640 }, { width: 640, height: 360 }]) {
  test.describe(`menus and dialogs on a ${size.width} x ${size.height} phone @chromium`, () => {
    emulate({ ...size, ratio: 3, mobile: true });
    test('stay inside the screen, with buttons 44 px tall in reach', async ({ game, page }) => {
      await game.open();
      // The toolbar's menu: every item a finger's height; a long one scrolls within the screen.
      await page.locator('#toolbar [data-tool="menu"]').click();
      const menu = await boxes(page, '#phone-menu');
      expectInside(menu, 'the menu');
      for (const item of menu.buttons) expect(item.height, item.text).toBeGreaterThanOrEqual(44);
      await page.keyboard.press('Escape');
      await expect.poll(() => page.evaluate(() => document.getElementById('phone-menu').open)).toBe(false);
      await game.menu('File', /^Options/);
      const options = await boxes(page, '#options-dialog');
      expectInside(options, 'the Options dialog');
      // OK and Cancel in sight without scrolling, each a finger's height.
      for (const button of options.buttons) {
        expect(button.height, button.text).toBeGreaterThanOrEqual(44);
        expect(button.top, button.text).toBeGreaterThanOrEqual(options.top);
        expect(button.bottom, button.text).toBeLessThanOrEqual(options.bottom + 0.5);
      }
      await page.locator('#options-dialog button[value="ok"]').click();
      await expect.poll(() => page.evaluate(() => document.getElementById('options-dialog').open)).toBe(false);
      await game.menu('Help', /^About/);
      const about = await boxes(page, '#about-dialog');
      expectInside(about, 'the About dialog');
      expect(about.buttons[0].height).toBeGreaterThanOrEqual(44);
      await page.locator('#about-dialog button').click();
      await expect.poll(() => page.evaluate(() => document.getElementById('about-dialog').open)).toBe(false);
      expect(game.errors).toEqual([]);
    });
  });
}
