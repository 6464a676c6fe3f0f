// main.js: the page's start-up and its wiring: the game module, the canvas, the menus, the timers,
// storage and the dialogs the game asks for.

import { createCanvasView } from './canvas.js';
import { createQueue } from './queue.js';
import { setupMenus } from './menus.js';
import * as ids from './ids.js';
import { createSound } from './sound.js';
import { createSpoken } from './spoken.js';
import * as dialogs from './dialogs.js';
import * as storage from './storage.js';
import { createStorageNotice } from './storage_notice.js';
import { createStatistics } from './statistics.js';
import * as history from './history.js';
import * as tabGame from './tab_game.js';
import { createGameCodes } from './game_code.js';
import { createReplay } from './replay.js';
import { copyTextNow, pageAddress, shareLine } from './share.js';
import { DefaultSkins, buildChecked, chooseDefaultSkin, defaultSkin, fetchDefaultSkin, game, keptSkin, registerWorker, settingsRecord, sharpDefaultSkin, skinFileBytes, startSettled, unlessLeft } from './start.js';
import * as texts from './texts.js';

// The skins live in this folder of emscripten's memory file system, as in the Windows program's start
// directory; the skin paths in the settings ("orvanta.skn") are relative to it. The page's own files live
// apart, so that no picked skin, whatever its name, can take the place of one of them.
const Folder = '/orvanta';
const PageFolder = '/page';
const SettingsPath = `${PageFolder}/orvanta.ini`;
const SavedGamePath = `${PageFolder}/saved.orv`;
// A picked saved game goes into this folder under its own name, which a refusal names.
const LoadedGameFolder = `${PageFolder}/loaded`;
const ImportedSettingsPath = `${PageFolder}/imported.ini`;
const SavedGameDownload = 'orvanta.orv';
// Save record... has the game write here, and the page downloads it under the record's code.
const RecordPath = `${PageFolder}/record.txt`;
// The shortest period a Windows timer runs at; Jump 0 ticks this often.
const ShortestTimerPeriod = 10;
const StartOk = 0;
const StartSettingsModified = 1;
const StartPickedSkinFailed = 3;
const ImportCaption = 'page.import.caption';
const HelpAnchors = { [ids.HELP_TOPIC_CONTENTS]: 'contents', [ids.HELP_TOPIC_HOW_TO_PLAY]: 'how_to_play' };
// How long the window keeps its size before the default skin follows its shape: a turning phone or a
// dragged window edge sends many resizes.
const ShapeSettleTime = 150;

const baseUrl = new URL('.', import.meta.url);
const canvasView = createCanvasView(document.getElementById('board'), document.getElementById('stage'));
const sound = createSound(baseUrl);
const spoken = createSpoken(document.getElementById('turn-news'), document.getElementById('status-text'));
const pickers = {
  skin: document.getElementById('pick-skin'),
  game: document.getElementById('pick-game'),
  settings: document.getElementById('pick-settings'),
  record: document.getElementById('pick-record'),
};
let module = null;
let queue = null;
let menus = null;
// Game codes, the daily game's label and the replay's controls (game_code.js, replay.js).
let gameCodes = null;
let replay = null;
let started = false;
// Whether the run's first game began (it stays so after the run's end, unlike `started`).
let begun = false;
// The stored record's text as this tab last read or wrote it: another text is another tab's write.
let seenRecord = null;
// Set when the player kept a stored record that failed its check: nothing is written over it, and
// Export gives its bytes as they are.
let recordHeld = false;
// Lets the stored record's lock go (a step on the record holds it), or null.
let releaseRecordLock = null;
// The running game's bytes as last kept, or null when none is.
let keptGame = null;
const storageNotice = createStorageNotice(() => pageCommand('export-settings'));
// The history of finished games in storage (history.js), made once the game's file system is there.
let historyStore = null;
const statistics = createStatistics({ onExport: exportStatistics });
// WebAskPlayAgain's answers (web/page_calls.h).
const PlayAgainAnswers = { no: 0, yes: 1, statistics: 2 };
const timers = { [ids.TIMER_JUMP]: 0, [ids.TIMER_CLOCK]: 0 };
// The jump timer as the game last set it. It runs only while a ball jumps: a tick with no ball selected
// draws nothing, and a page at rest wakes only for the clock's second.
const jump = { period: 0, jumping: false };

function text(pointer) {
  return module.UTF8ToString(pointer);
}

