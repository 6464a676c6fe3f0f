// kept_files.test.mjs: what the page keeps can never keep it from starting or cost the player's records:
// a picked file of any name, a kept skin that no longer loads or draws nothing, a stored record that
// fails its check and is kept; and what the page stores is only what the player asked for (Export
// quick-saves nothing), its messages each shown whole.
import { readFileSync } from 'node:fs';
import { test, expect, makeRecord, makeSkin, position, readRecord } from '../harness.mjs';

const dialogOpen = (page, id) => page.evaluate((which) => document.getElementById(which).open, id);
// The default skin at the cases' 1024 x 768 window: 1280 x 960, drawn down to fill it.
const DefaultSize = [1280, 960];

// The message's OK, clicked.
function closeMessage(page) {
  return page.locator('#message-dialog button', { hasText: 'OK' }).click();
}

async function reloaded(game) {
  await game.page.reload();
  await game.waitForCanvas();
}

// The kept skin in IndexedDB replaced by these bytes under this name, as a skin kept by another build
// or changed since would be.
function keepSkinBytes(page, name, bytes) {
  return page.evaluate(({ name: kept, bytes: data }) => new Promise((resolve, reject) => {
    const request = indexedDB.open('orvanta', 1);
    request.onupgradeneeded = () => request.result.createObjectStore('skins');
    request.onsuccess = () => {
      const transaction = request.result.transaction('skins', 'readwrite');
      transaction.objectStore('skins').put({ name: kept, bytes: new Uint8Array(data) }, 'picked');
      transaction.oncomplete = () => {
        request.result.close();
        localStorage.setItem('orvanta.skin', kept);
        resolve();
      };
      transaction.onerror = () => reject(transaction.error);
    };
    request.onerror = () => reject(request.error);
  }), { name, bytes: Array.from(bytes) });
}

async function exported(game, testInfo, name) {
  const download = game.page.waitForEvent('download');
  await game.menu('File', /^Export settings/);
  const file = testInfo.outputPath(name);
  await (await download).saveAs(file);
  return readFileSync(file);
}

test('a skin picked from a file named orvanta.ini is shown and kept, and the records stay', async ({ game }, testInfo) => {
  await game.open({ record: makeRecord(testInfo, { 'table.0.0.score': 777, 'table.0.0.name': 'Keeper' }) });
  await game.changeSkin(makeSkin(testInfo, 'good', 'orvanta.ini'));
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  await game.waitForKeptSkin();
  await reloaded(game);
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await game.best()).toBe(777);
  expect(readRecord(testInfo, Buffer.from(await game.storedRecord()), 'table.0.0.name', 'skin')).toMatchObject({ 'table.0.0.name': 'Keeper', skin: 'orvanta.ini' });
  expect(game.errors).toEqual([]);
});

test('a skin of its 13-byte header alone is not kept: the next visit starts with the default skin', async ({ game }, testInfo) => {
  await game.open();
  // The sharp default skin first, so that the refused skin lends its pictures and not the small first skin's.
  await expect.poll(() => game.canvasSize()).toEqual(DefaultSize);
  await game.changeSkin(makeSkin(testInfo, 'truncated', 'short.skn'));
  // It lends the pictures of the skin before it, as in Windows, for this visit only.
  await expect.poll(() => game.canvasSize()).toEqual(DefaultSize);
  await reloaded(game);
  await expect.poll(() => game.canvasSize()).toEqual(DefaultSize);
  expect(await game.text('#loading')).not.toBe('Orvanta could not start.');
  expect(game.errors).toEqual([]);
});

for (const [what, bytes] of [['a file that is no skin', Buffer.from('not a skin at all')], ['a skin that draws nothing', null]]) {
  test(`a kept skin that turns out to be ${what} gives its message and the default skin, the records untouched`, async ({ game }, testInfo) => {
    const record = makeRecord(testInfo, { skin: 'mine.skn', 'table.0.0.score': 777 });
    await game.open({ record, canvas: false });
    await keepSkinBytes(game.page, 'mine.skn', bytes || readFileSync(makeSkin(testInfo, 'truncated', 'mine.skn')));
    await game.page.reload();
    await expect.poll(() => game.text('#message-text')).toBe('"mine.skn" is not a valid Skin file!');
    await closeMessage(game.page);
    await game.waitForCanvas();
    await expect.poll(() => game.canvasSize()).toEqual(DefaultSize);
    expect(readRecord(testInfo, Buffer.from(await game.storedRecord()), 'table.0.0.score')['table.0.0.score']).toBe('777');
    // Forgotten: the next visit starts with the default skin at once.
    await reloaded(game);
    expect(await game.visible('#message-dialog')).toBe(false);
    expect(await game.page.evaluate(() => localStorage.getItem('orvanta.skin'))).toBeNull();
  });
}

test('a broken kept skin and a kept game that fails its check: both messages, one after the other, each whole', async ({ game, page }, testInfo) => {
  // Started first (with the default skin), so that its own start cannot take the game planted below.
  await game.open({ record: makeRecord(testInfo, { skin: 'mine.skn' }) });
  await keepSkinBytes(page, 'mine.skn', Buffer.from('no skin'));
  await page.evaluate(() => {
    sessionStorage.setItem('orvanta.tab', 'this-tab');
    localStorage.setItem('orvanta.game.this-tab', JSON.stringify({ at: 1, bytes: btoa('short') }));
  });
  await page.reload();
  const first = '"mine.skn" is not a valid Skin file!';
  await expect.poll(() => game.text('#message-text')).toBe(first);
  // Closed until the next one shows (WebKit's driver may click before the dialog takes clicks); the next
  // comes once the default skin, fetched only now, has arrived.
  await expect.poll(async () => {
    const shown = await game.text('#message-text');
    if (shown === first) await closeMessage(page).catch(() => {});
    return shown;
  }, { timeout: 15_000 }).toBe('The game you were playing could not be read back, so it was dropped and a new game begins.');
  await closeMessage(page);
  await expect.poll(() => dialogOpen(page, 'message-dialog')).toBe(false);
  // Told once: the new game is kept in its place.
  await reloaded(game);
  expect(await game.visible('#message-dialog')).toBe(false);
});

test('"Keep it" plays on with the defaults, stores nothing over the record, and Export hands over its bytes', async ({ game, page }, testInfo) => {
  const record = makeRecord(testInfo, { idle: 5, 'table.0.0.score': 900 }, { tamper: true });
  await game.open({ record, canvas: false });
  await page.locator('#message-dialog button', { hasText: 'Keep it' }).click();
  await game.waitForCanvas();
  await game.useTestSkin();
  // The game runs (the skin above came in through it); New and Quick Save act, and store nothing.
  await page.keyboard.press('F2');
  await page.keyboard.press('Control+s');
  expect(Buffer.from(await game.storedRecord())).toEqual(record);
  expect(await exported(game, testInfo, 'kept.ini')).toEqual(record);
  expect(game.errors).toEqual([]);
});

test('with Auto Save on, Export and a hidden page put nothing into the slot the player saved', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['1........'], { autosave: 1 }) });
  await game.useTestSkin();
  await game.clickCell(0, 0);
  await game.clickCell(4, 0);
  await expect.poll(() => game.row(0)).toBe('....1....');
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    delete document.visibilityState;
  });
  const file = await exported(game, testInfo, 'auto.ini');
  expect(readRecord(testInfo, file, 'row.0')['row.0']).toBe('1........');
  expect(readRecord(testInfo, Buffer.from(await game.storedRecord()), 'row.0')['row.0']).toBe('1........');
  expect(game.errors).toEqual([]);
});
