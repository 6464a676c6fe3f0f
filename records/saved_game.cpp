// saved_game.cpp: saving and loading game files, the quick-save slot and resuming a kept game.
#include "records/saved_game.h"

#include <cstring>

#include "engine/outward.h"
#include "engine/turn.h"
#include "records/file_layer.h"
#include "records/saved_game_format.h"

namespace {
// The default slot's picture, row 0 first; 'o' marks a ball of colour 0.
constexpr const char* DefaultSlotPicture[BoardSize] = {
    ".........",
    ".oo..o..o",
    "o..o.o..o",
    "o..o.o..o",
    "o..o.o..o",
    "o..o.o..o",
    "o..o..oo.",
    ".oo...oo.",
    ".........",
};
constexpr int32_t DefaultSlotNext[NextBallCount] = {0, 30, 40};

constexpr QuickSaveSlot DefaultSlot()
{
    QuickSaveSlot slot{};
    for (int32_t row = 0; row < BoardSize; row++)
        for (int32_t col = 0; col < BoardSize; col++)
            slot.board[row * BoardSize + col] = DefaultSlotPicture[row][col] == 'o' ? 0 : EmptyCell;
    for (int32_t i = 0; i < NextBallCount; i++) slot.next[i] = DefaultSlotNext[i];
    return slot;
}
}

// Built at compile time, so the slot holds the default picture before any code runs.
QuickSaveSlot quickSaveSlot = DefaultSlot();
uint32_t resumeSeconds;

QuickSaveSlot FirstRunSlot() { return DefaultSlot(); }
void ResetQuickSaveSlot() { quickSaveSlot = DefaultSlot(); }

bool IsValidQuickSaveSlot(const QuickSaveSlot& slot)
{
    if (slot.score < 0 || slot.seconds > static_cast<uint32_t>(INT32_MAX)) return false;
    if (slot.next[0] < 0 || !IsValidGameType(slot.next[0] / SlotTypeFactor)) return false;
    if (!IsValidPackedNextBall(slot.next[0] % SlotTypeFactor)) return false;
    for (int32_t i = 1; i < NextBallCount; i++)
        if (!IsValidPackedNextBall(slot.next[i])) return false;
    for (int32_t cell : slot.board)
        if (!IsValidBoardCell(cell)) return false;
    return true;
}

void SaveGameFile(const char* path)
{
    if (!path) return;
    SavedGameRecord record;
    record.gameType = game.gameType;
    record.score = game.score;
    for (int32_t i = 0; i < NextBallCount; i++) record.next[i] = PackNextBall(game.next[i]);
    record.seconds = static_cast<uint16_t>(ElapsedSeconds() & 0xFFFFu);
    std::memcpy(record.board, game.board, sizeof record.board);
    uint8_t bytes[SavedGameSize];
    EncodeSavedGame(record, bytes);
    FileReplace(path, bytes, SavedGameSize);
}

namespace {
// 0 = the file's game is now the running game; 1 = nothing changed.
int32_t LoadGame(const char* path)
{
    if (!path) return 1;
    FileHandle file;
    if (FileOpenRead(path, &file) != 0) return 1;
    uint8_t bytes[SavedGameSize];
    int32_t length = FileRead(&file, bytes, SavedGameSize);
    FileClose(&file);
    SavedGameRecord record;
    if (DecodeSavedGame(bytes, length, &record) != 0) return 1;

    game.gameType = record.gameType;
    game.score = record.score;
    for (int32_t i = 0; i < NextBallCount; i++) game.next[i] = UnpackNextBall(record.next[i]);
    std::memcpy(game.board, record.board, sizeof game.board);
    resumeSeconds = record.seconds;
    return 0;
}

// 0 = the slot's game is now the running game; 1 = the slot holds a value the game cannot hold.
int32_t RestoreSlot()
{
    const QuickSaveSlot& slot = quickSaveSlot;
    if (!IsValidQuickSaveSlot(slot)) return 1;
    std::memcpy(game.board, slot.board, sizeof game.board);
    game.score = slot.score;
    game.gameType = static_cast<uint8_t>(slot.next[0] / SlotTypeFactor);
    game.next[0] = UnpackNextBall(slot.next[0] % SlotTypeFactor);
    for (int32_t i = 1; i < NextBallCount; i++) game.next[i] = UnpackNextBall(slot.next[i]);
    resumeSeconds = slot.seconds;
    return 0;
}
}

void LoadGameFile(const char* path) { LoadGame(path); }

void QuickSave()
{
    std::memcpy(quickSaveSlot.board, game.board, sizeof quickSaveSlot.board);
    quickSaveSlot.score = game.score;
    quickSaveSlot.seconds = ElapsedSeconds();
    for (int32_t i = 0; i < NextBallCount; i++) quickSaveSlot.next[i] = PackNextBall(game.next[i]);
    quickSaveSlot.next[0] += SlotTypeFactor * game.gameType;
}

void RestoreQuickSave() { RestoreSlot(); }

void ResumeGame(const char* source)
{
    int32_t wasRunning = game.running;
    game.running = 1;
    game.lastActionTick = TickCount();
    if (!source) return;
    // A source that is refused leaves the game as it was, its clock included.
    resumeSeconds = ElapsedSeconds();
    int32_t refused = source[0] == '*' ? RestoreSlot() : LoadGame(source);
    // At start-up there is no game to stay with: a refused slot starts a new game instead.
    if (refused && !wasRunning) {
        NewGame(DefaultTypeCode);
        return;
    }
    SetStepBackAvailable(0);
    StartClock(static_cast<int32_t>(resumeSeconds));

    DrawBackground();
    DrawNextPreview();
    game.selected = 0;
    DrawBestScore();
    DrawScore();
    DrawGameType();
    DrawBoard();
    if (HasRoomForNextBalls())
        DrawNextHints();
    else
        ChooseNextBalls();
    DrawClock();
}
