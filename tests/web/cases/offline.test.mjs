// offline.test.mjs: the service worker: after one visit the game starts and plays with the server gone;
// a rebuilt site is used from the second start after it, the player's records untouched; a site without
// the worker (or the gzipped and packed files) still plays.
import { execFileSync, spawn } from 'node:child_process';
import { appendFileSync, cpSync, readFileSync, rmSync, utimesSync } from 'node:fs';
import { createServer } from 'node:net';
import { fileURLToPath } from 'node:url';
import path from 'node:path';
import { test, expect, makeSkin, position, readRecord, siteDir } from '../harness.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const siteFilesScript = path.resolve(here, '../../../web/site_files.cmake');

function freePort() {
  return new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Under the WebKit driver no file chooser reaches a page served from a second server (seen: "no
// filechooser within 10000 ms"), and these cases need their own server: they are @no-webkit.

// The servers a case started, stopped when it ends however it ends.
const servers = new Set();
test.afterEach(() => {
  for (const server of servers) server.kill();
  servers.clear();
});

// A copy of the site on a server of its own (an origin of its own: its own worker, caches and storage),
// which the case may change, rebuild or stop.
async function serveCopy(testInfo, change = () => {}) {
  const dir = testInfo.outputPath('site');
  rmSync(dir, { recursive: true, force: true });
  cpSync(siteDir, dir, { recursive: true });
  change(dir);
  const port = await freePort();
  const server = spawn('/usr/bin/python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', dir], { stdio: 'ignore' });
  servers.add(server);
  const url = `http://127.0.0.1:${port}/`;
  await expect.poll(async () => (await fetch(url).catch(() => null))?.status ?? 0).toBe(200);
  return {
    dir,
    url,
    stop: async () => {
      server.kill();
      await expect.poll(async () => (await fetch(url).catch(() => null)) === null).toBe(true);
    },
  };
}

async function openAt(game, page, url, record = null) {
  if (record) {
    await page.addInitScript((value) => {
      if (!sessionStorage.getItem('orvanta-test-record-set')) {
        localStorage.setItem('orvanta.ini', value);
        sessionStorage.setItem('orvanta-test-record-set', '1');
      }
    }, Buffer.from(record).toString('base64'));
  }
  await page.goto(url);
  await waitForBoard(page);
}

async function waitForBoard(page) {
  await expect.poll(() => page.evaluate(() => document.getElementById('board').width > 0 && !document.documentElement.classList.contains('starting')), { timeout: 15_000 }).toBe(true);
}

// The worker active, and every file it keeps there: those it fetched as it installed and the default
// skins this visit showed.
async function waitForKept(page, files) {
  await expect.poll(() => page.evaluate(async (names) => {
    const registration = await navigator.serviceWorker.getRegistration();
    if (!registration?.active || registration.active.state !== 'activated') return 'no active worker';
    const missing = [];
    for (const name of names) if (!(await caches.match(new URL(name, document.baseURI)))) missing.push(name);
    return missing.length ? `missing ${missing.join(', ')}` : 'kept';
  }, files), { timeout: 20_000 }).toBe('kept');
}

const dialogOpen = (page, id) => page.evaluate((dialog) => document.getElementById(dialog).open, id);
const pageFiles = ['index.html', 'main.js', 'start.js', 'orvanta.js.gz', 'orvanta.wasm.gz', 'orvanta.css', 'sound/jump.wav', 'orvanta.html', 'help-page.html'];

test('after one visit, with the server gone, the game starts, plays, keeps a high score and Options, shows its statistics, and its file commands work @no-webkit', async ({ game, page }, testInfo) => {
  const site = await serveCopy(testInfo);
  await openAt(game, page, site.url, position(testInfo, ['1........', '', '2........'], { slotscore: 150 }));
  // A 1024 x 768 window at ratio 1 shows the 1280 x 960 skin drawn down: the small still one first, then
  // the whole one.
  await expect.poll(() => game.canvasSize()).toEqual([1280, 960]);
  await waitForKept(page, [...pageFiles, 'orvanta-still.skp', 'orvanta-2x.skp']);
  await site.stop();

  await page.reload();
  await waitForBoard(page);
  expect(await game.canvasSize()).toEqual([1280, 960]);
  // Change Skin... takes the player's file as ever.
  await game.useTestSkin();
  expect(await game.row(0)).toBe('1........');
  // A move: the ball goes, and the three announced balls come.
  await game.clickCell(0, 2);
  await page.waitForTimeout(150);
  await game.clickCell(4, 4);
  await expect.poll(() => game.cell(4, 4)).toMatchObject({ color: 2, frame: 0 });
  expect(await game.row(2)).not.toBe('2........');

  // Save... downloads the game; Load... brings it back after a new game.
  const download = page.waitForEvent('download');
  await game.menu('File', /^Save/);
  const saved = testInfo.outputPath('offline.orv');
  await (await download).saveAs(saved);
  // The saved game's 100 bytes, then its record.
  expect(readFileSync(saved).subarray(100, 122).toString()).toBe('Orvanta game record 1\n');
  await page.keyboard.press('F2');
  await expect.poll(() => game.score()).toBe(0);
  const chooser = page.waitForEvent('filechooser');
  await game.menu('File', /^Load/);
  await (await chooser).setFiles(saved);
  await expect.poll(() => game.score()).toBe(150);
  await expect.poll(() => game.cell(4, 4)).toMatchObject({ color: 2, frame: 0 });

  // The game's end, with a high score entered and kept.
  await game.endGame();
  await game.giveName('Ada');
  await game.answerSheet('play-again');
  await expect.poll(() => game.best()).toBe(150);

  // Statistics..., whose module the page fetches only at its first use, opens with the game just ended.
  await game.menu('Game', /^Statistics/);
  await expect.poll(() => dialogOpen(page, 'statistics-dialog')).toBe(true);
  await expect.poll(() => page.evaluate(() => document.getElementById('statistics-figures').textContent)).toContain('150');
  await page.keyboard.press('Escape');
  await expect.poll(() => dialogOpen(page, 'statistics-dialog')).toBe(false);

  // Options..., stored at OK.
  await game.menu('File', /^Options/);
  await expect.poll(() => dialogOpen(page, 'options-dialog')).toBe(true);
  await page.locator('#delay-jump').focus();
  await page.keyboard.press('End');
  for (let i = 0; i < 5; i++) await page.keyboard.press('Backspace');
  await page.keyboard.type('200');
  await page.keyboard.press('Enter');
  await expect.poll(() => dialogOpen(page, 'options-dialog')).toBe(false);

  // Still offline, the next start has all of it back.
  await game.waitForKeptSkin();
  await page.reload();
  await waitForBoard(page);
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await game.best()).toBe(150);
  const record = readRecord(testInfo, Buffer.from(await game.storedRecord()), 'table.0.0.name', 'table.0.0.score');
  expect(record).toMatchObject({ 'table.0.0.name': 'Ada', 'table.0.0.score': '150' });
  await page.keyboard.press('Control+o');
  await expect.poll(() => dialogOpen(page, 'options-dialog')).toBe(true);
  expect(await page.evaluate(() => document.getElementById('delay-jump').value)).toBe('200');
  expect(game.errors).toEqual([]);
});

