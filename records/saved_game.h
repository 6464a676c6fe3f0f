// saved_game.h: saved-game files, the quick-save slot and resuming either of them.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_record.h"
#include "engine/game_state.h"
#include "records/saved_game_format.h"

// next[0] carries the game type: next[0] = PackedNextBall + SlotTypeFactor * GameType.
constexpr int32_t SlotTypeFactor = 1000;

struct QuickSaveSlot {
    int32_t board[CellCount];
    int32_t score;
    uint32_t seconds;
    int32_t next[NextBallCount];
};

// The one quick-save slot; it starts as the default slot and the settings file carries it.
extern QuickSaveSlot quickSaveSlot;

// The record of the game in the quick-save slot, kept beside the settings file in SlotRecordFileName
// (the settings file's format stays as it is). QuickSave takes the running game's; a resume of the slot
// takes it back when it replays to the slot's position, so a stale or foreign file does no harm.
struct SlotRecord {
    int32_t kept;
    GameRecord record;
};
extern SlotRecord slotRecord;
constexpr const char* SlotRecordFileName = "orvanta-record.txt";
// "<folder of settingsPath>/orvanta-record.txt" (the separator the settings path uses; no folder: the name
// alone). Empty when it would not fit in size.
void BuildSlotRecordPath(const char* settingsPath, char* path, int32_t size);
// The slot's record read from beside the settings file, or written there (an empty file when there is
// none, so no older record outlives its slot). Writing: 0 = written, 1 = the old file stays.
void ReadSlotRecordBeside(const char* settingsPath);
int32_t WriteSlotRecordBeside(const char* settingsPath);

// The running game as a saved-game file holds it. A game whose next balls were chosen on a board without
// room keeps them on the cells just filled until its next turn picks new ones; once there is room again
// (a shape went), such a ball is written on the first free cell, row by row, that no other next ball holds,
// so the file is one a load accepts and shows whole. The running game itself is not changed.
void EncodeRunningGame(uint8_t bytes[SavedGameSize]);
// A saved-game file of the new kind: the 100 bytes, then the running game's record as its file's text
// (records/record_file.h); a reader of the old kind reads the 100 bytes and ignores the rest. A record that
// is cut is left out, and the file is of the old kind.
std::string EncodeRunningGameWithRecord();
// EncodeRunningGameWithRecord written to path. 0 = written; 1 = not written: no path (a cancelled dialog, which the caller tells apart before), or the
// write failed, and then the old file, if any, stays whole and no temp file is left.
int32_t SaveGameFile(const char* path);
// 0 = the saved game in bytes is now the running game's board, score, next balls and type, and *seconds
// holds its time (the clock a resume restarts from; the slot's seconds stay); 1 = refused (see
// DecodeSavedGame), nothing changed.
int32_t LoadGameBytes(const uint8_t* bytes, int32_t length, uint32_t* seconds);
// Leaves the running game as it was when the file cannot be opened, is shorter than 100 bytes or holds a
// value or position the game cannot hold.
void LoadGameFile(const char* path);
// Next balls that a running game left on balls for want of room are kept on free cells (see
// EncodeRunningGame), so the slot never holds what a resume of the slot refuses.
void QuickSave();
// source: "*..." = the quick-save slot, a path = a saved-game file, nullptr = a cancelled dialog. A file
// of the new kind and the slot bring their record (EncodeRunningGameWithRecord, slotRecord) when it
// replays to their position; otherwise the game's record starts at the position resumed.
// A refused source keeps the running game; before the first game (start-up) it starts a new one.
// 1 = the source was refused; 0 = resumed, or no source.
int32_t ResumeGame(const char* source);
// ResumeGame of a slot other than the quick-save one (the browser keeps the running game in one).
int32_t ResumeGameSlot(const QuickSaveSlot& slot);
// The same with the record that came with the slot (nullptr: none), taken as the game's own when it
// replays to the slot's position (see AdoptRecordOfResumedGame, records/record_replay.h).
int32_t ResumeGameSlotWithRecord(const QuickSaveSlot& slot, const GameRecord* record);
// The browser's running game again after a reload: ResumeGameSlotWithRecord, and when the record is taken,
// the game's step back too, as the record's own events leave it (never read from stored bytes, so a step
// back can only return to a position the game really passed through). 1 = refused, 0 = resumed.
int32_t ResumeGameSlotKeepingStepBack(const QuickSaveSlot& slot, const GameRecord& record);
// The running game as the slot holds it; QuickSave puts it into the quick-save slot.
QuickSaveSlot RunningGameSlot();
// ResumeGame of a saved game's bytes already in memory; a path given to ResumeGame is read and comes here.
// 1 = refused, 0 = resumed.
int32_t ResumeSavedGameBytes(const uint8_t* bytes, int32_t length);
// The slot of a saved game's record, for comparing positions (the seconds are the file's).
QuickSaveSlot SlotOfSavedGame(const SavedGameRecord& record);

// The slot of a first run: 28 colour-0 balls spelling "OV", score 0, time 0, Lines, and three colour-0
// balls announced at (0, 0), (3, 0) and (4, 0).
void ResetQuickSaveSlot();
QuickSaveSlot FirstRunSlot();
// False for a value the game cannot hold or a position no game can reach (the rules of DecodeSavedGame).
bool IsValidQuickSaveSlot(const QuickSaveSlot& slot);
