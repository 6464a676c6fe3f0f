// storage.js: what the page keeps in the browser (the settings record, the running game, the skin the
// player picked), why the browser refuses to keep it, and the files the page hands to the player and
// takes from them.

// The settings record lives under the Windows program's own file name, as base64 of its exact bytes.
export const RecordKey = 'orvanta.ini';
// The history of finished games (web/page/history.js), as base64 of the bytes of the Windows program's
// orvanta-history.dat; a stored history that failed its check is kept under the second key and a mark
// of its text.
export const HistoryKey = 'orvanta.history';
export const DamagedHistoryKey = 'orvanta.history.damaged';
// Each tab's own games, under this and its run's number (web/page/history.js).
export const TabGamesKey = 'orvanta.history.tab.';
// When the record's parts (options, quick-save slot, skin) last changed, beside it: the Windows
// program's file keeps its layout, and a tab takes a part another tab stored only when that change is
// the later one. The times name the record text they were written with ("times#mark"): times read
// beside another text (one of the two changed since, or was written by hand) count for nothing.
const ChangeTimesKey = 'orvanta.changes';

// A 32-bit FNV-1a mark of a text, in hex.
function textMark(text) {
  let hash = 0x811c9dc5;
  for (let i = 0; i < text.length; i++) hash = Math.imul(hash ^ text.charCodeAt(i), 0x01000193) >>> 0;
  return hash.toString(16);
}

// The change times stored with the record text `record` (as readText gives it), or '' when none are.
export function changeTimesOf(record) {
  const stored = readText(ChangeTimesKey);
  if (stored === null || record === null) return '';
  const at = stored.lastIndexOf('#');
  return at >= 0 && stored.slice(at + 1) === textMark(record) ? stored.slice(0, at) : '';
}

export function writeChangeTimes(times, record) {
  return writeText(ChangeTimesKey, `${times}#${textMark(record)}`);
}
const SkinDatabase = 'orvanta';
const SkinStore = 'skins';
const KeptSkinKey = 'picked';
// The kept skin's name, in localStorage too: a page with no kept skin need not open IndexedDB (which
// takes tens of milliseconds) before its first frame.
const KeptSkinNameKey = 'orvanta.skin';

export function encodeBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

export function decodeBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; i++) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

// Why the browser keeps nothing, in words for the player: 'blocked' (it refuses this page any storage,
// as a private window or privacy settings do), 'full', 'off' (storage switched off: there is none), or
// 'refused' (any other failure of a write).
export function storageProblem(error) {
  if (!error) return 'refused';
  if (error.name === 'SecurityError') return 'blocked';
  if (error.name === 'QuotaExceededError' || error.name === 'NS_ERROR_DOM_QUOTA_REACHED' || error.code === 22) return 'full';
  if (error instanceof TypeError) return 'off';
  return 'refused';
}

// The browser's local storage; throws when there is none (storage switched off) or when it is refused.
function local() {
  const store = window.localStorage;
  if (!store) throw new TypeError('no localStorage');
  return store;
}

// Whether storage can be reached at all: null, or the problem (as storageProblem names it).
export function storageProblemNow() {
  try {
    local().getItem(RecordKey);
    return null;
  } catch (error) {
    return storageProblem(error);
  }
}

// The text stored under key, or null when there is none (or storage cannot be reached).
export function readText(key) {
  try {
    return local().getItem(key);
  } catch {
    return null;
  }
}

// null when stored; else the problem (as storageProblem names it), and the old value stays.
export function writeText(key, text) {
  try {
    local().setItem(key, text);
    return null;
  } catch (error) {
    return storageProblem(error);
  }
}

export function removeText(key) {
  try {
    local().removeItem(key);
  } catch {
    // Nothing stored, nothing to remove.
  }
}

// The names of everything stored (none when storage cannot be reached).
export function storedKeys() {
  try {
    const store = local();
    return Array.from({ length: store.length }, (_, i) => store.key(i)).filter((key) => key !== null);
  } catch {
    return [];
  }
}

