// harness.mjs: what the browser cases share: the page in the engine of the test's project (Chromium
// through Playwright, Firefox and WebKit through the drivers in drivers/), the fixture tool's skins and
// settings records, a page with the game, and reading the game's canvas through the test skin's colours.
import { test as base, expect } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildRoot = path.resolve(here, '../..', process.env.ORVANTA_BUILD_ROOT || 'build');
// The site under test, as the config serves it.
export const siteDir = process.env.ORVANTA_WEB_SITE || path.join(buildRoot, 'web/site');
const fixtureTool = process.env.ORVANTA_WEB_FIXTURE || path.join(buildRoot, 'native/tests/web/orvanta_web_fixture');

function fixture(...args) {
  return execFileSync(fixtureTool, args, { encoding: 'utf8' });
}

// The test skin's geometry and colours, as the end-to-end tests' own code writes them.
let paletteCache = null;
export function palette(testInfo) {
  if (!paletteCache) {
    const file = testInfo.outputPath('palette.json');
    fixture('palette', file);
    paletteCache = JSON.parse(readFileSync(file, 'utf8'));
  }
  return paletteCache;
}

// A skin file: the test skin, or one of its faulty variants (wrong-magic, wrong-version, truncated, ...).
export function makeSkin(testInfo, variant = 'good', name = `${variant}.skn`) {
  const file = testInfo.outputPath(name);
  fixture('skin', file, variant);
  return file;
}

// A settings record built field by field ({ autoload: 1, row0: '6........', next0: '4,8,8', ... });
// tamper makes its tamper sum wrong. Returns the file's bytes.
export function makeRecord(testInfo, fields = {}, { tamper = false, name = 'orvanta.ini' } = {}) {
  const file = testInfo.outputPath(name);
  const args = ['ini', file];
  if (tamper) args.push('--tamper');
  for (const [field, value] of Object.entries(fields)) {
    const row = /^row(\d)$/.exec(field);
    if (row) args.push('row', row[1], String(value));
    else args.push(field, String(value));
  }
  fixture(...args);
  return readFileSync(file);
}

// The bytes of a history of that many finished games (tests/e2e/driver/history_fixture.h).
export function makeHistory(testInfo, games) {
  const file = testInfo.outputPath(`history-${games}.dat`);
  fixture('history', file, String(games));
  return readFileSync(file);
}

// A record whose quick-save slot the game resumes at start (Auto Load): rows of the board as nine
// characters ('.' empty, '0'..'6' a ball), the three next balls announced in the bottom row.
export function position(testInfo, rows, extra = {}) {
  const fields = { autoload: 1, hint: 2, next0: '4,8,8', next1: '5,7,8', next2: '6,6,8', ...extra };
  rows.forEach((text, row) => {
    if (text) fields[`row${row}`] = text;
  });
  return makeRecord(testInfo, fields);
}

// Reads fields of a record's bytes ('autoload', 'table.0.0.name', 'row.3', ...), as the fixture tool
// decodes them; plus its size.
export function readRecord(testInfo, bytes, ...fields) {
  const file = testInfo.outputPath(`read-${Date.now()}-${Math.random().toString(36).slice(2)}.ini`);
  execFileSync('sh', ['-c', 'cat > "$1"', 'sh', file], { input: bytes });
  return JSON.parse(fixture('ini-read', file, ...fields));
}

// Reads fields of a tab's kept running game (slotscore, slotseconds, row.R, next0...), as the fixture
// tool decodes them.
export function readKeptGame(testInfo, bytes, ...fields) {
  const file = testInfo.outputPath(`game-${Date.now()}-${Math.random().toString(36).slice(2)}.bin`);
  execFileSync('sh', ['-c', 'cat > "$1"', 'sh', file], { input: bytes });
  return JSON.parse(fixture('game-read', file, ...fields));
}

const MarkerFrame = 24;

function decoder(colors) {
  const map = new Map();
  colors.forEach((color, index) => map.set(color, index));
  return (rgb) => (map.has(rgb) ? map.get(rgb) : -1);
}

