// start.js: what the first frame waits for, under way the moment the page begins: the game's module
// (its wasm compiled while it arrives), the stored settings record, and the skin (the one the player
// picked, or the default skin at the size that suits this screen). index.html starts this module on
// its own, so that all of it runs while the rest of the page's modules are still arriving; main.js
// takes it from here.
import { fitScale } from './canvas.js';
import * as storage from './storage.js';
import * as texts from './texts.js';

// The page's words in the player's language before its first frame.
texts.setLanguage('');
texts.fillPage();

// The default skin at its three sizes in its two shapes: the same skin drawn afresh at each size, so the
// larger ones are sharp rather than enlarged, and arranged upright for a screen taller than wide.
export const DefaultSkins = [
  { name: 'orvanta.skn', width: 640, height: 480, shape: 'landscape' },
  { name: 'orvanta-2x.skn', width: 1280, height: 960, shape: 'landscape' },
  { name: 'orvanta-3x.skn', width: 1920, height: 1440, shape: 'landscape' },
  { name: 'orvanta-portrait.skn', width: 416, height: 536, shape: 'portrait' },
  { name: 'orvanta-portrait-2x.skn', width: 832, height: 1072, shape: 'portrait' },
  { name: 'orvanta-portrait-3x.skn', width: 1248, height: 1608, shape: 'portrait' },
];

// The shape of default skin for the room below the menu: upright when it is taller than wide.
export function defaultSkinShape(stageWidth, stageHeight) {
  return stageHeight > stageWidth ? 'portrait' : 'landscape';
}

const baseUrl = new URL('.', import.meta.url);

// The smallest default skin of the room's shape that the canvas shows without enlarging its pixels: at
// most one device pixel for each skin pixel (a larger skin would only be shrunk again). A screen beyond
// the largest skin gets the largest.
export function chooseDefaultSkin(stageWidth, stageHeight, devicePixelRatio) {
  const shape = defaultSkinShape(stageWidth, stageHeight);
  const skins = DefaultSkins.filter((skin) => skin.shape === shape);
  const covers = (skin) => fitScale(skin.width, skin.height, stageWidth, stageHeight, devicePixelRatio) * devicePixelRatio <= 1 + 1e-9;
  return (skins.find(covers) || skins[skins.length - 1]).name;
}

// orvanta.js and orvanta.wasm lie on the site gzipped too (name.gz): from a server that compresses
// nothing, a third of the bytes come, and the page unpacks them as they arrive. A browser that cannot
// unpack, or a server that sends the .gz files unpacked already, gets the plain files.
const canUnpack = typeof DecompressionStream === 'function';
// The site's files this visit fetched itself, for the service worker (below) to keep.
const fetchedFiles = new Set();
const worker = navigator.serviceWorker;

async function fetchUnpacked(name, type) {
  const response = await fetch(new URL(`${name}.gz`, baseUrl), { credentials: 'same-origin' });
  if (!response.ok || !response.body) throw new Error(`${name}.gz: ${response.status}`);
  fetchedFiles.add(`${name}.gz`);
  return new Response(response.body.pipeThrough(new DecompressionStream('gzip')), { headers: { 'Content-Type': type } });
}

// The game's runtime module. Unpacked, it is imported from the page's own memory (a blob URL); it
// finds nothing by its own address, since the page hands it the compiled wasm.
async function loadRuntime() {
  if (canUnpack) {
    try {
      const code = await (await fetchUnpacked('orvanta.js', 'text/javascript')).blob();
      const url = URL.createObjectURL(new Blob([code], { type: 'text/javascript' }));
      try {
        return (await import(url)).default;
      } finally {
        URL.revokeObjectURL(url);
      }
    } catch {
      // The plain file below.
    }
  }
  return (await import('./orvanta.js')).default;
}

