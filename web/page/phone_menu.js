// phone_menu.js: the toolbar's menu: every command of the menu bar that the toolbar does not hold, grouped
// for a phone, worded for one and without the keyboard's shortcuts, as a sheet over the page.
import * as ids from './ids.js';
import { text } from './texts.js';
import { showModal } from './dialogs.js';
import { followMenuBar } from './toolbar.js';

// Each group: its key, its title and items (texts by their names in the catalogue); an item runs a command (the menus' id) or one of the page's own
// (export-settings, import-settings), as the menu bar's item of the same name does.
export const PhoneMenuGroups = Object.freeze([
  { key: 'groupNewGame', title: 'page.menu.group_new_game', items: [
    { command: 'IDM_NEW', text: 'page.menu.new' },
    { command: 'IDM_NEW_LINES', text: 'page.menu.new_lines' },
    { command: 'IDM_NEW_SQUARES', text: 'page.menu.new_squares' },
    { command: 'IDM_NEW_BLOCKS', text: 'page.menu.new_blocks' },
    { command: 'IDM_DAILY_GAME', text: 'page.menu.daily' },
    { command: 'IDM_GAME_CODE', text: 'page.menu.game_code' },
  ] },
  { key: 'groupGame', title: 'page.menu.group_game', items: [
    { command: 'IDM_STEP_BACK', text: 'page.menu.step_back' },
    { command: 'IDM_HINT', text: 'page.menu.hint' },
    { command: 'IDM_END_GAME', text: 'page.menu.end_game' },
  ] },
  { key: 'groupSaved', title: 'page.menu.group_saved', items: [
    { command: 'IDM_QUICK_SAVE', text: 'page.menu.quick_save' },
    { command: 'IDM_QUICK_LOAD', text: 'page.menu.quick_load' },
    { command: 'IDM_SAVE_FILE', text: 'page.menu.save_file' },
    { command: 'IDM_LOAD_FILE', text: 'page.menu.load_file' },
  ] },
  { key: 'groupRecords', title: 'page.menu.group_records', items: [
    { command: 'IDM_SHARE', text: 'page.menu.share' },
    { command: 'IDM_REPLAY_LAST', text: 'page.menu.replay_last' },
    { command: 'IDM_SAVE_RECORD', text: 'page.menu.save_record' },
    { command: 'IDM_REPLAY_RECORD', text: 'page.menu.replay_record' },
  ] },
  { key: 'groupFigures', title: 'page.menu.group_figures', items: [
    { command: 'IDM_HIGH_SCORES', text: 'page.menu.high_scores' },
    { command: 'IDM_STATISTICS', text: 'page.menu.statistics' },
  ] },
  { key: 'groupSettings', title: 'page.menu.group_settings', items: [
    { command: 'IDM_OPTIONS', text: 'page.menu.options' },
    { command: 'IDM_CHANGE_SKIN', text: 'page.menu.change_skin' },
    { page: 'export-settings', text: 'page.menu.export_settings' },
    { page: 'import-settings', text: 'page.menu.import_settings' },
  ] },
  { key: 'groupHelp', title: 'page.menu.group_help', items: [
    { command: 'IDM_HELP_CONTENTS', text: 'page.menu.help_contents' },
    { command: 'IDM_HELP_HOW_TO_PLAY', text: 'page.menu.how_to_play' },
    { command: 'IDM_ABOUT', text: 'page.menu.about' },
  ] },
]);

// The element shows the catalogue's text of `name`, and again in the language the player chooses.
function showText(element, name) {
  element.dataset.text = name;
  element.textContent = text(name);
}

// dialog: the menu's <dialog>; run(command id) and page(name) as the menu bar's.
export function createPhoneMenu(dialog, menuBar, { run, page }) {
  const form = document.createElement('form');
  form.method = 'dialog';
  const heading = document.createElement('h2');
  heading.id = 'phone-menu-title';
  showText(heading, 'page.menu.title');
  dialog.setAttribute('aria-labelledby', heading.id);
  form.append(heading);
  const commands = new Map();
  for (const group of PhoneMenuGroups) {
    const section = document.createElement('section');
    const title = document.createElement('h3');
    title.id = `phone-menu-${group.key}`;
    showText(title, group.title);
    section.setAttribute('aria-labelledby', title.id);
    const list = document.createElement('div');
    list.className = 'phone-menu-items';
    for (const item of group.items) {
      const button = document.createElement('button');
      button.type = 'submit';
      button.value = item.command || `page:${item.page}`;
      showText(button, item.text);
      if (item.command) {
        button.dataset.run = item.command;
        commands.set(button, ids[item.command]);
      }
      list.append(button);
    }
    section.append(title, list);
    form.append(section);
  }
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  const close = document.createElement('button');
  close.value = '';
  showText(close, 'page.menu.close');
  buttons.append(close);
  form.append(buttons);
  dialog.replaceChildren(form);
  followMenuBar(menuBar, commands);

  // The chosen item acts once the sheet is closed, within the player's tap (a file chooser needs it).
  form.addEventListener('click', (event) => {
    const button = event.target.closest('button');
    if (!button || button.disabled) return;
    event.preventDefault();
    dialog.close();
    const value = button.value;
    if (value.startsWith('page:')) page(value.slice(5));
    else if (value) run(ids[value]);
  });

  return {
    open() {
      showModal(dialog);
    },
  };
}
