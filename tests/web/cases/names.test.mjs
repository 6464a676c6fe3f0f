// names.test.mjs: the name of a high score: at most 9 characters, a counter beside the field, and a
// character the table cannot hold refused as it is typed, with a word why.
import { test, expect, position } from '../harness.mjs';

const field = (page) =>
  page.evaluate(() => ({
    value: document.getElementById('name-entry').value,
    count: document.getElementById('name-count').textContent,
    refused: document.getElementById('name-refused').textContent,
  }));

async function endWithHighScore(game, testInfo) {
  await game.open({ record: position(testInfo, ['1........'], { slotscore: 150 }) });
  await game.endGame();
  await expect.poll(() => game.visible('#name-entry')).toBe(true);
}

// The name kept with Enter, as the table stored it.
async function leadersFirstName(page) {
  await page.keyboard.press('Enter');
  await expect.poll(() => page.evaluate(() => document.getElementById('result-name').hidden)).toBe(true);
  return page.evaluate(() => document.querySelector('#result-rows td.name').textContent);
}

test('a name takes at most 9 characters, and the counter shows how many', async ({ game, page }, testInfo) => {
  await endWithHighScore(game, testInfo);
  expect(await field(page)).toMatchObject({ value: '', count: '0 / 9' });
  await page.keyboard.type('Alexandria');
  expect(await field(page)).toMatchObject({ value: 'Alexandri', count: '9 / 9', refused: '' });
  expect(await leadersFirstName(page)).toBe('Alexandri');
});

test('characters the table cannot hold are refused as they are typed, with a word why', async ({ game, page }, testInfo) => {
  await endWithHighScore(game, testInfo);
  await page.keyboard.type('Bo');
  await page.keyboard.type('李小龍');
  expect(await field(page)).toMatchObject({ value: 'Bo', count: '2 / 9' });
  expect((await field(page)).refused).toMatch(/^[李小龍] cannot be kept in the table$/);
  await page.keyboard.type('😀');
  expect((await field(page)).value).toBe('Bo');
  // A letter of one byte is taken, and the word goes.
  await page.keyboard.type('é');
  expect(await field(page)).toMatchObject({ value: 'Boé', count: '3 / 9', refused: '' });
  expect(await leadersFirstName(page)).toBe('Boé');
  expect(game.errors).toEqual([]);
});
