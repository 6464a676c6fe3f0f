// keys.mjs: Playwright's key names ("Control+o", "ArrowUp", "Numpad8", "Space") as the key values of
// WebDriver's key actions, which both Firefox (over BiDi) and WebKit's driver take.
const Named = {
  Cancel: '\uE001', Help: '\uE002', Backspace: '\uE003', Tab: '\uE004', Clear: '\uE005',
  // "Return" is the main Enter key; WebDriver's "Enter" is the keypad's.
  Enter: '\uE006', NumpadEnter: '\uE007',
  Shift: '\uE008', ShiftLeft: '\uE008', Control: '\uE009', ControlLeft: '\uE009', Alt: '\uE00A', AltLeft: '\uE00A',
  Pause: '\uE00B', Escape: '\uE00C', Space: ' ', PageUp: '\uE00E', PageDown: '\uE00F', End: '\uE010', Home: '\uE011',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Insert: '\uE016', Delete: '\uE017',
  NumpadEqual: '\uE019', NumpadMultiply: '\uE024', NumpadAdd: '\uE025', NumpadSubtract: '\uE027', NumpadDecimal: '\uE028',
  NumpadDivide: '\uE029', Meta: '\uE03D', MetaLeft: '\uE03D', ShiftRight: '\uE050', ControlRight: '\uE051',
  AltRight: '\uE052', MetaRight: '\uE053',
};
for (let digit = 0; digit <= 9; digit++) {
  Named[`Numpad${digit}`] = String.fromCharCode(0xe01a + digit);
  Named[`Digit${digit}`] = String(digit);
}
for (let f = 1; f <= 12; f++) Named[`F${f}`] = String.fromCharCode(0xe030 + f);
for (let c = 65; c <= 90; c++) Named[`Key${String.fromCharCode(c)}`] = String.fromCharCode(c + 32);

export function keyValue(name) {
  if (Object.hasOwn(Named, name)) return Named[name];
  if ([...name].length === 1) return name;
  throw new Error(`unknown key "${name}"`);
}

// "Control+Shift+o" as the values to hold, in order, and the one to press ("+" alone is the plus key).
export function chord(text) {
  const parts = text === '+' ? ['+'] : text.split(/\+(?!$)/);
  return parts.map(keyValue);
}
