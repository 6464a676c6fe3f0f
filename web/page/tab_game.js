// tab_game.js: the running game each tab keeps apart: a key of the tab's own, which a reload or Back of
// that tab finds again; a lock held while the tab is open, so that other tabs know it plays; and, for a
// new tab, the most recent game that no open tab is playing, moved under its key so that no two places
// can end the same game.
import * as storage from './storage.js';

// The tab's name, in the tab's session storage (a reload and Back keep it; a new tab has none).
const TabIdKey = 'orvanta.tab';
const GameKeyPrefix = 'orvanta.game.';
// Where earlier builds kept the one running game of every tab: a game of no open tab.
const SharedGameKey = 'orvanta.game';
const TabLockPrefix = 'orvanta-tab:';

// The tab's name, and how to let its lock go (null while it holds none).
const tab = { id: null, release: null };

function newTabId() {
  return `${Date.now().toString(36)}-${Math.random().toString(36).slice(2, 10)}`;
}

function sessionTabId() {
  try {
    return sessionStorage.getItem(TabIdKey);
  } catch {
    return null;
  }
}

function keepSessionTabId(id) {
  try {
    sessionStorage.setItem(TabIdKey, id);
  } catch {
    // Without session storage a reload finds the game as a new tab would: it is nobody's then.
  }
}

// The names of the tabs open now (their locks), or an empty set where the browser has no locks.
async function openTabIds() {
  if (!navigator.locks?.query) return new Set();
  try {
    const { held = [] } = await navigator.locks.query();
    return new Set(held.map((lock) => lock.name).filter((name) => name?.startsWith(TabLockPrefix)).map((name) => name.slice(TabLockPrefix.length)));
  } catch {
    return new Set();
  }
}

// Held until the page is left; resolves once held (at once without locks).
function holdTabLock() {
  if (!navigator.locks || tab.release) return Promise.resolve();
  return new Promise((granted) => {
    navigator.locks.request(`${TabLockPrefix}${tab.id}`, () => {
      granted();
      return new Promise((release) => {
        tab.release = release;
      });
    }).catch(() => granted());
  });
}

// A kept game's stored text: { at, bytes } (the time it was kept, its bytes), or null. Text that is no
// such value keeps bytes of nothing, which the game refuses (and tells) as a game that does not pass.
function readKept(key) {
  const text = storage.readText(key);
  if (text === null) return null;
  if (key === SharedGameKey) return { at: 0, text };
  try {
    const value = JSON.parse(text);
    return { at: Number(value.at) || 0, text: typeof value.bytes === 'string' ? value.bytes : '' };
  } catch {
    return { at: 0, text: '' };
  }
}

function ownKey() {
  return `${GameKeyPrefix}${tab.id}`;
}

// The start: the tab's name (a new one for a tab that copied another's, as a duplicated tab does), its
// lock, and the game it goes on with: its own, or else the most recent of a tab no longer open, which
// becomes its own. Resolves with that game's bytes, or null. Claims are made one at a time across tabs
// (under the record's lock), so that two new tabs never take the same game.
export async function claimGame() {
  const release = await storage.takeRecordLock();
  try {
    const open = await openTabIds();
    const known = sessionTabId();
    tab.id = known && !open.has(known) ? known : newTabId();
    keepSessionTabId(tab.id);
    await holdTabLock();
    const own = readKept(ownKey());
    if (own) return storage.textBytes(own.text);
    let newest = null;
    for (const key of storage.storedKeys()) {
      if (key !== SharedGameKey && !key.startsWith(GameKeyPrefix)) continue;
      if (key.startsWith(GameKeyPrefix) && open.has(key.slice(GameKeyPrefix.length))) continue;
      const kept = readKept(key);
      if (kept && (!newest || kept.at > newest.kept.at)) newest = { key, kept };
    }
    if (!newest) return null;
    // Moved, not copied: the tab it was kept for finds it gone should it come back by Back.
    storage.writeText(ownKey(), JSON.stringify({ at: newest.kept.at, bytes: newest.kept.text }));
    storage.removeText(newest.key);
    return storage.textBytes(newest.kept.text);
  } finally {
    release();
  }
}

// null when kept; else the problem (storage.js names them).
export function keepGame(bytes) {
  return storage.writeText(ownKey(), JSON.stringify({ at: Date.now(), bytes: storage.encodeBase64(bytes) }));
}

export function dropGame() {
  if (tab.id !== null) storage.removeText(ownKey());
}

// Whether the game this tab kept is still under its key (another tab that started while this page lay
// in the browser's back-forward cache may have taken it).
export function stillKept() {
  return tab.id !== null && storage.readText(ownKey()) !== null;
}

// A page that is left lets its lock go (so the browser may keep it for Back, and other tabs may take its
// game), and holds it again when it comes back; then comeBack() is told, in the page's order of events.
export function watchLeaving(comeBack) {
  window.addEventListener('pagehide', () => {
    tab.release?.();
    tab.release = null;
  });
  window.addEventListener('pageshow', (event) => {
    if (!event.persisted || tab.id === null) return;
    holdTabLock();
    comeBack();
  });
}
