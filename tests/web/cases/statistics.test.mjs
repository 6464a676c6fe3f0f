// statistics.test.mjs: the history of finished games in the browser: the Statistics dialog over a thousand
// games at a phone's, a desktop's and a 200 % zoomed window's size (axe-core clean, pictures inside the
// dialog), a game ended in two tabs at once kept once each, Export statistics as CSV, and the settings'
// export and import carrying the history.
import { readFileSync, writeFileSync } from 'node:fs';
import { axeViolations, test, expect, gameOn, makeHistory, position } from '../harness.mjs';

const HistoryKey = 'orvanta.history';
const dialogOpen = (page, id) => page.evaluate((which) => document.getElementById(which).open, id);

// The history put into the browser's storage before the page's first start.
async function storeHistory(page, bytes) {
  await page.addInitScript((value) => {
    if (!sessionStorage.getItem('orvanta-test-history-set')) {
      localStorage.setItem('orvanta.history', value);
      sessionStorage.setItem('orvanta-test-history-set', '1');
    }
  }, Buffer.from(bytes).toString('base64'));
}

// The stored history's games as { run, serial, score }, oldest first (records/game_history.h's layout).
async function storedGames(page) {
  const text = await page.evaluate((key) => localStorage.getItem(key), HistoryKey);
  if (text === null) return [];
  const bytes = Buffer.from(text, 'base64');
  const count = bytes.readUInt32LE(8);
  return Array.from({ length: count }, (_, i) => {
    const at = 12 + 64 * i;
    return { run: bytes.readUInt32LE(at + 8), serial: bytes.readUInt32LE(at + 12), score: bytes.readInt32LE(at + 20) };
  });
}

// The downloads an action gives, in their order: Playwright's page reports each as it comes; the drivers
// of the other engines keep them in line for waitForEvent (drivers/inpage.mjs).
async function downloadsOf(page, count, action) {
  const seen = [];
  let reported = true;
  try {
    page.on('download', (download) => seen.push(download));
  } catch {
    reported = false;
  }
  await action();
  if (reported) {
    await expect.poll(() => seen.length).toBe(count);
    return seen;
  }
  for (let i = 0; i < count; i++) seen.push(await page.waitForEvent('download'));
  return seen;
}

// A picture for a person to look at, where the engine takes one.
async function screenshot(page, testInfo, name) {
  if (typeof page.screenshot === 'function') await page.screenshot({ path: testInfo.outputPath(name) });
}

// The figures the dialog shows, as "term: value" lines.
function figures(page, id) {
  return page.evaluate((list) => {
    const items = [...document.querySelectorAll(`#${list} dt`)];
    return items.map((dt) => `${dt.textContent}: ${dt.nextElementSibling.textContent}`);
  }, id);
}

// Whether the dialog and both pictures lie inside the window, the pictures inside the dialog.
function fitsWindow(page) {
  return page.evaluate(() => {
    const dialog = document.getElementById('statistics-dialog').getBoundingClientRect();
    const inside = (box) => box.left >= dialog.left - 0.5 && box.right <= dialog.right + 0.5;
    const pictures = ['statistics-histogram', 'statistics-recent'].map((id) => document.getElementById(id).getBoundingClientRect());
    return dialog.left >= 0 && dialog.right <= window.innerWidth && dialog.top >= 0 && dialog.bottom <= window.innerHeight + 0.5 && pictures.every(inside);
  });
}

async function openStatistics(game) {
  await game.menu('Game', /^Statistics/);
  await expect.poll(() => dialogOpen(game.page, 'statistics-dialog')).toBe(true);
}

