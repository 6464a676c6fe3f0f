// stored_records.js: what the page keeps in storage for the game: the settings record with its lock and
// its merge with other tabs' writes, the running game kept for the next visit, and the finished games'
// history.
import * as dialogs from './dialogs.js';
import * as history from './history.js';
import * as ids from './ids.js';
import { SettingsPath, session, text, writeFile } from './session.js';
import * as storage from './storage.js';
import * as tabGame from './tab_game.js';
import * as texts from './texts.js';

// seen: the stored record's text as this tab last read or wrote it (another text is another tab's
// write). held: set when the player kept a stored record that failed its check: nothing is written over
// it, and Export gives its bytes as they are. releaseLock lets the stored record's lock go (a step on the
// record holds it), or is null. keptGame: the running game's bytes as last kept, or null when none is.
// notice: the storage notice (storage_notice.js); history: the history of finished games in storage
// (history.js), made once the game's file system is there.
const records = { seen: null, held: false, releaseLock: null, keptGame: null, notice: null, history: null };

// The seconds are the kept game's 83rd word (after the 81 cells and the score).
const KeptSecondsOffset = 4 * 82;

export function setStorageNotice(notice) {
  records.notice = notice;
}

// A write's outcome for the player: a failure is told (once for a run of them); true when stored.
export function told(problem) {
  if (problem) records.notice.failed(problem);
  else records.notice.kept();
  return !problem;
}

// Storage that cannot be reached at all is told at once, before any score is at stake.
export function tellStorageProblem() {
  const problem = storage.storageProblemNow();
  if (problem) records.notice.failed(problem);
}

// ASCII text into the game's memory at pointer (room for size bytes, terminated).
function putText(pointer, size, value) {
  const heap = session.module.HEAPU8;
  const length = Math.min(value.length, size - 1);
  for (let i = 0; i < length; i++) heap[pointer + i] = value.charCodeAt(i) & 0x7f;
  heap[pointer + length] = 0;
}

// The stored settings record into the game's file, as this tab has now seen it.
export function giveSettingsRecord(bytes) {
  writeFile(SettingsPath, bytes);
  records.seen = storage.encodeBase64(bytes);
}

// The player kept a stored record that failed its check.
export function holdRecord() {
  records.held = true;
}

export function recordHeld() {
  return records.held;
}

// Every write of the settings file starts here, with the record's lock: what another tab stored since
// this one last read or wrote the record goes to the game's file first, to be merged in as a file
// another copy wrote, with the stored parts' change times.
export async function fetchStoredRecord(pathPointer, timesPointer, size) {
  if (records.held) {
    putText(timesPointer, size, '');
    return 0;
  }
  records.releaseLock = await storage.takeRecordLock();
  const stored = storage.readText(storage.RecordKey);
  putText(timesPointer, size, storage.changeTimesOf(stored));
  if (stored === null || stored === records.seen) return 0;
  records.seen = stored;
  writeFile(text(pathPointer), storage.textBytes(stored));
  return 1;
}

// The step's end, still within the call that wrote the file (which may go on behind a dialog): the
// record reaches storage before anything it holds is shown. A tab with no game under way keeps none.
export function endRecordStep(pathPointer, timesPointer, running) {
  try {
    if (pathPointer && !records.held) {
      const written = storage.encodeBase64(session.module.FS.readFile(text(pathPointer)));
      if (told(storage.writeText(storage.RecordKey, written))) {
        records.seen = written;
        storage.writeChangeTimes(text(timesPointer), written);
      }
    }
    if (!running) dropKeptGame();
  } finally {
    // Let go in a later task: a browser that keeps storage in another process (Firefox) sends this
    // task's writes there at its end, and the next tab to hold the lock must find them.
    const release = records.releaseLock;
    records.releaseLock = null;
    if (release) setTimeout(release, 0);
  }
}

// The running game is kept whenever a call leaves it changed (the end of a turn, a new or loaded game),
// so that the page opened again goes on with it; the clock alone does not count (the page's hiding
// keeps the time, `always`). A finished game is not kept. In turn (queue.js), with its `game`.
export function keepRunningGame(game, always = false) {
  const pointer = game.number('OrvantaRunningGame');
  if (!pointer) {
    dropKeptGame();
    return;
  }
  const bytes = game.bytes(pointer, game.number('OrvantaKeptGameSize'));
  if (!always && records.keptGame !== null && sameGameButClock(bytes, records.keptGame)) return;
  if (told(tabGame.keepGame(bytes))) records.keptGame = bytes;
}

export function dropKeptGame() {
  tabGame.dropGame();
  records.keptGame = null;
}

function sameGameButClock(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) {
    if ((i < KeptSecondsOffset || i >= KeptSecondsOffset + 4) && a[i] !== b[i]) return false;
  }
  return true;
}

// The game this tab was playing when the page was left (or the most recent of a tab no longer open),
// for OrvantaStart to go on with. In turn.
export function giveKeptGame(game, bytes) {
  if (bytes) game.fill('OrvantaKeptGameBuffer', bytes);
}

// The history's store, made once the game's file system is there.
export function openHistory() {
  records.history = history.createHistoryStore(session.module.FS, told, history.runNumber());
  return records.history;
}

export function historyStore() {
  return records.history;
}

// The page is back from the browser's back-forward cache with the game it showed. A tab opened meanwhile
// may have taken that game and gone on with it (perhaps to its end): it is not this page's to play any
// more, and a new game begins in its place, with a word.
function cameBack() {
  if (!session.started) return;
  session.queue.run((game) => {
    if (!session.started || records.keptGame === null || tabGame.stillKept() || !game.number('OrvantaRunningGame')) return;
    records.keptGame = null;
    dialogs.showMessage('Orvanta', texts.text('page.other_tab'));
    session.queue.post('OrvantaCommand', ['number'], [ids.IDM_NEW]);
  });
}

// Once the game has started: the page's hiding keeps the running game, and other tabs' writes join
// this tab's.
export function watchStoredRecords() {
  // Browsers give a page no reliable end, so the running game is kept with its time whenever the page is
  // hidden (at once unless a call is under way: then its last turn's end stays kept until the call has
  // returned). The record needs nothing then: every change of it was stored as it was made.
  const keepAll = () => {
    if (session.started) {
      session.queue.run((game) => {
        if (session.started) keepRunningGame(game, true);
      });
    }
  };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepAll();
  });
  window.addEventListener('pagehide', keepAll);
  // Another tab stored the record: its new rows and options join this tab's.
  window.addEventListener('storage', (event) => {
    if (event.key === storage.RecordKey || event.key === null) session.queue.post('OrvantaTakeStoredRecord');
    // Another tab stored its history: its games join this tab's, and a game of this tab's that its write
    // left out is stored again.
    if (event.key === storage.HistoryKey) session.queue.post('OrvantaSyncHistory');
  });
  tabGame.watchLeaving(cameBack);
}