// Compiled while the bytes arrive. A server that does not call the file application/wasm makes
// streaming refuse it: then it is compiled from the whole file.
async function compileGame() {
  const url = new URL('orvanta.wasm', baseUrl);
  if (canUnpack && WebAssembly.compileStreaming) {
    try {
      return await WebAssembly.compileStreaming(fetchUnpacked('orvanta.wasm', 'application/wasm'));
    } catch {
      // The plain file below.
    }
  }
  if (WebAssembly.compileStreaming) {
    try {
      return await WebAssembly.compileStreaming(fetch(url, { credentials: 'same-origin' }));
    } catch {
      // Compiled below from the bytes.
    }
  }
  const response = await fetch(url, { credentials: 'same-origin' });
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return WebAssembly.compile(await response.arrayBuffer());
}

// The room the canvas has, once the style sheet lays out the page (the menu bar takes its top), or null
// while the sheet or the stage is still to come.
function stageSizeNow() {
  const sheet = document.querySelector('link[rel="stylesheet"]');
  const stage = document.getElementById('stage');
  if (!stage || (sheet && sheet.sheet === null)) return null;
  return [stage.clientWidth, stage.clientHeight];
}

// The same once it is there. The sheet is in when it has loaded; should it fail, DOMContentLoaded (which
// waits for it) or the page's load says that it is as in as it will be.
function stageLaidOut() {
  const sheet = document.querySelector('link[rel="stylesheet"]');
  return new Promise((resolve) => {
    let failed = false;
    const answer = (event) => {
      if (event && event.type !== 'readystatechange') failed = true;
      const size = stageSizeNow();
      const stage = document.getElementById('stage');
      if (size) resolve(size);
      else if (failed && stage) resolve([stage.clientWidth, stage.clientHeight]);
    };
    sheet?.addEventListener('load', answer, { once: true });
    sheet?.addEventListener('error', answer, { once: true });
    document.addEventListener('readystatechange', answer);
    document.addEventListener('DOMContentLoaded', answer, { once: true });
    window.addEventListener('load', answer, { once: true });
    answer();
  });
}

// The default skins travel as packages of lossless WebP and PNG pictures (tools/webskin), a fraction of a
// skin file's size, which the browser decodes itself; the page turns one back into the skin file's very
// bytes for the same loader. The package: "OSKP", version 1, the file's size, then pieces: copied bytes
// (0, a 32-bit length, the bytes) or a picture record's pixels (1 for a PNG, 2 for a WebP: 16-bit width
// and height, a 32-bit length, the picture standing for the bottom-up blue-green-red rows).
const PackageMagic = [0x4f, 0x53, 0x4b, 0x50];
const PackageVersion = 1;
const PackageHeaderSize = 9;
const PieceBytes = 0;
const PictureTypes = { 1: 'image/png', 2: 'image/webp' };

