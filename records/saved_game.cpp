// saved_game.cpp: saving and loading game files, the quick-save slot and resuming a kept game.
#include "records/saved_game.h"

#include <cstring>

#include "engine/game_random.h"
#include "engine/game_record.h"
#include "engine/seams.h"
#include "engine/turn.h"
#include "records/file_layer.h"
#include "records/record_file.h"
#include "records/record_replay.h"

namespace {
// Room for the settings file's folder and the record's name.
constexpr int32_t SlotRecordPathSize = 1100;
// The default slot's picture, row 0 first; 'o' marks a ball of colour 0.
constexpr const char* DefaultSlotPicture[BoardSize] = {
    ".........", ".oo..o..o", "o..o.o..o", "o..o.o..o", "o..o.o..o", "o..o.o..o", "o..o..oo.", ".oo...oo.", ".........",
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
}  // namespace

// Built at compile time, so the slot holds the default picture before any code runs.
QuickSaveSlot quickSaveSlot = DefaultSlot();
SlotRecord slotRecord;

QuickSaveSlot FirstRunSlot() { return DefaultSlot(); }
void ResetQuickSaveSlot()
{
    quickSaveSlot = DefaultSlot();
    slotRecord.kept = 0;
}

bool IsValidQuickSaveSlot(const QuickSaveSlot& slot)
{
    if (slot.score < 0 || slot.seconds > static_cast<uint32_t>(INT32_MAX)) return false;
    if (slot.next[0] < 0 || !IsValidGameType(slot.next[0] / SlotTypeFactor)) return false;
    int32_t packed[NextBallCount] = {slot.next[0] % SlotTypeFactor, slot.next[1], slot.next[2]};
    for (int32_t value : packed)
        if (!IsValidPackedNextBall(value)) return false;
    for (int32_t cell : slot.board)
        if (!IsValidBoardCell(cell)) return false;
    return IsPossiblePosition(slot.board, packed);
}

namespace {
// The running game's next balls as PackedNextBall values, moved off balls where the board has room (see
// EncodeRunningGame).
void PackAnnouncedBalls(int32_t packed[NextBallCount])
{
    bool taken[CellCount];
    int32_t empty = 0;
    for (int32_t i = 0; i < CellCount; i++) {
        taken[i] = game.board[i] != EmptyCell;
        if (!taken[i]) empty++;
    }
    bool room = empty >= NextBallCount;
    bool kept[NextBallCount] = {};
    for (int32_t i = 0; room && i < NextBallCount; i++) {
        const NextBall& ball = game.next[i];
        if (!IsInsideBoard(ball.col, ball.row) || taken[CellIndex(ball.col, ball.row)]) continue;
        kept[i] = true;
        taken[CellIndex(ball.col, ball.row)] = true;
    }
    for (int32_t i = 0; i < NextBallCount; i++) {
        NextBall ball = game.next[i];
        if (room && !kept[i]) {
            // At least as many free cells are left as balls still to place.
            int32_t cell = 0;
            while (taken[cell]) cell++;
            taken[cell] = true;
            ball.col = cell % BoardSize;
            ball.row = cell / BoardSize;
        }
        packed[i] = PackNextBall(ball);
    }
}

// Up to SavedGameSize bytes of the file at path; 0 when it cannot be opened.
int32_t ReadSavedGameFile(const char* path, uint8_t bytes[SavedGameSize])
{
    FileHandle file;
    if (!path || FileOpenRead(path, &file) != 0) return 0;
    int32_t length = FileRead(&file, bytes, SavedGameSize);
    FileClose(&file);
    return length;
}

// 0 = the slot's game is now the running game and *seconds its time; 1 = the slot holds a value or
// position the game cannot hold.
int32_t RestoreSlot(const QuickSaveSlot& slot, uint32_t* seconds)
{
    if (!IsValidQuickSaveSlot(slot)) return 1;
    std::memcpy(game.board, slot.board, sizeof game.board);
    game.score = slot.score;
    // A slot holds no count of hints: a resumed game starts counting again.
    game.hintsTaken = 0;
    game.gameType = static_cast<uint8_t>(slot.next[0] / SlotTypeFactor);
    game.next[0] = UnpackNextBall(slot.next[0] % SlotTypeFactor);
    for (int32_t i = 1; i < NextBallCount; i++) game.next[i] = UnpackNextBall(slot.next[i]);
    *seconds = slot.seconds;
    return 0;
}

// The first step of every resume; whether a game was running before it.
int32_t StartResume()
{
    int32_t wasRunning = game.running;
    game.running = 1;
    game.lastActionTick = TickCount();
    return wasRunning;
}

// The rest of a resume once the source was read (refused 1 = the running game stays).
void FinishResume(int32_t refused, int32_t wasRunning, uint32_t seconds)
{
    // At start-up there is no game to stay with: a refused source starts a new game instead.
    if (refused && !wasRunning) {
        NewGame(DefaultTypeCode);
        return;
    }
    SetStepBackAvailable(0);
    StartClock(static_cast<int32_t>(seconds));
    // A resumed position has no record before it: its record starts here, and the game draws from a new
    // seed from turn 0 (a record that comes with the game takes over afterwards, records/record_replay.h).
    if (!refused && !game.replaying) {
        // Another game from here on, with no count of the moves before it was saved.
        game.moveCount = 0;
        StartGameGenerator(PickOrdinarySeed());
        BeginRecordAtPosition(gameRecord, game.seed);
    }

    DrawBackground();
    DrawNextPreview();
    game.selected = 0;
    DrawBestScore();
    DrawScore();
    DrawGameType();
    DrawBoard();
    if (HasRoomForNextBalls()) {
        // The kept next balls are announced now, whatever the game before was doing.
        game.choosingNext = 0;
        DrawNextHints();
    } else {
        ChooseNextBalls();
    }
    DrawClock();
}
}  // namespace

void EncodeRunningGame(uint8_t bytes[SavedGameSize])
{
    SavedGameRecord record;
    record.gameType = game.gameType;
    record.score = game.score;
    PackAnnouncedBalls(record.next);
    record.seconds = static_cast<uint16_t>(ElapsedSeconds() & 0xFFFFu);
    std::memcpy(record.board, game.board, sizeof record.board);
    EncodeSavedGame(record, bytes);
}

std::string EncodeRunningGameWithRecord()
{
    uint8_t bytes[SavedGameSize];
    EncodeRunningGame(bytes);
    std::string file(reinterpret_cast<const char*>(bytes), SavedGameSize);
    if (!gameRecord.cut) file += WriteRecordText(gameRecord, game.score);
    return file;
}

int32_t SaveGameFile(const char* path)
{
    if (!path) return 1;
    std::string file = EncodeRunningGameWithRecord();
    return FileReplace(path, file.data(), static_cast<int32_t>(file.size())) == 0 ? 0 : 1;
}

QuickSaveSlot SlotOfSavedGame(const SavedGameRecord& record)
{
    QuickSaveSlot slot{};
    std::memcpy(slot.board, record.board, sizeof slot.board);
    slot.score = record.score;
    slot.seconds = record.seconds;
    for (int32_t i = 0; i < NextBallCount; i++) slot.next[i] = record.next[i];
    slot.next[0] += SlotTypeFactor * record.gameType;
    return slot;
}

int32_t LoadGameBytes(const uint8_t* bytes, int32_t length, uint32_t* seconds)
{
    SavedGameRecord record;
    if (DecodeSavedGame(bytes, length, &record) != 0) return 1;
    game.gameType = record.gameType;
    game.score = record.score;
    game.hintsTaken = 0;
    for (int32_t i = 0; i < NextBallCount; i++) game.next[i] = UnpackNextBall(record.next[i]);
    std::memcpy(game.board, record.board, sizeof game.board);
    *seconds = record.seconds;
    return 0;
}

void LoadGameFile(const char* path)
{
    uint8_t bytes[SavedGameSize];
    uint32_t seconds = 0;
    LoadGameBytes(bytes, ReadSavedGameFile(path, bytes), &seconds);
}

QuickSaveSlot RunningGameSlot()
{
    QuickSaveSlot slot{};
    std::memcpy(slot.board, game.board, sizeof slot.board);
    slot.score = game.score;
    slot.seconds = ElapsedSeconds();
    PackAnnouncedBalls(slot.next);
    slot.next[0] += SlotTypeFactor * game.gameType;
    return slot;
}

void QuickSave()
{
    quickSaveSlot = RunningGameSlot();
    slotRecord.kept = 1;
    slotRecord.record = gameRecord;
}

namespace {

// The record after a saved game's 100 bytes, taken as the resumed game's own when it replays to them.
void AdoptSavedGameRecord(const uint8_t* bytes, int32_t length)
{
    SavedGameRecord saved;
    if (length <= SavedGameSize || DecodeSavedGame(bytes, length, &saved) != 0) return;
    RecordReading reading;
    const char* text = reinterpret_cast<const char*>(bytes) + SavedGameSize;
    if (ReadRecordText(text, length - SavedGameSize, &incomingRecord, &reading) != RecordReadOk) return;
    AdoptRecordOfResumedGame(incomingRecord, SlotOfSavedGame(saved));
}

}  // namespace

int32_t ResumeGame(const char* source)
{
    if (!source) {
        StartResume();
        return 0;
    }
    if (source[0] == '*')
        return ResumeGameSlotWithRecord(quickSaveSlot, slotRecord.kept ? &slotRecord.record : nullptr);
    std::string bytes;
    FileReadUpTo(source, SavedGameSize + RecordFileLimit, &bytes);
    return ResumeSavedGameBytes(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()));
}

