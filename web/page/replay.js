// replay.js: a replay on the page: its state and on-screen controls (for touch, and for the mouse), its
// timer, and the keys that are its own while it runs (Escape ends it, F or + makes it faster).

import * as ids from './ids.js';
import { text } from './texts.js';

const byId = (id) => document.getElementById(id);
const PauseText = 'replay.pause';
const GoOnText = 'replay.go_on';

// The replay's keys beside the board's (Space, Enter and the arrows reach it as the board's keys do).
const ReplayKeys = {
  Escape: ids.KEY_ESCAPE,
  KeyF: ids.KEY_FASTER,
  Equal: ids.KEY_FASTER,
  NumpadAdd: ids.KEY_FASTER,
};

// queue: the game's queue (queue.js).
export function createReplay(queue) {
  const bar = byId('replay-bar');
  const state = byId('replay-state');
  const pause = byId('replay-pause');
  let timer = 0;
  let running = false;

  for (const button of bar.querySelectorAll('[data-key]')) {
    // A press acts at once, as on the board; the button keeps no focus, so the keys stay the board's.
    button.addEventListener('pointerdown', (event) => event.preventDefault());
    button.addEventListener('click', () => queue.post('OrvantaKey', ['number'], [ids[button.dataset.key]]));
  }

  return {
    // Whether a replay runs: its own keys are taken then.
    get running() {
      return running;
    },
    // The key code of a replay's own key (Escape, F, +), or 0.
    keyOf(event) {
      return running ? ReplayKeys[event.code] || 0 : 0;
    },
    setTimer(period) {
      clearInterval(timer);
      timer = period ? setInterval(() => queue.tick(ids.TIMER_REPLAY), period) : 0;
    },
    show(textPointerText, paused) {
      running = textPointerText !== '';
      bar.hidden = !running;
      state.textContent = textPointerText;
      pause.textContent = text(paused ? GoOnText : PauseText);
    },
  };
}