// One page with the game. Console errors and page errors are collected for the cases to check.
class Game {
  constructor(page, testInfo) {
    this.page = page;
    this.testInfo = testInfo;
    this.errors = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(String(error)));
    const p = palette(testInfo);
    this.p = p;
    const balls = new Map();
    p.ball.forEach((frames, color) => frames.forEach((rgb, frame) => balls.set(rgb, { color, frame })));
    this.ballAt = (rgb) => balls.get(rgb) || null;
    this.scoreDigit = decoder(p.scoreDigit);
    this.clockDigit = decoder(p.clockDigit);
    this.previewColor = decoder(p.preview);
    this.gameTypeOf = decoder(p.gameType);
  }

  // Opens the page; `record` (bytes) is put into the browser's storage first, as a stored record.
  async open({ record = null, canvas = true } = {}) {
    if (record) {
      const base64 = Buffer.from(record).toString('base64');
      await this.page.addInitScript((value) => {
        if (!sessionStorage.getItem('orvanta-test-record-set')) {
          localStorage.setItem('orvanta.ini', value);
          sessionStorage.setItem('orvanta-test-record-set', '1');
        }
      }, base64);
    }
    await this.page.goto('/');
    if (canvas) await this.waitForCanvas();
  }

  // The board on the canvas, and the menus shown after it.
  async waitForCanvas() {
    // A page that is still navigating (a reload the page itself started) has no document to ask yet.
    await expect.poll(() => this.page.evaluate(() => document.getElementById('board')?.width > 0
      && !document.documentElement.classList.contains('starting')).catch(() => false)).toBe(true);
  }

  // A menu bar's item (item: its text, or a part of it, or a pattern); where the toolbar stands instead of
  // the menu bar (a phone, a narrow window), the same command from the toolbar's menu.
  async menu(title, item) {
    if (await this.visible('#menubar')) {
      await this.page.locator('.menu-title', { hasText: new RegExp(`^${title}$`) }).click();
      await this.page.getByRole('menuitem', { name: item }).click();
      return;
    }
    const pattern = item instanceof RegExp ? { source: item.source, flags: item.flags } : { text: item };
    const target = await this.page.evaluate(({ menu, pattern: p }) => {
      const title = [...document.querySelectorAll('.menu-title')].find((t) => t.textContent.trim() === menu);
      const items = [...title.parentElement.querySelectorAll('.menu-items [role=menuitem]')];
      const own = (element) => element.childNodes[0].textContent.trim();
      const found = items.find((element) => (p.text !== undefined ? own(element).toLowerCase().includes(p.text.toLowerCase()) : new RegExp(p.source, p.flags).test(own(element))));
      return found.dataset.command ? `[data-run="${found.dataset.command}"]` : `[value="page:${found.dataset.page}"]`;
    }, { menu: title, pattern });
    await this.page.locator('#toolbar [data-tool="menu"]').click();
    // Scrolled to as a finger would, clear of the menu's Close bar (the drivers scroll only what lies
    // outside the window).
    await this.page.evaluate((css) => document.querySelector(css).scrollIntoView({ block: 'center' }), `#phone-menu ${target}`);
    await this.page.locator(`#phone-menu ${target}`).click();
  }

  // End game (Ctrl+E), confirmed with Enter when the page asks (a game with moves), up to the result sheet.
  async endGame() {
    const state = () => this.page.evaluate(() => {
      if (document.getElementById('result-sheet').open) return 'sheet';
      return document.getElementById('message-dialog').open ? 'asked' : '';
    });
    await this.page.keyboard.press('Control+e');
    await expect.poll(state).not.toBe('');
    if ((await state()) === 'asked') await this.page.keyboard.press('Enter');
    await expect.poll(state).toBe('sheet');
  }

  // The result sheet's name field: the name typed and kept with Enter, the sheet showing the table.
  async giveName(name) {
    await expect.poll(() => this.visible('#name-entry')).toBe(true);
    await this.page.keyboard.type(name);
    await this.page.keyboard.press('Enter');
    await expect.poll(() => this.visible('#name-entry')).toBe(false);
    // The table as the game stored it, with the name in its new row: until then a closed tab keeps nothing.
    if (name) {
      await expect.poll(() => this.page.evaluate(() => document.querySelector('#result-rows tr.new-row td.name')?.textContent ?? null),
        { timeout: 15_000 }).toBe(name);
    }
  }

  // One of the result sheet's buttons: 'play-again', 'share', 'statistics' or 'close'.
  async answerSheet(which) {
    await this.page.locator(`#result-${which}`).click();
  }

  // File, Change Skin... with the given file picked (null: the chooser is cancelled).
  async changeSkin(file) {
    const chooser = this.page.waitForEvent('filechooser');
    await this.menu('File', /^Change Skin/);
    const picker = await chooser;
    await picker.setFiles(file ? [file] : []);
  }

  // Change Skin to the test skin, and wait until the canvas shows it.
  async useTestSkin() {
    await this.changeSkin(makeSkin(this.testInfo));
    await expect.poll(() => this.canvasSize()).toEqual([this.p.width, this.p.height]);
  }

  // A picked skin is kept in IndexedDB after it has loaded, and its name stored once that is done: a
  // reload before then starts with the default skin, as a player's quick reload would.
  async waitForKeptSkin() {
    await expect.poll(() => this.page.evaluate(() => window.localStorage.getItem('orvanta.skin'))).not.toBeNull();
  }

  canvasSize() {
    return this.page.evaluate(() => {
      const canvas = document.getElementById('board');
      return [canvas.width, canvas.height];
    });
  }

  // The canvas pixel at skin coordinates (x, y) as 0xRRGGBB.
  pixel(x, y) {
    return this.page.evaluate(
      ([px, py]) => {
        const data = document.getElementById('board').getContext('2d').getImageData(px, py, 1, 1).data;
        return (data[0] << 16) | (data[1] << 8) | data[2];
      },
      [x, y],
    );
  }

  // What a board cell shows: { color, frame } of a ball sprite, 'empty', or the raw colour.
  async cell(col, row) {
    const rgb = await this.pixel(this.p.cellX[col], this.p.cellY[row]);
    if (rgb === this.p.emptyCell) return 'empty';
    return this.ballAt(rgb) || rgb;
  }

  // A board row as nine characters: '.' empty, '0'..'6' a ball at rest, '+' a next ball's marker, '*' a
  // ball in any other frame.
  async row(row) {
    let text = '';
    for (let col = 0; col < 9; col++) {
      const shown = await this.cell(col, row);
      if (shown === 'empty') text += '.';
      else if (shown && typeof shown === 'object') {
        text += shown.frame === 0 ? String(shown.color) : shown.frame === MarkerFrame ? '+' : '*';
      }
      else text += '?';
    }
    return text;
  }

  async digits(xs, y, decode) {
    let value = '';
    for (const x of xs) {
      const digit = decode(await this.pixel(x, y));
      if (digit < 0) return null;
      value += String(digit);
    }
    return Number(value);
  }

  score() {
    return this.digits(this.p.scoreX, this.p.digitY, this.scoreDigit);
  }

  best() {
    return this.digits(this.p.bestX, this.p.digitY, this.scoreDigit);
  }

  async gameType() {
    return this.gameTypeOf(await this.pixel(this.p.typeX, this.p.typeY));
  }

  // Presses the mouse on a board cell's centre, as the player would.
  async clickCell(col, row) {
    const box = await this.page.locator('#board').boundingBox();
    const x = box.x + ((this.p.cellX[col] + 0.5) * box.width) / this.p.width;
    const y = box.y + ((this.p.cellY[row] + 0.5) * box.height) / this.p.height;
    await this.page.mouse.click(x, y);
  }

  // The cell that shows the keyboard's frame, as [col, row], or null: the frame flips the colour bits
  // of the drawing seam's XorRectangleMask in a band just inside the tile, so a framed cell's corner is
  // its centre's colour flipped (the test skin's tiles are of one colour each).
  cursor() {
    return this.page.evaluate(({ cellX, cellY, tile }) => {
      const XorMask = 0x808080;
      const canvas = document.getElementById('board');
      const d = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const rgb = (x, y) => {
        const at = 4 * (y * canvas.width + x);
        return (d[at] << 16) | (d[at + 1] << 8) | d[at + 2];
      };
      const framed = [];
      cellX.forEach((x, col) => cellY.forEach((y, row) => {
        if (rgb(x - tile / 2, y - tile / 2) === (rgb(x, y) ^ XorMask)) framed.push([col, row]);
      }));
      return framed.length === 1 ? framed[0] : framed.length ? framed : null;
    }, this.p);
  }

  // Presses keys in turn, as the player would ('ArrowUp', 'Space', 'Numpad8', ...).
  async press(...keys) {
    for (const key of keys) await this.page.keyboard.press(key);
  }

  // The clock's time in seconds (H:MM:SS on five places), or null while it shows no digits.
  async clock() {
    const d = [];
    for (const x of this.p.clockX) {
      const digit = this.clockDigit(await this.pixel(x, this.p.clockY));
      if (digit < 0) return null;
      d.push(digit);
    }
    return d[0] * 3600 + (d[1] * 10 + d[2]) * 60 + d[3] * 10 + d[4];
  }

  // What the page shows of an element, read in the page (the same in every engine): whether it is shown
  // (an element that is not there is not), its text with white space squeezed (null when absent), the
  // texts of all that answer a selector, a form control's checked state and value.
  visible(css) {
    return this.page.evaluate((selector) => {
      const element = document.querySelector(selector);
      if (!element) return false;
      if (element.checkVisibility) return element.checkVisibility({ visibilityProperty: true });
      return element.getClientRects().length > 0;
    }, css);
  }

  text(css) {
    return this.page.evaluate((selector) => {
      const element = document.querySelector(selector);
      return element ? element.innerText.replace(/\s+/g, ' ').trim() : null;
    }, css);
  }

  texts(css) {
    return this.page.evaluate((selector) => [...document.querySelectorAll(selector)].map((element) => element.innerText.replace(/\s+/g, ' ').trim()), css);
  }

  control(css) {
    return this.page.evaluate((selector) => {
      const element = document.querySelector(selector);
      return element ? { checked: element.checked, value: element.value, disabled: element.disabled } : null;
    }, css);
  }

  // The text of the element that has the keyboard, squeezed.
  focusedText() {
    return this.page.evaluate(() => (document.activeElement ? document.activeElement.textContent.replace(/\s+/g, ' ').trim() : null));
  }

  // Replaces an edit's text by typing, as the player would: its text selected, then the keys.
  async fill(css, text) {
    await this.page.locator(css).focus();
    await this.page.evaluate((selector) => document.querySelector(selector).select(), css);
    if (text) await this.page.keyboard.type(text);
    else await this.page.keyboard.press('Backspace');
  }

  // The skin files the page has fetched since it was loaded, by name.
  // (A default skin comes as its web package, name.skp, after a still one, name-still.skp: both are
  // told by the skin's name, the still one not at all.)
  fetchedSkins() {
    return this.page.evaluate(() => performance.getEntriesByType('resource')
      .map((entry) => new URL(entry.name).pathname.split('/').pop())
      .filter((name) => name.endsWith('.skn') || (name.endsWith('.skp') && !name.endsWith('-still.skp')))
      .map((name) => name.replace(/\.skp$/, '.skn')));
  }

  // The running game this tab keeps (under its own key, tab_game.js), as bytes, or null.
  keptGame() {
    return this.page.evaluate(() => {
      const id = sessionStorage.getItem('orvanta.tab');
      const value = id === null ? null : localStorage.getItem(`orvanta.game.${id}`);
      return value === null ? null : Array.from(atob(JSON.parse(value).bytes), (c) => c.charCodeAt(0));
    });
  }

  // The stored record's bytes, or null.
  storedRecord() {
    return this.page.evaluate(() => {
      const value = localStorage.getItem('orvanta.ini');
      return value === null ? null : Array.from(atob(value), (c) => c.charCodeAt(0));
    });
  }
}

