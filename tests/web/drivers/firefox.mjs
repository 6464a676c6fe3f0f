// firefox.mjs: the browser cases' page in Debian's firefox-esr, driven by puppeteer-core over WebDriver
// BiDi: one browser for each test worker, a fresh browser context (storage of its own) for each test.
import puppeteer from 'puppeteer-core';
import { DriverPage } from './page.mjs';
import { hooks } from './inpage.mjs';

const Types = { warn: 'warning' };

// The primitives page.mjs builds on, for one puppeteer page.
class Tab {
  constructor(page) {
    this.page = page;
    this.viewport = null;
    // The browser's own log entries, whose text names an Error logged by its message (puppeteer's console
    // message gives only its handle's type); puppeteer's events where its tab does not show them.
    const browsingContext = page.mainFrame().browsingContext;
    if (browsingContext && typeof browsingContext.on === 'function') {
      browsingContext.on('log', ({ entry }) => {
        if (entry.source?.context !== browsingContext.id) return;
        if (entry.type === 'console') {
          const type = Types[entry.method] || entry.method;
          this.onConsole?.({ type: () => type, text: () => entry.text ?? '' });
        }
        else if (entry.type === 'javascript') {
          const error = new Error(entry.text ?? '');
          const frames = entry.stackTrace?.callFrames || [];
          error.stack = [String(error), ...frames.map((f) => `    at ${f.functionName || '<anonymous>'} (${f.url}:${f.lineNumber + 1}:${f.columnNumber + 1})`)].join('\n');
          this.onPageError?.(error);
        }
      });
    }
    else {
      page.on('console', (message) => {
        const type = Types[message.type()] || message.type();
        this.onConsole?.({ type: () => type, text: () => message.text() });
      });
      page.on('pageerror', (error) => this.onPageError?.(error));
    }
  }

  async navigate(url) {
    await this.page.goto(url, { waitUntil: 'load' });
  }

  async reload() {
    await this.page.reload({ waitUntil: 'load' });
  }

  // Through the page's own history: puppeteer's goBack loses the tab when Firefox takes the page from its
  // back-forward cache. Done once the other page is there and loaded.
  async history(step) {
    // A page is known by its address and the moment its document began.
    const where = () => [`${location.href} ${performance.timeOrigin}`, document.readyState];
    const [before] = await this.page.evaluate(where);
    await this.page.evaluate((by) => setTimeout(() => history.go(by)), step);
    const until = Date.now() + 30_000;
    for (;;) {
      await new Promise((resolve) => setTimeout(resolve, 50));
      const state = await this.page.evaluate(where).catch(() => null);
      if (state && state[0] !== before && state[1] === 'complete') return;
      if (Date.now() > until) throw new Error(`history.go(${step}) did not leave ${before}`);
    }
  }

  url() {
    return this.page.evaluate(() => location.href);
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  // Only in the site's documents: Firefox runs preload scripts in passing documents too (with no address
  // and no origin), where a script that reads the page's storage would fail.
  async addInitScript(source) {
    await this.page.evaluateOnNewDocument(`(() => {\nif (!/^https?:$/.test(location.protocol)) return;\n${source}\n})();`);
  }

  // Keys and the pointer go to the tab in front, as a player's would: the tab acted on comes to the front
  // first (in the background its document has no focus and hears no key).
  async toFront() {
    if (this.context.front === this) return;
    await this.page.bringToFront();
    this.context.front = this;
  }

  async keys(actions) {
    await this.toFront();
    for (const { type, value } of actions) {
      if (type === 'keyDown') await this.page.keyboard.down(value);
      else await this.page.keyboard.up(value);
    }
  }

  async pointer(actions) {
    await this.toFront();
    for (const action of actions) {
      if (action.type === 'pointerMove') await this.page.mouse.move(action.x, action.y);
      else if (action.type === 'pointerDown') await this.page.mouse.down({ button: action.button });
      else await this.page.mouse.up({ button: action.button });
    }
  }

  async setViewport({ width, height }) {
    await this.page.setViewport({ width, height });
    this.viewport = { width, height };
  }

  popup(timeout) {
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error(`no popup within ${timeout} ms`)), timeout);
      this.page.once('popup', async (popup) => {
        clearTimeout(timer);
        resolve(await this.context.wrap(popup));
      });
    });
  }

  close() {
    return this.page.close();
  }
}

class Context {
  constructor(browserContext, options) {
    this.browserContext = browserContext;
    this.options = options;
    this.tabs = [];
  }

  async wrap(page, viewport = null) {
    const tab = new Tab(page);
    tab.context = this;
    // A new tab opens in front.
    this.front = tab;
    await page.evaluateOnNewDocument(hooks, { log: false });
    if (viewport) await tab.setViewport(viewport);
    const wrapped = new DriverPage(tab, { baseURL: this.options.baseURL, context: this, outputDir: this.options.outputDir });
    this.tabs.push(wrapped);
    return wrapped;
  }

  async newPage() {
    return this.wrap(await this.browserContext.newPage(), this.options.viewport);
  }

  pages() {
    return [...this.tabs];
  }

  close() {
    return this.browserContext.close();
  }
}

export async function launch() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.ORVANTA_FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
  });
  return {
    async newPage(options) {
      const context = new Context(await browser.createBrowserContext(), options);
      const page = await context.newPage();
      return { page, close: () => context.close() };
    },
    close: () => browser.close(),
  };
}