// Not in WebKitGTK: its window is never narrower than 447 pixels, so it has no 360 x 640 phone.
test('the Statistics dialog shows a thousand games per type, with both pictures, at a desktop, a phone and 200 % zoom @no-webkit', async ({ game, page }, testInfo) => {
  await page.setViewportSize({ width: 1366, height: 768 });
  await storeHistory(page, makeHistory(testInfo, 1000));
  await game.open();
  await openStatistics(game);
  expect(await figures(page, 'statistics-figures')).toEqual([
    'Games played: 667',
    'Mean score: 423.9',
    'Median score: 411.0',
    expect.stringMatching(/^Best score: 840 on /),
    'Time played: 100:46:45',
    'Moves per game: 62.0',
  ]);
  expect(await figures(page, 'statistics-daily')).toEqual(['Days played: 40', 'Current streak: 0 days', 'Longest streak: 40 days', 'Best daily score: 727']);
  // Nine bars of 100 points, each saying its range and count; the last hundred games and their mean.
  const bars = await page.evaluate(() => Array.from(document.querySelectorAll('#statistics-histogram rect title'), (t) => t.textContent));
  expect(bars.length).toBe(9);
  expect(bars[0]).toMatch(/^0 to 99: \d+ games$/);
  const points = await page.evaluate(() => Array.from(document.querySelectorAll('#statistics-recent polyline'), (line) => line.getAttribute('points').split(' ').length));
  expect(points).toEqual([100, 100]);
  expect(await fitsWindow(page)).toBe(true);
  expect(await axeViolations(page)).toEqual([]);
  await screenshot(page, testInfo, 'statistics-1366x768.png');

  // The Squares tab, chosen with the arrow key from the focused tab.
  await page.keyboard.press('ArrowRight');
  await expect.poll(() => figures(page, 'statistics-figures')).toContain('Games played: 333');
  expect(await page.evaluate(() => document.activeElement.textContent)).toBe('Squares');
  // No Blocks game was played: the ten rows of 100 points of a first start's table are not games.
  await page.getByRole('tab', { name: 'Blocks' }).click();
  await expect.poll(() => figures(page, 'statistics-figures')).toEqual(['Games played: 0']);
  expect(await page.evaluate(() => document.querySelector('#statistics-histogram').textContent)).toContain('No games yet');
  await page.getByRole('tab', { name: 'Lines' }).click();

  for (const [width, height] of [[360, 640], [683, 384]]) {
    await page.setViewportSize({ width, height });
    await expect.poll(() => fitsWindow(page)).toBe(true);
    expect(await axeViolations(page)).toEqual([]);
    await screenshot(page, testInfo, `statistics-${width}x${height}.png`);
  }
  await page.getByRole('button', { name: 'Close' }).click();
  await expect.poll(() => dialogOpen(page, 'statistics-dialog')).toBe(false);
  expect(game.errors).toEqual([]);
});

test('a game ended in two tabs at once is kept twice, once each, and Statistics... at the end counts it', async ({ game, page }, testInfo) => {
  const record = position(testInfo, ['12.......'], { slotscore: 40 });
  await game.open({ record });
  const other = gameOn(await page.context().newPage(), testInfo);
  await other.open();
  // Both tabs end their game in the same moment.
  await Promise.all([game.endGame(), other.endGame()]);
  // Each tab's Statistics..., opened from its game's end, shows both games, however their writes met;
  // the question comes back after it.
  for (const tab of [game, other]) {
    await tab.answerSheet('statistics');
    await expect.poll(() => dialogOpen(tab.page, 'statistics-dialog')).toBe(true);
    expect(await figures(tab.page, 'statistics-figures')).toContain('Games played: 2');
    await tab.page.keyboard.press('Escape');
    await expect.poll(() => dialogOpen(tab.page, 'result-sheet')).toBe(true);
  }
  await page.keyboard.press('Enter');
  // The stored history holds both, once each.
  await expect.poll(async () => (await storedGames(page)).length).toBe(2);
  const games = await storedGames(page);
  expect(new Set(games.map((g) => g.run)).size).toBe(2);
  expect(games.map((g) => g.score)).toEqual([40, 40]);
  // A new game over one with a move enters it too; one without a move does not.
  await other.page.keyboard.press('Escape');
  await expect.poll(() => dialogOpen(other.page, 'result-sheet')).toBe(false);
  await other.page.keyboard.press('F2');
  await page.waitForTimeout(200);
  expect((await storedGames(page)).length).toBe(2);
  expect(game.errors).toEqual([]);
  expect(other.errors).toEqual([]);
});

