// import.test.mjs: Import settings... asks before it replaces the options and always keeps the high
// scores of both; a file that fails its check is refused as an import; Load... of a file that is not a
// saved game says so and leaves the game.
import { randomBytes } from 'node:crypto';
import { writeFileSync } from 'node:fs';
import { test, expect, makeRecord, position, readRecord } from '../harness.mjs';

const message = (page) =>
  page.evaluate(() => {
    const dialog = document.getElementById('message-dialog');
    return dialog.open ? [document.getElementById('message-caption').textContent, document.getElementById('message-text').textContent] : null;
  });

async function stored(game, ...fields) {
  const bytes = await game.storedRecord();
  expect(bytes).not.toBeNull();
  return readRecord(game.testInfo, Buffer.from(bytes), ...fields);
}

async function importFile(game, bytes, name) {
  const file = game.testInfo.outputPath(name);
  writeFileSync(file, bytes);
  const chooser = game.page.waitForEvent('filechooser');
  await game.menu('File', /^Import settings/);
  await (await chooser).setFiles(file);
}

const Tables = ['table.0.0.name', 'table.0.0.score', 'table.0.1.name', 'table.0.1.score', 'table.0.2.name'];
const Mine = { 'table.0.0.name': 'Mine', 'table.0.0.score': 500 };
const Theirs = { hint: 1, type: 2, 'table.0.0.name': 'Theirs', 'table.0.0.score': 900 };

for (const { answer, options } of [
  { answer: 'Yes', options: { hint: '1', type: '2' } },
  { answer: 'No', options: { hint: '3', type: '0' } },
]) {
  test(`an import answered "${answer}" merges both tables and ${answer === 'Yes' ? 'takes' : 'keeps'} the options`, async ({ game, page }, testInfo) => {
    await game.open({ record: makeRecord(testInfo, Mine) });
    await importFile(game, makeRecord(testInfo, Theirs, { name: 'theirs.ini' }), 'theirs.ini');
    await expect.poll(() => message(page)).toEqual(['Import settings', 'Replace your options with the imported ones?']);
    await page.getByRole('button', { name: new RegExp(`^${answer}$`) }).click();
    await expect.poll(async () => (await stored(game, 'table.0.0.name'))['table.0.0.name']).toBe('Theirs');
    expect(await stored(game, ...Tables, 'hint', 'type')).toMatchObject({
      'table.0.0.name': 'Theirs',
      'table.0.0.score': '900',
      'table.0.1.name': 'Mine',
      'table.0.1.score': '500',
      'table.0.2.name': 'brimlode',
      ...options,
    });
    // The running copy has them too: its table shows both.
    await page.getByRole('menuitem', { name: 'High Scores' }).click();
    const names = await page.evaluate(() => Array.from(document.querySelectorAll('#leaders-rows td.name'), (cell) => cell.textContent));
    expect(names.slice(0, 3)).toEqual(['Theirs', 'Mine', 'brimlode']);
    expect(game.errors).toEqual([]);
  });
}

test('an import cancelled at the question, or of a file that fails its check, changes nothing', async ({ game, page }, testInfo) => {
  // A window the small default skin fills, so that no sharper one comes to be named in the record later.
  await page.setViewportSize({ width: 660, height: 540 });
  await game.open({ record: makeRecord(testInfo, Mine) });
  // The default skin follows the window's size: the one for this window has come before the bytes are read.
  await expect.poll(() => game.canvasSize()).toEqual([640, 480]);
  // Options OK writes the record, so that the stored bytes are this page's own.
  await page.keyboard.press('Control+o');
  await page.locator('#options-dialog button.default').click();
  const before = await game.storedRecord();
  await importFile(game, makeRecord(testInfo, Theirs, { name: 'theirs.ini' }), 'theirs.ini');
  await expect.poll(() => message(page)).not.toBeNull();
  await page.keyboard.press('Escape');
  await page.waitForTimeout(200);
  expect(await game.storedRecord()).toEqual(before);

  for (const [name, bytes] of [
    ['orvanta.ini', makeRecord(testInfo, Theirs, { tamper: true, name: 'tampered.ini' })],
    ['notes.txt', Buffer.from('hello\n')],
    ['empty.ini', Buffer.alloc(0)],
  ]) {
    await importFile(game, bytes, name);
    await expect.poll(() => message(page)).toEqual(['Import settings', `'${name}' is not an Orvanta settings file, or it was changed by hand.`]);
    await page.keyboard.press('Enter');
    await expect.poll(() => message(page)).toBeNull();
    expect(await game.storedRecord()).toEqual(before);
  }
  expect(game.errors).toEqual([]);
});

test('Load... of 0, 99 or 100 random bytes says it is not a saved game and the game goes on unchanged', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['12.......', '', '', '', '....6....'], { slotscore: 42 }) });
  await game.useTestSkin();
  for (const size of [0, 99, 100]) {
    const bytes = randomBytes(size);
    // Random bytes that a load would take are all but impossible; a board byte of 7 makes sure.
    if (size === 100) bytes[19] = 7;
    const name = `random-${size}.orv`;
    const file = testInfo.outputPath(name);
    writeFileSync(file, bytes);
    const chooser = page.waitForEvent('filechooser');
    await page.keyboard.press('Alt+l');
    await (await chooser).setFiles(file);
    await expect.poll(() => message(page)).toEqual(['Load game', `'${name}' is not a saved Orvanta game.`]);
    await page.keyboard.press('Enter');
    await expect.poll(() => message(page)).toBeNull();
    expect(await game.row(0)).toBe('12.......');
    expect(await game.row(4)).toBe('....6....');
    expect(await game.score()).toBe(42);
  }
  // The game plays on: 1 moves along the top row.
  await game.clickCell(0, 0);
  await game.clickCell(3, 0);
  await expect.poll(() => game.row(0)).toMatch(/^.2.1/);
  expect(game.errors).toEqual([]);
});
