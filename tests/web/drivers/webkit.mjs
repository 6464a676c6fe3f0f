// webkit.mjs: the browser cases' page in WebKitGTK's MiniBrowser, driven by selenium-webdriver through
// Debian's WebKitWebDriver, on an Xvfb display of the test worker's own: one driver for each worker, a
// fresh session (a new browser, storage of its own) for each test. The driver runs one command at a
// time, so every command of a session waits its turn.
import { spawn } from 'node:child_process';
import { existsSync, readdirSync } from 'node:fs';
import { freePort } from './free_port.mjs';
import { Builder, Origin } from 'selenium-webdriver';
import { DriverPage } from './page.mjs';
import { hooks, takeLog } from './inpage.mjs';
import { serve } from './serve.mjs';

function miniBrowser() {
  if (process.env.ORVANTA_MINIBROWSER) return process.env.ORVANTA_MINIBROWSER;
  for (const dir of readdirSync('/usr/lib', { withFileTypes: true })) {
    for (const api of ['webkit2gtk-4.1', 'webkit2gtk-4.0', 'webkitgtk-6.0']) {
      const file = `/usr/lib/${dir.name}/${api}/MiniBrowser`;
      if (dir.isDirectory() && existsSync(file)) return file;
    }
  }
  throw new Error('no MiniBrowser (Debian: webkit2gtk-driver)');
}

// An X display of its own, numbered by Xvfb itself.
function startXvfb() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
  return new Promise((resolve, reject) => {
    xvfb.once('error', reject);
    xvfb.once('exit', (code) => reject(new Error(`Xvfb ended (${code})`)));
    let text = '';
    xvfb.stdio[3].on('data', (data) => {
      text += data;
      if (text.includes('\n')) resolve({ display: `:${text.trim()}`, stop: () => xvfb.kill() });
    });
  });
}

