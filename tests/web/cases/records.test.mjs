// records.test.mjs: the settings record in the browser's storage: options, high scores, a tampered
// record, export and import; saved games downloaded and loaded back.
import { readFileSync, writeFileSync } from 'node:fs';
import { test, expect, makeRecord, position, readRecord } from '../harness.mjs';

// The stored record at the browser cases' 1024 x 768 window, whose default skin is orvanta-2x.skn (drawn
// down to fill the window).
const RecordSize = 940;

async function stored(game, ...fields) {
  const bytes = await game.storedRecord();
  expect(bytes).not.toBeNull();
  return readRecord(game.testInfo, Buffer.from(bytes), ...fields);
}

test('Options are stored at OK, clamped as in Windows, and kept after a reload', async ({ game, page }) => {
  await game.open();
  await page.keyboard.press('Control+o');
  await expect.poll(() => game.visible('#options-dialog')).toBe(true);
  // The controls of the dialog, each by its label.
  const input = (label) => `#options-dialog input${label}`;
  const Lines = input('[name=type][value="0"]');
  const Blocks = input('[name=type][value="2"]');
  const ShowOnTop = input('[name=hint][value="2"]');
  const ShowBoth = input('[name=hint][value="3"]');
  const SelectedBall = input('[name=jumpSound]');
  const ShapeComplete = input('[name=explodeSound]');
  const MoveSound = input('[name=moveSound]');
  const AutoSave = input('[name=autoSave]');
  const Jump = '#delay-jump';
  const Explosion = '#delay-explode';
  const Movement = '#delay-move';
  const Timer = '#idle-seconds';
  // Each label names its control.
  expect(await page.evaluate(() => [...document.querySelectorAll('#options-dialog label')].map((label) => label.textContent.trim() + (label.control ? '' : ' (none)')).join(', ')))
    .toBe('Lines, Squares, Blocks, Do not show, Show only on the field, Show only on top, Show both, Selected ball, Shape complete, Movement, '
      + 'Jump, Explosion, Movement, Appearance, Auto Load, Auto Save, Timer:, Language, Vibrate on explosions and refused moves');
  // The defaults of a first start.
  expect((await game.control(Lines)).checked).toBe(true);
  expect((await game.control(ShowBoth)).checked).toBe(true);
  expect((await game.control(Jump)).value).toBe('60');
  expect((await game.control(SelectedBall)).checked).toBe(false);
  expect((await game.control(ShapeComplete)).checked).toBe(true);
  const label = (text) => page.locator('#options-dialog label', { hasText: new RegExp(`^\\s*${text}\\s*$`) });
  await label('Blocks').click();
  await label('Show only on top').click();
  await label('Auto Save').click();
  await game.fill(Jump, '200');
  await label('Selected ball').click();
  // Digits only in a delay edit, and at most 32767 is stored.
  await game.fill(Explosion, '');
  await page.keyboard.type('4x0000');
  await game.fill(Movement, '0');
  await game.fill(Timer, '  7 seconds');
  await page.keyboard.press('Enter');
  await expect.poll(() => game.visible('#options-dialog')).toBe(false);

  const record = await stored(game, 'type', 'hint', 'autosave', 'jump', 'explode', 'move', 'appear', 'idle');
  expect(record).toEqual({ size: RecordSize, type: '2', hint: '2', autosave: '1', jump: '200', explode: '32767', move: '0', appear: '20', idle: '7' });

  await page.reload();
  await game.waitForCanvas();
  await page.keyboard.press('Control+o');
  await expect.poll(() => game.visible('#options-dialog')).toBe(true);
  expect((await game.control(Blocks)).checked).toBe(true);
  expect((await game.control(ShowOnTop)).checked).toBe(true);
  expect((await game.control(AutoSave)).checked).toBe(true);
  expect((await game.control(Jump)).value).toBe('200');
  expect((await game.control(SelectedBall)).checked).toBe(true);
  expect((await game.control(Explosion)).value).toBe('32767');
  // A delay of 0 has no sound, so its box comes back unchecked.
  expect((await game.control(Movement)).value).toBe('0');
  expect((await game.control(MoveSound)).checked).toBe(false);
  expect((await game.control(Timer)).value).toBe('7');
  // Esc is Cancel: nothing changes.
  await game.fill(Jump, '999');
  await page.keyboard.press('Escape');
  await expect.poll(() => game.visible('#options-dialog')).toBe(false);
  expect((await stored(game, 'jump')).jump).toBe('200');
  expect(game.errors).toEqual([]);
});

