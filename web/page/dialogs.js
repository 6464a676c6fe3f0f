// dialogs.js: the page's dialogs, each a modal <dialog> with the fields and texts of its Windows twin.
// The rules behind them (limits, defaults, what OK stores, the order of a game's end) stay in the game's
// C++; this file only shows controls and reads them back.
import * as texts from './texts.js';

const byId = (id) => document.getElementById(id);

// Shows a dialog modally and resolves with the value of the button that closed it ('' for Esc).
export function showModal(dialog) {
  return new Promise((resolve) => {
    dialog.returnValue = '';
    dialog.addEventListener('close', () => resolve(dialog.returnValue), { once: true });
    dialog.showModal();
  });
}

// How the Windows program reads a number from an edit (GetDlgItemInt, unsigned): leading blanks are
// skipped, the digits are read up to the first other character, and text that does not start with a
// digit or does not fit 32 bits reads as 0.
export function readUnsigned(text) {
  const digits = /^[ \t]*([0-9]+)/.exec(text);
  if (!digits) return 0;
  const value = Number(digits[1]);
  return value > 0xffffffff ? 0 : value;
}

// The delay edits take digits only, as the Windows edits do.
function acceptDigitsOnly(input) {
  input.addEventListener('beforeinput', (event) => {
    if (event.data && /[^0-9]/.test(event.data)) event.preventDefault();
  });
}

// Enter in any control but a button means OK, as in a Windows dialog.
function enterMeansOk(dialog, okValue) {
  dialog.addEventListener('keydown', (event) => {
    if (event.key !== 'Enter' || event.target.tagName === 'BUTTON') return;
    event.preventDefault();
    dialog.close(okValue);
  });
}

const options = {
  dialog: byId('options-dialog'),
  form: byId('options-dialog').querySelector('form'),
};
for (const input of options.form.querySelectorAll('input.digits')) acceptDigitsOnly(input);
enterMeansOk(options.dialog, 'ok');
options.form.querySelector('[data-cancel]').addEventListener('click', () => options.dialog.close('cancel'));

function checkOne(name, index) {
  for (const radio of options.form.elements[name]) radio.checked = Number(radio.value) === index;
}

function checkedIndex(name) {
  for (const radio of options.form.elements[name]) if (radio.checked) return Number(radio.value);
  return -1;
}

// controls: { type, hint (checked index or -1), autoSave, autoLoad, jumpSound, explodeSound, moveSound
// (0/1), jump, explode, move, appear, idle (numbers) }. Resolves with the controls as the player left them
// on OK, or null on Cancel and Esc.
export async function editOptions(controls) {
  const fields = options.form.elements;
  checkOne('type', controls.type);
  checkOne('hint', controls.hint);
  for (const name of ['autoSave', 'autoLoad', 'jumpSound', 'explodeSound', 'moveSound']) {
    fields[name].checked = Boolean(controls[name]);
  }
  for (const name of ['jump', 'explode', 'move', 'appear', 'idle']) fields[name].value = String(controls[name]);
  // "As the system", then each language by its own name.
  fields.language.replaceChildren(fields.language.options[0], ...texts.languages().map(({ tag, name }) => Object.assign(document.createElement('option'), { value: tag, textContent: name })));
  fields.language.value = controls.language || '';
  const answer = await showModal(options.dialog);
  if (answer !== 'ok') return null;
  const result = { type: checkedIndex('type'), hint: checkedIndex('hint') };
  for (const name of ['autoSave', 'autoLoad', 'jumpSound', 'explodeSound', 'moveSound']) {
    result[name] = fields[name].checked ? 1 : 0;
  }
  for (const name of ['jump', 'explode', 'move', 'appear', 'idle']) result[name] = readUnsigned(fields[name].value);
  result.language = fields.language.value;
  return result;
}

