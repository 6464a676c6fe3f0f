// spoken.js: the game in words for a screen reader: a polite live region that says what each click or key
// did, and the score, best score and next balls as text. The game's C++ writes the words
// (game/turn_text); the page only shows them.

export function createSpoken(news, status) {
  let last = '';
  return {
    // A turn's sentence; the same sentence twice is still said twice (a live region speaks changes only).
    say(text) {
      if (!text) return;
      news.textContent = text === last ? `${text}\u00a0` : text;
      last = news.textContent;
    },
    showStatus(text) {
      if (status.textContent !== text) status.textContent = text;
    },
  };
}
