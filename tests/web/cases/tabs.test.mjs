// tabs.test.mjs: two and three tabs of one browser profile share the stored record: every high score
// of every tab is kept once, whatever order they are entered in, answered in, and the tabs are hidden
// or closed in; Options chosen in one tab and a slot saved in another are each kept as the newest.
import { test, expect, gameOn, position, readRecord } from '../harness.mjs';

const dialogOpen = (page, id) => page.evaluate((which) => document.getElementById(which).open, id);

// The game ended with End game (Ctrl+E) and its score entered under name; "Play again?" answered Yes.
async function enterHighScore(game, name) {
  await game.endGame();
  await game.giveName(name);
  await game.answerSheet('play-again');
  await expect.poll(() => dialogOpen(game.page, 'result-sheet')).toBe(false);
}

// The Lines table's names as stored, best first.
async function storedNames(game) {
  const fields = Array.from({ length: 10 }, (_, row) => `table.0.${row}.name`);
  const bytes = await game.storedRecord();
  expect(bytes).not.toBeNull();
  const record = readRecord(game.testInfo, Buffer.from(bytes), ...fields);
  return fields.map((field) => record[field]);
}

// The names of the leaders table as the tab shows it (High Scores).
async function shownNames(game) {
  await game.page.getByRole('menuitem', { name: 'High Scores' }).click();
  await expect.poll(() => dialogOpen(game.page, 'leaders-dialog')).toBe(true);
  const names = await game.page.evaluate(() => Array.from(document.querySelectorAll('#leaders-rows td.name'), (cell) => cell.textContent));
  await game.page.keyboard.press('Enter');
  await expect.poll(() => dialogOpen(game.page, 'leaders-dialog')).toBe(false);
  return names;
}

// Tab 1 with a game of 150 points and the test skin (kept, so later tabs start with it too); then
// `count - 1` more tabs of the same profile.
async function openTabs(game, page, testInfo, count) {
  await game.open({ record: position(testInfo, ['1........'], { slotscore: 150 }) });
  await game.useTestSkin();
  await game.waitForKeptSkin();
  // Hidden, the tab stores its settings, the picked skin among them.
  await hide(game);
  await expect.poll(async () => readRecord(testInfo, Buffer.from(await game.storedRecord()), 'skin').skin).toBe('good.skn');
  const games = [game];
  while (games.length < count) {
    const other = gameOn(await page.context().newPage(), testInfo);
    await other.open();
    await expect.poll(() => other.canvasSize()).toEqual([game.p.width, game.p.height]);
    games.push(other);
  }
  return games;
}

// A fresh tab of the same profile, to read what is stored once the others are gone.
async function freshTab(page, testInfo) {
  const fresh = gameOn(await page.context().newPage(), testInfo);
  await fresh.open();
  return fresh;
}

// As the browser hides a tab that goes to the background (and shows it again at once).
function hide(game) {
  return game.page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    delete document.visibilityState;
  });
}

const Default = 'brimlode';

test('two tabs: a high score in each is kept once, after a reload and once both are closed', async ({ game, page }, testInfo) => {
  const [one, two] = await openTabs(game, page, testInfo, 2);
  await enterHighScore(one, 'One');
  await enterHighScore(two, 'Two');
  // Equal scores: the older row first.
  expect((await storedNames(two)).slice(0, 3)).toEqual(['One', 'Two', Default]);
  await one.page.reload();
  await one.waitForCanvas();
  expect((await shownNames(one)).slice(0, 3)).toEqual(['One', 'Two', Default]);
  await two.page.close();
  await one.page.close();
  const names = await storedNames(await freshTab(page, testInfo));
  expect(names.slice(0, 3)).toEqual(['One', 'Two', Default]);
  expect(names.filter((name) => name === 'One')).toHaveLength(1);
  expect(names.filter((name) => name === 'Two')).toHaveLength(1);
});

