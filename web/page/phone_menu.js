// phone_menu.js: the toolbar's menu: every command of the menu bar that the toolbar does not hold, grouped
// for a phone, worded for one and without the keyboard's shortcuts, as a sheet over the page.
import * as ids from './ids.js';
import { PageTexts } from './page_texts.js';
import { showModal } from './dialogs.js';
import { followMenuBar } from './toolbar.js';

// Each group: its title and items; an item runs a command (the menus' id) or one of the page's own
// (export-settings, import-settings), as the menu bar's item of the same name does.
export const PhoneMenuGroups = Object.freeze([
  { title: 'groupNewGame', items: [
    { command: 'IDM_NEW', text: 'itemNew' },
    { command: 'IDM_NEW_LINES', text: 'itemNewLines' },
    { command: 'IDM_NEW_SQUARES', text: 'itemNewSquares' },
    { command: 'IDM_NEW_BLOCKS', text: 'itemNewBlocks' },
    { command: 'IDM_DAILY_GAME', text: 'itemDaily' },
    { command: 'IDM_GAME_CODE', text: 'itemGameCode' },
  ] },
  { title: 'groupGame', items: [
    { command: 'IDM_STEP_BACK', text: 'itemStepBack' },
    { command: 'IDM_HINT', text: 'itemHint' },
    { command: 'IDM_END_GAME', text: 'itemEndGame' },
  ] },
  { title: 'groupSaved', items: [
    { command: 'IDM_QUICK_SAVE', text: 'itemQuickSave' },
    { command: 'IDM_QUICK_LOAD', text: 'itemQuickLoad' },
    { command: 'IDM_SAVE_FILE', text: 'itemSaveFile' },
    { command: 'IDM_LOAD_FILE', text: 'itemLoadFile' },
  ] },
  { title: 'groupRecords', items: [
    { command: 'IDM_SHARE', text: 'itemShare' },
    { command: 'IDM_REPLAY_LAST', text: 'itemReplayLast' },
    { command: 'IDM_SAVE_RECORD', text: 'itemSaveRecord' },
    { command: 'IDM_REPLAY_RECORD', text: 'itemReplayRecord' },
  ] },
  { title: 'groupFigures', items: [
    { command: 'IDM_HIGH_SCORES', text: 'itemHighScores' },
    { command: 'IDM_STATISTICS', text: 'itemStatistics' },
  ] },
  { title: 'groupSettings', items: [
    { command: 'IDM_OPTIONS', text: 'itemOptions' },
    { command: 'IDM_CHANGE_SKIN', text: 'itemChangeSkin' },
    { page: 'export-settings', text: 'itemExportSettings' },
    { page: 'import-settings', text: 'itemImportSettings' },
  ] },
  { title: 'groupHelp', items: [
    { command: 'IDM_HELP_CONTENTS', text: 'itemHelpContents' },
    { command: 'IDM_HELP_HOW_TO_PLAY', text: 'itemHowToPlay' },
    { command: 'IDM_ABOUT', text: 'itemAbout' },
  ] },
]);

// dialog: the menu's <dialog>; run(command id) and page(name) as the menu bar's.
export function createPhoneMenu(dialog, menuBar, { run, page }) {
  const form = document.createElement('form');
  form.method = 'dialog';
  const heading = document.createElement('h2');
  heading.id = 'phone-menu-title';
  heading.textContent = PageTexts.menuTitle;
  dialog.setAttribute('aria-labelledby', heading.id);
  form.append(heading);
  const commands = new Map();
  for (const group of PhoneMenuGroups) {
    const section = document.createElement('section');
    const title = document.createElement('h3');
    title.id = `phone-menu-${group.title}`;
    title.textContent = PageTexts[group.title];
    section.setAttribute('aria-labelledby', title.id);
    const list = document.createElement('div');
    list.className = 'phone-menu-items';
    for (const item of group.items) {
      const button = document.createElement('button');
      button.type = 'submit';
      button.value = item.command || `page:${item.page}`;
      button.textContent = PageTexts[item.text];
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
  close.textContent = PageTexts.menuClose;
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