// A picture's RGB pixels, top row first, as the browser decodes the PNG (no colour management: the
// pixels are the skin's numbers).
async function decodePicture(picture, type, width, height) {
  const bitmap = await createImageBitmap(new Blob([picture], { type }), { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  if (bitmap.width !== width || bitmap.height !== height) throw new Error('a picture of another size');
  const canvas = typeof OffscreenCanvas === 'function' ? new OffscreenCanvas(width, height) : Object.assign(document.createElement('canvas'), { width, height });
  const context = canvas.getContext('2d', { willReadFrequently: true });
  context.drawImage(bitmap, 0, 0);
  bitmap.close();
  return context.getImageData(0, 0, width, height).data;
}

// A package's pieces, every picture decoded: { size, pieces }, each piece { offset, bytes } of copied
// bytes or { offset, width, height, rgba } of a picture (RGBA, top row first) for the game to turn into
// the skin file's rows (OrvantaTurnSkinPicture), as skinFileBytes does here.
export async function readSkinPackage(bytes) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  if (bytes.length < PackageHeaderSize || PackageMagic.some((b, i) => bytes[i] !== b) || bytes[4] !== PackageVersion) {
    throw new Error('not a skin package');
  }
  const fileSize = view.getUint32(5, true);
  const pieces = [];
  let at = PackageHeaderSize;
  let size = 0;
  const take = (count) => {
    if (at + count > bytes.length) throw new Error('a short skin package');
    at += count;
    return at - count;
  };
  while (at < bytes.length) {
    const kind = bytes[take(1)];
    if (kind === PieceBytes) {
      const length = view.getUint32(take(4), true);
      pieces.push({ offset: size, bytes: bytes.subarray(take(length), at) });
      size += length;
    } else if (PictureTypes[kind]) {
      const width = view.getUint16(take(2), true);
      const height = view.getUint16(take(2), true);
      const length = view.getUint32(take(4), true);
      const pixels = decodePicture(bytes.subarray(take(length), at), PictureTypes[kind], width, height);
      // Awaited below, in order; a failure there is the package's.
      pixels.catch(() => {});
      pieces.push({ offset: size, width, height, pixels });
      size += 3 * width * height;
    } else {
      throw new Error('a skin package of another kind');
    }
  }
  if (size !== fileSize) throw new Error('a skin package of the wrong size');
  for (const piece of pieces) {
    if (piece.pixels) piece.rgba = await piece.pixels;
    delete piece.pixels;
  }
  return { size, pieces };
}

// The skin file's very bytes from its pieces, for the game's file system (a skin that Change Skin opens).
export function skinFileBytes({ size, pieces }) {
  const file = new Uint8Array(size);
  for (const piece of pieces) {
    if (piece.bytes) {
      file.set(piece.bytes, piece.offset);
      continue;
    }
    const { width, height, offset, rgba } = piece;
    // Read a pixel at a time: red in the low byte (the platforms of browsers are little-endian).
    const pixels = new Uint32Array(rgba.buffer, rgba.byteOffset, width * height);
    for (let y = 0; y < height; y++) {
      let from = width * (height - 1 - y);
      let to = offset + 3 * width * y;
      for (let x = 0; x < width; x++, from++, to += 3) {
        const v = pixels[from];
        file[to] = v >>> 16;
        file[to + 1] = v >>> 8;
        file[to + 2] = v;
      }
    }
  }
  return file;
}

export async function unpackSkin(bytes) {
  return skinFileBytes(await readSkinPackage(bytes));
}

// A default skin's pieces (readSkinPackage): from its package, or from the skin file itself, one piece
// of copied bytes, should the package fail.
async function fetchSkinFile(name, packageName) {
  try {
    const response = await fetch(new URL(packageName, baseUrl));
    if (!response.ok) throw new Error(`${packageName}: ${response.status}`);
    fetchedFiles.add(packageName);
    return await readSkinPackage(new Uint8Array(await (await response.blob()).arrayBuffer()));
  } catch {
    // The skin file below.
  }
  const url = new URL(name, baseUrl);
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  fetchedFiles.add(name);
  // Taken as a blob, the body is gathered outside the page's thread, which has the modules to run
  // meanwhile; read as an array buffer it would come through that thread piece by piece.
  const bytes = new Uint8Array(await (await response.blob()).arrayBuffer());
  return { size: bytes.length, pieces: [{ offset: 0, bytes }] };
}

const packageOf = (name) => `${name.replace(/\.skn$/, '')}.skp`;
const stillPackageOf = (name) => `${name.replace(/\.skn$/, '')}-still.skp`;

// The sharp skin for the screen, when the start showed a small one first.
let sharpSkinName = null;

// The default skin for this screen, or, unless the page keeps it already (the service worker's cache),
// first the smallest default skin of the same shape with its ball frames all resting: a few hundred KB
// fewer before the board shows. It carries the chosen skin's name, which the settings keep; the sharp
// skin replaces it once it has arrived (sharpDefaultSkin).
// With a name (the page changes to the other shape as the screen turns), that default skin whole.
export async function fetchDefaultSkin(named = null) {
  if (named) return { name: named, file: await fetchSkinFile(named, packageOf(named)) };
  // Asked for in this very task when the page is laid out already.
  const [width, height] = stageSizeNow() || (await stageLaidOut());
  const name = chooseDefaultSkin(width, height, window.devicePixelRatio || 1);
  const chosen = DefaultSkins.find((skin) => skin.name === name);
  // Only a page the worker serves can have it kept; asking the cache costs a few milliseconds.
  const kept = worker?.controller && (await window.caches?.match(new URL(packageOf(name), baseUrl)).catch(() => null));
  if (kept || !chosen) return { name, file: await fetchSkinFile(name, packageOf(name)) };
  const small = DefaultSkins.filter((skin) => skin.shape === chosen.shape)
    .reduce((least, skin) => (skin.width < least.width ? skin : least), chosen);
  sharpSkinName = name;
  // standIn: shown until the sharp skin comes.
  return { name, file: await fetchSkinFile(small.name, stillPackageOf(small.name)), standIn: small !== chosen };
}

// { name, file } of the sharp default skin that follows the small first one, or null when the start
// showed the sharp one already (or no default skin).
export async function sharpDefaultSkin() {
  if (!defaultSkinFetch) return null;
  await defaultSkinFetch;
  if (sharpSkinName === null) return null;
  const file = await fetchSkinFile(sharpSkinName, packageOf(sharpSkinName));
  if (worker) keepFetchedFiles().catch(() => {
    // No worker: nothing to keep.
  });
  return { name: sharpSkinName, file };
}

// A page left while it starts has its fetches ended by the browser (Firefox rejects them), which is no
// failure to report. The page's events do not always tell: the browser may begin to leave before this
// module runs, and the page lives on until the next one arrives. But the timers of a page that has been
// left never run: a failure is reported only if the page is still here a moment later. The events are
// listened for only while the page starts (startSettled), so that a started page stays fit for the
// browser's back-forward cache.
const LeaveGrace = 1500;
let leaving = false;
const markLeaving = () => {
  leaving = true;
};
window.addEventListener('beforeunload', markLeaving);
window.addEventListener('pagehide', markLeaving);
export function unlessLeft(report) {
  if (!leaving) {
    setTimeout(() => {
      if (!leaving) report();
    }, LeaveGrace);
  }
}
export function startSettled() {
  window.removeEventListener('beforeunload', markLeaving);
  window.removeEventListener('pagehide', markLeaving);
}

// The wasm's compile goes on beside the page's thread as the file arrives; then the skin, the largest
// file; then the game's runtime.
const compiled = compileGame();
// Its failure is the game's, reported through `game` below.
compiled.catch(() => {});
const keptSkinName = storage.keptSkinName();
// A player with a skin of their own fetches no default skin unless the game turns out to need one.
let defaultSkinFetch = keptSkinName === null ? fetchDefaultSkin() : null;
// main.js awaits it when it needs it and reports its failure then.
defaultSkinFetch?.catch(() => {});
// { name, file } of the default skin for this screen (file: its pieces, readSkinPackage).
export function defaultSkin() {
  defaultSkinFetch ??= fetchDefaultSkin();
  return defaultSkinFetch;
}
// The game's module, instantiated from the compiled wasm. Its runtime (the memory file system among it)
// is made now, while the page's other modules are still on their way.
export const game = loadRuntime().then((createOrvanta) => new Promise((resolve, reject) => {
  createOrvanta({
    // Asked for the wasm's place only; the wasm itself comes compiled.
    locateFile: (file) => new URL(file, baseUrl).href,
    instantiateWasm(imports, receiveInstance) {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receiveInstance(instance), reject);
      return {};
    },
  }).then(resolve, reject);
}));
// main.js awaits it and reports its failure; it may fail before main.js has arrived to hear of it.
game.catch(() => {});
// { name, bytes } of the skin the player picked last, or null.
export const keptSkin = keptSkinName === null ? Promise.resolve(null) : storage.readKeptSkin();
export const settingsRecord = storage.readRecord();

