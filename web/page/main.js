// main.js: the page's wiring: the game module and the page's parts that serve it (session.js), the calls
// from the game (game_calls.js), the game's start, and what follows once it is on the screen.

import { createCanvasView } from './canvas.js';
import * as dialogs from './dialogs.js';
import { createFirstCard } from './first_card.js';
import { createHelp } from './help.js';
import * as ids from './ids.js';
import { attachInput } from './input.js';
import { chooseAndRun, exportStatistics, pageCommand, run, shareLastGame } from './file_commands.js';
import { leaderRows, page } from './game_calls.js';
import { createGameCodes } from './game_code.js';
import { followJump, startClock, startTimers } from './game_timers.js';
import { setupMenus } from './menus.js';
import { createPhoneMenu } from './phone_menu.js';
import { createQueue } from './queue.js';
import { createReplay } from './replay.js';
import { createResultSheet } from './result_sheet.js';
import { watchScreenShape } from './screen_shape.js';
import { Folder, LoadedGameFolder, PageFolder, SettingsPath, giveFile, session, text } from './session.js';
import { pageAddress, shareLine } from './share.js';
import { fillSkinBuffer, isDefaultSkin, showSharpSkin, shownSkin } from './skin_package.js';
import { createSound } from './sound.js';
import { createSpoken } from './spoken.js';
import { buildChecked, defaultSkin, game, keptSkin, settingsRecord, startSettled, unlessLeft } from './start.js';
import * as storage from './storage.js';
import { createStorageNotice } from './storage_notice.js';
import {
  giveKeptGame, giveSettingsRecord, holdRecord, keepRunningGame, openHistory, setStorageNotice, tellStorageProblem, watchStoredRecords,
} from './stored_records.js';
import * as tabGame from './tab_game.js';
import { createVibration } from './vibration.js';
import { createSoundSwitch, createToolbar } from './toolbar.js';
import { registerWorker } from './worker_registration.js';
import * as texts from './texts.js';

const StartOk = 0;
const StartSettingsModified = 1;
const StartPickedSkinFailed = 3;

const baseUrl = new URL('.', import.meta.url);
session.canvasView = createCanvasView(document.getElementById('board'), document.getElementById('stage'));
session.sound = createSound(baseUrl);
const spoken = createSpoken(document.getElementById('turn-news'), document.getElementById('status-text'));
setStorageNotice(createStorageNotice(() => pageCommand('export-settings')));
// The Statistics dialog's module comes the first time the dialog opens, so the first frame does not wait
// for its bytes (the service worker keeps it with the page's other modules). Should it not come (the
// network gone before the worker kept it), the dialog stays closed, the console says why and the game
// goes on.
let statisticsDialog = null;
session.statistics = {
  async show(figuresText) {
    statisticsDialog ??= import('./statistics.js').then(({ createStatistics }) => createStatistics({ onExport: exportStatistics }));
    let dialog;
    try {
      dialog = await statisticsDialog;
    } catch (error) {
      statisticsDialog = null;
      console.error('Orvanta: the Statistics dialog did not come', error);
      return;
    }
    await dialog.show(figuresText);
  },
};
session.help = createHelp(baseUrl, dialogs.showModal);
session.vibration = createVibration();
const firstCard = createFirstCard(dialogs.showModal, (topic) => session.help.open(topic));
// Whether an earlier visit stored a record, read before this start writes one (the first-start card).
const hadRecord = storage.readText(storage.RecordKey) !== null;
const finishedBar = document.getElementById('finished');
// Closed, the sheet leaves the finished board with New at hand (the finished bar) until a game runs again.
session.resultSheet = createResultSheet({ leaderRows, share: shareLine, closed: () => {
  finishedBar.hidden = false;
  document.getElementById('finished-new-game').focus();
} });
// The calls that may change the options the toolbar's sound button shows.
const OptionsCalls = new Set(['OrvantaStoreOptions', 'OrvantaImportSettings', 'OrvantaTakeStoredRecord']);

function settingsErrorMessage() {
  return session.queue.run((game) => [game.text('OrvantaSettingsErrorCaption'), game.text('OrvantaSettingsErrorText')]);
}

// What the last call did, in words, and the status as text (spoken.js). In turn.
function tellTurn(game) {
  if (!session.started) return;
  spoken.say(game.text('OrvantaTakeSpokenText'));
  spoken.showStatus(game.text('OrvantaStatusText'));
}

function afterCall(game, call) {
  // A jump tick draws the ball's next frame and nothing else: no selection changed, nothing to store,
  // keep or say.
  if (call.name === 'OrvantaTimer' && call.args[0] === ids.TIMER_JUMP) {
    // The refused target's sign may have ended on this tick, and the jump timer with it.
    followJump(game);
    return;
  }
  followJump(game);
  session.vibration.feel(game.number('OrvantaTakeFelt'));
  // Once the first game began; after the run's end this drops the kept game.
  if (session.begun) keepRunningGame(game);
  if (session.started) session.gameCodes.showLabel(game);
  tellTurn(game);
  if (OptionsCalls.has(call.name)) session.toolbar?.followSound();
  if (session.started && !finishedBar.hidden && game.number('OrvantaGameRunning')) finishedBar.hidden = true;
}

