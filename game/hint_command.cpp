// hint_command.cpp: the Hint command of both front ends over the player's stepped search.
#include "game/hint_command.h"

#include <cstring>

#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "game/flow_state.h"
#include "player/choose_move.h"
#include "presentation/status_displays.h"

namespace {

// The search under way, owned here between the ticks (too large for a browser's stack).
PlayerSearch hintSearch;
int32_t searching = 0;

void StopSearch()
{
    if (!searching) return;
    searching = 0;
    RunHintTimer(0);
}

void CaptureRunningGame(PlayerPosition& position)
{
    // The player uses the next balls' cells only when the game shows them.
    CapturePosition(game, (settings.hintMode & HintMarkersBit) ? 1 : 0, position);
}

bool SamePosition(const PlayerPosition& a, const PlayerPosition& b)
{
    if (std::memcmp(a.board, b.board, sizeof a.board) != 0 || a.gameType != b.gameType ||
        a.nextCellsShown != b.nextCellsShown)
        return false;
    for (int32_t i = 0; i < NextBallCount; i++)
        if (a.next[i].color != b.next[i].color || a.next[i].col != b.next[i].col || a.next[i].row != b.next[i].row)
            return false;
    return true;
}

void ShowMove(PlayerMove move)
{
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
}

}  // namespace

int32_t ShowHint()
{
    StopSearch();
    if (!game.running) return 0;
    PlayerPosition position;
    CaptureRunningGame(position);
    StartSearch(position, HintBudgetMs, HintAnswerMs, hintSearch);
    if (hintSearch.found != PlayerFoundMove) return 0;
    searching = 1;
    RunHintTimer(1);
    return 1;
}

void RunHintTick()
{
    if (!searching) return;
    PlayerPosition now;
    CaptureRunningGame(now);
    if (!game.running || game.replaying || !SamePosition(now, hintSearch.position)) {
        StopSearch();
        return;
    }
    if (StepSearch(hintSearch, HintSliceMs) != SearchDone) return;
    StopSearch();
    ShowMove(hintSearch.best);
}

int32_t HintSearching() { return searching; }

int32_t CancelHintForInput(int32_t isEscape)
{
    if (!searching) return 0;
    StopSearch();
    return isEscape ? 1 : 0;
}