async function startDriver(display) {
  const port = await freePort();
  const driver = spawn(process.env.ORVANTA_WEBKIT_DRIVER || 'WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'], {
    stdio: 'ignore',
    env: { ...process.env, DISPLAY: display },
  });
  const url = `http://127.0.0.1:${port}`;
  for (let tries = 0; ; tries++) {
    try {
      if ((await fetch(`${url}/status`)).ok) break;
    } catch {
      if (tries > 100) throw new Error('WebKitWebDriver did not answer');
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  return { url, stop: () => driver.kill() };
}

const Buttons = { left: 0, middle: 1, right: 2 };
let tabKeys = 0;

// One tab of a session: the primitives page.mjs builds on.
class Tab {
  constructor(session, handle) {
    this.session = session;
    this.handle = handle;
    this.key = `tab-${process.pid}-${++tabKeys}`;
    this.viewport = null;
  }

  // Runs fn with this tab as the driver's current window, after every command before it.
  run(fn) {
    const session = this.session;
    const turn = session.queue.then(async () => {
      if (session.current !== this.handle) {
        await session.driver.switchTo().window(this.handle);
        session.current = this.handle;
      }
      return fn(session.driver);
    });
    session.queue = turn.catch(() => {});
    return turn;
  }

  deliver(log) {
    for (const entry of log || []) {
      if (entry.kind === 'console') this.onConsole?.({ type: () => entry.type, text: () => entry.text });
      else this.onPageError?.(new Error(entry.text));
    }
  }

  async collect() {
    this.deliver(await this.run((driver) => driver.executeScript(`return (${takeLog})();`).catch(() => [])));
  }

  async navigate(url) {
    await this.run((driver) => driver.get(url));
    await this.collect();
  }

  async reload() {
    await this.run((driver) => driver.navigate().refresh());
    await this.collect();
  }

  async history(step) {
    await this.run((driver) => (step < 0 ? driver.navigate().back() : driver.navigate().forward()));
    await this.collect();
  }

  url() {
    return this.run((driver) => driver.getCurrentUrl());
  }

  async evaluate(fn, arg) {
    const source = typeof fn === 'function' ? fn.toString() : `() => (${fn})`;
    const answer = await this.run((driver) => driver.executeAsyncScript(`
      const [source, arg, done] = arguments;
      const log = () => (${takeLog})();
      Promise.resolve().then(() => (0, eval)('(' + source + ')')(arg)).then(
        (value) => done({ value: value === undefined ? null : value, undefined: value === undefined, log: log() }),
        (error) => done({ error: String((error && error.stack) || error), log: log() }));`, source, arg === undefined ? null : arg));
    this.deliver(answer.log);
    if (answer.error) throw new Error(`page.evaluate: ${answer.error}`);
    return answer.undefined ? undefined : answer.value;
  }

  async addInitScript(source) {
    this.session.server.addScript(this.key, source);
  }

  keys(actions) {
    return this.run(async (driver) => {
      let chain = driver.actions();
      for (const { type, value } of actions) chain = type === 'keyDown' ? chain.keyDown(value) : chain.keyUp(value);
      await chain.perform();
    });
  }

  pointer(actions) {
    return this.run(async (driver) => {
      let chain = driver.actions();
      for (const action of actions) {
        // WebDriver's pointer lands on whole CSS pixels.
        if (action.type === 'pointerMove') chain = chain.move({ x: Math.round(action.x), y: Math.round(action.y), origin: Origin.VIEWPORT, duration: 0 });
        else if (action.type === 'pointerDown') chain = chain.press(Buttons[action.button]);
        else chain = chain.release(Buttons[action.button]);
      }
      await chain.perform();
    });
  }

  // The window is sized so that its page has the size asked for (WebKitGTK keeps a window at least
  // 447 pixels wide). The window takes a new size a moment after it is asked: each step waits until the
  // sizes read the same twice.
  async setViewport({ width, height }) {
    const sizes = 'return [innerWidth, innerHeight, outerWidth, outerHeight]';
    await this.run(async (driver) => {
      const settled = async () => {
        let last = null;
        for (let tries = 0; tries < 40; tries++) {
          const size = await driver.executeScript(sizes);
          if (last && size.join() === last.join()) return size;
          last = size;
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        return last;
      };
      let [innerWidth, innerHeight, outerWidth, outerHeight] = await settled();
      for (let pass = 0; pass < 3 && (innerWidth !== width || innerHeight !== height); pass++) {
        await driver.manage().window().setRect({ width: outerWidth + width - innerWidth, height: outerHeight + height - innerHeight });
        for (let tries = 0; tries < 30; tries++) {
          const [w, h] = await driver.executeScript(sizes);
          if (w === width && h === height) break;
          await new Promise((resolve) => setTimeout(resolve, 50));
        }
        [innerWidth, innerHeight, outerWidth, outerHeight] = await settled();
      }
      if (innerWidth !== width || innerHeight !== height) {
        throw new Error(`WebKitGTK shows a page of ${innerWidth} x ${innerHeight}, not ${width} x ${height} (its window is at least 447 pixels wide): tag the case @no-webkit`);
      }
    });
    this.viewport = { width, height };
  }

  async open(viewport) {
    await this.run((driver) => driver.get(this.session.server.tabPage(this.key)));
    if (viewport) await this.setViewport(viewport);
  }

  async popup(timeout) {
    const before = new Set(await this.run((driver) => driver.getAllWindowHandles()));
    const until = Date.now() + timeout;
    for (;;) {
      const handles = await this.run((driver) => driver.getAllWindowHandles());
      const fresh = handles.find((handle) => !before.has(handle));
      if (fresh) return this.session.context.wrap(new Tab(this.session, fresh));
      if (Date.now() > until) throw new Error(`no popup within ${timeout} ms`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  close() {
    return this.run(async (driver) => {
      await driver.close();
      this.session.current = null;
      this.session.server.forget(this.key);
      await driver.switchTo().window(this.session.keeper);
      this.session.current = this.session.keeper;
    });
  }
}

class Context {
  constructor(session, options) {
    this.session = session;
    this.options = options;
    this.tabs = [];
  }

  wrap(tab) {
    const page = new DriverPage(tab, { baseURL: this.options.baseURL, context: this, outputDir: this.options.outputDir });
    this.tabs.push(page);
    return page;
  }

  async newPage() {
    const handle = await this.session.queue.then(async () => {
      await this.session.driver.switchTo().newWindow('window');
      this.session.current = await this.session.driver.getWindowHandle();
      return this.session.current;
    });
    const tab = new Tab(this.session, handle);
    await tab.open(this.options.viewport);
    return this.wrap(tab);
  }

  pages() {
    return [...this.tabs];
  }
}

export async function launch({ site }) {
  const xvfb = await startXvfb();
  const webdriver = await startDriver(xvfb.display);
  const server = await serve(site, `(${hooks})({ log: true });`);
  const capabilities = {
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
  };
  return {
    baseURL: server.url,
    async newPage(options) {
      const driver = await new Builder().usingServer(webdriver.url).withCapabilities(capabilities).build();
      await driver.manage().setTimeouts({ script: 30_000, pageLoad: 30_000 });
      // The browser's first window stays open, unused, for the session's life: MiniBrowser ends with its
      // last window, and a test may close all of its pages and then open another, as in a browser whose
      // window stays when its tabs close.
      const keeper = await driver.getWindowHandle();
      await driver.switchTo().newWindow('window');
      const session = { driver, queue: Promise.resolve(), current: await driver.getWindowHandle(), server, keeper };
      const context = new Context(session, { ...options, baseURL: server.url });
      session.context = context;
      const tab = new Tab(session, session.current);
      await tab.open(options.viewport);
      const page = context.wrap(tab);
      return {
        page,
        close: async () => {
          for (const t of context.tabs) server.forget(t.driver.key);
          await driver.quit().catch(() => {});
        },
      };
    },
    async close() {
      await server.close();
      webdriver.stop();
      xvfb.stop();
    },
  };
}