// ASCII text into the game's memory at pointer (room for size bytes, terminated).
function putText(pointer, size, value) {
  const length = Math.min(value.length, size - 1);
  for (let i = 0; i < length; i++) module.HEAPU8[pointer + i] = value.charCodeAt(i) & 0x7f;
  module.HEAPU8[pointer + length] = 0;
}

// A write's outcome for the player: a failure is told (once for a run of them); true when stored.
function told(problem) {
  if (problem) storageNotice.failed(problem);
  else storageNotice.kept();
  return !problem;
}

// The running game is kept whenever a call leaves it changed (the end of a turn, a new or loaded game),
// so that the page opened again goes on with it; the clock alone does not count (the page's hiding
// keeps the time, `always`). A finished game is not kept. In turn (queue.js), with its `game`.
function keepRunningGame(game, always = false) {
  const pointer = game.number('OrvantaRunningGame');
  if (!pointer) {
    dropKeptGame();
    return;
  }
  const bytes = game.bytes(pointer, game.number('OrvantaKeptGameSize'));
  if (!always && keptGame !== null && sameGameButClock(bytes, keptGame)) return;
  if (told(tabGame.keepGame(bytes))) keptGame = bytes;
}

function dropKeptGame() {
  tabGame.dropGame();
  keptGame = null;
}

// The seconds are the kept game's 83rd word (after the 81 cells and the score).
const KeptSecondsOffset = 4 * 82;
function sameGameButClock(a, b) {
  if (a.length !== b.length) return false;
  for (let i = 0; i < a.length; i++) {
    if ((i < KeptSecondsOffset || i >= KeptSecondsOffset + 4) && a[i] !== b[i]) return false;
  }
  return true;
}


function settingsErrorMessage() {
  return queue.run((game) => [game.text('OrvantaSettingsErrorCaption'), game.text('OrvantaSettingsErrorText')]);
}

function setTimer(id, period) {
  clearInterval(timers[id]);
  timers[id] = setInterval(() => queue.tick(id), Math.max(ShortestTimerPeriod, period));
}

// Started afresh whenever the game sets the period (as SetTimer restarts a Windows timer) or a ball
// begins to jump; stopped when none does.
function armJumpTimer() {
  clearInterval(timers[ids.TIMER_JUMP]);
  timers[ids.TIMER_JUMP] = 0;
  if (started && jump.jumping) setTimer(ids.TIMER_JUMP, jump.period);
}

// After every call: whether a ball jumps now. In turn.
function followJump(game) {
  const jumping = started && game.number('OrvantaBallJumping') !== 0;
  if (jumping === jump.jumping) return;
  jump.jumping = jumping;
  armJumpTimer();
}

