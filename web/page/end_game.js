// end_game.js: End game asks first while the game has had a move, since ending it counts as a finished
// game (Enter ends it, Escape keeps playing); on a game with no move it ends at once, as before.
import { showMessage } from './dialogs.js';
import { text } from './texts.js';

// queue: queue.js's. Resolves true when the game is to end. A finished board left on the screen (the
// result sheet's Close) has no game to end: its score is in the table already, and must not enter twice.
export async function endGameWanted(queue) {
  const [running, moves] = await queue.run((game) => [game.number('OrvantaGameRunning'), game.number('OrvantaGameHasMoves')]);
  if (!running) return false;
  if (!moves) return true;
  const answer = await showMessage(text('page.end_game.caption'), text('page.end_game.question'), [
    { value: 'end', text: text('page.end_game.yes') },
    { value: 'keep', text: text('page.end_game.no') },
  ], 'keep');
  return answer === 'end';
}
