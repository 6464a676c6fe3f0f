// playwright.config.mjs: the browser tests, one project for each engine: Debian's chromium (Playwright),
// firefox-esr (puppeteer-core over WebDriver BiDi) and WebKitGTK (selenium-webdriver and WebKitWebDriver,
// on an Xvfb display), headless, against the built site served by python3 on a free local port (the
// WebKit driver serves it itself, see drivers/serve.mjs). A case that needs what only Chromium gives
// (device emulation, touch, the DevTools protocol) has @chromium in its title; one that WebKitGTK cannot
// run (a window under 447 pixels wide) has @no-webkit, with the reason beside it.
import { defineConfig } from '@playwright/test';
import { freePort } from './drivers/free_port.mjs';
import { existsSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import path from 'node:path';

const here = path.dirname(fileURLToPath(import.meta.url));
const buildRoot = path.resolve(here, '../..', process.env.ORVANTA_BUILD_ROOT || 'build');
const site = process.env.ORVANTA_WEB_SITE || path.join(buildRoot, 'web/site');

// The workers read this file again; they inherit the port through the environment.
const port = Number(process.env.ORVANTA_WEB_TEST_PORT) || (await freePort());
process.env.ORVANTA_WEB_TEST_PORT = String(port);
const python = existsSync('/usr/bin/python3') ? '/usr/bin/python3' : 'python3';

export default defineConfig({
  testDir: './cases',
  outputDir: './results',
  timeout: 30_000,
  expect: { timeout: 5_000 },
  // Each test has a browser context of its own (its own storage), so they run side by side.
  fullyParallel: true,
  workers: Number(process.env.ORVANTA_WEB_WORKERS) || 2,
  // A case that fails once on a loaded two-core machine runs once more; the list reports it as flaky, so
  // it is seen and not hidden.
  retries: 1,
  reporter: [['list']],
  forbidOnly: Boolean(process.env.CI),
  use: {
    baseURL: `http://127.0.0.1:${port}/`,
    viewport: { width: 1024, height: 768 },
    launchOptions: {
      executablePath: process.env.ORVANTA_CHROMIUM || '/usr/bin/chromium',
      // Chromium's sandbox refuses to start as root; as any other user it stays on.
      args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
    },
    acceptDownloads: true,
    trace: 'retain-on-failure',
  },
  projects: [
    { name: 'chromium', use: { engine: 'chromium' } },
    { name: 'firefox', use: { engine: 'firefox' }, grepInvert: /@chromium/ },
    { name: 'webkit', use: { engine: 'webkit' }, grepInvert: /@chromium|@no-webkit/ },
  ],
  webServer: {
    command: `${python} -m http.server ${port} --bind 127.0.0.1 --directory ${JSON.stringify(site)}`,
    url: `http://127.0.0.1:${port}/index.html`,
    reuseExistingServer: false,
    stdout: 'ignore',
    stderr: 'ignore',
    timeout: 20_000,
  },
});