// What the game's C++ calls on the page (web/page_calls.js forwards each to here).
const page = {
  present(pointer, x, y, w, h) {
    canvasView.present(module.HEAPU8, pointer, x, y, w, h);
  },
  resize(width, height, edgeColor) {
    canvasView.resize(width, height);
    document.documentElement.style.setProperty('--page-background', `#${edgeColor.toString(16).padStart(6, '0')}`);
    document.getElementById('loading').hidden = true;
  },
  playSound(namePointer, flags) {
    return sound.play(text(namePointer), flags);
  },
  showMessage(captionPointer, textPointer) {
    dialogs.showMessage(text(captionPointer), text(textPointer));
  },
  // Every write of the settings file starts here, with the record's lock: what another tab stored since
  // this one last read or wrote the record goes to the game's file first, to be merged in as a file
  // another copy wrote, with the stored parts' change times.
  async fetchStoredRecord(pathPointer, timesPointer, size) {
    if (recordHeld) {
      putText(timesPointer, size, '');
      return 0;
    }
    releaseRecordLock = await storage.takeRecordLock();
    const stored = storage.readText(storage.RecordKey);
    putText(timesPointer, size, storage.changeTimesOf(stored));
    if (stored === null || stored === seenRecord) return 0;
    seenRecord = stored;
    writeFile(text(pathPointer), storage.textBytes(stored));
    return 1;
  },
  // The step's end, still within the call that wrote the file (which may go on behind a dialog): the
  // record reaches storage before anything it holds is shown. A tab with no game under way keeps none.
  endRecordStep(pathPointer, timesPointer, running) {
    try {
      if (pathPointer && !recordHeld) {
        const written = storage.encodeBase64(module.FS.readFile(text(pathPointer)));
        if (told(storage.writeText(storage.RecordKey, written))) {
          seenRecord = written;
          storage.writeChangeTimes(text(timesPointer), written);
        }
      }
      if (!running) dropKeptGame();
    } finally {
      // Let go in a later task: a browser that keeps storage in another process (Firefox) sends this
      // task's writes there at its end, and the next tab to hold the lock must find them.
      const release = releaseRecordLock;
      releaseRecordLock = null;
      if (release) setTimeout(release, 0);
    }
  },
  enableStepBack(enabled) {
    menus.enable(ids.IDM_STEP_BACK, enabled);
  },
  setJumpTimer(period) {
    jump.period = period;
    armJumpTimer();
  },
  showHelp(topic) {
    window.open(new URL(`orvanta.html#${HelpAnchors[topic] || ''}`, baseUrl), 'orvanta-help');
  },
  showAbout() {
    dialogs.showAbout();
  },
  // The game hands over what the dialog shows: nothing enters it while a call is under way.
  async showOptions(fieldsPointer) {
    const controls = Object.fromEntries(
      text(fieldsPointer)
        .split(';')
        .filter(Boolean)
        .map((pair) => pair.split('='))
        .map(([name, value]) => [name, Number(value)]),
    );
    const chosen = await dialogs.editOptions(controls);
    if (!chosen) return;
    // Back under the names the game gave them, so neither side lists them in an order of its own.
    const fields = Object.entries(chosen).map(([name, value]) => `${name}=${value};`).join('');
    await queue.post('OrvantaStoreOptions', ['string'], [fields]);
  },
  showHighScores(leadersPointer) {
    dialogs.showLeaders(leaderRows(text(leadersPointer)));
  },
  // The game-over dialogs: the game's C++ waits in these until the player has answered.
  async askName(bufferPointer, size) {
    const name = await dialogs.askName();
    // Names are 8-bit text in the records, one byte a character as in the Windows program's code page;
    // the name field refuses any other character as it is typed (a character beyond one byte that came
    // in some other way becomes '?').
    const bytes = Array.from(name, (c) => (c.charCodeAt(0) < 256 ? c.charCodeAt(0) : 63));
    for (let i = 0; i < size; i++) module.HEAPU8[bufferPointer + i] = i < bytes.length && i < size - 1 ? bytes[i] : 0;
  },
  async showLeadersAndWait(leadersPointer) {
    // The game has ended: it is never resumed, whatever happens to the page from here.
    dropKeptGame();
    await dialogs.showLeaders(leaderRows(text(leadersPointer)));
  },
  // result: the finished game's score and hints in words; its Share button shares the game just ended and
  // leaves the question open.
  async askPlayAgain(resultPointer, sharePointer) {
    const line = text(sharePointer);
    document.getElementById('play-again-share').onclick = () => shareLine(line);
    return PlayAgainAnswers[await dialogs.askPlayAgain(text(resultPointer))];
  },
  // The history's file and the Statistics dialog (history.js, statistics.js).
  fetchStoredHistory(pathPointer) {
    return historyStore.fetch(text(pathPointer));
  },
  keepHistory(pathPointer, asidePointer, ownPointer) {
    historyStore.keep(text(pathPointer), text(asidePointer), text(ownPointer));
  },
  showStatistics(figuresPointer) {
    statistics.show(text(figuresPointer));
  },
  async showStatisticsAndWait(figuresPointer) {
    await statistics.show(text(figuresPointer));
  },
  // Codes, records and the replay.
  copyText(textPointer) {
    return copyTextNow(text(textPointer));
  },
  showGameCode(codePointer, notePointer) {
    gameCodes.show(codePointer, notePointer);
  },
  setReplayTimer(period) {
    replay.setTimer(period);
  },
  showReplayState(textPointer, paused) {
    replay.show(text(textPointer), paused);
  },
  // The end of the run ("No" after a game): a page cannot close itself, so the finished board stays,
  // with a button that starts the next run as starting the program again would.
  gameFinished() {
    started = false;
    jump.jumping = false;
    clearInterval(timers[ids.TIMER_JUMP]);
    clearInterval(timers[ids.TIMER_CLOCK]);
    replay.setTimer(0);
    gameCodes.hideLabel();
    document.getElementById('finished').hidden = false;
    document.getElementById('finished-new-game').focus();
  },
};

