// page.mjs: the part of Playwright's page that the browser cases use, over a driver of another engine
// (firefox.mjs, webkit.mjs). The driver gives the few primitives (evaluate a function, navigate, key and
// pointer actions, the window's size, tabs); locators, waits, file choosers and downloads are built
// here on them, the same for both engines.
import { readFileSync, writeFileSync, mkdirSync } from 'node:fs';
import path from 'node:path';
import { chord } from './keys.mjs';
import { query, takeNoted, fillChooser } from './inpage.mjs';

const WaitTimeout = 10_000;
const PollPeriod = 50;

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A text matcher as the page can take it.
function matcher(value) {
  if (value === undefined || value === null) return null;
  if (value instanceof RegExp) return { source: value.source, flags: value.flags };
  return { text: String(value) };
}

function describe(q) {
  if (q.role) return `getByRole('${q.role}', { name: ${q.name ? q.name.text ?? `/${q.name.source}/` : ''} })`;
  return `locator('${q.css}'${q.hasText ? `, { hasText: ${q.hasText.text ?? `/${q.hasText.source}/`} }` : ''})`;
}

class Locator {
  constructor(page, q) {
    this.page = page;
    this.q = q;
  }

  async count() {
    return (await this.page.evaluate(query, { q: this.q, op: 'count' })).value;
  }

  // Waits, as Playwright does, until exactly one element answers (and, to be clicked, is shown).
  async one(op, timeout = WaitTimeout) {
    const until = Date.now() + timeout;
    for (;;) {
      const answer = await this.page.evaluate(query, { q: this.q, op });
      if (answer.count > 1) throw new Error(`${describe(this.q)} names ${answer.count} elements`);
      if (answer.count === 1 && !answer.hidden) return answer.value;
      if (Date.now() > until) throw new Error(`${describe(this.q)}: ${answer.count ? 'not visible' : 'no element'} after ${timeout} ms`);
      await sleep(PollPeriod);
    }
  }

  async click() {
    const { x, y } = await this.one('click');
    await this.page.mouse.click(x, y);
  }

  boundingBox() {
    return this.one('box');
  }

  async focus() {
    await this.one('focus');
  }
}

class Keyboard {
  constructor(driver) {
    this.driver = driver;
  }

  async press(text) {
    const keys = chord(text);
    await this.driver.keys([...keys.map((value) => ({ type: 'keyDown', value })), ...keys.reverse().map((value) => ({ type: 'keyUp', value }))]);
  }

  down(text) {
    return this.driver.keys(chord(text).map((value) => ({ type: 'keyDown', value })));
  }

  up(text) {
    return this.driver.keys(chord(text).map((value) => ({ type: 'keyUp', value })));
  }

  type(text) {
    return this.driver.keys([...text].flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }]));
  }
}

class Mouse {
  constructor(driver) {
    this.driver = driver;
    this.x = 0;
    this.y = 0;
  }

  move(x, y) {
    this.x = x;
    this.y = y;
    return this.driver.pointer([{ type: 'pointerMove', x, y }]);
  }

  down({ button = 'left' } = {}) {
    return this.driver.pointer([{ type: 'pointerDown', button }]);
  }

  up({ button = 'left' } = {}) {
    return this.driver.pointer([{ type: 'pointerUp', button }]);
  }

  click(x, y, { button = 'left', clickCount = 1 } = {}) {
    this.x = x;
    this.y = y;
    const actions = [{ type: 'pointerMove', x, y }];
    for (let i = 0; i < clickCount; i++) {
      actions.push({ type: 'pointerDown', button }, { type: 'pointerUp', button });
    }
    return this.driver.pointer(actions);
  }
}

// Waits for a noted chooser or download (inpage.mjs).
async function noted(page, kind, timeout) {
  const until = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(takeNoted, kind);
    if (value !== null) return value;
    if (Date.now() > until) throw new Error(`no ${kind} within ${timeout} ms`);
    await sleep(PollPeriod);
  }
}

function fileOf(file) {
  if (typeof file === 'string') {
    return { name: path.basename(file), type: '', bytes: readFileSync(file).toString('base64') };
  }
  return { name: file.name, type: file.mimeType || '', bytes: Buffer.from(file.buffer).toString('base64') };
}

export class DriverPage {
  // driver: the engine's primitives for one tab; context: what context() returns.
  constructor(driver, { baseURL, context, outputDir }) {
    this.driver = driver;
    this.baseURL = baseURL;
    this.browserContext = context;
    this.outputDir = outputDir;
    this.keyboard = new Keyboard(driver);
    this.mouse = new Mouse(driver);
    this.listeners = { console: [], pageerror: [] };
    driver.onConsole = (message) => this.listeners.console.forEach((listener) => listener(message));
    driver.onPageError = (error) => this.listeners.pageerror.forEach((listener) => listener(error));
  }

  on(event, listener) {
    if (!this.listeners[event]) throw new Error(`page.on('${event}') is not given in this engine`);
    this.listeners[event].push(listener);
    return this;
  }

  async goto(url) {
    await this.driver.navigate(new URL(url, this.baseURL).href);
    return null;
  }

  async reload() {
    await this.driver.reload();
    return null;
  }

  async goBack() {
    await this.driver.history(-1);
    return null;
  }

  async goForward() {
    await this.driver.history(1);
    return null;
  }

  url() {
    return this.driver.url();
  }

  evaluate(fn, arg) {
    return this.driver.evaluate(fn, arg);
  }

  addInitScript(fn, arg) {
    const source = typeof fn === 'function' ? `(${fn})(${arg === undefined ? '' : JSON.stringify(arg)});` : String(fn);
    return this.driver.addInitScript(source);
  }

  waitForTimeout(ms) {
    return sleep(ms);
  }

  locator(css, { hasText } = {}) {
    return new Locator(this, { css, hasText: matcher(hasText) });
  }

  getByRole(role, { name } = {}) {
    return new Locator(this, { role, name: matcher(name) });
  }

  setViewportSize(size) {
    return this.driver.setViewport(size);
  }

  viewportSize() {
    return this.driver.viewport;
  }

  async waitForEvent(event, { timeout = WaitTimeout } = {}) {
    if (event === 'filechooser') {
      const index = await noted(this, 'filechooser', timeout);
      return {
        page: () => this,
        setFiles: (files) => this.evaluate(fillChooser, { index, files: [files].flat().filter(Boolean).map(fileOf) }),
      };
    }
    if (event === 'download') {
      const download = await noted(this, 'download', timeout);
      if (download.failure) throw new Error(`download of ${download.name}: ${download.failure}`);
      const bytes = Buffer.from(download.bytes, 'base64');
      const save = (file) => {
        mkdirSync(path.dirname(file), { recursive: true });
        writeFileSync(file, bytes);
      };
      return {
        suggestedFilename: () => download.name,
        saveAs: async (file) => save(file),
        path: async () => {
          const file = path.join(this.outputDir, `download-${Date.now()}-${download.name}`);
          save(file);
          return file;
        },
        failure: async () => null,
      };
    }
    if (event === 'popup') return this.driver.popup(timeout);
    throw new Error(`page.waitForEvent('${event}') is not given in this engine`);
  }

  context() {
    return this.browserContext;
  }

  close() {
    return this.driver.close();
  }
}
