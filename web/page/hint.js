// hint.js: the hint's search on the page: its timer, ticking while the game thinks, and Escape, which
// cancels the search (the board's keys, clicks and commands cancel it in the game and go on as usual).

import * as ids from './ids.js';

// tick(id): queues a timer's tick on the game's queue (queue.js).
export function createHintTimer(tick) {
  let timer = 0;
  return {
    // period > 0: tick TIMER_HINT every period ms; 0: stop.
    setTimer(period) {
      clearInterval(timer);
      timer = period ? setInterval(() => tick(ids.TIMER_HINT), period) : 0;
    },
    // KEY_ESCAPE for Escape, or 0. It goes to the game even when no search runs yet: Hint's command may
    // still wait in the queue ahead of it, and the game drops an Escape that has nothing to cancel.
    keyOf(event) {
      return event.code === 'Escape' ? ids.KEY_ESCAPE : 0;
    },
  };
}