test('a high score is entered with its name and shown after a reload', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['1........'], { slotscore: 150 }) });
  await game.useTestSkin();
  await game.endGame();
  await expect.poll(() => game.visible('#name-entry')).toBe(true);
  expect(await game.text('#name-title')).toBe('Your name for the table');
  expect(await game.text('#result-place')).toBe('1st of 10 in the table');
  await game.giveName('Ada');
  const rows = await game.texts('#result-rows tr');
  expect(rows[0]).toMatch(/^1\.\s*Ada\s*150\s*0:00:0\d$/);
  expect(rows[1]).toMatch(/^2\.\s*brimlode\s*100\s*0:01:00$/);
  expect(await game.texts('#result-rows tr.new-row')).toEqual([rows[0]]);
  // Play again: a new game of the same type.
  await game.answerSheet('play-again');
  await expect.poll(() => game.visible('#result-sheet')).toBe(false);
  await expect.poll(() => game.score()).toBe(0);
  expect(await game.best()).toBe(150);
  const record = await stored(game, 'table.0.0.name', 'table.0.0.score', 'table.0.1.name');
  expect(record).toMatchObject({ 'table.0.0.name': 'Ada', 'table.0.0.score': '150', 'table.0.1.name': 'brimlode' });

  await game.waitForKeptSkin();
  await page.reload();
  await game.waitForCanvas();
  // The picked test skin came back with the page, and with it the best score of the table.
  await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await game.best()).toBe(150);
  await page.getByRole('menuitem', { name: 'High Scores' }).click();
  await expect.poll(async () => (await game.texts('#leaders-dialog tr'))[0]).toMatch(/^1\.\s*Ada\s*150/);
  await page.keyboard.press('Enter');
  await expect.poll(() => game.visible('#leaders-dialog')).toBe(false);
  expect(game.errors).toEqual([]);
});

test('Close after a game stores the record and leaves the finished board with a New game button', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['1........']) });
  await game.useTestSkin();
  await game.endGame();
  await page.keyboard.press('Escape');
  const button = page.getByRole('button', { name: 'New game' });
  await expect.poll(() => game.visible('#finished-new-game')).toBe(true);
  // The picked skin is the stored skin path, as the Windows program stores a skin beside it.
  expect(await stored(game, 'skin')).toEqual({ size: 925 + 'good.skn'.length + 1, skin: 'good.skn' });
  expect(await game.row(0)).toBe('1........');
  // The board stays finished: a click moves nothing; New starts the next game on the same page.
  await game.clickCell(0, 0);
  await game.clickCell(4, 0);
  expect(await game.row(0)).toBe('1........');
  await button.click();
  await expect.poll(() => game.visible('#finished-new-game')).toBe(false);
  // A new game's first balls: more than the finished board's one.
  const balls = async () => (await Promise.all([...Array(9).keys()].map((row) => game.row(row)))).join('').replace(/\./g, '').length;
  await expect.poll(balls).toBeGreaterThan(1);
  expect(await game.canvasSize()).toEqual([game.p.width, game.p.height]);
});

