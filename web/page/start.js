// start.js: what the first frame waits for, under way the moment the page begins: the game's module
// (its wasm compiled while it arrives), the stored settings record, and the skin (the one the player
// picked, or the default skin at the size that suits this screen). index.html starts this module on
// its own, so that all of it runs while the rest of the page's modules are still arriving; main.js
// takes it from here.
import createOrvanta from './orvanta.js';
import { fitScale } from './canvas.js';
import * as storage from './storage.js';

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

// Compiled while the bytes arrive. A server that does not call the file application/wasm makes
// streaming refuse it: then it is compiled from the whole file.
async function compileGame() {
  const url = new URL('orvanta.wasm', baseUrl);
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

// The default skin for the screen, or the one named (the page changes to the other shape as it turns).
export async function fetchDefaultSkin(chosen = null) {
  // Asked for in this very task when the page is laid out already.
  const [width, height] = chosen ? [0, 0] : stageSizeNow() || (await stageLaidOut());
  const name = chosen || chooseDefaultSkin(width, height, window.devicePixelRatio || 1);
  const url = new URL(name, baseUrl);
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  // Taken as a blob, the body is gathered outside the page's thread, which has the modules to run
  // meanwhile; read as an array buffer it would come through that thread piece by piece.
  return { name, bytes: new Uint8Array(await (await response.blob()).arrayBuffer()) };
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
const keptSkinName = storage.keptSkinName();
// A player with a skin of their own fetches no default skin unless the game turns out to need one.
let defaultSkinFetch = keptSkinName === null ? fetchDefaultSkin() : null;
// main.js awaits it when it needs it and reports its failure then.
defaultSkinFetch?.catch(() => {});
// { name, bytes } of the default skin for this screen.
export function defaultSkin() {
  defaultSkinFetch ??= fetchDefaultSkin();
  return defaultSkinFetch;
}
// The game's module, instantiated from the compiled wasm. Its runtime (the memory file system among it)
// is made now, while the page's other modules are still on their way.
export const game = new Promise((resolve, reject) => {
  createOrvanta({
    instantiateWasm(imports, receiveInstance) {
      compiled
        .then((module) => WebAssembly.instantiate(module, imports))
        .then((instance) => receiveInstance(instance), reject);
      return {};
    },
  }).then(resolve, reject);
});
// main.js awaits it and reports its failure; it may fail before main.js has arrived to hear of it.
game.catch(() => {});
// { name, bytes } of the skin the player picked last, or null.
export const keptSkin = keptSkinName === null ? Promise.resolve(null) : storage.readKeptSkin();
export const settingsRecord = storage.readRecord();