int32_t ResumeGameSlot(const QuickSaveSlot& slot) { return ResumeGameSlotWithRecord(slot, nullptr); }

int32_t ResumeGameSlotWithRecord(const QuickSaveSlot& slot, const GameRecord* record)
{
    int32_t wasRunning = StartResume();
    // A source that is refused leaves the game as it was, its clock included.
    uint32_t seconds = ElapsedSeconds();
    int32_t refused = RestoreSlot(slot, &seconds);
    FinishResume(refused, wasRunning, seconds);
    if (!refused && record) AdoptRecordOfResumedGame(*record, slot);
    return refused;
}

int32_t ResumeGameSlotKeepingStepBack(const QuickSaveSlot& slot, const GameRecord& record)
{
    int32_t wasRunning = StartResume();
    uint32_t seconds = ElapsedSeconds();
    int32_t refused = RestoreSlot(slot, &seconds);
    FinishResume(refused, wasRunning, seconds);
    UndoSnapshot stepBack{};
    if (!refused && AdoptRecordOfResumedGame(record, slot, &stepBack) && stepBack.available) {
        undoSnapshot = stepBack;
        SetStepBackAvailable(1);
    }
    return refused;
}

int32_t ResumeSavedGameBytes(const uint8_t* bytes, int32_t length)
{
    int32_t wasRunning = StartResume();
    uint32_t seconds = ElapsedSeconds();
    int32_t refused = LoadGameBytes(bytes, length, &seconds);
    FinishResume(refused, wasRunning, seconds);
    if (!refused) AdoptSavedGameRecord(bytes, length);
    return refused;
}

