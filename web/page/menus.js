// menus.js: the menu bar, kept like a desktop program's (a WAI-ARIA menubar), and the keyboard shortcuts;
// each item names its command as game/ids.h does.

import { anyDialogOpen } from './dialogs.js';
import * as ids from './ids.js';

// The Windows accelerators, less the ones a browser keeps for itself: Ctrl+N opens a window in every
// browser, so New is F2 here; there is no Exit (Alt+F4), as a page cannot close itself.
export const Shortcuts = [
  { key: 'F2', command: ids.IDM_NEW },
  { key: 'b', ctrl: true, command: ids.IDM_STEP_BACK },
  { key: 'l', ctrl: true, command: ids.IDM_QUICK_LOAD },
  { key: 's', ctrl: true, command: ids.IDM_QUICK_SAVE },
  { key: 'e', ctrl: true, command: ids.IDM_END_GAME },
  { key: 'o', ctrl: true, command: ids.IDM_OPTIONS },
  { key: 's', alt: true, command: ids.IDM_SAVE_FILE },
  { key: 'l', alt: true, command: ids.IDM_LOAD_FILE },
  { key: 'h', command: ids.IDM_HINT },
];

function matches(shortcut, event) {
  const ctrl = event.ctrlKey || event.metaKey;
  return (
    event.key.toLowerCase() === shortcut.key.toLowerCase() &&
    ctrl === Boolean(shortcut.ctrl) &&
    event.altKey === Boolean(shortcut.alt) &&
    !event.shiftKey
  );
}

// The command id an element names (data-command="IDM_NEW"), or 0.
function commandOf(element) {
  return ids[element.dataset.command] || 0;
}

