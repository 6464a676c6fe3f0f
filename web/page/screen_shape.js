// screen_shape.js: the screen's shape: the room the canvas has, the default skin that suits it, and the
// default skin following the shape as the screen turns or the window is resized.
import { fitScale } from './canvas.js';
import * as ids from './ids.js';
import { Folder, giveFile, session } from './session.js';
import { DefaultSkins, fetchDefaultSkin, shownSkin, skinFileBytes } from './skin_package.js';

// How long the window keeps its size before the default skin follows its shape: a turning phone or a
// dragged window edge sends many resizes.
const ShapeSettleTime = 150;

// timer: the wait for the shape to settle; following: set while the default skin changes shape;
// chooseAndRun: the file commands' way to run Change Skin with a file (file_commands.js).
const shape = { timer: 0, following: false, chooseAndRun: null };

// The shape of default skin for the room below the menu: upright when it is taller than wide.
export function defaultSkinShape(stageWidth, stageHeight) {
  return stageHeight > stageWidth ? 'portrait' : 'landscape';
}

// The smallest default skin of the room's shape that the canvas shows without enlarging its pixels: at
// most one device pixel for each skin pixel (a larger skin would only be shrunk again). A screen beyond
// the largest skin gets the largest.
export function chooseDefaultSkin(stageWidth, stageHeight, devicePixelRatio) {
  const wanted = defaultSkinShape(stageWidth, stageHeight);
  const skins = DefaultSkins.filter((skin) => skin.shape === wanted);
  const covers = (skin) => fitScale(skin.width, skin.height, stageWidth, stageHeight, devicePixelRatio) * devicePixelRatio <= 1 + 1e-9;
  return (skins.find(covers) || skins[skins.length - 1]).name;
}

// The room the canvas has, once the style sheet lays out the page (the menu bar takes its top), or null
// while the sheet or the stage is still to come.
export function stageSizeNow() {
  const sheet = document.querySelector('link[rel="stylesheet"]');
  const stage = document.getElementById('stage');
  if (!stage || (sheet && sheet.sheet === null)) return null;
  return [stage.clientWidth, stage.clientHeight];
}

// The same once it is there. The sheet is in when it has loaded; should it fail, DOMContentLoaded (which
// waits for it) or the page's load says that it is as in as it will be.
export function stageLaidOut() {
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

// The default skin follows the screen's shape: when the room below the menu turns from wider than tall to
// taller than wide or back (a phone turned, a window resized), the default skin of the other shape comes
// in as a Change Skin would bring it, so the game, its clock, the selection and the records go on
// untouched. A skin the player picked stays in both orientations.
const defaultShapes = new Map(DefaultSkins.map((skin) => [skin.name, skin.shape]));

function followScreenShape() {
  clearTimeout(shape.timer);
  shape.timer = setTimeout(matchScreenShape, ShapeSettleTime);
}

function wantedDefaultSkin() {
  const stage = document.getElementById('stage');
  return chooseDefaultSkin(stage.clientWidth, stage.clientHeight, window.devicePixelRatio || 1);
}

async function matchScreenShape() {
  if (!session.started || shape.following) return;
  const { queue } = session;
  shape.following = true;
  try {
    const shown = await queue.run(shownSkin);
    const wanted = wantedDefaultSkin();
    if (!defaultShapes.has(shown) || defaultShapes.get(shown) === defaultShapes.get(wanted)) return;
    const skin = await fetchDefaultSkin(wanted);
    // In turn, after an animation: from the look to the change (posted straight after it) nothing else
    // enters the game.
    const path = `${Folder}/${skin.name}`;
    const change = await queue.run((game) => {
      if (!session.started || shownSkin(game) !== shown || wantedDefaultSkin() !== wanted) return null;
      giveFile(path, skinFileBytes(skin.file));
      return { done: shape.chooseAndRun(skin.name, ids.IDM_CHANGE_SKIN) };
    });
    if (!change) return;
    await change.done;
    // The game holds the skin's pictures now; the file is not needed again.
    session.module.FS.unlink(path);
  } catch (error) {
    // The skin shown stays, and the game goes on.
    console.warn('Orvanta: the default skin for this screen could not be loaded', error);
  } finally {
    shape.following = false;
  }
  // The screen may have turned again meanwhile.
  const shownNow = await queue.run(shownSkin);
  if (session.started && defaultShapes.has(shownNow) && defaultShapes.get(shownNow) !== defaultShapes.get(wantedDefaultSkin())) {
    followScreenShape();
  }
}

// Once the game has started: the default skin follows the screen's shape from now on, and at once, since
// the screen may have turned while the page started. chooseAndRun(path, command): file_commands.js.
export function watchScreenShape(chooseAndRun) {
  shape.chooseAndRun = chooseAndRun;
  window.addEventListener('resize', followScreenShape);
  followScreenShape();
}
