// session.js: the running game the page's modules share: the game's module, its queue, the page's parts
// that serve it, whether a game runs, and where the game's file system keeps the page's files.

// The skins live in this folder of emscripten's memory file system, as in the Windows program's start
// directory; the skin paths in the settings ("orvanta.skn") are relative to it. The page's own files live
// apart, so that no picked skin, whatever its name, can take the place of one of them.
export const Folder = '/orvanta';
export const PageFolder = '/page';
export const SettingsPath = `${PageFolder}/orvanta.ini`;
// A picked saved game goes into this folder under its own name, which a refusal names.
export const LoadedGameFolder = `${PageFolder}/loaded`;

// module: the game's module; queue: its calls in turn (queue.js); the rest made by main.js as it starts.
export const session = {
  module: null,
  queue: null,
  menus: null,
  canvasView: null,
  sound: null,
  statistics: null,
  // Game codes, the daily game's label and the replay's controls (game_code.js, replay.js).
  gameCodes: null,
  replay: null,
  started: false,
  // Whether the run's first game began (it stays so after the run's end, unlike `started`).
  begun: false,
};

export function text(pointer) {
  return session.module.UTF8ToString(pointer);
}

export function writeFile(path, bytes) {
  session.module.FS.writeFile(path, bytes);
}

// The file system takes the bytes as they are (no copy): the page keeps no other use for them.
export function giveFile(path, bytes) {
  session.module.FS.writeFile(path, bytes, { canOwn: true });
}