test('Export statistics is a CSV file; the settings export carries the history and an import merges it', async ({ game, page }, testInfo) => {
  await storeHistory(page, makeHistory(testInfo, 30));
  await game.open();
  await openStatistics(game);
  const csvDownload = page.waitForEvent('download');
  await page.getByRole('button', { name: 'Export statistics...' }).click();
  const csv = await csvDownload;
  expect(csv.suggestedFilename()).toBe('orvanta-statistics.csv');
  const csvFile = testInfo.outputPath('statistics.csv');
  await csv.saveAs(csvFile);
  const lines = readFileSync(csvFile, 'utf8').split('\r\n');
  expect(lines[0]).toBe('ended_utc,type,score,moves,seconds,hints,daily_day,code');
  expect(lines.length).toBe(32);
  expect(lines[1]).toMatch(/^2026-01-01T00:00:00Z,Lines,\d+,\d+,\d+,0,2026-01-01,$/);
  await page.keyboard.press('Escape');

  // Export settings: orvanta.ini, then the history under the Windows program's name for it.
  const downloads = await downloadsOf(page, 2, () => game.menu('File', /^Export settings/));
  expect(downloads.map((d) => d.suggestedFilename())).toEqual(['orvanta.ini', 'orvanta-history.dat']);
  const exported = testInfo.outputPath('orvanta-history.dat');
  await downloads[1].saveAs(exported);
  expect(readFileSync(exported).readUInt32LE(8)).toBe(30);

  // A history of 60 games (the first 30 the same) joins the stored one: 60 games, each once.
  const importing = async (path) => {
    const chooser = page.waitForEvent('filechooser');
    await game.menu('File', /^Import settings/);
    await (await chooser).setFiles(path);
  };
  const larger = testInfo.outputPath('larger.dat');
  writeFileSync(larger, makeHistory(testInfo, 60));
  await importing(larger);
  await expect.poll(() => page.evaluate(() => document.getElementById('message-text').textContent)).toBe("The finished games of 'larger.dat' have joined your statistics.");
  await page.keyboard.press('Enter');
  expect((await storedGames(page)).length).toBe(60);
  // A damaged history changes nothing.
  const damaged = testInfo.outputPath('damaged.dat');
  const bytes = makeHistory(testInfo, 5);
  bytes[20] ^= 1;
  writeFileSync(damaged, bytes);
  await importing(damaged);
  await expect.poll(() => page.evaluate(() => document.getElementById('message-text').textContent)).toBe("'damaged.dat' is not an Orvanta history file, or it was changed by hand.");
  await page.keyboard.press('Enter');
  expect((await storedGames(page)).length).toBe(60);
  expect(game.errors).toEqual([]);
});

test('a stored history that fails its check is kept under another key, told once, and a new one begins', async ({ game, page }, testInfo) => {
  const bytes = makeHistory(testInfo, 3);
  bytes[30] ^= 1;
  await storeHistory(page, bytes);
  await game.open({ record: position(testInfo, ['12.......'], { slotscore: 7 }) });
  await expect.poll(() => page.evaluate(() => document.getElementById('message-dialog').open)).toBe(true);
  expect(await page.evaluate(() => document.getElementById('message-text').textContent)).toMatch(/^The history of finished games was damaged\. It is kept as "[^"]+", and a new history begins\.$/);
  await page.keyboard.press('Enter');
  const kept = await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('orvanta.history.damaged.')).map((key) => localStorage.getItem(key)));
  expect(kept).toEqual([Buffer.from(bytes).toString('base64')]);
  await game.endGame();
  await game.answerSheet('play-again');
  await expect.poll(async () => (await storedGames(page)).map((g) => g.score)).toEqual([7]);
  expect(game.errors).toEqual([]);
});