// The game in another page of the same browser (a second tab: page.context().newPage()).
export function gameOn(page, testInfo) {
  return new Game(page, testInfo);
}

const launchers = {
  chromium: () => import('./drivers/chromium.mjs'),
  firefox: () => import('./drivers/firefox.mjs'),
  webkit: () => import('./drivers/webkit.mjs'),
};

export const test = base.extend({
  // The project's engine: chromium, firefox or webkit.
  engine: ['chromium', { option: true, scope: 'worker' }],
  // The engine's browser, once for each worker.
  engineBrowser: [async ({ engine, playwright, launchOptions }, use) => {
    const browser = await (await launchers[engine]()).launch({ playwright, launchOptions, site: siteDir });
    await use(browser);
    await browser.close();
  }, { scope: 'worker', timeout: 60_000 }],
  // Whether the page meets the browser as a new player's first start does, with the card of how to play
  // (first_card.js); every other case finds the card seen, as a returning player does.
  firstStart: [false, { option: true }],
  // A page of a fresh browser context, in the project's engine.
  page: async ({ engineBrowser, viewport, deviceScaleFactor, hasTouch, isMobile, baseURL, acceptDownloads, firstStart }, use, testInfo) => {
    const { page, close } = await engineBrowser.newPage({
      viewport, deviceScaleFactor, hasTouch, isMobile, acceptDownloads,
      baseURL: engineBrowser.baseURL || baseURL,
      outputDir: testInfo.outputDir,
    });
    if (!firstStart) {
      await page.addInitScript(() => {
        try {
          if (localStorage.getItem('orvanta.page') === null) localStorage.setItem('orvanta.page', '{"firstCardSeen":true}');
        } catch {
          // A case whose storage cannot be reached: the page shows no card there either.
        }
      });
    }
    await use(page);
    await close();
  },
  context: async ({ page }, use) => {
    await use(page.context());
  },
  game: async ({ page }, use, testInfo) => {
    await use(new Game(page, testInfo));
  },
});

export { expect };

const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Every violation axe-core finds on the page as it is now, as "rule: element" lines.
export async function axeViolations(page) {
  await page.evaluate((source) => {
    if (window.axe) return;
    const script = document.createElement('script');
    script.textContent = source;
    document.head.appendChild(script);
  }, axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, { resultTypes: ['violations'] });
    return result.violations.flatMap((v) => v.nodes.map((node) => `${v.id}: ${node.target.join(' ')}`));
  });
}