void BuildSlotRecordPath(const char* settingsPath, char* path, int32_t size)
{
    if (size <= 0) return;
    path[0] = '\0';
    if (!settingsPath) return;
    size_t folder = 0;
    for (size_t i = 0; settingsPath[i] != '\0'; i++)
        if (settingsPath[i] == '/' || settingsPath[i] == '\\') folder = i + 1;
    size_t name = std::strlen(SlotRecordFileName);
    if (folder + name + 1 > static_cast<size_t>(size)) return;
    std::memcpy(path, settingsPath, folder);
    std::memcpy(path + folder, SlotRecordFileName, name + 1);
}

void ReadSlotRecordBeside(const char* settingsPath)
{
    char path[SlotRecordPathSize];
    BuildSlotRecordPath(settingsPath, path, SlotRecordPathSize);
    std::string text;
    RecordReading reading;
    slotRecord.kept = 0;
    if (path[0] == '\0' || FileReadUpTo(path, RecordFileLimit, &text) != 0) return;
    slotRecord.kept =
        ReadRecordText(text.data(), static_cast<int32_t>(text.size()), &slotRecord.record, &reading) == RecordReadOk
            ? 1
            : 0;
}

int32_t WriteSlotRecordBeside(const char* settingsPath)
{
    char path[SlotRecordPathSize];
    BuildSlotRecordPath(settingsPath, path, SlotRecordPathSize);
    if (path[0] == '\0') return 1;
    std::string text;
    if (slotRecord.kept && !slotRecord.record.cut) text = WriteRecordText(slotRecord.record, quickSaveSlot.score);
    return FileReplace(path, text.data(), static_cast<int32_t>(text.size()));
}
