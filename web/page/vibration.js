// vibration.js: a short vibration on an explosion and on a refused move, where the device has one and the
// player has not switched it off (the page's Options dialog, kept in page_choices.js).
import { readChoices, storeChoice } from './page_choices.js';

// What the game reports as felt (web/web_run.h: FeltExplosion, FeltRefusal).
const FeltExplosion = 1;
const FeltRefusal = 2;
// Milliseconds: a firm pulse for an explosion, two short taps for a refusal, like a buzz.
const Patterns = { [FeltExplosion]: [40], [FeltRefusal]: [15, 40, 15] };

export function createVibration() {
  const state = { on: readChoices().vibration };

  // The game's felt flags of one call; an explosion outweighs a refusal in the same call.
  function feel(felt) {
    if (!state.on || !felt || typeof navigator.vibrate !== 'function') return;
    const pattern = felt & FeltExplosion ? Patterns[FeltExplosion] : felt & FeltRefusal ? Patterns[FeltRefusal] : null;
    if (!pattern) return;
    try {
      navigator.vibrate(pattern);
    } catch {
      // A page without the user's gesture yet, or a browser that refuses: nothing to feel.
    }
  }

  // Whether the device can vibrate at all (the option is offered only then).
  function available() {
    return typeof navigator.vibrate === 'function';
  }

  function setOn(on) {
    state.on = Boolean(on);
    return storeChoice('vibration', state.on);
  }

  return { feel, available, setOn, get on() { return state.on; } };
}