// The leaders table as the game gives it: ten lines "name\tscore\ttime", the name's bytes in hex.
function leaderRows(leaders) {
  return leaders
    .split('\n')
    .filter((line) => line.length)
    .map((line) => {
      const [hex, score, time] = line.split('\t');
      const name = (hex.match(/../g) || []).map((pair) => String.fromCharCode(parseInt(pair, 16))).join('');
      return { name, score, time };
    });
}

function writeFile(path, bytes) {
  module.FS.writeFile(path, bytes);
}

function isDefaultSkin(name) {
  return DefaultSkins.some((skin) => skin.name === name);
}

// A skin the player picked goes into the game's folder under its own plain name, which the settings
// then store as the Windows program stores a skin beside it; one named like a default skin gets
// another name, so that a stored default name always means the default skin for the screen.
function pickedSkinName(name) {
  const plain = name.replace(/[^A-Za-z0-9._ -]/g, '_').replace(/^\.+/, '') || 'picked.skn';
  return isDefaultSkin(plain) ? `picked-${plain}` : plain;
}

// The file for a command and the command, queued together so that no other command takes the file;
// then, in turn straight after the command, afterwards(game), whose result this returns.
async function chooseAndRun(path, command, afterwards = () => {}) {
  const chosen = queue.post('OrvantaChoose', ['string'], [path || '']);
  const done = queue.post('OrvantaCommand', ['number'], [command]);
  const after = queue.run(afterwards);
  await chosen;
  await done;
  return after;
}

// The skin the game shows, in turn.
function shownSkin(game) {
  return game.text('OrvantaSkinPath');
}

// A picked file's name as the game's file system can hold it, and as the player will recognise it in a
// message: no folder separators, not too long for the game's paths.
function loadedGameName(name) {
  return name.replace(/[/\\]/g, '_').replace(/^\.*$/, 'game.orv').slice(0, 200);
}

// Commands that need the player's file first: the chooser must open within their click or key.
async function run(command) {
  if (!started) return;
  if (command === ids.IDM_CHANGE_SKIN) {
    const picked = await storage.pickFile(pickers.skin);
    const name = picked ? pickedSkinName(picked.name) : '';
    if (picked) writeFile(`${Folder}/${name}`, picked.bytes);
    // Read as the command left it, whatever input waits behind it.
    const shown = await chooseAndRun(name, command, shownSkin);
    // A skin that loaded becomes the player's skin, kept for the next visit, if it can start one: a skin
    // that lends its pictures from the one before would leave the next visit nothing to draw.
    if (picked && shown === name && (await queue.post('OrvantaSkinStandsAlone', ['string'], [name]))) {
      storage.keepSkin(name, picked.bytes);
    }
    return;
  }
  if (command === ids.IDM_LOAD_FILE) {
    const picked = await storage.pickFile(pickers.game);
    const path = picked ? `${LoadedGameFolder}/${loadedGameName(picked.name)}` : '';
    if (picked) writeFile(path, picked.bytes);
    // A file the game refuses is told by the game ("Load game").
    await chooseAndRun(path, command);
    if (picked) {
      try {
        module.FS.unlink(path);
      } catch {
        // Gone already.
      }
    }
    return;
  }
  if (command === ids.IDM_SAVE_FILE) {
    // Taken straight after the command, before another could write the file.
    await chooseAndRun(SavedGamePath, command, () => {
      try {
        storage.download(module.FS.readFile(SavedGamePath), SavedGameDownload);
        module.FS.unlink(SavedGamePath);
      } catch {
        // Nothing was written.
      }
    });
    return;
  }
  if (await runRecordCommand(command)) return;
  await queue.post('OrvantaCommand', ['number'], [command]);
}

// "Export statistics...": the history as CSV, one game a line.
async function exportStatistics() {
  const csv = await queue.run((game) => game.text('OrvantaHistoryCsv'));
  storage.download(new TextEncoder().encode(csv), 'orvanta-statistics.csv', 'text/csv');
}

