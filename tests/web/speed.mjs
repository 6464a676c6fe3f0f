// speed.mjs: measures the browser version in Debian's chromium (run by scripts/web-speed, which serves
// the site with a bare yardstick page beside it): the time from navigation to the first frame of the
// board against a page that draws one picture of the same size, and the length of one explosion with
// Explosion 30 against 13 x 30 ms; the page's main-thread work at rest (and, from a trace, what each jump
// frame of a selected ball costs it); and first visits of a phone on
// throttled mobile networks (the time to the first frame, the bytes before it and the bytes of the whole
// visit). A measuring script, not a test: it prints the figures.
import { chromium } from '@playwright/test';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import path from 'node:path';

const baseUrl = process.env.SPEED_URL;
const runs = Number(process.env.SPEED_RUNS) || 7;
const fixtureTool = process.env.ORVANTA_WEB_FIXTURE;
const work = process.env.SPEED_WORK;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// The first animation frame in which the canvas shows a lit pixel at its centre, in ms from the
// navigation's start. The probe reads the canvas only once it has a size, so the page makes its own
// drawing context first. It reports by a console message: a wait that polls the page would have
// Playwright load its own script into the page while the page starts, adding that work to the slower
// of the two pages only (its start is still under way when the page has loaded).
const FirstFrameMessage = 'first frame at ';
const firstFrameProbe = (message) => {
  const probe = () => {
    const canvas = document.getElementById('board');
    if (canvas && canvas.width > 0) {
      const d = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
      if (d[0] | d[1] | d[2]) {
        console.log(`${message}${performance.now()}`);
        return;
      }
    }
    requestAnimationFrame(probe);
  };
  requestAnimationFrame(probe);
};

async function timeFirstFrame(browser, page) {
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const tab = await context.newPage();
  await tab.addInitScript(firstFrameProbe, FirstFrameMessage);
  const frame = tab.waitForEvent('console', { predicate: (m) => m.text().startsWith(FirstFrameMessage), timeout: 20000 });
  await tab.goto(new URL(page, baseUrl).href, { waitUntil: 'commit' });
  const ms = Number((await frame).text().slice(FirstFrameMessage.length));
  await context.close();
  return ms;
}

// The same in Firefox and WebKit, through the browser cases' drivers (drivers/): the probe keeps its time
// in the page, which is asked for it afterwards. Their page hooks run in every page, the bare one too.
const OtherEngines = ['firefox', 'webkit'];
const storedFirstFrameProbe = () => {
  const probe = () => {
    const canvas = document.getElementById('board');
    if (canvas && canvas.width > 0) {
      const d = canvas.getContext('2d').getImageData(canvas.width >> 1, canvas.height >> 1, 1, 1).data;
      if (d[0] | d[1] | d[2]) {
        window.firstFrameAt = performance.now();
        return;
      }
    }
    requestAnimationFrame(probe);
  };
  requestAnimationFrame(probe);
};

async function otherEngineFirstFrames(engine) {
  const { launch } = await import(`./drivers/${engine}.mjs`);
  const browser = await launch({ site: path.join(work, 'site') });
  const base = browser.baseURL || baseUrl;
  const times = { game: [], bare: [] };
  try {
    for (let run = 0; run < runs; run++) {
      for (const [kind, page] of [['game', 'index.html'], ['bare', 'bare.html']]) {
        const { page: tab, close } = await browser.newPage({ viewport: { width: 1024, height: 768 }, baseURL: base });
        await tab.addInitScript(storedFirstFrameProbe);
        await tab.goto(new URL(page, base).href);
        let at = null;
        for (let wait = 0; wait < 400 && at === null; wait++) {
          at = await tab.evaluate(() => window.firstFrameAt ?? null);
          if (at === null) await new Promise((resolve) => setTimeout(resolve, 50));
        }
        times[kind].push(at ?? NaN);
        await close();
      }
    }
  } finally {
    await browser.close();
  }
  return { game: median(times.game), bare: median(times.bare) };
}