// A high-score row holds a name of at most 9 characters of one byte each (the Windows program's code
// page): the field takes no more, and refuses any other character as it is typed, saying why.
const NameLength = 9;
const nameEntry = byId('name-entry');
const nameCount = byId('name-count');
const nameRefused = byId('name-refused');
// A character a row can hold: one byte, and not a control character.
const HeldInName = /^[\u0020-\u007e\u00a0-\u00ff]$/u;

function refusedInName(text) {
  return Array.from(text).filter((character) => !HeldInName.test(character));
}

function showNameCount() {
  nameCount.textContent = `${nameEntry.value.length} / ${NameLength}`;
}

function sayRefused(characters) {
  nameRefused.textContent = characters.length ? texts.filled('game_over.name_refused', { character: characters[0] }) : '';
}

nameEntry.maxLength = NameLength;
nameEntry.addEventListener('beforeinput', (event) => {
  // Text that composition is still making is let through; what it leaves is cleaned below.
  if (event.isComposing || !event.inputType.startsWith('insert')) return;
  const inserted = event.data ?? event.dataTransfer?.getData('text/plain') ?? '';
  const refused = refusedInName(inserted);
  if (!refused.length) {
    sayRefused([]);
    return;
  }
  event.preventDefault();
  sayRefused(refused);
});
function cleanName() {
  const refused = refusedInName(nameEntry.value);
  if (refused.length) {
    nameEntry.value = Array.from(nameEntry.value).filter((character) => HeldInName.test(character)).join('').slice(0, NameLength);
    sayRefused(refused);
  }
  showNameCount();
}
nameEntry.addEventListener('input', (event) => {
  // Whatever came past the check above (a finished composition, a browser without beforeinput).
  if (!event.isComposing) cleanName();
  else showNameCount();
});
// WebKit ends a composition after its last input event, which is still composing.
nameEntry.addEventListener('compositionend', cleanName);

// The name field afresh, for the next score that enters (result_sheet.js).
export function resetNameEntry() {
  nameEntry.value = '';
  showNameCount();
  sayRefused([]);
}

// rows: ten { name, score, time } texts.
export async function showLeaders(rows) {
  const body = byId('leaders-rows');
  body.replaceChildren();
  rows.forEach((row, index) => {
    const line = document.createElement('tr');
    for (const [text, kind] of [[`${index + 1}.`, 'place'], [row.name, 'name'], [row.score, 'score'], [row.time, 'time']]) {
      const cell = document.createElement('td');
      cell.className = kind;
      cell.textContent = text;
      line.append(cell);
    }
    body.append(line);
  });
  await showModal(byId('leaders-dialog'));
}

export async function showAbout() {
  await showModal(byId('about-dialog'));
}

// Messages wait their turn: one asked for while another is shown comes once that one is closed, each
// whole, as message boxes follow each other in Windows.
let messageLine = Promise.resolve();

// A message with its caption; buttons: [{ value, text }], the first one focused. Resolves with the
// value of the button pressed (for Esc, `escape`, or else the first one's).
export function showMessage(caption, text, buttons = [{ value: 'ok', text: texts.text('button.ok') }], escape = buttons[0].value) {
  const shown = messageLine.then(() => showOneMessage(caption, text, buttons, escape));
  messageLine = shown.catch(() => {});
  return shown;
}

async function showOneMessage(caption, text, buttons, escape) {
  const dialog = byId('message-dialog');
  byId('message-caption').textContent = caption;
  byId('message-text').textContent = text;
  const row = byId('message-buttons');
  row.replaceChildren(
    ...buttons.map(({ value, text: label }) => {
      const button = document.createElement('button');
      button.value = value;
      button.textContent = label;
      return button;
    }),
  );
  const answer = await showModal(dialog);
  return answer || escape;
}

// Whether any of the page's dialogs is open (menus and shortcuts rest meanwhile, as behind a modal
// dialog in Windows).
export function anyDialogOpen() {
  return document.querySelector('dialog[open]') !== null;
}
