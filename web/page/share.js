// share.js: Share's line through the system's share sheet where there is one, else onto the clipboard
// with a word that it was copied; and the clipboard for the game's calls.

import { showMessage } from './dialogs.js';
import { filled, text } from './texts.js';

const ShareCaption = 'share.caption';
const CopiedText = 'share.copied';
const NotCopiedText = 'share.not_copied';

// The old way, which needs no permission and answers at once: a selected text copied. true = copied.
function copyBySelection(text) {
  const area = document.createElement('textarea');
  area.value = text;
  area.setAttribute('readonly', '');
  area.style.position = 'fixed';
  area.style.opacity = '0';
  document.body.append(area);
  const focused = document.activeElement;
  area.select();
  let copied = false;
  try {
    copied = document.execCommand('copy');
  } catch {
    copied = false;
  }
  area.remove();
  focused?.focus?.({ preventScroll: true });
  return copied;
}

// Puts text on the clipboard; resolves true once it is there.
export async function copyText(text) {
  if (navigator.clipboard?.writeText) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      // Refused (no permission, the page not focused): the old way may still do.
    }
  }
  return copyBySelection(text);
}

// The game's call (Share on the Windows program's way): 0 = copied, 1 = not. It answers at once.
export function copyTextNow(text) {
  if (navigator.clipboard?.writeText) navigator.clipboard.writeText(text).catch(() => {});
  return copyBySelection(text) || navigator.clipboard?.writeText ? 0 : 1;
}

// The page's own address, the link a shared line ends with (the game's code follows it).
export function pageAddress() {
  return window.location.origin + window.location.pathname + window.location.search;
}

// Shares the line: the share sheet where the system has one (the player may close it: nothing more
// happens), otherwise the clipboard and a note saying so.
export async function shareLine(line) {
  if (navigator.share) {
    try {
      await navigator.share({ text: line });
      return;
    } catch (error) {
      if (error?.name === 'AbortError') return;
      // No share sheet after all (not allowed here): the clipboard takes it.
    }
  }
  if (await copyText(line)) await showMessage(text(ShareCaption), filled(CopiedText, { line }));
  else await showMessage(text(ShareCaption), text(NotCopiedText));
}