// The networks of a first visit on a phone, as CDP emulates them (throughput in bytes per second).
const MobileNetworks = [
  { name: 'Slow 4G', latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 },
  { name: 'Fast 4G', latency: 40, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 },
];
const mobileRuns = Number(process.env.SPEED_MOBILE_RUNS) || 5;
// The visit has ended once nothing has arrived for this long with no request open.
const QuietMs = 2500;

// One first visit (a new profile: empty cache, no worker) of a 390 x 844 phone at ratio 3: navigation
// to the first frame, the bytes on the wire until then (partly arrived files included), and the
// bytes of the whole visit, every file arrived.
async function mobileVisit(browser, network) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const tab = await context.newPage();
  const cdp = await context.newCDPSession(tab);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, ...network });
  const bytes = new Map();
  const open = new Set();
  let lastArrival = Date.now();
  const total = () => [...bytes.values()].reduce((sum, n) => sum + n, 0);
  cdp.on('Network.requestWillBeSent', ({ requestId }) => open.add(requestId));
  cdp.on('Network.dataReceived', ({ requestId, encodedDataLength }) => {
    bytes.set(requestId, (bytes.get(requestId) || 0) + encodedDataLength);
    lastArrival = Date.now();
  });
  const done = ({ requestId, encodedDataLength }) => {
    if (encodedDataLength !== undefined) bytes.set(requestId, Math.max(bytes.get(requestId) || 0, encodedDataLength));
    open.delete(requestId);
    lastArrival = Date.now();
  };
  cdp.on('Network.loadingFinished', done);
  cdp.on('Network.loadingFailed', done);
  // The service worker's own fetches (its install, after the first frame) are not the page's: counted
  // from the context's events.
  let workerBytes = 0;
  const workerOpen = new Set();
  context.on('request', (request) => {
    if (request.serviceWorker()) workerOpen.add(request);
  });
  context.on('requestfailed', (request) => workerOpen.delete(request));
  context.on('requestfinished', async (request) => {
    if (!request.serviceWorker()) return;
    const sizes = await request.sizes().catch(() => ({ responseBodySize: 0, responseHeadersSize: 0 }));
    workerBytes += sizes.responseBodySize + sizes.responseHeadersSize;
    workerOpen.delete(request);
    lastArrival = Date.now();
  });
  await tab.addInitScript(firstFrameProbe, FirstFrameMessage);
  let bytesBeforeFrame = 0;
  const frame = tab.waitForEvent('console', { predicate: (m) => m.text().startsWith(FirstFrameMessage), timeout: 120000 }).then((m) => {
    bytesBeforeFrame = total();
    return m;
  });
  await tab.goto(new URL('index.html', baseUrl).href, { waitUntil: 'commit' });
  const ms = Number((await frame).text().slice(FirstFrameMessage.length));
  while (open.size > 0 || workerOpen.size > 0 || Date.now() - lastArrival < QuietMs) await tab.waitForTimeout(100);
  const visit = total() + workerBytes;
  await context.close();
  return { ms, bytesBeforeFrame, visit };
}

// Every copy of the game's pixels onto the canvas, timed, with what two cells show after it.
const presentProbe = ([watchX, watchY, nextX, nextY]) => {
  window.presents = [];
  window.pressedAt = null;
  const original = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    original.apply(this, args);
    const at = performance.now();
    const read = (x, y) => {
      const d = this.getImageData(x, y, 1, 1).data;
      return (d[0] << 16) | (d[1] << 8) | d[2];
    };
    window.presents.push({ at, watched: read(watchX, watchY), next: read(nextX, nextY) });
  };
  window.addEventListener('pointerdown', () => {
    window.pressedAt = performance.now();
  }, { capture: true });
};

function fixture(...args) {
  return execFileSync(fixtureTool, args, { encoding: 'utf8' });
}

