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
        else if (entry.type === 'javascript') this.onPageError?.(new Error(entry.text ?? ''));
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

  async history(step) {
    await (step < 0 ? this.page.goBack({ waitUntil: 'load' }) : this.page.goForward({ waitUntil: 'load' }));
  }

  url() {
    return this.page.url();
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  async addInitScript(source) {
    await this.page.evaluateOnNewDocument(source);
  }

  async keys(actions) {
    for (const { type, value } of actions) {
      if (type === 'keyDown') await this.page.keyboard.down(value);
      else await this.page.keyboard.up(value);
    }
  }

  async pointer(actions) {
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
