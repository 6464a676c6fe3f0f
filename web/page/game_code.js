// game_code.js: game codes on the page: the Game code dialog (the running game's code with Copy, a code
// to play), a link with a code (#game=L1-7K3Q-M9XF) opened as that game, and the daily game on screen
// (its date while it runs, the time until the next one in its menu item).

import { copyText } from './share.js';
import { showModal } from './dialogs.js';
import * as texts from './texts.js';

const byId = (id) => document.getElementById(id);
// The fragment of a link that names a game.
const LinkPattern = /^#game=([^&]*)/;
const PageTitle = 'Orvanta';
const CopiedWord = 'code.copied';

// The code a link names ('' for none).
export function codeOfLink(hash) {
  const match = LinkPattern.exec(hash);
  if (!match) return '';
  try {
    return decodeURIComponent(match[1]).trim();
  } catch {
    return match[1];
  }
}

// queue: the game's queue (queue.js); text(pointer): a text of the game's memory.
export function createGameCodes(queue, text) {
  const dialog = byId('code-dialog');
  const shown = byId('code-shown');
  const entry = byId('code-entry');
  const note = byId('code-note');
  const copied = byId('code-copied');
  const label = byId('game-label');
  const daily = document.querySelector('[data-command="IDM_DAILY_GAME"]');

  byId('code-copy').addEventListener('click', async () => {
    copied.textContent = (await copyText(shown.value)) ? texts.text(CopiedWord) : '';
  });
  // Enter in the entry plays its code, as the dialog's default button.
  entry.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    dialog.close('play');
  });
  dialog.querySelector('[data-cancel]').addEventListener('click', () => dialog.close('cancel'));

  // The code's game, or the game says why not and nothing changes.
  function play(code) {
    return queue.post('OrvantaPlayCode', ['string'], [code]);
  }

  // The time until the next daily game, read as the Game menu opens.
  function showDailyTime() {
    queue.run((game) => {
      daily.firstChild.textContent = game.text('OrvantaDailyMenuText');
    });
  }
  new MutationObserver(() => {
    if (!daily.parentElement.hidden) showDailyTime();
  }).observe(daily.parentElement, { attributes: true, attributeFilter: ['hidden'] });

  return {
    // The game's call: the dialog shows at once, the game goes on behind it.
    async show(codePointer, notePointer) {
      shown.value = text(codePointer);
      note.textContent = text(notePointer);
      note.hidden = note.textContent === '';
      copied.textContent = '';
      entry.value = '';
      const answer = await showModal(dialog);
      // Play with nothing typed only closes the dialog.
      if (answer === 'play' && entry.value.trim()) await play(entry.value);
    },
    // After every call, in turn: "Daily 2026-12-19" on screen while the day's game runs.
    showLabel(game) {
      const now = game.text('OrvantaGameLabel');
      if (label.textContent === now) return;
      label.textContent = now;
      label.hidden = now === '';
      document.title = now ? `${PageTitle} · ${now}` : PageTitle;
    },
    // The run has ended: the finished board's buttons take the label's place.
    hideLabel() {
      label.hidden = true;
    },
    // A link with a code opens as its game; the fragment then goes, so that a reload goes on with the
    // game as played so far instead of starting it again.
    async openLink() {
      const code = codeOfLink(window.location.hash);
      if (!LinkPattern.test(window.location.hash)) return;
      history.replaceState(null, '', window.location.pathname + window.location.search);
      await play(code);
    },
  };
}