// The record commands that need the page: a file, a download, the share sheet. true = done here.
async function runRecordCommand(command) {
  if (command === ids.IDM_SAVE_RECORD) {
    await chooseAndRun(RecordPath, command, () => {
      try {
        const bytes = module.FS.readFile(RecordPath);
        module.FS.unlink(RecordPath);
        const code = /^code ([A-Z0-9-]+)$/m.exec(new TextDecoder().decode(bytes));
        storage.download(bytes, `orvanta-${code ? code[1] : 'record'}.txt`, 'text/plain');
      } catch {
        // Nothing was written (the game has said why).
      }
    });
    return true;
  }
  if (command === ids.IDM_REPLAY_RECORD) {
    const picked = await storage.pickFile(pickers.record);
    const path = picked ? `${LoadedGameFolder}/${loadedGameName(picked.name)}` : '';
    if (picked) writeFile(path, picked.bytes);
    // A record the game refuses is told by the game ("Replay record").
    await chooseAndRun(path, command);
    if (picked) module.FS.unlink(path);
    return true;
  }
  if (command === ids.IDM_SHARE) {
    await shareLastGame();
    return true;
  }
  return false;
}

// Share's line for the last game, read in turn, through the share sheet or the clipboard.
async function shareLastGame() {
  const line = await queue.run((game) => text(game.number('OrvantaShareText', ['string'], [pageAddress()])));
  await shareLine(line);
}

async function pageCommand(name) {
  if (!started) return;
  if (name === 'export-settings' && recordHeld) {
    // The stored record the player kept, byte for byte.
    const kept = storage.readRecord();
    if (kept) storage.download(kept, 'orvanta.ini');
  } else if (name === 'export-settings') {
    await queue.post('OrvantaWriteSettings');
    try {
      storage.download(module.FS.readFile(SettingsPath), 'orvanta.ini');
    } catch {
      // Nothing to export.
    }
    // The history goes with the settings, under the name it has beside the Windows program's settings.
    const games = await history.exportedHistory(queue, module.FS);
    if (games) storage.download(games, history.HistoryFileName);
  } else if (name === 'import-settings') {
    const picked = await storage.pickFile(pickers.settings);
    if (!picked) return;
    if (history.isHistoryFile(picked.bytes)) {
      const taken = await history.importHistory(queue, module.FS, picked.bytes);
      await dialogs.showMessage(texts.text(ImportCaption), texts.filled(taken ? 'page.import.history_joined' : 'page.import.not_history', { file: picked.name }));
      return;
    }
    writeFile(ImportedSettingsPath, picked.bytes);
    if (await queue.post('OrvantaSettingsFileRefused', ['string'], [ImportedSettingsPath])) {
      await dialogs.showMessage(texts.text(ImportCaption), texts.filled('page.import.not_settings', { file: picked.name }));
      return;
    }
    // The high scores of both are kept whatever the answer; Cancel (and Esc) imports nothing.
    const answer = await dialogs.showMessage(texts.text(ImportCaption), texts.text('page.import.replace'), [
      { value: 'yes', text: texts.text('button.yes') },
      { value: 'no', text: texts.text('button.no') },
      { value: 'cancel', text: texts.text('button.cancel') },
    ], 'cancel');
    if (answer === 'cancel') return;
    await queue.post('OrvantaImportSettings', ['string', 'number'], [ImportedSettingsPath, answer === 'yes' ? 1 : 0]);
  }
}

// The default skin follows the screen's shape: when the room below the menu turns from wider than tall to
// taller than wide or back (a phone turned, a window resized), the default skin of the other shape comes
// in as a Change Skin would bring it, so the game, its clock, the selection and the records go on
// untouched. A skin the player picked stays in both orientations.
const defaultShapes = new Map(DefaultSkins.map((skin) => [skin.name, skin.shape]));
let shapeTimer = 0;
let followingShape = false;

function followScreenShape() {
  clearTimeout(shapeTimer);
  shapeTimer = setTimeout(matchScreenShape, ShapeSettleTime);
}

function wantedDefaultSkin() {
  const stage = document.getElementById('stage');
  return chooseDefaultSkin(stage.clientWidth, stage.clientHeight, window.devicePixelRatio || 1);
}

