// game_end.test.mjs: a game's end is stored the moment its score enters the table: a reload or a closed
// tab at the result sheet keeps the row, and the finished game never comes back as running.
import { test, expect, gameOn, position, readRecord } from '../harness.mjs';

const dialogOpen = (page, id) => page.evaluate((which) => document.getElementById(which).open, id);

// A game of 150 points from the slot (Auto Load) with the test skin and one move (ball 1 from the
// top-left corner to (4, 0)), so that the slot and the running game differ.
async function gameAfterAMove(game, testInfo) {
  await game.open({ record: position(testInfo, ['1........'], { slotscore: 150 }) });
  await game.useTestSkin();
  await game.waitForKeptSkin();
  await game.clickCell(0, 0);
  await game.clickCell(4, 0);
  await expect.poll(() => game.row(0)).toBe('....1....');
}

// End game and the name given: the result sheet shows the table and asks "Play again?".
async function endGameWithName(game, name) {
  await game.endGame();
  await game.giveName(name);
}

function storedFirstName(game) {
  return game.storedRecord().then((bytes) => readRecord(game.testInfo, Buffer.from(bytes), 'table.0.0.name')['table.0.0.name']);
}

{
  test('a reload at the result sheet keeps the row, and the finished game is not resumed', async ({ game, page }, testInfo) => {
    await gameAfterAMove(game, testInfo);
    await endGameWithName(game, 'Ann');
    // Already stored as the table shows: nothing waits for the dialogs to close.
    expect(await storedFirstName(game)).toBe('Ann');
    await page.reload();
    await game.waitForCanvas();
    await expect.poll(() => game.canvasSize()).toEqual([game.p.width, game.p.height]);
    // A first game's start (Auto Load's slot), not the finished game.
    await expect.poll(() => game.row(0)).toBe('1........');
    expect(await dialogOpen(page, 'result-sheet')).toBe(false);
    expect(await storedFirstName(game)).toBe('Ann');
    expect(game.errors).toEqual([]);
  });

  test('a tab closed at the result sheet keeps the row, and the next tab does not resume the game', async ({ game, page }, testInfo) => {
    await gameAfterAMove(game, testInfo);
    const context = page.context();
    // Another tab keeps the profile open, as the browser's window would.
    const keeper = await context.newPage();
    await endGameWithName(game, 'Bob');
    await page.close();
    const again = gameOn(await context.newPage(), testInfo);
    await again.open();
    await expect.poll(() => again.canvasSize()).toEqual([game.p.width, game.p.height]);
    await expect.poll(() => again.row(0)).toBe('1........');
    expect(await storedFirstName(again)).toBe('Bob');
    await keeper.close();
    expect(again.errors).toEqual([]);
  });
}
