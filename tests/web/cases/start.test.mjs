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

// A page left while it starts (its files still arriving, the wasm compiling) ends quietly: the browser
// ends its fetches, and that is no failure to report. The page reloads itself at moments of its start.
for (const delay of [0, 15, 40, 80, 150]) {
  test(`a reload ${delay} ms into the start leaves no console error, and the page then starts`, async ({ game, page }) => {
    await page.addInitScript((ms) => {
      if (sessionStorage.getItem('orvanta-test-reloaded')) return;
      sessionStorage.setItem('orvanta-test-reloaded', '1');
      setTimeout(() => window.location.reload(), ms);
    }, delay);
    await game.open({ canvas: false });
    // The reload may come after the first page's load (which goto waits for).
    await expect.poll(() => page.evaluate(() => performance.getEntriesByType('navigation')[0]?.type).catch(() => null)).toBe('reload');
    await game.waitForCanvas();
    expect(await game.text('#loading')).not.toContain('could not start');
    await page.waitForTimeout(300);
    expect(game.errors).toEqual([]);
  });
}

test('a page that cannot start says so, and the console says why', async ({ game, page }) => {
  // The browser refuses the game's code.
  await page.addInitScript(() => {
    const refuse = () => Promise.reject(new Error('this browser refuses the wasm'));
    WebAssembly.compileStreaming = refuse;
    WebAssembly.compile = refuse;
  });
  await game.open({ canvas: false });
  await expect.poll(() => game.text('#loading')).toBe('Orvanta could not start.');
  expect(await game.visible('#menubar')).toBe(true);
  await expect.poll(() => game.errors.length).toBe(1);
  expect(game.errors[0]).toContain('this browser refuses the wasm');
});