test('a high score in one tab reaches a tab that is only open, and outlives its hiding and closing', async ({ game, page }, testInfo) => {
  const [one, two] = await openTabs(game, page, testInfo, 2);
  expect(await two.best()).toBe(100);
  await enterHighScore(one, 'One');
  // Tab 2 heard it: its best score and its table are current.
  await expect.poll(() => two.best()).toBe(150);
  expect((await shownNames(two)).slice(0, 2)).toEqual(['One', Default]);
  await hide(two);
  await expect.poll(async () => (await storedNames(one))[0]).toBe('One');
  await page.waitForTimeout(200);
  expect((await storedNames(one))[0]).toBe('One');
  await two.page.close();
  await one.page.close();
  expect((await storedNames(await freshTab(page, testInfo))).slice(0, 2)).toEqual(['One', Default]);
});

test('Options set in one tab survive another tab closing later, and reach it while it is open', async ({ game, page }, testInfo) => {
  const [one, two] = await openTabs(game, page, testInfo, 2);
  await one.page.keyboard.press('Control+o');
  await one.page.locator('#options-dialog input[name=type][value="2"]').click();
  await one.page.locator('#options-dialog button.default').click();
  await expect.poll(() => dialogOpen(one.page, 'options-dialog')).toBe(false);
  await one.page.close();
  // Tab 2's Options dialog shows them.
  await expect.poll(async () => {
    await two.page.keyboard.press('Control+o');
    const checked = await two.page.evaluate(() => document.querySelector('#options-dialog input[name=type]:checked')?.value);
    await two.page.keyboard.press('Escape');
    return checked;
  }).toBe('2');
  await hide(two);
  await two.page.close();
  const fresh = await freshTab(page, testInfo);
  const bytes = Buffer.from(await fresh.storedRecord());
  expect(readRecord(testInfo, bytes, 'type').type).toBe('2');
});

test('three tabs: high scores entered in any order, tabs closed in another, every row kept once', async ({ game, page }, testInfo) => {
  const [one, two, three] = await openTabs(game, page, testInfo, 3);
  await enterHighScore(two, 'Two');
  await enterHighScore(three, 'Three');
  await enterHighScore(one, 'One');
  await hide(two);
  await three.page.close();
  await one.page.close();
  expect((await shownNames(two)).slice(0, 4)).toEqual(['Two', 'Three', 'One', Default]);
  await two.page.close();
  const names = await storedNames(await freshTab(page, testInfo));
  expect(names.slice(0, 4)).toEqual(['Two', 'Three', 'One', Default]);
  for (const name of ['One', 'Two', 'Three']) expect(names.filter((row) => row === name)).toHaveLength(1);
});

// End game and the name entered, up to "Play again?".
async function endUpToPlayAgain(game, name) {
  await game.endGame();
  await game.giveName(name);
}

test('two tabs at "Play again?": one answers Close, the other Play again, and both rows are kept', async ({ game, page }, testInfo) => {
  const [one, two] = await openTabs(game, page, testInfo, 2);
  await endUpToPlayAgain(one, 'One');
  await endUpToPlayAgain(two, 'Two');
  await one.answerSheet('close');
  await expect.poll(() => one.visible('#finished-new-game')).toBe(true);
  await two.answerSheet('play-again');
  await expect.poll(() => dialogOpen(two.page, 'result-sheet')).toBe(false);
  expect((await storedNames(two)).slice(0, 3)).toEqual(['One', 'Two', Default]);
  await hide(two);
  await two.page.close();
  await one.page.close();
  expect((await storedNames(await freshTab(page, testInfo))).slice(0, 3)).toEqual(['One', 'Two', Default]);
});

