// input.js: the player's input on the board: its keys, and presses of the pointer on the canvas.
import * as dialogs from './dialogs.js';
import * as ids from './ids.js';
import { session } from './session.js';

// The board's keys, by their place on the keyboard (the keypad's digits whether Num Lock is on or off),
// in the codes of game/ids.h.
const BoardKeys = {
  ArrowLeft: ids.KEY_LEFT,
  ArrowRight: ids.KEY_RIGHT,
  ArrowUp: ids.KEY_UP,
  ArrowDown: ids.KEY_DOWN,
  Numpad4: ids.KEY_PAD4,
  Numpad6: ids.KEY_PAD6,
  Numpad8: ids.KEY_PAD8,
  Numpad2: ids.KEY_PAD2,
  Space: ids.KEY_SPACE,
  Enter: ids.KEY_ENTER,
  NumpadEnter: ids.KEY_ENTER,
};

// The board has the keyboard while no dialog or menu has it and nothing else is focused, as the
// Windows program's window has it while no dialog or menu is open.
function boardHasKeyboard() {
  const focused = document.activeElement;
  const onBoard = !focused || focused === document.body || focused === document.documentElement || focused.id === 'board';
  return onBoard && !dialogs.anyDialogOpen() && !session.menus.anyOpen;
}

export function attachInput() {
  const canvas = document.getElementById('board');
  // A press acts at once, as the Windows program acts on the button going down; a tap is a press.
  canvas.addEventListener('pointerdown', (event) => {
    if (!event.isPrimary || event.button !== 0) return;
    event.preventDefault();
    canvas.focus({ preventScroll: true });
    const point = session.canvasView.skinPoint(event);
    if (point && session.started) session.queue.post('OrvantaClick', ['number', 'number'], [point.x, point.y]);
  });
  // Keys wait in the queue like presses; held down, a key repeats, as in Windows.
  document.addEventListener('keydown', (event) => {
    const key = BoardKeys[event.code] || session.replay.keyOf(event);
    if (!key || !session.started || event.ctrlKey || event.altKey || event.metaKey || event.isComposing || !boardHasKeyboard()) return;
    event.preventDefault();
    session.queue.post('OrvantaKey', ['number'], [key]);
  });
  canvas.addEventListener('contextmenu', (event) => event.preventDefault());
}