test('a tampered stored record gives the message and is not overwritten', async ({ game, page }, testInfo) => {
  const record = makeRecord(testInfo, { idle: 5 }, { tamper: true });
  await game.open({ record, canvas: false });
  await expect.poll(() => game.visible('#message-dialog')).toBe(true);
  expect(await game.text('#message-dialog h2')).toBe('Error!');
  expect(await game.text('#message-text')).toBe('"orvanta.ini" has been modified. Please delete the file and re-run the program.');
  await page.evaluate(() => document.dispatchEvent(new Event('visibilitychange')));
  expect(Buffer.from(await game.storedRecord())).toEqual(record);
  await page.locator('#message-dialog button', { hasText: 'Keep it' }).click();
  await page.reload();
  await expect.poll(() => game.visible('#message-dialog')).toBe(true);
  expect(Buffer.from(await game.storedRecord())).toEqual(record);
  // Deleting it starts afresh with the defaults.
  await page.locator('#message-dialog button', { hasText: 'Delete and restart' }).click();
  await game.waitForCanvas();
  expect(await game.storedRecord()).toBeNull();
});

test('the settings file is exported and a tampered one refused at import; a good one is taken', async ({ game, page }, testInfo) => {
  await game.open();
  const download = page.waitForEvent('download');
  await game.menu('File', /^Export settings/);
  const file = testInfo.outputPath('exported.ini');
  await (await download).saveAs(file);
  const exported = readFileSync(file);
  expect(exported.length).toBe(RecordSize);
  expect(readRecord(testInfo, exported, 'hint', 'skin')).toMatchObject({ hint: '3', skin: 'orvanta-2x.skn' });

  const importing = async (bytes, name) => {
    const path = testInfo.outputPath(name);
    writeFileSync(path, bytes);
    const chooser = page.waitForEvent('filechooser');
    await game.menu('File', /^Import settings/);
    await (await chooser).setFiles(path);
  };
  await importing(makeRecord(testInfo, { hint: 1 }, { tamper: true, name: 'bad.ini' }), 'bad.ini');
  await expect.poll(() => game.text('#message-text')).toContain("'bad.ini' is not an Orvanta settings file, or it was changed by hand.");
  await page.keyboard.press('Enter');
  expect((await stored(game, 'hint')).hint).toBe('3');
  await importing(makeRecord(testInfo, { hint: 1, 'table.1.0.name': 'Imported', 'table.1.0.score': 900 }, { name: 'good.ini' }), 'good.ini');
  await page.getByRole('button', { name: 'Yes' }).click();
  await expect.poll(async () => (await stored(game, 'hint')).hint).toBe('1');
  expect((await stored(game, 'table.1.0.name'))['table.1.0.name']).toBe('Imported');
  expect(game.errors).toEqual([]);
});

test('a saved game is downloaded as its 100 bytes and its record and loaded back; a bad file changes nothing', async ({ game, page }, testInfo) => {
  await game.open({ record: position(testInfo, ['12.......', '', '', '', '', '....6....'], { slotscore: 42 }) });
  await game.useTestSkin();
  const download = page.waitForEvent('download');
  await page.keyboard.press('Alt+s');
  const file = testInfo.outputPath('game.orv');
  const saved = await download;
  expect(saved.suggestedFilename()).toBe('orvanta.orv');
  await saved.saveAs(file);
  const bytes = readFileSync(file);
  // The 100 bytes of the old kind, then the game's record.
  expect(bytes.subarray(100, 122).toString()).toBe('Orvanta game record 1\n');
  expect(bytes[19]).toBe(1);
  expect(bytes[20]).toBe(2);
  expect(bytes.readInt32LE(1)).toBe(42);

  await page.keyboard.press('F2');
  await expect.poll(() => game.score()).toBe(0);
  const load = async (path) => {
    const chooser = page.waitForEvent('filechooser');
    await page.keyboard.press('Alt+l');
    await (await chooser).setFiles(path);
  };
  await load(file);
  await expect.poll(() => game.row(0)).toBe('12.......');
  expect(await game.row(5)).toBe('....6....');
  expect(await game.score()).toBe(42);

  const bad = testInfo.outputPath('bad.orv');
  writeFileSync(bad, Buffer.from([9, 9, 9, 9, 9]));
  await load(bad);
  await page.waitForTimeout(300);
  expect(await game.row(0)).toBe('12.......');
  expect(await game.score()).toBe(42);
  expect(game.errors).toEqual([]);
});
