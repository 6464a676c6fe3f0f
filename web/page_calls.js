// page_calls.js: the calls the game's C++ makes on the page (an emscripten JS library); each hands
// over to the `page` object (web/page/game_calls.js) that main.js gives the module when it makes it.
mergeInto(LibraryManager.library, {
  WebPresent: function (pointer, x, y, width, height) {
    Module['page'].present(pointer, x, y, width, height);
  },
  WebResize: function (width, height, edgeColor) {
    Module['page'].resize(width, height, edgeColor >>> 0);
  },
  WebPlaySound: function (name, flags) {
    return Module['page'].playSound(name, flags);
  },
  WebShowMessage: function (caption, text) {
    Module['page'].showMessage(caption, text);
  },
  WebEnableStepBack: function (enabled) {
    Module['page'].enableStepBack(enabled);
  },
  WebSetJumpTimer: function (period) {
    Module['page'].setJumpTimer(period >>> 0);
  },
  WebShowHelp: function (topic) {
    Module['page'].showHelp(topic);
  },
  WebShowAbout: function () {
    Module['page'].showAbout();
  },
  WebShowOptions: function (fields) {
    Module['page'].showOptions(fields);
  },
  WebShowHighScores: function (leaders) {
    Module['page'].showHighScores(leaders);
  },
  WebGameFinished: function () {
    Module['page'].gameFinished();
  },
  // The C++ sleeps (Asyncify) until the record's lock is this tab's.
  WebFetchStoredRecord__deps: ['$Asyncify'],
  WebFetchStoredRecord: function (path, times, size) {
    return Asyncify.handleAsync(function () {
      return Module['page'].fetchStoredRecord(path, times, size);
    });
  },
  WebEndRecordStep: function (path, times, running) {
    Module['page'].endRecordStep(path, times, running);
  },
  WebFetchStoredHistory: function (path) {
    return Module['page'].fetchStoredHistory(path);
  },
  WebKeepHistory: function (path, asidePath, ownPath) {
    Module['page'].keepHistory(path, asidePath, ownPath);
  },
  WebShowStatistics: function (figures) {
    Module['page'].showStatistics(figures);
  },
  WebShowStatisticsAndWait__deps: ['$Asyncify'],
  WebShowStatisticsAndWait: function (figures) {
    return Asyncify.handleAsync(function () {
      return Module['page'].showStatisticsAndWait(figures).then(function () { return 0; });
    });
  },
  WebCopyText: function (text) {
    return Module['page'].copyText(text);
  },
  WebShowGameCode: function (code, note) {
    Module['page'].showGameCode(code, note);
  },
  WebSetReplayTimer: function (period) {
    Module['page'].setReplayTimer(period >>> 0);
  },
  WebShowReplayState: function (text, paused) {
    Module['page'].showReplayState(text, paused);
  },
  // The game-over dialogs: the C++ sleeps (Asyncify) until the player has answered.
  WebAskName__deps: ['$Asyncify'],
  WebAskName: function (buffer, size) {
    return Asyncify.handleAsync(function () {
      return Module['page'].askName(buffer, size).then(function () { return 0; });
    });
  },
  WebShowLeadersAndWait__deps: ['$Asyncify'],
  WebShowLeadersAndWait: function (leaders) {
    return Asyncify.handleAsync(function () {
      return Module['page'].showLeadersAndWait(leaders).then(function () { return 0; });
    });
  },
  WebAskPlayAgain__deps: ['$Asyncify'],
  WebAskPlayAgain: function (result, shareLine) {
    return Asyncify.handleAsync(function () {
      return Module['page'].askPlayAgain(result, shareLine);
    });
  },
});
