// skin_package.js: the skins the page brings into the game: the default skins at their sizes and shapes,
// their packages turned back into skin files, the small first skin and the sharp one after it, and the
// skins the player picks.
import { session } from './session.js';
import { keepFetchedFiles, noteFetched, worker } from './worker_registration.js';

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

const baseUrl = new URL('.', import.meta.url);

// first: the fetch of the default skin the start shows, once asked for; sharpName: the sharp skin for the
// screen, when the start showed a small one first.
const skins = { first: null, sharpName: null };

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
    noteFetched(packageName);
    return await readSkinPackage(new Uint8Array(await (await response.blob()).arrayBuffer()));
  } catch {
    // The skin file below.
  }
  const url = new URL(name, baseUrl);
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  noteFetched(name);
  // Taken as a blob, the body is gathered outside the page's thread, which has the modules to run
  // meanwhile; read as an array buffer it would come through that thread piece by piece.
  const bytes = new Uint8Array(await (await response.blob()).arrayBuffer());
  return { size: bytes.length, pieces: [{ offset: 0, bytes }] };
}

const packageOf = (name) => `${name.replace(/\.skn$/, '')}.skp`;
const stillPackageOf = (name) => `${name.replace(/\.skn$/, '')}-still.skp`;

// { name, file } of the default skin of that name, whole (the page changes to the other shape as the
// screen turns).
export async function fetchDefaultSkin(name) {
  return { name, file: await fetchSkinFile(name, packageOf(name)) };
}

// The default skin named for this screen at the start, or, unless the page keeps it already (the service
// worker's cache), first the smallest default skin of the same shape with its ball frames all resting: a
// few hundred KB fewer before the board shows. It carries the chosen skin's name, which the settings
// keep; the sharp skin replaces it once it has arrived (sharpDefaultSkin).
export function fetchFirstDefaultSkin(name) {
  skins.first = firstDefaultSkin(name);
  return skins.first;
}

async function firstDefaultSkin(name) {
  const chosen = DefaultSkins.find((skin) => skin.name === name);
  // Only a page the worker serves can have it kept; asking the cache costs a few milliseconds.
  const kept = worker?.controller && (await window.caches?.match(new URL(packageOf(name), baseUrl)).catch(() => null));
  if (kept || !chosen) return fetchDefaultSkin(name);
  const small = DefaultSkins.filter((skin) => skin.shape === chosen.shape)
    .reduce((least, skin) => (skin.width < least.width ? skin : least), chosen);
  skins.sharpName = name;
  // standIn: shown until the sharp skin comes.
  return { name, file: await fetchSkinFile(small.name, stillPackageOf(small.name)), standIn: small !== chosen };
}

// { name, file } of the sharp default skin that follows the small first one, or null when the start
// showed the sharp one already (or no default skin).
export async function sharpDefaultSkin() {
  if (!skins.first) return null;
  await skins.first;
  if (skins.sharpName === null) return null;
  const file = await fetchSkinFile(skins.sharpName, packageOf(skins.sharpName));
  if (worker) keepFetchedFiles().catch(() => {
    // No worker: nothing to keep.
  });
  return { name: skins.sharpName, file };
}

// The start may have shown a small default skin: the sharp one follows once it has arrived, between two
// of the game's calls (never within an animation or a dialog), and only while the game still shows the
// default skin of that name.
export async function showSharpSkin(name) {
  const skin = await sharpDefaultSkin();
  if (!skin || skin.name !== name) return;
  // The copy into the game's memory and the change, each a job in turn.
  await session.queue.run((game) => fillSkinBuffer(game, skin.file));
  await session.queue.post('OrvantaSharpSkin', ['string'], [name]);
}

// A default skin's pieces into the game's skin buffer, its pictures turned into the file's rows by the
// game; a piece the game refuses leaves the buffer empty, and the start reports the skin as missing. In
// turn.
export function fillSkinBuffer(game, { size, pieces }) {
  const at = game.number('OrvantaSkinBuffer', ['number'], [size]);
  if (!at) return;
  for (const piece of pieces) {
    if (piece.bytes) {
      session.module.HEAPU8.set(piece.bytes, at + piece.offset);
      continue;
    }
    // The room may grow the game's memory, which replaces HEAPU8 (the skin buffer stays where it is).
    game.fill('OrvantaSkinPictureBuffer', piece.rgba);
    if (game.number('OrvantaTurnSkinPicture', ['number', 'number', 'number'], [piece.offset, piece.width, piece.height])) {
      game.number('OrvantaSkinBuffer', ['number'], [0]);
      break;
    }
  }
  game.number('OrvantaSkinPictureBuffer', ['number'], [0]);
}

export function isDefaultSkin(name) {
  return DefaultSkins.some((skin) => skin.name === name);
}

// A skin the player picked goes into the game's folder under its own plain name, which the settings
// then store as the Windows program stores a skin beside it; one named like a default skin gets
// another name, so that a stored default name always means the default skin for the screen.
export function pickedSkinName(name) {
  const plain = name.replace(/[^A-Za-z0-9._ -]/g, '_').replace(/^\.+/, '') || 'picked.skn';
  return isDefaultSkin(plain) ? `picked-${plain}` : plain;
}

// The skin the game shows, in turn.
export function shownSkin(game) {
  return game.text('OrvantaSkinPath');
}
