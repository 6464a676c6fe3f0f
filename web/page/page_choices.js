// page_choices.js: what the page keeps of its own beside the game's settings record (whose layout the
// Windows program shares): whether the first-start card was seen, and whether the device vibrates.
import * as storage from './storage.js';

export const PageChoicesKey = 'orvanta.page';
const Defaults = Object.freeze({ firstCardSeen: false, vibration: true });

// The stored choices, each one checked: anything unreadable or of another type reads as its default.
export function readChoices() {
  let stored = null;
  try {
    stored = JSON.parse(storage.readText(PageChoicesKey) ?? 'null');
  } catch {
    stored = null;
  }
  const choices = { ...Defaults };
  if (stored && typeof stored === 'object') {
    for (const name of Object.keys(Defaults)) {
      if (typeof stored[name] === typeof Defaults[name]) choices[name] = stored[name];
    }
  }
  return choices;
}

// Stores one choice with the others as stored; null when stored, else the problem (storage.writeText).
export function storeChoice(name, value) {
  const choices = readChoices();
  choices[name] = value;
  return storage.writeText(PageChoicesKey, JSON.stringify(choices));
}
