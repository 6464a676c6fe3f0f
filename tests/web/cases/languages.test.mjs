// languages.test.mjs: the page in each language of the catalogue: chosen in Options -> Language (and kept
// for the next visit), the page's lang set, its menus and dialogs in that language's words, axe-core
// finding nothing, and every dialog and menu inside a 360 x 640 phone screen.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { axeViolations, test, expect, position } from '../harness.mjs';

const site = process.env.ORVANTA_WEB_SITE || path.resolve(import.meta.dirname, '../../../build/web/site');
// The site's own module, read as the page reads it (node would take a .js file for CommonJS).
const catalogueSource = readFileSync(path.join(site, 'catalogue.js'), 'utf8');
const { catalogues } = await import(`data:text/javascript,${encodeURIComponent(catalogueSource)}`);
// A text as the page shows it: without its accelerator letter ("&File", "帮助(&H)").
const shown = (tag, name) => (catalogues[tag][name] ?? catalogues.en[name]).replace(/\s*\(&[^&)]\)/g, '').replace(/&(&?)/g, '$1');

// Every open dialog's and menu's box that reaches outside the screen, as "id: box" lines.
function outside(page) {
  return page.evaluate(() => [...document.querySelectorAll('dialog[open], .menu-items:not([hidden])')].flatMap((element) => {
    const box = element.getBoundingClientRect();
    const inside = box.left >= 0 && box.top >= 0 && box.right <= innerWidth + 0.5 && box.bottom <= innerHeight + 0.5;
    const scrolled = element.scrollWidth > element.clientWidth + 1;
    return inside && !scrolled ? [] : [`${element.id}: ${Math.round(box.left)},${Math.round(box.top)} ${Math.round(box.width)}x${Math.round(box.height)}`];
  }));
}

async function chooseLanguage(game, page, tag) {
  await page.keyboard.press('Control+o');
  await expect(page.locator('#options-dialog')).toBeVisible();
  await page.locator('#language-choice').selectOption(tag);
  await page.locator('#options-dialog button[value="ok"]').click();
  await expect(page.locator('#options-dialog')).toBeHidden();
}

for (const tag of Object.keys(catalogues)) {
  // Chromium only: the phone-sized window comes from its device emulation.
  test(`the page in ${tag}: lang, menus and dialogs in its words, inside a phone's screen, axe clean @chromium`, async ({ game, page }, testInfo) => {
    await page.setViewportSize({ width: 360, height: 640 });
    await game.open({ record: position(testInfo, ['3........']) });
    await chooseLanguage(game, page, tag);
    expect(await page.evaluate(() => document.documentElement.lang)).toBe(tag);
    // A phone's screen shows the toolbar in place of the menu bar: its words, and its menu's, in the language.
    await expect(page.locator('#toolbar button[data-tool="new"]')).toHaveText(shown(tag, 'page.toolbar.new'));
    await expect(page.locator('#menu-file')).toHaveText(shown(tag, 'menu.file'));
    const phoneMenu = async (command) => {
      await page.locator('#toolbar button[data-tool="menu"]').click();
      await expect(page.locator('#phone-menu')).toBeVisible();
      expect(await outside(page)).toEqual([]);
      if (command) await page.locator(`#phone-menu button[data-run="${command}"]`).click();
    };
    await phoneMenu(null);
    await expect(page.locator('#phone-menu-title')).toHaveText(shown(tag, 'page.menu.title'));
    expect(await axeViolations(page)).toEqual([]);
    await page.keyboard.press('Escape');
    await expect(page.locator('#phone-menu')).toBeHidden();
    for (const [command, id] of [[null, 'options-dialog'], ['IDM_ABOUT', 'about-dialog'], ['IDM_STATISTICS', 'statistics-dialog'], ['IDM_GAME_CODE', 'code-dialog']]) {
      if (command) await phoneMenu(command);
      else await page.keyboard.press('Control+o');
      await expect(page.locator(`#${id}`)).toBeVisible();
      expect(await outside(page)).toEqual([]);
      expect(await axeViolations(page)).toEqual([]);
      await page.keyboard.press('Escape');
      await expect(page.locator(`#${id}`)).toBeHidden();
    }
    await expect(page.locator('#options-title')).toHaveText(shown(tag, 'options.caption'));
    // Kept in the settings: the next visit opens in it.
    await page.reload();
    await expect(page.locator('#menu-file')).toHaveText(shown(tag, 'menu.file'));
    expect(await page.evaluate(() => document.documentElement.lang)).toBe(tag);
    expect(game.errors).toEqual([]);
  });
}
