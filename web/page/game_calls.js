// game_calls.js: what the game's C++ calls on the page: the `page` object that web/page_calls.js
// forwards each call to.
import * as dialogs from './dialogs.js';
import { setHintPeriod, setJumpPeriod, stopTimers } from './game_timers.js';
import * as ids from './ids.js';
import { session, text } from './session.js';
import { copyTextNow } from './share.js';
import { dropKeptGame, endRecordStep, fetchStoredRecord, historyStore, told } from './stored_records.js';
import * as texts from './texts.js';

const HelpAnchors = { [ids.HELP_TOPIC_CONTENTS]: 'contents', [ids.HELP_TOPIC_HOW_TO_PLAY]: 'how_to_play' };

// The leaders table as the game gives it: ten lines "name\tscore\ttime", the name's bytes in hex.
export function leaderRows(leaders) {
  return leaders
    .split('\n')
    .filter((line) => line.length)
    .map((line) => {
      const [hex, score, time] = line.split('\t');
      const name = (hex.match(/../g) || []).map((pair) => String.fromCharCode(parseInt(pair, 16))).join('');
      return { name, score, time };
    });
}

export const page = {
  present(pointer, x, y, w, h) {
    session.canvasView.present(session.module.HEAPU8, pointer, x, y, w, h);
  },
  resize(width, height, edgeColor) {
    session.canvasView.resize(width, height);
    document.documentElement.style.setProperty('--page-background', `#${edgeColor.toString(16).padStart(6, '0')}`);
    document.getElementById('loading').hidden = true;
  },
  playSound(namePointer, flags) {
    return session.sound.play(text(namePointer), flags);
  },
  showMessage(captionPointer, textPointer) {
    dialogs.showMessage(text(captionPointer), text(textPointer));
  },
  // The settings record's lock and merge, and its write at a step's end (stored_records.js).
  fetchStoredRecord,
  endRecordStep,
  enableStepBack(enabled) {
    session.menus.enable(ids.IDM_STEP_BACK, enabled);
  },
  setJumpTimer(period) {
    setJumpPeriod(period);
  },
  setHintTimer(period) {
    setHintPeriod(period);
  },
  showHelp(topic) {
    session.help.open(HelpAnchors[topic]);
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
    // The page's own option beside the game's, where the device can vibrate.
    const vibration = session.vibration;
    const vibrationBox = document.getElementById('options-vibration');
    document.getElementById('options-vibration-row').hidden = !vibration.available();
    vibrationBox.checked = vibration.on;
    const chosen = await dialogs.editOptions({ ...controls, language: texts.languageChoice() });
    if (!chosen) return;
    if (vibration.available()) told(vibration.setOn(vibrationBox.checked));
    // The language first: the options' store writes the settings with it, and the page speaks it at once.
    const { language, ...options } = chosen;
    await session.queue.post('OrvantaStoreLanguage', ['string'], [language]);
    texts.setLanguage(language);
    texts.fillPage();
    // Back under the names the game gave them, so neither side lists them in an order of its own.
    const fields = Object.entries(options).map(([name, value]) => `${name}=${value};`).join('');
    await session.queue.post('OrvantaStoreOptions', ['string'], [fields]);
  },
  showHighScores(leadersPointer) {
    dialogs.showLeaders(leaderRows(text(leadersPointer)));
  },
  // The game's end, one sheet (result_sheet.js): the game's C++ waits in these until it has answered.
  async askName(bufferPointer, size, finishedPointer, leadersPointer) {
    const name = await session.resultSheet.askName(text(finishedPointer), text(leadersPointer));
    // Names are 8-bit text in the records, one byte a character as in the Windows program's code page;
    // the name field refuses any other character as it is typed (a character beyond one byte that came
    // in some other way becomes '?').
    const bytes = Array.from(name, (c) => (c.charCodeAt(0) < 256 ? c.charCodeAt(0) : 63));
    const heap = session.module.HEAPU8;
    for (let i = 0; i < size; i++) heap[bufferPointer + i] = i < bytes.length && i < size - 1 ? bytes[i] : 0;
  },
  async showLeadersAndWait(leadersPointer, finishedPointer) {
    // The game has ended: it is never resumed, whatever happens to the page from here.
    dropKeptGame();
    session.resultSheet.showLeaders(text(leadersPointer), text(finishedPointer));
  },
  // The sheet's Share shares the game just ended and leaves the question open.
  async askPlayAgain(resultPointer, sharePointer) {
    return session.resultSheet.askPlayAgain(text(sharePointer));
  },
  // The history's file and the Statistics dialog (history.js, statistics.js).
  fetchStoredHistory(pathPointer) {
    return historyStore().fetch(text(pathPointer));
  },
  keepHistory(pathPointer, asidePointer, ownPointer) {
    historyStore().keep(text(pathPointer), text(asidePointer), text(ownPointer));
  },
  showStatistics(figuresPointer) {
    session.statistics.show(text(figuresPointer));
  },
  async showStatisticsAndWait(figuresPointer) {
    await session.statistics.show(text(figuresPointer));
  },
  // Codes, records and the replay.
  copyText(textPointer) {
    return copyTextNow(text(textPointer));
  },
  showGameCode(codePointer, notePointer) {
    session.gameCodes.show(codePointer, notePointer);
  },
  setReplayTimer(period) {
    session.replay.setTimer(period);
  },
  showReplayState(textPointer, paused) {
    session.replay.show(text(textPointer), paused);
  },
  // The end of the run (Shutdown): a page cannot close itself, so the finished board stays, with a button
  // that starts the next run as starting the program again would.
  gameFinished() {
    session.started = false;
    session.runEnded = true;
    stopTimers();
    session.replay.setTimer(0);
    session.gameCodes.hideLabel();
    document.getElementById('finished').hidden = false;
    document.getElementById('finished-new-game').focus();
  },
};
