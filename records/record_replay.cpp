// record_replay.cpp: starting a record's game, applying its events with their checks, and replaying it quietly.
#include "records/record_replay.h"

#include <cstring>

#include "engine/game_random.h"
#include "engine/move.h"
#include "engine/seams.h"
#include "engine/turn.h"

GameRecord incomingRecord;

namespace {

int32_t ApplyMove(const RecordEvent& event)
{
    if (event.from >= CellCount || event.to >= CellCount) return 1;
    int32_t fromCol = event.from % BoardSize;
    int32_t fromRow = event.from / BoardSize;
    int32_t toCol = event.to % BoardSize;
    int32_t toRow = event.to / BoardSize;
    if (IsCellEmpty(fromCol, fromRow) || !IsCellEmpty(toCol, toRow)) return 1;
    MovePathRecord path;
    if (FindPath(fromCol, fromRow, toCol, toRow, path) != 0) return 1;
    // The player's two clicks: the ball, then its cell (the first only selects, whatever was selected).
    game.selected = 0;
    HandleCellClick(fromCol, fromRow);
    HandleCellClick(toCol, toRow);
    return 0;
}

}  // namespace

void StartRecordGame(const GameRecord& record)
{
    if (!record.fromPosition) {
        StartGame(record.gameType, record.seed);
        return;
    }
    // As a resume of the position (records/saved_game): the same order of draws, so the same game.
    const RecordStart& start = record.start;
    game.running = 1;
    game.selected = 0;
    game.gameType = record.gameType < GameTypeCount ? record.gameType : GameLines;
    std::memcpy(game.board, start.board, sizeof game.board);
    for (int32_t i = 0; i < NextBallCount; i++) game.next[i] = UnpackNextBall(start.next[i]);
    game.score = start.score;
    SetStepBackAvailable(0);
    StartClock(static_cast<int32_t>(start.seconds));
    StartGameGenerator(record.seed);
    game.lastActionTick = TickCount();
    DrawBackground();
    DrawNextPreview();
    DrawBestScore();
    DrawScore();
    DrawGameType();
    DrawBoard();
    if (HasRoomForNextBalls()) {
        game.choosingNext = 0;
        DrawNextHints();
    } else {
        ChooseNextBalls();
    }
    DrawClock();
}

namespace {

bool IsBoardFull()
{
    for (int32_t cell : game.board)
        if (cell == EmptyCell) return false;
    return true;
}

int32_t ApplyOnRunningGame(const RecordEvent& event)
{
    switch (event.kind) {
    case EventMove: return ApplyMove(event);
    case EventBack:
        if (!StepBackAvailable()) return 1;
        StepBack();
        return 0;
    case EventDrop:
        if (DropNextBalls()) GameOver();
        return 0;
    case EventHint: return 0;
    case EventEnd: GameOver(); return 0;
    default: return 1;
    }
}

}  // namespace

int32_t ApplyRecordEvent(const RecordEvent& event, uint8_t earlier)
{
    // The clock shows the second the event happened at.
    StartClock(static_cast<int32_t>(event.seconds));
    if (!game.running) {
        // A game that a move filled ends with its end event; nothing else follows an end.
        return event.kind == EventEnd && earlier != EventEnd && earlier != 0 ? 0 : 1;
    }
    if (ApplyOnRunningGame(event) != 0) return 1;
    // The game is over once it says so or its board is full, whatever GameOver did with it (in a replay the
    // shared flow's only clears `running`).
    if (event.kind == EventEnd || IsBoardFull()) game.running = 0;
    return 0;
}

void SetRunningGameAside(KeptGame* kept)
{
    kept->game = game;
    kept->snapshot = undoSnapshot;
    kept->settings = settings;
    kept->seconds = ElapsedSeconds();
    game.replaying = 1;
}

void BringRunningGameBack(const KeptGame& kept)
{
    game = kept.game;
    settings = kept.settings;
    undoSnapshot = kept.snapshot;
    // The menu item follows the kept snapshot again.
    SetStepBackAvailable(undoSnapshot.available);
    StartClock(static_cast<int32_t>(kept.seconds));
    // The idle drop measures from now, not from before the replay.
    game.lastActionTick = TickCount();
}

int32_t CheckRecordQuietly(const GameRecord& record, int32_t statedScore, RecordCheck* check)
{
    KeptGame kept;
    SetRunningGameAside(&kept);
    game.quiet = 1;
    // No waits and no sounds: every animation's sound belongs to a positive delay.
    settings.moveDelay = 0;
    settings.explodeDelay = 0;
    settings.appearDelay = 0;
    settings.jumpDelay = 0;
    StartRecordGame(record);
    check->result = RecordSound;
    check->failedEvent = -1;
    uint8_t earlier = 0;
    for (int32_t i = 0; i < record.count; i++) {
        if (ApplyRecordEvent(record.events[i], earlier) != 0) {
            check->result = RecordIllegalEvent;
            check->failedEvent = i;
            break;
        }
        earlier = record.events[i].kind;
    }
    if (check->result == RecordSound && statedScore >= 0 && game.score != statedScore) check->result = RecordWrongScore;
    check->final = game;
    check->final.replaying = 0;
    check->final.quiet = 0;
    check->ended = game.running ? 0 : 1;
    int32_t applied = check->failedEvent >= 0 ? check->failedEvent : record.count;
    check->moves = CountRecordMoves(record, applied);
    check->stepBack = undoSnapshot;
    game.quiet = 0;
    BringRunningGameBack(kept);
    return check->result;
}

namespace {

bool SamePlace(const QuickSaveSlot& a, const QuickSaveSlot& b)
{
    if (std::memcmp(a.board, b.board, sizeof a.board) != 0 || a.score != b.score) return false;
    for (int32_t i = 0; i < NextBallCount; i++)
        if (a.next[i] != b.next[i]) return false;
    return true;
}

}  // namespace

int32_t AdoptRecordOfResumedGame(const GameRecord& record, const QuickSaveSlot& slot, UndoSnapshot* stepBack)
{
    RecordCheck check;
    if (CheckRecordQuietly(record, -1, &check) != RecordSound || check.ended || record.cut) return 0;
    // The replay's position as a slot holds it (its next balls moved as a save moves them).
    GameState resumed = game;
    game = check.final;
    QuickSaveSlot reached = RunningGameSlot();
    game = resumed;
    if (!SamePlace(reached, slot)) return 0;
    game.seed = check.final.seed;
    game.turn = check.final.turn;
    game.colourDraws = check.final.colourDraws;
    game.cellDraws = check.final.cellDraws;
    // The counts the game shows at its end go on from what its record says.
    game.moveCount = CountRecordMoves(record, record.count);
    game.hintsTaken = 0;
    for (int32_t i = 0; i < record.count; i++)
        if (record.events[i].kind == EventHint) game.hintsTaken++;
    gameRecord = record;
    if (stepBack) *stepBack = check.stepBack;
    return 1;
}