// The service worker (sw.js) keeps the site for play with no network. A new build's worker installs
// while an older one serves and waits; at a start, before the game begins, it takes over unless a game
// runs in another page, and the page starts again on the new build's files. Every page holds a shared
// lock from the moment its game begins, which the worker asks about. Resolves when the game may begin.
// A browser without locks keeps the new build waiting until no page of the game is open.
// The page asks once its own files have come (the runtime, the wasm, the first skin): Chromium holds a
// new worker's take-over while the old one still serves a request, and one asked amid the page's
// fetches was seen never to take over at all.
const GameLock = 'orvanta-game';
// A worker just started on a busy machine takes a second or so to answer.
const TakeOverWaitMs = 3000;
const LockLingerMs = 300;
// What a worker's take-over may take after its answer, before the page gives up waiting for it.
const TakeOverMarginMs = 1000;
// A tab reloads for a new build at most once in this time: a take-over that the browser agreed to but
// never finished must not turn into a page that reloads at every start.
const TookOverKey = 'orvanta.took-over';
const TakeOverAgainMs = 60000;
function tookOverLately() {
  try {
    return Date.now() - Number(sessionStorage.getItem(TookOverKey) || 0) < TakeOverAgainMs;
  } catch {
    return false;
  }
}
function noteTakeOver() {
  try {
    sessionStorage.setItem(TookOverKey, String(Date.now()));
  } catch {
    // No session storage: the page reloads as it would.
  }
}

