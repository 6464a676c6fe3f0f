// start.js: what the first frame waits for, under way the moment the page begins: the game's module
// (its wasm compiled while it arrives), the stored settings record, and the skin (the one the player
// picked, or the default skin at the size that suits this screen). index.html starts this module on
// its own, so that all of it runs while the rest of the page's modules are still arriving; main.js
// takes it from here.
import { chooseDefaultSkin, stageLaidOut, stageSizeNow } from './screen_shape.js';
import { fetchFirstDefaultSkin } from './skin_package.js';
import * as storage from './storage.js';
import * as texts from './texts.js';
import { checkBuild, noteFetched } from './worker_registration.js';

// The page's words in the player's language before its first frame.
texts.setLanguage('');
texts.fillPage();

const baseUrl = new URL('.', import.meta.url);

// leaving: set once the page is being left while it starts (unlessLeft); defaultSkinFetch: the default
// skin for this screen, once asked for.
const start = { leaving: false, defaultSkinFetch: null };

// orvanta.js and orvanta.wasm lie on the site gzipped too (name.gz): from a server that compresses
// nothing, a third of the bytes come, and the page unpacks them as they arrive. A browser that cannot
// unpack, or a server that sends the .gz files unpacked already, gets the plain files.
const canUnpack = typeof DecompressionStream === 'function';

async function fetchUnpacked(name, type) {
  const response = await fetch(new URL(`${name}.gz`, baseUrl), { credentials: 'same-origin' });
  if (!response.ok || !response.body) throw new Error(`${name}.gz: ${response.status}`);
  noteFetched(`${name}.gz`);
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

// The default skin for this screen (skin_package.js), asked for in this very task when the page is laid
// out already.
async function fetchScreenSkin() {
  const [width, height] = stageSizeNow() || (await stageLaidOut());
  return fetchFirstDefaultSkin(chooseDefaultSkin(width, height, window.devicePixelRatio || 1));
}

// A page left while it starts has its fetches ended by the browser (Firefox rejects them), which is no
// failure to report. The page's events do not always tell: the browser may begin to leave before this
// module runs, and the page lives on until the next one arrives. But the timers of a page that has been
// left never run: a failure is reported only if the page is still here a moment later. The events are
// listened for only while the page starts (startSettled), so that a started page stays fit for the
// browser's back-forward cache.
const LeaveGrace = 1500;
const markLeaving = () => {
  start.leaving = true;
};
window.addEventListener('beforeunload', markLeaving);
window.addEventListener('pagehide', markLeaving);
export function unlessLeft(report) {
  if (!start.leaving) {
    setTimeout(() => {
      if (!start.leaving) report();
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
start.defaultSkinFetch = keptSkinName === null ? fetchScreenSkin() : null;
// main.js awaits it when it needs it and reports its failure then.
start.defaultSkinFetch?.catch(() => {});
// { name, file } of the default skin for this screen (file: its pieces, readSkinPackage).
export function defaultSkin() {
  start.defaultSkinFetch ??= fetchScreenSkin();
  return start.defaultSkinFetch;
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

// The game may begin once the page's own files have come and no new build takes over
// (worker_registration.js).
export const buildChecked = checkBuild(Promise.allSettled([game, keptSkin, start.defaultSkinFetch]));