// run(command) carries out a command id; page(name) one of the page's own items (data-page).
export function setupMenus(bar, { run, page }) {
  // The bar's titles in order; a title with a menu has its items beside it ("High Scores" has none).
  const titles = [...bar.querySelectorAll(':scope > .menu > .menu-title, :scope > .menu-title')];
  const menuOf = (title) => title.parentElement.querySelector(':scope > .menu-items');
  let open = null;
  // A click outside an open menu only closes it: that press and its click go no further.
  let swallowClick = false;
  // The title whose menu the pointer opened by coming over it: the click that follows keeps it open.
  let hovered = null;

  function enabledItems(items) {
    return [...items.querySelectorAll('[role=menuitem]:not(:disabled)')];
  }

  // The bar is one stop of the Tab key: the title last used keeps it.
  function focusTitle(title) {
    for (const other of titles) other.tabIndex = other === title ? 0 : -1;
    title.focus();
  }

  function close() {
    if (!open) return;
    open.setAttribute('aria-expanded', 'false');
    menuOf(open).hidden = true;
    open = null;
  }

  // Opens a title's menu (a title without one just takes the focus); focus 'first' or 'last' puts the
  // keyboard on that item, otherwise the title keeps it.
  // A menu wider than the room right of its title (a long translation on a phone) moves left, also when
  // an item's text grows while it is open (the daily game's time).
  function keepInside(items) {
    items.style.left = '';
    const box = items.getBoundingClientRect();
    if (box.right > window.innerWidth) items.style.left = `${Math.max(-box.left, window.innerWidth - box.right)}px`;
  }
  const resized = typeof ResizeObserver === 'function' ? new ResizeObserver((entries) => {
    for (const entry of entries) if (!entry.target.hidden) keepInside(entry.target);
  }) : null;
  for (const title of titles) {
    const items = menuOf(title);
    if (items && resized) resized.observe(items);
  }

  function show(title, focus) {
    if (open !== title) {
      close();
      const items = menuOf(title);
      if (items) {
        open = title;
        title.setAttribute('aria-expanded', 'true');
        items.hidden = false;
        keepInside(items);
      }
    }
    if (!open || !focus) {
      focusTitle(title);
      return;
    }
    for (const other of titles) other.tabIndex = other === title ? 0 : -1;
    const items = enabledItems(menuOf(title));
    items[focus === 'last' ? items.length - 1 : 0]?.focus();
  }

  // After a command the keyboard is the board's again, as in Windows once a menu has closed.
  function giveBackKeyboard() {
    if (bar.contains(document.activeElement)) document.activeElement.blur();
  }

  function choose(item) {
    close();
    giveBackKeyboard();
    if (item.disabled) return;
    if (item.dataset.command) run(commandOf(item));
    else if (item.dataset.page) page(item.dataset.page);
  }

  // A letter moves to the next of `candidates` whose own text begins with it, after `current`, round the end.
  function typeAhead(event, candidates, current) {
    if (event.key.length !== 1 || event.ctrlKey || event.altKey || event.metaKey || event.key === ' ') return null;
    const letter = event.key.toLowerCase();
    const start = candidates.indexOf(current);
    for (let step = 1; step <= candidates.length; step++) {
      const candidate = candidates[(start + step) % candidates.length];
      if (candidate.childNodes[0]?.textContent.trim().toLowerCase().startsWith(letter)) return candidate;
    }
    return null;
  }

  function neighbour(title, step) {
    return titles[(titles.indexOf(title) + step + titles.length) % titles.length];
  }

  // Left and Right from a title or an item: the next title, its menu open when one was open.
  function moveAcross(title, step) {
    const next = neighbour(title, step);
    if (open) show(next, 'first');
    else focusTitle(next);
  }

  for (const title of titles) {
    const items = menuOf(title);
    title.addEventListener('click', (event) => {
      // The click a browser makes of Enter or Space on a title that their key down has already opened.
      if (event.detail === 0 && open === title) return;
      if (!items) {
        choose(title);
        return;
      }
      if (open === title && hovered === title) {
        hovered = null;
      } else if (open === title) {
        close();
        focusTitle(title);
      } else {
        show(title, null);
      }
    });
    // With a menu open, pointing at another title opens that one, as on every desktop.
    title.addEventListener('pointerenter', () => {
      if (!open || open === title) return;
      show(title, null);
      hovered = title;
    });
    title.addEventListener('pointerleave', () => {
      if (hovered === title) hovered = null;
    });
    title.addEventListener('keydown', (event) => {
      const key = event.key;
      const typed = typeAhead(event, titles, title);
      if (key === 'ArrowRight' || key === 'ArrowLeft') moveAcross(title, key === 'ArrowRight' ? 1 : -1);
      else if (key === 'Home') focusTitle(titles[0]);
      else if (key === 'End') focusTitle(titles[titles.length - 1]);
      else if (items && (key === 'ArrowDown' || key === 'Enter' || key === ' ')) show(title, 'first');
      else if (items && key === 'ArrowUp') show(title, 'last');
      else if (typed) moveAcross(title, titles.indexOf(typed) - titles.indexOf(title));
      else return;
      event.preventDefault();
      event.stopPropagation();
    });
    if (!items) continue;
    items.addEventListener('click', (event) => {
      const item = event.target.closest('[role=menuitem]');
      if (item) choose(item);
    });
    items.addEventListener('keydown', (event) => {
      const buttons = enabledItems(items);
      const at = buttons.indexOf(document.activeElement);
      const key = event.key;
      const typed = typeAhead(event, buttons, document.activeElement);
      if (key === 'ArrowDown' || key === 'ArrowUp') {
        const step = key === 'ArrowDown' ? 1 : buttons.length - 1;
        buttons[(at + step) % buttons.length]?.focus();
      } else if (key === 'Home' || key === 'End') {
        buttons[key === 'Home' ? 0 : buttons.length - 1]?.focus();
      } else if (key === 'ArrowRight' || key === 'ArrowLeft') {
        moveAcross(title, key === 'ArrowRight' ? 1 : -1);
      } else if (typed) {
        typed.focus();
      } else if (key === 'Tab') {
        // Tab leaves the bar with the menu closed; the browser moves the focus on.
        close();
        return;
      } else {
        return;
      }
      event.preventDefault();
      event.stopPropagation();
    });
  }

  // Alt alone (pressed and let go with no other key) or F10 puts the keyboard on the bar's first title,
  // or gives it back to the board when the bar has it.
  let altAlone = false;
  function toggleBar() {
    if (bar.contains(document.activeElement)) {
      close();
      giveBackKeyboard();
    } else {
      focusTitle(titles[0]);
    }
  }

  document.addEventListener('keydown', (event) => {
    altAlone = event.key === 'Alt' && !event.repeat && !event.ctrlKey && !event.shiftKey && !event.metaKey;
    if (anyDialogOpen()) return;
    if (event.key === 'Escape') {
      // From wherever the focus is: an open menu closes; the bar with nothing open gives the keys back.
      if (open) {
        const title = open;
        const inBar = bar.contains(document.activeElement);
        close();
        if (inBar) focusTitle(title);
      } else if (bar.contains(document.activeElement)) {
        giveBackKeyboard();
      } else {
        return;
      }
      event.preventDefault();
      return;
    }
    if (event.key === 'F10' && !event.shiftKey && !event.ctrlKey && !event.altKey && !event.metaKey) {
      event.preventDefault();
      toggleBar();
      return;
    }
    if (event.repeat) return;
    const shortcut = Shortcuts.find((candidate) => matches(candidate, event));
    if (!shortcut) return;
    // In the bar a plain letter goes to the title or item it begins (H: Help), not to its shortcut (Hint).
    if (shortcut.key.length === 1 && !shortcut.ctrl && !shortcut.alt && bar.contains(document.activeElement)) return;
    event.preventDefault();
    close();
    // A greyed item's shortcut still reaches the command, which tests its own condition (Step back).
    run(shortcut.command);
  });
  document.addEventListener('keyup', (event) => {
    if (event.key !== 'Alt' || !altAlone) return;
    altAlone = false;
    if (anyDialogOpen()) return;
    event.preventDefault();
    toggleBar();
  });

  // The capture phase of the window sees a press before the board or any button does.
  window.addEventListener('pointerdown', (event) => {
    swallowClick = false;
    if (!open || open.parentElement.contains(event.target) || titles.includes(event.target)) return;
    close();
    swallowClick = true;
    event.preventDefault();
    event.stopPropagation();
  }, { capture: true });
  window.addEventListener('click', (event) => {
    if (!swallowClick) return;
    swallowClick = false;
    event.preventDefault();
    event.stopPropagation();
  }, { capture: true });
  bar.addEventListener('focusout', (event) => {
    if (open && !bar.contains(event.relatedTarget)) close();
  });

  return {
    // Whether a menu is open (its items then take the arrow keys).
    get anyOpen() {
      return open !== null;
    },
    // Greys or enables a command's item ("Step back").
    enable(command, enabled) {
      const item = [...bar.querySelectorAll('[data-command]')].find((candidate) => commandOf(candidate) === command);
      if (item) item.disabled = !enabled;
    },
  };
}
