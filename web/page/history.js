// history.js: the history of finished games in the browser's storage, beside the settings record: the
// game's file of it fetched from storage before the game reads it, stored after the game wrote it, and
// handed over and taken back with the settings' export and import.

import * as storage from './storage.js';

// The game's file of the history in its file system, and the one the settings export writes.
const ExportPath = '/page/export-history.dat';
export const HistoryFileName = 'orvanta-history.dat';
// A history file starts with these bytes (records/game_history.h).
const HistoryMagic = [0x4f, 0x52, 0x56, 0x48];

// A short mark of a text, so that the same damaged history is kept once however often it is found.
function mark(text) {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i++) hash = Math.imul(hash ^ text.charCodeAt(i), 16777619) >>> 0;
  return hash.toString(16).padStart(8, '0');
}

// fs: the game's file system; told(problem): tells the player a failed write and answers whether it
// was stored (stored_records.js); run: this tab's number for the game's history (runNumber).
export function createHistoryStore(fs, told, run) {
  // The stored text as this tab last read or wrote it, and the file's node as this tab last stored or
  // wrote it: another node is the game's new file.
  let seen = null;
  let node = null;
  const ownKey = `${storage.TabGamesKey}${run}`;
  // The other tabs' keys of their own games as the last fetch found them: a write that holds them
  // removes them (unless their tab has stored anew since).
  let fetched = [];

  function nodeOf(path) {
    try {
      return fs.stat(path).ino;
    } catch {
      return null;
    }
  }

  function otherTabKeys() {
    try {
      return Object.keys(window.localStorage).filter((key) => key.startsWith(storage.TabGamesKey) && key !== ownKey);
    } catch {
      return [];
    }
  }

  return {
    run,
    // Before the game reads its file: what another tab stored since goes there, and the games the
    // other tabs keep under their own keys beside it (path.tab-1 and on); answers how many of those.
    fetch(path) {
      const stored = storage.readText(storage.HistoryKey);
      if (stored !== null && stored !== seen) {
        seen = stored;
        fs.writeFile(path, storage.textBytes(stored));
        node = nodeOf(path);
      }
      fetched = otherTabKeys()
        .map((key) => ({ key, text: storage.readText(key) }))
        .filter(({ text }) => text !== null);
      fetched.forEach(({ text }, i) => fs.writeFile(`${path}.tab-${i + 1}`, storage.textBytes(text)));
      return fetched.length;
    },
    // After the game read or wrote it: a damaged file it set aside is kept under a key of its own; a
    // file it wrote anew is stored at once, with this tab's own games (ownPath) under this tab's key.
    keep(path, asidePath, ownPath) {
      if (asidePath) {
        const text = storage.encodeBase64(fs.readFile(asidePath));
        told(storage.writeText(`${storage.DamagedHistoryKey}.${mark(text)}`, text));
        fs.unlink(asidePath);
      }
      const now = nodeOf(path);
      if (now === null || now === node) return;
      node = now;
      const text = storage.encodeBase64(fs.readFile(path));
      if (!told(storage.writeText(storage.HistoryKey, text))) return;
      seen = text;
      if (ownPath) told(storage.writeText(ownKey, storage.encodeBase64(fs.readFile(ownPath))));
      // The stored history holds the other tabs' games now.
      for (const { key, text: taken } of fetched) {
        if (storage.readText(key) === taken) storage.removeText(key);
      }
      fetched = [];
    },
  };
}

// A run's own number for the game's history, unlike every other tab's.
export function runNumber() {
  return crypto.getRandomValues(new Uint32Array(1))[0];
}

// The settings export's second file: the history with what other tabs stored, or null when there is none.
export async function exportedHistory(queue, fs) {
  if (!(await queue.post('OrvantaWriteHistoryTo', ['string'], [ExportPath]))) return null;
  const bytes = fs.readFile(ExportPath);
  fs.unlink(ExportPath);
  return bytes;
}

export function isHistoryFile(bytes) {
  return HistoryMagic.every((byte, i) => bytes[i] === byte);
}

// A history file the player picked with Import settings: its games join this browser's. Answers whether
// it was a history the game took.
export async function importHistory(queue, fs, bytes) {
  fs.writeFile(ExportPath, bytes);
  const taken = await queue.post('OrvantaImportHistory', ['string'], [ExportPath]);
  fs.unlink(ExportPath);
  return Boolean(taken);
}