async function matchScreenShape() {
  if (!started || followingShape) return;
  followingShape = true;
  try {
    const shown = await queue.run(shownSkin);
    const wanted = wantedDefaultSkin();
    if (!defaultShapes.has(shown) || defaultShapes.get(shown) === defaultShapes.get(wanted)) return;
    const skin = await fetchDefaultSkin(wanted);
    // In turn, after an animation: from the look to the change (posted straight after it) nothing else
    // enters the game.
    const path = `${Folder}/${skin.name}`;
    const change = await queue.run((game) => {
      if (!started || shownSkin(game) !== shown || wantedDefaultSkin() !== wanted) return null;
      giveFile(path, skinFileBytes(skin.file));
      return { done: chooseAndRun(skin.name, ids.IDM_CHANGE_SKIN) };
    });
    if (!change) return;
    await change.done;
    // The game holds the skin's pictures now; the file is not needed again.
    module.FS.unlink(path);
  } catch (error) {
    // The skin shown stays, and the game goes on.
    console.warn('Orvanta: the default skin for this screen could not be loaded', error);
  } finally {
    followingShape = false;
  }
  // The screen may have turned again meanwhile.
  const shownNow = await queue.run(shownSkin);
  if (started && defaultShapes.has(shownNow) && defaultShapes.get(shownNow) !== defaultShapes.get(wantedDefaultSkin())) {
    followScreenShape();
  }
}

// The board's keys, by their place on the keyboard (the keypad's digits whether Num Lock is on or off),
// in the codes of game/ids.h.
const BoardKeys = {
  ArrowLeft: ids.KEY_LEFT,
  ArrowRight: ids.KEY_RIGHT,
  ArrowUp: ids.KEY_UP,
  ArrowDown: ids.KEY_DOWN,
  Numpad4: ids.KEY_PAD4,
  Numpad6: ids.KEY_PAD6,
  Numpad8: ids.KEY_PAD8,
  Numpad2: ids.KEY_PAD2,
  Space: ids.KEY_SPACE,
  Enter: ids.KEY_ENTER,
  NumpadEnter: ids.KEY_ENTER,
};

// The board has the keyboard while no dialog or menu has it and nothing else is focused, as the
// Windows program's window has it while no dialog or menu is open.
function boardHasKeyboard() {
  const focused = document.activeElement;
  const onBoard = !focused || focused === document.body || focused === document.documentElement || focused.id === 'board';
  return onBoard && !dialogs.anyDialogOpen() && !menus.anyOpen;
}

function attachInput() {
  const canvas = document.getElementById('board');
  // A press acts at once, as the Windows program acts on the button going down; a tap is a press.
  canvas.addEventListener('pointerdown', (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    event.preventDefault();
    canvas.focus({ preventScroll: true });
    const point = canvasView.skinPoint(event);
    if (point && started) queue.post('OrvantaClick', ['number', 'number'], [point.x, point.y]);
  });
  // Keys wait in the queue like presses; held down, a key repeats, as in Windows.
  document.addEventListener('keydown', (event) => {
    const key = BoardKeys[event.code] || replay.keyOf(event);
    if (!key || !started || event.ctrlKey || event.altKey || event.metaKey || event.isComposing || !boardHasKeyboard()) return;
    event.preventDefault();
    queue.post('OrvantaKey', ['number'], [key]);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
  document.getElementById('finished-new-game').addEventListener('click', () => window.location.reload());
  document.getElementById('finished-share').addEventListener('click', shareLastGame);
  // Browsers give a page no reliable end, so the running game is kept with its time whenever the page is
  // hidden (at once unless a call is under way: then its last turn's end stays kept until the call has
  // returned). The record needs nothing then: every change of it was stored as it was made.
  const keepAll = () => {
    if (started) {
      queue.run((game) => {
        if (started) keepRunningGame(game, true);
      });
    }
  };
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') keepAll();
  });
  window.addEventListener('pagehide', keepAll);
  // Another tab stored the record: its new rows and options join this tab's.
  window.addEventListener('storage', (event) => {
    if (event.key === storage.RecordKey || event.key === null) queue.post('OrvantaTakeStoredRecord');
    // Another tab stored its history: its games join this tab's, and a game of this tab's that its write
    // left out is stored again.
    if (event.key === storage.HistoryKey) queue.post('OrvantaSyncHistory');
  });
}

// What the last call did, in words, and the status as text (spoken.js). In turn.
function tellTurn(game) {
  if (!started) return;
  spoken.say(game.text('OrvantaTakeSpokenText'));
  spoken.showStatus(game.text('OrvantaStatusText'));
}

function afterCall(game, call) {
  // A jump tick draws the ball's next frame and nothing else: no selection changed, nothing to store,
  // keep or say.
  if (call.name === 'OrvantaTimer' && call.args[0] === ids.TIMER_JUMP) return;
  followJump(game);
  // Once the first game began; after the run's end this drops the kept game.
  if (begun) keepRunningGame(game);
  if (started) gameCodes.showLabel(game);
  tellTurn(game);
}