test('three tabs that end their games at the same moment and close at the leaders table keep all three rows', async ({ game, page }, testInfo) => {
  const tabs = await openTabs(game, page, testInfo, 3);
  const names = ['One', 'Two', 'Three'];
  await Promise.all(tabs.map((tab) => tab.endGame()));
  await Promise.all(tabs.map((tab, i) => tab.giveName(names[i])));
  await Promise.all(tabs.map((tab) => tab.page.close()));
  const stored = await storedNames(await freshTab(page, testInfo));
  expect(stored.slice(0, 3).sort()).toEqual(['One', 'Three', 'Two']);
  expect(stored[3]).toBe(Default);
});

// The stored record's fields.
async function storedFields(game, ...fields) {
  return readRecord(game.testInfo, Buffer.from(await game.storedRecord()), ...fields);
}

// Ball 1 from the top-left corner to (4, 0): the board then differs from the slot's.
async function moveTheBall(game) {
  await game.clickCell(0, 0);
  await game.clickCell(4, 0);
  await expect.poll(() => game.row(0)).toBe('....1....');
}

// Fifty rounds take their time, and the browser's start for the case counts in it too.
test.describe(() => {
  test.describe.configure({ timeout: 120_000 });
test('Options chosen in one tab at the same moment as a quick save in another: neither is undone, 50 rounds', async ({ game, page }, testInfo) => {
  const [one, two] = await openTabs(game, page, testInfo, 2);
  await moveTheBall(two);
  for (let round = 0; round < 50; round++) {
    const type = String(1 + (round % 2));
    await one.page.keyboard.press('Control+o');
    await expect.poll(() => dialogOpen(one.page, 'options-dialog')).toBe(true);
    await one.page.locator(`#options-dialog input[name=type][value="${type}"]`).click();
    await Promise.all([one.page.locator('#options-dialog button.default').click(), two.page.keyboard.press('Control+s')]);
    await expect.poll(() => dialogOpen(one.page, 'options-dialog')).toBe(false);
    await expect.poll(async () => {
      const fields = await storedFields(one, 'type', 'row.0');
      return [fields.type, fields['row.0'].slice(0, 9)];
    }).toEqual([type, '....1....']);
  }
  // Each tab hidden and closed, the older first: still both.
  await hide(one);
  await one.page.close();
  await hide(two);
  await two.page.close();
  const fields = await storedFields(await freshTab(page, testInfo), 'type', 'row.0');
  expect([fields.type, fields['row.0'].slice(0, 9)]).toEqual(['2', '....1....']);
});
});

test('a slot saved with Ctrl+S in one tab is kept when an older tab is hidden and closed after it', async ({ game, page }, testInfo) => {
  const [one, two] = await openTabs(game, page, testInfo, 2);
  await moveTheBall(two);
  await two.page.keyboard.press('Control+s');
  await expect.poll(async () => (await storedFields(two, 'row.0'))['row.0'].slice(0, 9)).toBe('....1....');
  await two.page.close();
  await hide(one);
  expect((await storedFields(one, 'row.0'))['row.0'].slice(0, 9)).toBe('....1....');
  await one.page.close();
  expect((await storedFields(await freshTab(page, testInfo), 'row.0'))['row.0'].slice(0, 9)).toBe('....1....');
});

test('Options chosen in one tab while another sits at "Play again?" outlive that tab\'s answer', async ({ game, page }, testInfo) => {
  const [one, two] = await openTabs(game, page, testInfo, 2);
  await endUpToPlayAgain(one, 'One');
  await two.page.keyboard.press('Control+o');
  await expect.poll(() => dialogOpen(two.page, 'options-dialog')).toBe(true);
  await two.page.locator('#options-dialog input[name=type][value="2"]').click();
  await two.page.locator('#options-dialog button.default').click();
  await expect.poll(async () => (await storedFields(two, 'type')).type).toBe('2');
  await one.answerSheet('close');
  await expect.poll(() => one.visible('#finished-new-game')).toBe(true);
  const fields = await storedFields(one, 'type', 'table.0.0.name');
  expect(fields).toMatchObject({ type: '2', 'table.0.0.name': 'One' });
});
