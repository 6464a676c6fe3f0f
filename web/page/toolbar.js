// toolbar.js: the toolbar in the thumb's reach on phones and narrow windows: New, Step back, Hint, Daily
// game, the sound on or off and the phone menu, each a button with an icon and a word (orvanta.css shows
// it where the pointer is coarse or the window narrow, and the menu bar where neither is).
import * as ids from './ids.js';
import { text } from './texts.js';

const SvgNamespace = 'http://www.w3.org/2000/svg';

// The icons, drawn here on a 24-unit square: each an outline path in the button's own colour.
export const Icons = Object.freeze({
  new: 'M12 4v16M4 12h16',
  stepBack: 'M9 5 4 10l5 5M4 10h10a6 6 0 0 1 0 12h-3',
  hint: 'M9 18h6M10 21h4M12 3a6 6 0 0 0-3.5 10.9c.6.5 1 1.2 1 2.1h5c0-.9.4-1.6 1-2.1A6 6 0 0 0 12 3z',
  daily: 'M4 6h16v14H4zM4 10h16M8 3v5M16 3v5M9 14h2v2H9z',
  soundOn: 'M4 9h4l5-4v14l-5-4H4zM16 9a4 4 0 0 1 0 6M18.5 6.5a8 8 0 0 1 0 11',
  soundOff: 'M4 9h4l5-4v14l-5-4H4zM16 9l5 6M21 9l-5 6',
  menu: 'M4 6h16M4 12h16M4 18h16',
});

// The toolbar's buttons in order: the command each runs (the menus' own id) or the page's action.
export const ToolbarButtons = Object.freeze([
  { key: 'new', command: 'IDM_NEW', word: 'page.toolbar.new', icon: 'new' },
  { key: 'stepBack', command: 'IDM_STEP_BACK', word: 'page.toolbar.step_back', label: 'page.toolbar.step_back_long', icon: 'stepBack' },
  { key: 'hint', command: 'IDM_HINT', word: 'page.toolbar.hint', icon: 'hint' },
  { key: 'daily', command: 'IDM_DAILY_GAME', word: 'page.toolbar.daily', label: 'page.toolbar.daily_long', icon: 'daily' },
  { key: 'sound', action: 'sound', word: 'page.toolbar.sound', icon: 'soundOn' },
  { key: 'menu', action: 'menu', word: 'page.toolbar.menu', icon: 'menu' },
]);

export function drawIcon(path) {
  const svg = document.createElementNS(SvgNamespace, 'svg');
  svg.setAttribute('viewBox', '0 0 24 24');
  svg.setAttribute('aria-hidden', 'true');
  svg.setAttribute('focusable', 'false');
  const line = document.createElementNS(SvgNamespace, 'path');
  line.setAttribute('d', path);
  svg.append(line);
  return svg;
}

// A button of the page's own: icon, then word; label: the full name for a screen reader when the word
// is a short one. Both are the catalogue's names: the page fills them again when the language changes.
export function toolButton(iconPath, wordName, labelName) {
  const button = document.createElement('button');
  button.type = 'button';
  const word = document.createElement('span');
  word.dataset.text = wordName;
  word.textContent = text(wordName);
  button.append(drawIcon(iconPath), word);
  if (labelName) {
    button.dataset.label = labelName;
    button.setAttribute('aria-label', text(labelName));
  }
  return button;
}

// Keeps each of `buttons` (element -> command id) greyed exactly while the menu bar's item of the same
// command is: the game greys the bar's item (Step back), and this follows it.
export function followMenuBar(bar, buttons) {
  const itemOf = (command) => [...bar.querySelectorAll('[data-command]')].find((item) => ids[item.dataset.command] === command);
  const follow = () => {
    for (const [button, command] of buttons) {
      const item = itemOf(command);
      button.disabled = Boolean(item?.disabled);
    }
  };
  new MutationObserver(follow).observe(bar, { subtree: true, attributes: true, attributeFilter: ['disabled'] });
  follow();
}

// bar: the toolbar's element; run(command id); openMenu(); sound: { isOn() (a promise), toggle() }.
export function createToolbar(element, menuBar, { run, openMenu, sound }) {
  element.replaceChildren();
  element.dataset.label = 'page.toolbar.label';
  element.setAttribute('aria-label', text('page.toolbar.label'));
  const commands = new Map();
  let soundButton = null;
  for (const tool of ToolbarButtons) {
    const button = toolButton(Icons[tool.icon], tool.word, tool.label);
    button.dataset.tool = tool.key;
    if (tool.command) {
      button.dataset.run = tool.command;
      commands.set(button, ids[tool.command]);
      button.addEventListener('click', () => run(ids[tool.command]));
    } else if (tool.action === 'menu') {
      button.setAttribute('aria-haspopup', 'dialog');
      button.addEventListener('click', () => openMenu());
    } else {
      soundButton = button;
      button.addEventListener('click', async () => showSound(await sound.toggle()));
    }
    element.append(button);
  }
  followMenuBar(menuBar, commands);

  // The sound button shows the game's sound option: pressed while it plays sounds.
  function showSound(on) {
    soundButton.setAttribute('aria-pressed', on ? 'true' : 'false');
    soundButton.querySelector('svg').replaceWith(drawIcon(on ? Icons.soundOn : Icons.soundOff));
    soundButton.dataset.title = on ? 'page.toolbar.sound_on' : 'page.toolbar.sound_off';
    soundButton.title = text(soundButton.dataset.title);
  }

  return {
    // The options may have changed (the Options dialog, another tab): the button follows them.
    async followSound() {
      showSound(await sound.isOn());
    },
  };
}

// The game's sound option as one switch: on while any of its sounds plays; a press turns them all off, or
// all on. Stored as the Options dialog stores it (the same fields, through the game). queue: queue.js's.
const SoundFields = ['jumpSound', 'explodeSound', 'moveSound'];

function soundOn(fieldsText) {
  return fieldsText.split(';').some((pair) => {
    const [name, value] = pair.split('=');
    return SoundFields.includes(name) && Number(value) !== 0;
  });
}

export function createSoundSwitch(queue) {
  return {
    isOn: () => queue.run((game) => soundOn(game.text('OrvantaOptionsFields'))),
    // Read and stored in turn, one after the other, so that no other change of the options comes between.
    async toggle() {
      const change = await queue.run((game) => {
        const fields = game.text('OrvantaOptionsFields');
        const on = !soundOn(fields);
        const changed = fields.split(';').filter(Boolean).map((pair) => {
          const [name, value] = pair.split('=');
          return `${name}=${SoundFields.includes(name) ? Number(on) : value};`;
        }).join('');
        return { on, stored: queue.post('OrvantaStoreOptions', ['string'], [changed]) };
      });
      await change.stored;
      return change.on;
    },
  };
}