// A move that completes the only line on the board: the explosion empties it, and the three announced
// balls appear at once (Appearance 0), so the turn's end shows in the cell of the first of them.
async function timeTurn(browser, palette, skinFile, explode) {
  const record = path.join(work, `explode${explode}.ini`);
  fixture('ini', record, 'autoload', '1', 'hint', '2', 'move', '0', 'appear', '0', 'explode', String(explode),
    'next0', '4,8,8', 'next1', '5,7,8', 'next2', '6,6,8', 'row', '6', '11.11....', 'row', '7', '..1......');
  const context = await browser.newContext({ viewport: { width: 1024, height: 768 } });
  const tab = await context.newPage();
  const base64 = readFileSync(record).toString('base64');
  await tab.addInitScript((value) => localStorage.setItem('orvanta.ini', value), base64);
  await tab.addInitScript(presentProbe, [palette.cellX[0], palette.cellY[6], palette.cellX[8], palette.cellY[8]]);
  await tab.goto(baseUrl);
  const chooser = tab.waitForEvent('filechooser');
  await tab.locator('.menu-title', { hasText: /^File$/ }).click();
  await tab.getByRole('menuitem', { name: /^Change Skin/ }).click();
  await (await chooser).setFiles(skinFile);
  await tab.waitForFunction((w) => document.getElementById('board').width === w, palette.width);
  const click = async (col, row) => {
    const box = await tab.locator('#board').boundingBox();
    await tab.mouse.click(box.x + ((palette.cellX[col] + 0.5) * box.width) / palette.width,
      box.y + ((palette.cellY[row] + 0.5) * box.height) / palette.height);
  };
  await click(2, 7);
  await tab.waitForTimeout(200);
  const balls = new Set(palette.ball.flat());
  await tab.evaluate(() => {
    window.presents = [];
  });
  await click(2, 6);
  await tab.waitForFunction((emptyCell) => window.presents.some((p) => p.next !== emptyCell), palette.emptyCell, { timeout: 10000 });
  const { presents, pressedAt } = await tab.evaluate(() => ({ presents: window.presents, pressedAt: window.pressedAt }));
  await context.close();
  const exploding = presents.find((p) => p.watched === palette.ball[1][7]);
  const appeared = presents.find((p) => balls.has(p.next));
  return { turn: appeared.at - pressedAt, explosion: exploding ? appeared.at - exploding.at : NaN };
}

// The screens the page's rest is measured on: a phone held upright and a laptop.
const IdleScreens = [
  { name: '390 x 844 at ratio 3', context: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true } },
  { name: '1366 x 768', context: { viewport: { width: 1366, height: 768 }, deviceScaleFactor: 1 } },
];
const IdleSeconds = 10;

// A default skin's width and its first cell: the background record's width (the first record, after the
// 73-byte header and the record's one ignored byte) and the header's layout numbers (tile size, cell
// pitch, board x, board y: the first four 16-bit numbers at byte 31).
const DefaultSkinFiles = ['orvanta.skn', 'orvanta-2x.skn', 'orvanta-3x.skn', 'orvanta-portrait.skn', 'orvanta-portrait-2x.skn', 'orvanta-portrait-3x.skn'];
function skinBoard(file) {
  const bytes = readFileSync(file);
  const number = (i) => bytes.readUInt16LE(31 + 2 * i);
  return { width: bytes.readUInt16LE(74), tile: number(0), x: number(2), y: number(3) };
}

