// file_commands.js: the commands that go through a file of the player's: the choosers, the downloads, the
// imports and exports, and the share sheet.
import * as dialogs from './dialogs.js';
import { endGameWanted } from './end_game.js';
import * as history from './history.js';
import * as ids from './ids.js';
import { Folder, LoadedGameFolder, PageFolder, SettingsPath, session, text, writeFile } from './session.js';
import { pageAddress, shareLine } from './share.js';
import { pickedSkinName, shownSkin } from './skin_package.js';
import * as storage from './storage.js';
import { recordHeld } from './stored_records.js';
import * as texts from './texts.js';

const SavedGamePath = `${PageFolder}/saved.orv`;
const ImportedSettingsPath = `${PageFolder}/imported.ini`;
const SavedGameDownload = 'orvanta.orv';
// Save record... has the game write here, and the page downloads it under the record's code.
const RecordPath = `${PageFolder}/record.txt`;
const ImportCaption = 'page.import.caption';

// The file inputs each command picks its file with.
const files = {
  pickers: {
    skin: document.getElementById('pick-skin'),
    game: document.getElementById('pick-game'),
    settings: document.getElementById('pick-settings'),
    record: document.getElementById('pick-record'),
  },
};

// The file for a command and the command, queued together so that no other command takes the file;
// then, in turn straight after the command, afterwards(game), whose result this returns.
export async function chooseAndRun(path, command, afterwards = () => {}) {
  const { queue } = session;
  const chosen = queue.post('OrvantaChoose', ['string'], [path || '']);
  const done = queue.post('OrvantaCommand', ['number'], [command]);
  const after = queue.run(afterwards);
  await chosen;
  await done;
  return after;
}

// A picked file's name as the game's file system can hold it, and as the player will recognise it in a
// message: no folder separators, not too long for the game's paths.
function loadedGameName(name) {
  return name.replace(/[/\\]/g, '_').replace(/^\.*$/, 'game.orv').slice(0, 200);
}

// Commands that need the player's file first: the chooser must open within their click or key.
export async function run(command) {
  if (!session.started) {
    // The ended run refuses every command: New starts the next one.
    if (session.runEnded && command === ids.IDM_NEW) window.location.reload();
    return;
  }
  if (command === ids.IDM_END_GAME && !(await endGameWanted(session.queue))) return;
  const { module, queue } = session;
  if (command === ids.IDM_CHANGE_SKIN) {
    const picked = await storage.pickFile(files.pickers.skin);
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
    const picked = await storage.pickFile(files.pickers.game);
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
export async function exportStatistics() {
  const csv = await session.queue.run((game) => game.text('OrvantaHistoryCsv'));
  storage.download(new TextEncoder().encode(csv), 'orvanta-statistics.csv', 'text/csv');
}

// The record commands that need the page: a file, a download, the share sheet. true = done here.
async function runRecordCommand(command) {
  const { module } = session;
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
    const picked = await storage.pickFile(files.pickers.record);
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
export async function shareLastGame() {
  const line = await session.queue.run((game) => text(game.number('OrvantaShareText', ['string'], [pageAddress()])));
  await shareLine(line);
}

// The page's own commands: "Export settings..." and "Import settings...".
export async function pageCommand(name) {
  if (!session.started) return;
  const { module, queue } = session;
  if (name === 'export-settings' && recordHeld()) {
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
    const picked = await storage.pickFile(files.pickers.settings);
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
