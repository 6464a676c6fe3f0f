// menus.js: the menu bar and the keyboard shortcuts; each item names its command by the Windows id.

import { anyDialogOpen } from './dialogs.js';

// The Windows accelerators, less the ones a browser keeps for itself: Ctrl+N opens a window in every
// browser, so New is F2 here; there is no Exit (Alt+F4), as a page cannot close itself.
export const Shortcuts = [
  { key: 'F2', command: 101 },
  { key: 'b', ctrl: true, command: 126 },
  { key: 'l', ctrl: true, command: 103 },
  { key: 's', ctrl: true, command: 102 },
  { key: 'e', ctrl: true, command: 127 },
  { key: 'o', ctrl: true, command: 51682 },
  { key: 's', alt: true, command: 23 },
  { key: 'l', alt: true, command: 24 },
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

// run(command) carries out a command id; page(name) one of the page's own items (data-page).
export function setupMenus(bar, { run, page }) {
  const menus = [...bar.querySelectorAll('.menu')];
  let open = null;

  function close() {
    if (!open) return;
    open.querySelector('.menu-title').setAttribute('aria-expanded', 'false');
    open.querySelector('.menu-items').hidden = true;
    open = null;
  }

  function show(menu, focusFirst) {
    if (open === menu) return;
    close();
    open = menu;
    menu.querySelector('.menu-title').setAttribute('aria-expanded', 'true');
    const items = menu.querySelector('.menu-items');
    items.hidden = false;
    if (focusFirst) items.querySelector('button:not(:disabled)')?.focus();
  }

  // After a command the keyboard is the board's again, as in Windows once a menu has closed.
  function giveBackKeyboard() {
    if (bar.contains(document.activeElement)) document.activeElement.blur();
  }

  function choose(item) {
    close();
    giveBackKeyboard();
    if (item.disabled) return;
    if (item.dataset.command) run(Number(item.dataset.command));
    else if (item.dataset.page) page(item.dataset.page);
  }

  for (const menu of menus) {
    const title = menu.querySelector('.menu-title');
    title.addEventListener('click', () => (open === menu ? close() : show(menu, false)));
    title.addEventListener('pointerenter', () => open && show(menu, false));
    title.addEventListener('keydown', (event) => {
      if (event.key === 'ArrowDown' || event.key === 'Enter' || event.key === ' ') {
        event.preventDefault();
        show(menu, true);
      }
    });
    const items = menu.querySelector('.menu-items');
    items.addEventListener('click', (event) => {
      const item = event.target.closest('button');
      if (item) choose(item);
    });
    items.addEventListener('keydown', (event) => {
      const buttons = [...items.querySelectorAll('button:not(:disabled)')];
      const at = buttons.indexOf(document.activeElement);
      if (event.key === 'ArrowDown' || event.key === 'ArrowUp') {
        event.preventDefault();
        const step = event.key === 'ArrowDown' ? 1 : buttons.length - 1;
        buttons[(at + step) % buttons.length]?.focus();
      } else if (event.key === 'ArrowRight' || event.key === 'ArrowLeft') {
        event.preventDefault();
        const next = menus[(menus.indexOf(menu) + (event.key === 'ArrowRight' ? 1 : menus.length - 1)) % menus.length];
        show(next, true);
      } else if (event.key === 'Escape') {
        event.preventDefault();
        close();
        title.focus();
      }
    });
  }
  bar.querySelector('.high-scores').addEventListener('click', (event) => {
    close();
    giveBackKeyboard();
    run(Number(event.currentTarget.dataset.command));
  });
  document.addEventListener('pointerdown', (event) => {
    if (open && !open.contains(event.target)) close();
  });
  bar.addEventListener('focusout', (event) => {
    if (open && !bar.contains(event.relatedTarget)) close();
  });

  document.addEventListener('keydown', (event) => {
    if (anyDialogOpen() || event.repeat) return;
    const shortcut = Shortcuts.find((candidate) => matches(candidate, event));
    if (!shortcut) return;
    event.preventDefault();
    close();
    const item = bar.querySelector(`[data-command="${shortcut.command}"]`);
    // A greyed item's shortcut still reaches the command, which tests its own condition (Step back).
    run(shortcut.command, item);
  });

  return {
    // Whether a menu is open (its items then take the arrow keys).
    get anyOpen() {
      return open !== null;
    },
    // Greys or enables a command's item ("Step back").
    enable(command, enabled) {
      const item = bar.querySelector(`[data-command="${command}"]`);
      if (item) item.disabled = !enabled;
    },
  };
}