// The page's main-thread work over ten seconds of play at rest (CDP's TaskDuration), as a share of the
// time, with the default skin of the screen (the sharp one, once it has replaced the small one): with no
// ball selected, or with the first cell's ball jumping at Jump 60. The canvas area the page wrote meanwhile
// is counted too (the putImageData rectangles), as a share of the canvas.
async function idleShare(browser, screen, jumping) {
  const record = path.join(work, 'idle.ini');
  fixture('ini', record, 'autoload', '1', 'hint', '2', 'jump', '60', 'next0', '4,8,8', 'next1', '5,7,8', 'next2', '6,6,8', 'row', '0', '3........');
  const context = await browser.newContext(screen.context);
  const tab = await context.newPage();
  const base64 = readFileSync(record).toString('base64');
  await tab.addInitScript((value) => localStorage.setItem('orvanta.ini', value), base64);
  await tab.addInitScript(() => {
    window.writtenArea = 0;
    const original = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function (...args) {
      window.writtenArea += args.length >= 7 ? args[5] * args[6] : args[0].width * args[0].height;
      return original.apply(this, args);
    };
  });
  await tab.goto(baseUrl);
  await tab.waitForFunction(() => document.getElementById('board').width > 0);
  // The sharp skin replaces the small one once the page has loaded; measured after that.
  await tab.waitForTimeout(2000);
  const canvasWidth = await tab.evaluate(() => document.getElementById('board').width);
  const board = DefaultSkinFiles.map((file) => skinBoard(path.join(work, 'site', file))).find((b) => b.width === canvasWidth);
  if (jumping) {
    const box = await tab.locator('#board').boundingBox();
    const scale = box.width / canvasWidth;
    await tab.mouse.click(box.x + (board.x + board.tile / 2) * scale, box.y + (board.y + board.tile / 2) * scale);
  }
  await tab.waitForTimeout(500);
  const cdp = await context.newCDPSession(tab);
  await cdp.send('Performance.enable');
  const taskTime = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
  const areaBefore = await tab.evaluate(() => window.writtenArea);
  const before = await taskTime();
  const started = Date.now();
  await tab.waitForTimeout(IdleSeconds * 1000);
  const share = (await taskTime()) - before;
  const elapsed = (Date.now() - started) / 1000;
  const canvas = await tab.evaluate(() => ({ area: window.writtenArea, size: document.getElementById('board').width * document.getElementById('board').height }));
  // Where a jump frame's time goes, from a trace taken after the share (tracing slows the page).
  const frames = jumping ? await traceFrames(browser, tab) : null;
  await context.close();
  return { share: (100 * share) / elapsed, written: (canvas.area - areaBefore) / elapsed / canvas.size, frames };
}

// The page's main thread over a few seconds as a trace: the time of each kind of work per frame the canvas
// handed to the screen (CanvasResourceDispatcher::DispatchFrame, one for each change of a desynchronized
// canvas), the work's own time without what it called (so that the kinds add up), the largest first.
const TraceSeconds = 3;
const TraceCategories = ['devtools.timeline', 'disabled-by-default-devtools.timeline', 'toplevel', 'blink', 'cc', 'v8.execute'];
async function traceFrames(browser, tab) {
  await browser.startTracing(tab, { categories: TraceCategories });
  await tab.waitForTimeout(TraceSeconds * 1000);
  const trace = JSON.parse((await browser.stopTracing()).toString());
  const events = trace.traceEvents || trace;
  const main = events.find((e) => e.name === 'thread_name' && e.args?.name === 'CrRendererMain' &&
    events.some((d) => d.pid === e.pid && d.name === 'CanvasResourceDispatcher::DispatchFrame'));
  if (!main) return null;
  const spans = events.filter((e) => e.pid === main.pid && e.tid === main.tid && e.ph === 'X' && e.dur !== undefined)
    .sort((a, b) => a.ts - b.ts || b.dur - a.dur);
  const own = new Map();
  const open = [];
  for (const span of spans) {
    while (open.length && open[open.length - 1].ts + open[open.length - 1].dur <= span.ts) open.pop();
    const parent = open[open.length - 1];
    if (parent) own.set(parent.name, (own.get(parent.name) || 0) - Math.min(span.dur, parent.ts + parent.dur - span.ts));
    own.set(span.name, (own.get(span.name) || 0) + span.dur);
    open.push(span);
  }
  const count = spans.filter((e) => e.name === 'CanvasResourceDispatcher::DispatchFrame').length;
  if (!count) return null;
  // The own times add up to the thread's busy time.
  const total = [...own.values()].reduce((sum, us) => sum + us, 0);
  const kinds = [...own].sort((a, b) => b[1] - a[1]).slice(0, 4).map(([name, us]) => ({ name, ms: us / 1000 / count }));
  return { count, ms: total / 1000 / count, kinds };
}

