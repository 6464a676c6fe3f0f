// hint_command.cpp: the Hint command of both front ends over the player's search.
#include "game/hint_command.h"

#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "game/flow_state.h"
#include "presentation/status_displays.h"
#include "player/choose_move.h"

int32_t ShowHint()
{
    if (!game.running) return 0;
    PlayerPosition position;
    // The player uses the next balls' cells only when the game shows them.
    CapturePosition(game, (settings.hintMode & HintMarkersBit) ? 1 : 0, position);
    PlayerMove move{0, 0};
    if (ChooseMove(position, HintBudgetMs, move) != PlayerFoundMove) return 0;
    int32_t col = move.from % BoardSize;
    int32_t row = move.from / BoardSize;
    // Another ball that was jumping comes to rest, as when the player selects the hinted one.
    if (game.selected && (game.selectedCol != col || game.selectedRow != row))
        DrawCellBall(game.selectedCol, game.selectedRow);
    StartJump(col, row);
    game.selected = 1;
    flow.cursor.shown = 1;
    flow.cursor.col = move.to % BoardSize;
    flow.cursor.row = move.to / BoardSize;
    ShowBoardCursor(flow.cursor.col, flow.cursor.row);
    if (game.hintsTaken < INT32_MAX) game.hintsTaken++;
    NoteRecordEvent(EventHint, 0, 0);
    return 1;
}