async function start() {
  session.menus = setupMenus(document.getElementById('menubar'), { run, page: pageCommand });
  // The tab's game is claimed while the game's files are still on their way: it needs only the storage's
  // locks, a few round trips that the first frame need not wait for. Its failure is the start's, below.
  const claim = tabGame.claimGame();
  claim.catch(() => {});
  const [kept, instance] = await Promise.all([keptSkin, game, buildChecked]);
  const module = instance;
  session.module = module;
  // The game calls on the page only from the calls below, so it learns of it only now.
  module.page = page;
  const queue = createQueue(module, afterCall);
  session.queue = queue;
  session.gameCodes = createGameCodes(queue, text);
  session.replay = createReplay(queue);
  module.FS.mkdir(Folder);
  module.FS.mkdir(PageFolder);
  module.FS.mkdir(LoadedGameFolder);
  module.FS.chdir(Folder);
  const historyStore = openHistory();
  const keptName = kept && kept.name && !kept.name.includes('/') && !isDefaultSkin(kept.name) ? kept.name : null;
  if (keptName) giveFile(`${Folder}/${keptName}`, kept.bytes);
  if (settingsRecord) giveSettingsRecord(settingsRecord);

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
    holdRecord();
    document.getElementById('loading').textContent = '';
  }
  // The language the player chose in Options, kept in the settings; else the browser's stays.
  const chosenLanguage = await queue.run((game) => game.text('OrvantaLanguageChoice'));
  if (chosenLanguage) {
    texts.setLanguage(chosenLanguage);
    texts.fillPage();
  }
  queue.post('OrvantaSetLanguage', ['string'], [texts.languageNow()]);
  // The game starts with the skin its settings name when the page has it (the player's own), and
  // with the default skin for this screen otherwise. These reads and copies go through the queue like
  // every call; each is one job, run at once (nothing else is queued before the start).
  let defaultName = '';
  let skin = null;
  if (!keptName || (await queue.run(shownSkin)) !== keptName) {
    skin = await defaultSkin();
    defaultName = skin.name;
  }
  const claimed = await claim;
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
  session.started = true;
  session.begun = true;
  const phoneMenu = createPhoneMenu(document.getElementById('phone-menu'), document.getElementById('menubar'), { run, page: pageCommand });
  session.toolbar = createToolbar(document.getElementById('toolbar'), document.getElementById('menubar'), {
    run,
    openMenu: () => phoneMenu.open(),
    sound: createSoundSwitch(queue),
  });
  session.toolbar.followSound();
  await queue.post('OrvantaStartHistory', ['number'], [historyStore.run]);
  await queue.run((game) => {
    keepRunningGame(game);
    session.gameCodes.showLabel(game);
    tellTurn(game);
    startTimers(game);
  });
  // A link with a game's code opens as that game, at the start and when one is followed later.
  session.gameCodes.openLink();
  window.addEventListener('hashchange', () => session.gameCodes.openLink());
  tellStorageProblem();
  // The small stand-in skin, enlarged, is scaled smoothly until the sharp one (or any other) replaces it.
  if (skin?.standIn) session.canvasView.smoothUntilResized();
  // The page's text comes in the board's frame: a frame of its own after the board would make the page's
  // largest text paint later than the board. Once that frame is on the screen and the page has loaded
  // (whichever comes later), what it did not need: the sounds, the service worker, and the sharp skin when
  // the start showed a small one. Not before, so that none of their bytes share the network with it. A
  // frame is on the screen a moment after the page has drawn it: the browser reports the first one that
  // shows anything once it is there, and the frame after it has begun by then.
  showText();
  const drawn = frameDrawn();
  drawn.then(() => session.canvasView.watchPixelRatio());
  Promise.all([drawn.then(frameDrawn), firstPaintShown(), pageLoaded()]).then(() => {
    session.sound.load();
    registerWorker();
    // A sharp skin that does not come (the network gone, the page left) leaves the small one.
    if (defaultName) showSharpSkin(defaultName).catch((error) => console.warn('Orvanta: the sharp default skin did not come', error));
  });
  attachInput();
  // After the run's end (Shutdown) the next game is the next run.
  document.getElementById('finished-new-game').addEventListener('click', () => (session.started ? run(ids.IDM_NEW) : window.location.reload()));
  document.getElementById('finished-share').addEventListener('click', shareLastGame);
  watchStoredRecords();
  watchScreenShape(chooseAndRun);
  startClock();
  firstCard.showIfFirst(hadRecord);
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