// A default skin's pieces (start.js) into the game's skin buffer, its pictures turned into the file's rows
// by the game; a piece the game refuses leaves the buffer empty, and the start reports the skin as
// missing. In turn.
function fillSkinBuffer(game, { size, pieces }) {
  const at = game.number('OrvantaSkinBuffer', ['number'], [size]);
  if (!at) return;
  for (const piece of pieces) {
    if (piece.bytes) {
      module.HEAPU8.set(piece.bytes, at + piece.offset);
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

// The file system takes the bytes as they are (no copy): the page keeps no other use for them.
function giveFile(path, bytes) {
  module.FS.writeFile(path, bytes, { canOwn: true });
}

async function start() {
  menus = setupMenus(document.getElementById('menubar'), { run, page: pageCommand });
  const [kept, instance] = await Promise.all([keptSkin, game, buildChecked]);
  module = instance;
  // The game calls on the page only from the calls below, so it learns of it only now.
  module.page = page;
  queue = createQueue(module, afterCall);
  gameCodes = createGameCodes(queue, text);
  replay = createReplay(queue);
  module.FS.mkdir(Folder);
  module.FS.mkdir(PageFolder);
  module.FS.mkdir(LoadedGameFolder);
  module.FS.chdir(Folder);
  historyStore = history.createHistoryStore(module.FS, told, history.runNumber());
  const keptName = kept && kept.name && !kept.name.includes('/') && !isDefaultSkin(kept.name) ? kept.name : null;
  if (keptName) giveFile(`${Folder}/${keptName}`, kept.bytes);
  if (settingsRecord) {
    writeFile(SettingsPath, settingsRecord);
    seenRecord = storage.encodeBase64(settingsRecord);
  }

  queue.post('OrvantaSetLanguage', ['string'], [texts.languageNow()]);
  queue.post('OrvantaSetPageAddress', ['string'], [pageAddress()]);
  if (await queue.post('OrvantaReadSettings', ['string'], [SettingsPath]) === StartSettingsModified) {
    // Nothing is written until the player chooses: the stored record stays as it is.
    const [caption, message] = await settingsErrorMessage();
    document.getElementById('loading').textContent = message;
    showText();
    const answer = await dialogs.showMessage(caption, message, [
      { value: 'keep', text: texts.text('page.settings.keep') },
      { value: 'delete', text: texts.text('page.settings.delete') },
    ]);
    if (answer === 'delete') {
      storage.removeRecord();
      window.location.reload();
      return;
    }
    // Kept: the game plays with a first start's records in memory, and the stored record stays as it is,
    // for Export to hand over whole (or for Delete at another visit).
    recordHeld = true;
    document.getElementById('loading').textContent = '';
  }
  // The game starts with the skin its settings name when the page has it (the player's own), and
  // with the default skin for this screen otherwise. These reads and copies go through the queue like
  // every call; each is one job, run at once (nothing else is queued before the start).
  let defaultName = '';
  let skin = null;
  if (!keptName || (await queue.run(shownSkin)) !== keptName) {
    skin = await defaultSkin();
    defaultName = skin.name;
  }
  const claimed = await tabGame.claimGame();
  await queue.run((game) => {
    // Straight into the game's memory, where it is read and freed.
    if (skin) fillSkinBuffer(game, skin.file);
    giveKeptGame(game, claimed);
  });
  let result = await queue.post('OrvantaStart', ['string'], [defaultName]);
  if (result === StartPickedSkinFailed) {
    // The player's kept skin no longer loads (the loader's message names it): it is forgotten, and the
    // game starts with the default skin, the records as they are.
    storage.forgetKeptSkin();
    try {
      module.FS.unlink(`${Folder}/${keptName}`);
    } catch {
      // Not there.
    }
    skin = await defaultSkin();
    defaultName = skin.name;
    await queue.run((game) => fillSkinBuffer(game, skin.file));
    result = await queue.post('OrvantaStart', ['string'], [defaultName]);
  }
  if (result !== StartOk) {
    // The skin loader has said why.
    failedToStart();
    return;
  }
  started = true;
  begun = true;
  await queue.post('OrvantaStartHistory', ['number'], [historyStore.run]);
  await queue.run((game) => {
    keepRunningGame(game);
    gameCodes.showLabel(game);
    tellTurn(game);
    jump.period = game.number('OrvantaJumpPeriod');
    followJump(game);
  });
  // A link with a game's code opens as that game, at the start and when one is followed later.
  gameCodes.openLink();
  window.addEventListener('hashchange', () => gameCodes.openLink());
  // Storage that cannot be reached at all is told at once, before any score is at stake.
  const problem = storage.storageProblemNow();
  if (problem) storageNotice.failed(problem);
  // The small stand-in skin, enlarged, is scaled smoothly until the sharp one (or any other) replaces it.
  if (skin?.standIn) canvasView.smoothUntilResized();
  // The page's text comes in the board's frame: a frame of its own after the board would make the page's
  // largest text paint later than the board. Once that frame is on the screen and the page has loaded
  // (whichever comes later), what it did not need: the sounds, the service worker, and the sharp skin when
  // the start showed a small one. Not before, so that none of their bytes share the network with it. A
  // frame is on the screen a moment after the page has drawn it: the browser reports the first one that
  // shows anything once it is there, and the frame after it has begun by then.
  showText();
  const drawn = frameDrawn();
  drawn.then(() => canvasView.watchPixelRatio());
  Promise.all([drawn.then(frameDrawn), firstPaintShown(), pageLoaded()]).then(() => {
    sound.load();
    registerWorker();
    // A sharp skin that does not come (the network gone, the page left) leaves the small one.
    if (defaultName) showSharpSkin(defaultName).catch((error) => console.warn('Orvanta: the sharp default skin did not come', error));
  });
  attachInput();
  tabGame.watchLeaving(cameBack);
  window.addEventListener('resize', followScreenShape);
  // The screen may have turned while the page started.
  followScreenShape();
  setTimer(ids.TIMER_CLOCK, 1000);
}

// The game this tab was playing when the page was left (or the most recent of a tab no longer open),
// for OrvantaStart to go on with. In turn.
function giveKeptGame(game, bytes) {
  if (bytes) game.fill('OrvantaKeptGameBuffer', bytes);
}

// The page is back from the browser's back-forward cache with the game it showed. A tab opened meanwhile
// may have taken that game and gone on with it (perhaps to its end): it is not this page's to play any
// more, and a new game begins in its place, with a word.
function cameBack() {
  if (!started) return;
  queue.run((game) => {
    if (!started || keptGame === null || tabGame.stillKept() || !game.number('OrvantaRunningGame')) return;
    keptGame = null;
    dialogs.showMessage('Orvanta', texts.text('page.other_tab'));
    queue.post('OrvantaCommand', ['number'], [ids.IDM_NEW]);
  });
}

// Resolves once the page has drawn the next frame (a frame callback runs just before that frame is drawn).
function frameDrawn() {
  return new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve)));
}

