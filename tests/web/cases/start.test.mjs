// start.test.mjs: the page loads cleanly and shows a new game.
import { test, expect } from '../harness.mjs';

test('the page loads with no console error and shows a new game of five balls', async ({ game }) => {
  await game.open();
  await game.useTestSkin();
  let balls = 0;
  for (let row = 0; row < 9; row++) balls += [...(await game.row(row))].filter((c) => c >= '0' && c <= '6').length;
  expect(balls).toBe(5);
  expect(await game.score()).toBe(0);
  expect(await game.best()).toBe(100);
  expect(await game.gameType()).toBe(0);
  expect(game.errors).toEqual([]);
});