// Resolves once the lock is held. A page that is left lets it go at once (the browser would only with
// the page's end, which may come after the next page has asked), and takes it again if it comes back.
let releaseGameLock = null;
function holdGameLock() {
  if (!navigator.locks || releaseGameLock) return Promise.resolve();
  return new Promise((granted) => {
    navigator.locks.request(GameLock, { mode: 'shared' }, () => {
      granted();
      return new Promise((release) => {
        releaseGameLock = release;
      });
    }).catch(() => granted());
  });
}
window.addEventListener('pagehide', () => {
  releaseGameLock?.();
  releaseGameLock = null;
});
window.addEventListener('pageshow', (event) => {
  if (event.persisted) holdGameLock();
});

async function takeOverByNewBuild() {
  if (!worker || !worker.controller || !navigator.locks || tookOverLately()) return false;
  const registration = await worker.getRegistration().catch(() => null);
  const waiting = registration?.waiting;
  if (!waiting) return false;
  const ask = () => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (event) => resolve(event.data === true ? 'yes' : 'no');
    // Past this moment the page has begun its game, and the worker refuses, however late it hears.
    waiting.postMessage({ type: 'take-over', until: Date.now() + TakeOverWaitMs - TakeOverMarginMs }, [channel.port2]);
    setTimeout(() => resolve('late'), TakeOverWaitMs);
  });
  let answer = await ask();
  // The page this one replaces may hold its lock a moment longer than it lives: asked once more.
  if (answer === 'no') {
    await new Promise((resolve) => setTimeout(resolve, LockLingerMs));
    answer = await ask();
  }
  if (answer !== 'yes') return false;
  await new Promise((resolve) => {
    worker.addEventListener('controllerchange', resolve, { once: true });
    setTimeout(resolve, TakeOverWaitMs);
  });
  return true;
}

const ownFilesCame = Promise.allSettled([game, keptSkin, defaultSkinFetch]);
export const buildChecked = ownFilesCame.then(takeOverByNewBuild).catch(() => false).then(async (tookOver) => {
  if (tookOver) {
    noteTakeOver();
    window.location.reload();
    // The page starts again; this one's game never begins.
    await new Promise(() => {});
  }
  await holdGameLock();
});

async function keepFetchedFiles() {
  const registration = await worker.ready;
  registration.active?.postMessage({ type: 'keep', files: [...fetchedFiles] });
}

// Registered once the board is on the screen (main.js), so that its install takes no bytes from the
// first frame; the worker is then told which files this visit fetched before it served the page (the
// default skins).
export function registerWorker() {
  if (!worker) return;
  // A registration made before does not look for a new build by itself: the page asks, at each start.
  worker.register(new URL('sw.js', baseUrl), { scope: './' }).then(async (registration) => {
    if (registration.active) registration.update().catch(() => {
      // Offline: the build in hand goes on.
    });
    await keepFetchedFiles();
  }).catch(() => {
    // No worker (a plain file, a browser that refuses it): the game plays online as ever.
  });
}
