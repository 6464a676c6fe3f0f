// storage.test.mjs: a browser that will not keep the record (storage blocked, full, switched off) is
// told to the player in the page's own message, which exports the settings at once; the game plays on.
import { readFileSync } from 'node:fs';
import { test, expect } from '../harness.mjs';

// The stored record at the browser cases' 1024 x 768 window, whose default skin is orvanta-2x.skn (drawn
// down to fill the window).
const RecordSize = 940;
const Lead = 'Your scores and settings cannot be kept in this browser: ';

// What the player sees of the message: its text, or null while it is hidden.
const notice = (page) =>
  page.evaluate(() => {
    const box = document.getElementById('storage-notice');
    return box.hidden ? null : document.getElementById('storage-notice-text').textContent;
  });

// Options... and OK: the options are stored at once.
async function storeOptions(page) {
  await page.keyboard.press('Control+o');
  await expect.poll(() => page.evaluate(() => document.getElementById('options-dialog').open)).toBe(true);
  await page.locator('#options-dialog button.default').click();
  await expect.poll(() => page.evaluate(() => document.getElementById('options-dialog').open)).toBe(false);
}

// Each cause as a browser shows it to the page, and the words the player reads.
const Causes = [
  {
    cause: 'blocked (SecurityError)',
    words: /private window/,
    init: () => {
      Object.defineProperty(window, 'localStorage', {
        configurable: true,
        get() {
          throw new DOMException('The operation is insecure.', 'SecurityError');
        },
      });
    },
  },
  {
    cause: 'full on the first write (QuotaExceededError)',
    words: /storage for this site is full/,
    init: () => {
      Storage.prototype.setItem = function () {
        throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      };
    },
  },
  {
    cause: 'switched off (no localStorage)',
    words: /storage is switched off/,
    init: () => {
      Object.defineProperty(window, 'localStorage', { configurable: true, value: null });
    },
  },
];

for (const { cause, words, init } of Causes) {
  test(`storage ${cause}: the player is told, can export at once, and plays on`, async ({ game, page }, testInfo) => {
    await page.addInitScript(init);
    await game.open();
    await storeOptions(page);
    await expect.poll(() => notice(page)).toMatch(new RegExp(`^${Lead}`));
    expect(await notice(page)).toMatch(words);
    const download = page.waitForEvent('download');
    await page.getByRole('button', { name: 'Export them now' }).click();
    const file = testInfo.outputPath('exported.ini');
    await (await download).saveAs(file);
    expect(readFileSync(file).length).toBe(RecordSize);
    await page.getByRole('button', { name: 'Close' }).click();
    expect(await notice(page)).toBeNull();
    // The game goes on: a new game, and the options once more, with no second message for the same failure.
    await game.useTestSkin();
    await page.keyboard.press('F2');
    await expect.poll(() => game.score()).toBe(0);
    await storeOptions(page);
    await page.waitForTimeout(200);
    expect(await notice(page)).toBeNull();
    expect(game.errors).toEqual([]);
  });
}

test('a failure after a success is told again; failures in a row only once', async ({ game, page }) => {
  await page.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (...args) {
      if (window.storageIsFull) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      return setItem.apply(this, args);
    };
  });
  await game.open();
  await storeOptions(page);
  expect(await notice(page)).toBeNull();
  await page.evaluate(() => {
    window.storageIsFull = true;
  });
  await storeOptions(page);
  await expect.poll(() => notice(page)).toMatch(/full/);
  await page.getByRole('button', { name: 'Close' }).click();
  await storeOptions(page);
  await page.waitForTimeout(200);
  expect(await notice(page)).toBeNull();
  await page.evaluate(() => {
    window.storageIsFull = false;
  });
  await storeOptions(page);
  expect(await notice(page)).toBeNull();
  await page.evaluate(() => {
    window.storageIsFull = true;
  });
  await storeOptions(page);
  await expect.poll(() => notice(page)).toMatch(/full/);
});
