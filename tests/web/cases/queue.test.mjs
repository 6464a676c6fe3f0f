// queue.test.mjs: nothing enters the game while an animation holds it: a skin picked and moves made
// during one wait their turn, and what the page reads afterwards (the turn's words, the status, the skin
// shown) is what the game left. (A read of the game made beside the queue during an animation took the
// animation's end for itself: the queue then waited for ever, and the game took no more input.)
import { test, expect, makeSkin, position } from '../harness.mjs';

// Watches the game's exported functions from the page's side of the wasm boundary: the game is
// suspended (an animation's wait, a game-over dialog) from the end of an unwind until the rewind
// starts, and any of the game's functions entered then is noted in window.enteredWhileSuspended.
function watchSuspensions() {
  window.enteredWhileSuspended = [];
  window.suspensions = 0;
  const instantiate = WebAssembly.instantiate;
  WebAssembly.instantiate = async function (...args) {
    const result = await instantiate.apply(this, args);
    const instance = result instanceof WebAssembly.Instance ? result : result.instance;
    let suspended = false;
    const exports = {};
    for (const [name, value] of Object.entries(instance.exports)) {
      if (typeof value !== 'function') {
        exports[name] = value;
        continue;
      }
      exports[name] = function (...callArgs) {
        if (suspended && name.startsWith('Orvanta')) window.enteredWhileSuspended.push(name);
        if (name === 'asyncify_start_rewind') suspended = false;
        const returned = value.apply(this, callArgs);
        if (name === 'asyncify_stop_unwind') {
          suspended = true;
          window.suspensions += 1;
        }
        return returned;
      };
    }
    const watched = { exports };
    return result instanceof WebAssembly.Instance ? watched : { module: result.module, instance: watched };
  };
}

// The balls' colours by their index, as the turn's words name them.
const BallColors = ['red', 'green', 'blue', 'yellow', 'cyan', 'magenta', 'orange'];

function news(page) {
  return page.evaluate(() => ({
    news: document.getElementById('turn-news').textContent.trim(),
    status: document.getElementById('status-text').textContent,
  }));
}

// A yellow ball at A1 and a green one at A5, moving 300 ms a step (2.4 s across the board): the first
// is sent off, and while it travels the player picks another skin and sends the second off.
async function skinAndMoveDuringAnimation(game, page, testInfo) {
  await game.open({ record: position(testInfo, ['3........', '', '', '', '2........'], { move: 300 }) });
  await game.useTestSkin();
  await game.clickCell(0, 0);
  await game.clickCell(8, 0);
  await expect.poll(() => game.row(0)).toMatch(/^\.+3\.+$/);
  await game.changeSkin(makeSkin(testInfo, 'good', 'other.skn'));
  await game.clickCell(0, 4);
  await game.clickCell(8, 4);
  // Still under way: the skin and the second move wait behind the first.
  expect(await game.row(0)).not.toBe('........3');
  await expect.poll(() => game.row(0), { timeout: 8000 }).toBe('........3');
  await expect.poll(async () => (await game.cell(8, 4)).color, { timeout: 8000 }).toBe(2);
}

test('no call enters the game while an animation holds it, not even the page reading the skin shown', async ({ game, page }, testInfo) => {
  await page.addInitScript(watchSuspensions);
  await skinAndMoveDuringAnimation(game, page, testInfo);
  await game.waitForKeptSkin();
  // The moves were suspended at every step, so the watch saw the times when nothing may enter.
  expect(await page.evaluate(() => window.suspensions)).toBeGreaterThan(10);
  expect(await page.evaluate(() => window.enteredWhileSuspended)).toEqual([]);
  expect(game.errors).toEqual([]);
});

test('after an animation the turn is told, the status is current and the picked skin is kept', async ({ game, page }, testInfo) => {
  await skinAndMoveDuringAnimation(game, page, testInfo);
  // The second move's sentence, its new balls (at random cells) where the board shows them.
  const said = /^Blue ball moved to I5\. New balls: (\w+) at ([A-I][1-9]), (\w+) at ([A-I][1-9]) and (\w+) at ([A-I][1-9])\.$/;
  await expect.poll(async () => (await news(page)).news).toMatch(said);
  const { news: sentence, status } = await news(page);
  const parts = said.exec(sentence).slice(1);
  for (let i = 0; i < parts.length; i += 2) {
    const [color, cell] = [BallColors.indexOf(parts[i]), parts[i + 1]];
    expect(await game.cell(cell.charCodeAt(0) - 65, Number(cell[1]) - 1)).toMatchObject({ color });
  }
  expect(status).toMatch(/^Score 0\. Best 100\. Next: (\w+), (\w+) and (\w+)\.$/);
  // And the game goes on taking input.
  await game.clickCell(8, 4);
  await expect.poll(async () => (await news(page)).news).toBe('Blue ball at I5 selected.');
  // The skin was read as the skin change left it: the picked one is the player's skin from now on.
  await expect.poll(() => page.evaluate(() => window.localStorage.getItem('orvanta.skin'))).toBe('other.skn');
  await page.reload();
  await game.waitForCanvas();
  expect(await game.canvasSize()).toEqual([game.p.width, game.p.height]);
  expect(await game.cell(8, 4)).toMatchObject({ color: 2 });
  expect(game.errors).toEqual([]);
});