// The site rebuilt with one module changed: the worker's list written again as the build writes it.
// The server tells modification times to the second and answers a check of a file changed within the
// second it was last fetched "not modified": the rebuilt files are dated a few seconds on, as a
// rebuild later than the visit would be.
function rebuild(site) {
  appendFileSync(path.join(site.dir, 'canvas.js'), '\nglobalThis.orvantaRebuilt = true;\n');
  execFileSync('cmake', [`-DSITE_DIR=${site.dir}`, '-P', siteFilesScript]);
  const later = new Date(Date.now() + 5000);
  for (const name of ['canvas.js', 'sw.js']) utimesSync(path.join(site.dir, name), later, later);
}
// A start that lets the new build take over starts the page again: a read it cuts short is 'reloading'.
const rebuiltPage = (page) => page.evaluate(() => globalThis.orvantaRebuilt === true).catch(() => 'reloading');
const waitingWorker = (page) => page.evaluate(async () => (await navigator.serviceWorker.getRegistration())?.waiting?.state ?? 'none').catch(() => 'reloading');
const recordFields = ['row.0', 'autoload'];

test('a rebuilt site is used from the second start after it, the records untouched @no-webkit', async ({ game, page }, testInfo) => {
  const site = await serveCopy(testInfo);
  await openAt(game, page, site.url, position(testInfo, ['3........'], { slotscore: 70 }));
  await waitForKept(page, [...pageFiles, 'orvanta-2x.skp']);
  await game.changeSkin(makeSkin(testInfo));
  await game.waitForKeptSkin();
  const cachesBefore = await page.evaluate(() => caches.keys());
  expect(cachesBefore.length).toBe(1);
  rebuild(site);

  // The first start after it finds the new build and installs it; unless that was done before this
  // page's game began (then it takes over at once), the game runs on the old build meanwhile, and the
  // next start is the new build's.
  await page.reload();
  await waitForBoard(page);
  await expect.poll(async () => (await rebuiltPage(page)) === true || (await waitingWorker(page)) === 'installed', { timeout: 20_000 }).toBe(true);
  if ((await rebuiltPage(page)) !== true) {
    await page.waitForTimeout(300);
    expect(await rebuiltPage(page)).toBe(false);
    await page.reload();
  }
  await expect.poll(async () => [await rebuiltPage(page), await waitingWorker(page)], { timeout: 15_000 }).toEqual([true, 'none']);
  await waitForBoard(page);
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  const record = readRecord(testInfo, Buffer.from(await game.storedRecord()), ...recordFields);
  expect(record).toMatchObject({ 'row.0': '3........', autoload: '1' });
  await expect.poll(() => page.evaluate(() => caches.keys())).toHaveLength(1);
  expect((await page.evaluate(() => caches.keys()))[0]).not.toBe(cachesBefore[0]);
  // The unchanged default skin came over to the new build's cache without a fetch.
  expect(await page.evaluate(async () => Boolean(await caches.match(new URL('orvanta-2x.skp', document.baseURI))))).toBe(true);
  expect(game.errors).toEqual([]);
});