// Resolves once the browser has reported the page's first contentful paint, which it does once that paint
// is on the screen; at once when it reported it already or reports no paints.
function firstPaintShown() {
  if (!window.PerformanceObserver?.supportedEntryTypes?.includes('paint')) return Promise.resolve();
  return new Promise((resolve) => {
    const observer = new PerformanceObserver((list) => {
      if (!list.getEntriesByName('first-contentful-paint').length) return;
      observer.disconnect();
      resolve();
    });
    observer.observe({ type: 'paint', buffered: true });
  });
}

// Resolves once the page's load event has passed.
function pageLoaded() {
  if (document.readyState === 'complete') return Promise.resolve();
  return new Promise((resolve) => window.addEventListener('load', resolve, { once: true }));
}

// The start may have shown a small default skin: the sharp one follows once it has arrived, between two
// of the game's calls (never within an animation or a dialog), and only while the game still shows the
// default skin of that name.
async function showSharpSkin(name) {
  const skin = await sharpDefaultSkin();
  if (!skin || skin.name !== name) return;
  // The copy into the game's memory and the change, each a job in turn.
  await queue.run((game) => fillSkinBuffer(game, skin.file));
  await queue.post('OrvantaSharpSkin', ['string'], [name]);
}

function failedToStart(error) {
  // Not when the page is being left: then the browser has ended the start's fetches.
  unlessLeft(() => {
    document.getElementById('loading').textContent = texts.text('page.not_started');
    showText();
    if (error) console.error(error);
  });
}

// The menus and the page's other text, held back while the page starts (index.html).
function showText() {
  document.documentElement.classList.remove('starting');
}

start().catch(failedToStart).finally(startSettled);
