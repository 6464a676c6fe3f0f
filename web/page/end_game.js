// end_game.js: End game asks first while the game has had a move, since ending it counts as a finished
// game (Enter ends it, Escape keeps playing); on a game with no move it ends at once, as before.
import { PageTexts } from './page_texts.js';
import { showMessage } from './dialogs.js';

// queue: queue.js's. Resolves true when the game is to end. A finished board left on the screen (the
// result sheet's Close) has no game to end: its score is in the table already, and must not enter twice.
export async function endGameWanted(queue) {
  const [running, moves] = await queue.run((game) => [game.number('OrvantaGameRunning'), game.number('OrvantaGameHasMoves')]);
  if (!running) return false;
  if (!moves) return true;
  const answer = await showMessage(PageTexts.endGameCaption, PageTexts.endGameQuestion, [
    { value: 'end', text: PageTexts.endGameYes },
    { value: 'keep', text: PageTexts.endGameNo },
  ], 'keep');
  return answer === 'end';
}