// The stored record's lock, which every step on the stored record (read, merge, write) of every tab
// holds, so that no two tabs write from the same stale read. Resolves, once held, with the function that
// lets it go. A browser without locks steps as it may.
const RecordLock = 'orvanta-record';
export function takeRecordLock() {
  if (!navigator.locks) return Promise.resolve(() => {});
  return new Promise((granted) => {
    navigator.locks.request(RecordLock, () => new Promise((release) => granted(release))).catch(() => granted(() => {}));
  });
}

// Stored text as bytes; a value that is not base64 at all comes back as empty bytes, which the checks
// then refuse like an empty file.
export function textBytes(text) {
  try {
    return decodeBase64(text);
  } catch {
    return new Uint8Array(0);
  }
}

// The stored record, or null when there is none (or storage is switched off).
export function readRecord() {
  const text = readText(RecordKey);
  return text === null ? null : textBytes(text);
}

export function removeRecord() {
  removeText(RecordKey);
}

// The skin the player picked last is kept in IndexedDB (a skin is too big for localStorage), so that it
// comes back after a reload as the Windows program's skin path brings its skin back.
function openSkins() {
  return new Promise((resolve) => {
    let request;
    try {
      request = window.indexedDB.open(SkinDatabase, 1);
    } catch {
      resolve(null);
      return;
    }
    request.onupgradeneeded = () => request.result.createObjectStore(SkinStore);
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => resolve(null);
  });
}

async function withSkins(mode, work) {
  const database = await openSkins();
  if (!database) return null;
  return new Promise((resolve) => {
    const transaction = database.transaction(SkinStore, mode);
    const request = work(transaction.objectStore(SkinStore));
    transaction.oncomplete = () => {
      database.close();
      resolve(request.result ?? null);
    };
    transaction.onerror = transaction.onabort = () => {
      database.close();
      resolve(null);
    };
  });
}

// The name of the skin kept in IndexedDB, or null when none is (and IndexedDB need not be opened).
export function keptSkinName() {
  try {
    return window.localStorage.getItem(KeptSkinNameKey);
  } catch {
    return null;
  }
}

// { name, bytes } or null.
export async function readKeptSkin() {
  return withSkins('readonly', (store) => store.get(KeptSkinKey));
}

export async function keepSkin(name, bytes) {
  const kept = await withSkins('readwrite', (store) => store.put({ name, bytes }, KeptSkinKey));
  try {
    if (kept !== null) window.localStorage.setItem(KeptSkinNameKey, name);
  } catch {
    // Without the name the skin is simply not looked for at the next visit.
  }
}

// The kept skin no longer loads: the next visit starts with the default skin, without looking for it.
export function forgetKeptSkin() {
  try {
    window.localStorage.removeItem(KeptSkinNameKey);
  } catch {
    // Nothing to forget.
  }
  withSkins('readwrite', (store) => store.delete(KeptSkinKey)).catch(() => {});
}

export function download(bytes, fileName, type = 'application/octet-stream') {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = fileName;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// Opens the file chooser of `input` (call it from the player's click or key); resolves with
// { name, bytes }, or null when the player cancels.
export function pickFile(input) {
  return new Promise((resolve) => {
    const done = async () => {
      input.removeEventListener('change', done);
      input.removeEventListener('cancel', cancelled);
      const file = input.files && input.files[0];
      input.value = '';
      if (!file) {
        resolve(null);
        return;
      }
      try {
        resolve({ name: file.name, bytes: new Uint8Array(await file.arrayBuffer()) });
      } catch {
        resolve(null);
      }
    };
    const cancelled = () => {
      input.removeEventListener('change', done);
      input.removeEventListener('cancel', cancelled);
      resolve(null);
    };
    input.addEventListener('change', done);
    input.addEventListener('cancel', cancelled);
    input.click();
  });
}