const browser = await chromium.launch({
  executablePath: process.env.ORVANTA_CHROMIUM || '/usr/bin/chromium',
  args: process.getuid && process.getuid() === 0 ? ['--no-sandbox'] : [],
});
const game = [];
const bare = [];
for (let run = 0; run < runs; run++) {
  game.push(await timeFirstFrame(browser, 'index.html'));
  bare.push(await timeFirstFrame(browser, 'bare.html'));
}
const engines = [];
for (const engine of OtherEngines) engines.push({ engine, ...(await otherEngineFirstFrames(engine)) });
const mobile = [];
for (const network of MobileNetworks) {
  const visits = [];
  for (let run = 0; run < mobileRuns; run++) visits.push(await mobileVisit(browser, network));
  mobile.push({ network, visits });
}
const paletteFile = path.join(work, 'palette.json');
fixture('palette', paletteFile);
const palette = JSON.parse(readFileSync(paletteFile, 'utf8'));
const skinFile = path.join(work, 'test.skn');
fixture('skin', skinFile, 'good');
const with30 = [];
const with0 = [];
for (let run = 0; run < runs; run++) {
  with30.push(await timeTurn(browser, palette, skinFile, 30));
  with0.push(await timeTurn(browser, palette, skinFile, 0));
}
const rest = [];
for (const screen of IdleScreens) rest.push({ screen, idle: await idleShare(browser, screen, false), jumping: await idleShare(browser, screen, true) });
await browser.close();

const gameMs = median(game);
const bareMs = median(bare);
const turn30 = median(with30.map((t) => t.turn));
const turn0 = median(with0.map((t) => t.turn));
const shown = median(with30.map((t) => t.explosion));
const explosion = turn30 - turn0;
console.log(`navigation to first frame: the game ${gameMs.toFixed(1)} ms, a bare page drawing one 640 x 480 picture ${bareMs.toFixed(1)} ms, ratio ${(gameMs / bareMs).toFixed(2)} (${runs} runs each, medians)`);
for (const { engine, game: ms, bare: bareEngineMs } of engines) {
  console.log(`navigation to first frame in ${engine}: the game ${ms.toFixed(1)} ms, the bare page ${bareEngineMs.toFixed(1)} ms (${runs} runs each, medians; the drivers' page hooks in both)`);
}
for (const { screen, idle, jumping } of rest) {
  console.log(`main-thread work over ${IdleSeconds} s at rest, ${screen.name}: ${idle.share.toFixed(2)} % with no ball selected, ${jumping.share.toFixed(2)} % with a ball jumping (Jump 60); ` +
    `canvas written each second ${(100 * idle.written).toFixed(3)} % and ${(100 * jumping.written).toFixed(3)} % of its area`);
  const { frames } = jumping;
  if (frames) {
    console.log(`  each jump frame in a ${TraceSeconds} s trace (${frames.count} frames), ${screen.name}: ${frames.ms.toFixed(2)} ms of the main thread, most of it ` +
      frames.kinds.map(({ name, ms }) => `${name} ${ms.toFixed(2)} ms`).join(', '));
  }
}
console.log(`one explosion, Explosion 30: ${explosion.toFixed(1)} ms against 13 x 30 = 390 ms, ratio ${(explosion / 390).toFixed(3)}: the turn takes ${turn30.toFixed(1)} ms with it, ${turn0.toFixed(1)} ms with Explosion 0; frame 7 to the end on the canvas ${shown.toFixed(1)} ms`);
const kb = (n) => `${(n / 1024).toFixed(1)} KB`;
for (const { network, visits } of mobile) {
  console.log(`first visit of a 390 x 844 phone at ratio 3, ${network.name} (${(network.downloadThroughput * 8 / 1e6).toFixed(1)} Mbps down, ` +
    `${(network.uploadThroughput * 8 / 1e3).toFixed(0)} kbps up, ${network.latency} ms): first frame ${(median(visits.map((v) => v.ms)) / 1000).toFixed(2)} s, ` +
    `${kb(median(visits.map((v) => v.bytesBeforeFrame)))} before it, ${kb(median(visits.map((v) => v.visit)))} for the whole visit (${visits.length} runs, medians)`);
}