test('a new build waits while a game plays in another tab @no-webkit', async ({ game, page }, testInfo) => {
  const site = await serveCopy(testInfo);
  await openAt(game, page, site.url);
  await waitForKept(page, pageFiles);
  const other = await page.context().newPage();
  await other.goto(site.url);
  await waitForBoard(other);
  rebuild(site);
  await page.reload();
  await waitForBoard(page);
  await expect.poll(async () => [await waitingWorker(page), await rebuiltPage(page), await rebuiltPage(other)], { timeout: 20_000 }).toEqual(['installed', false, false]);
  await page.reload();
  await waitForBoard(page);
  await page.waitForTimeout(500);
  expect(await rebuiltPage(page)).toBe(false);
  expect(await rebuiltPage(other)).toBe(false);
  expect(await waitingWorker(page)).toBe('installed');
  await other.close();
});

// As from a plain file server with only the plain files (no worker, no gzipped runtime, no skin
// packages), and in a browser with no service workers: the game starts and plays as it always did.
const plainSites = [
  { name: 'a site with no worker, gzipped runtime or skin packages', remove: /^(sw\.js|.*\.gz|.*\.skp)$/, noWorkers: false },
  { name: 'a browser without service workers', remove: null, noWorkers: true },
];
for (const c of plainSites) {
  test(`${c.name} still plays @no-webkit`, async ({ game, page }, testInfo) => {
    const site = await serveCopy(testInfo, (dir) => {
      if (!c.remove) return;
      for (const name of execFileSync('ls', [dir], { encoding: 'utf8' }).split('\n')) {
        if (name && c.remove.test(name)) rmSync(path.join(dir, name));
      }
    });
    if (c.noWorkers) await page.addInitScript(() => delete Navigator.prototype.serviceWorker);
    await openAt(game, page, site.url, position(testInfo, ['1........', '', '2........']));
    await expect.poll(() => game.canvasSize()).toEqual([1280, 960]);
    await game.useTestSkin();
    await game.clickCell(0, 2);
    await page.waitForTimeout(150);
    await game.clickCell(4, 4);
    await expect.poll(() => game.cell(4, 4)).toMatchObject({ color: 2, frame: 0 });
    expect(await page.evaluate(async () => (await navigator.serviceWorker?.getRegistration()) ?? null)).toBeNull();
    // Console errors of the missing files' own requests are the server's 404s, not the page's.
    expect(game.errors.filter((text) => !/404|Failed to load resource/.test(text))).toEqual([]);
  });
}
