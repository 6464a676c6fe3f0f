// record_file.h: a game's record as a text file, version 1, and reading one back with hostile text refused.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_record.h"

// A record file, one item a line ('\n'; a '\r' before it is read too):
//   Orvanta game record 1                      the header, with the format's version
//   code L1-7K3Q-M9XF                          the game's code (records/game_code.h)
//   type Lines                                 the type's name, which the code's letter must agree with
//   start <81 cells> <n0> <n1> <n2> <score> <seconds>
//                                              only for a game resumed without its record: the position
//                                              it starts from (cells '.' or '0'..'6', row by row; the three
//                                              next balls as PackedNextBall; the score; the clock's seconds)
//   move c4 g4 12                              an event: move from to (column a..i, row 1..9 from the top),
//   back 15 / drop 20 / hint 21 / end 300      step back, idle drop, hint, end of the game, each with the
//                                              clock's second
//   score 1234                                 the score the events reach, the last line
constexpr const char* RecordHeader = "Orvanta game record 1";
// The longest file read: far more than RecordEventCapacity events need; a longer one is not a record.
constexpr int32_t RecordFileLimit = 1 << 20;
// The longest line: a start line is the longest a writer makes.
constexpr int32_t RecordLineLimit = 160;

// Names of the game types as the record's type line and the share line write them.
extern const char* const GameTypeNames[GameTypeCount];

// The record's file text, stating finalScore.
std::string WriteRecordText(const GameRecord& record, int32_t finalScore);

// What reading found wrong: nothing, a file that is not a record at all (its header, code or type line,
// its size, or no score line at its end), or one line that is no item of a record.
constexpr int32_t RecordReadOk = 0;
constexpr int32_t RecordNotARecord = 1;
constexpr int32_t RecordBadLine = 2;

struct RecordReading {
    int32_t failure;
    // The line (from 1) that failed (RecordBadLine), and its first characters, printable only.
    int32_t line;
    char lineText[RecordLineLimit + 1];
    // The file's line of the first event: event i stands on line firstEventLine + i.
    int32_t firstEventLine;
    int32_t statedScore;
};

// Reads text of length bytes into *record (the events' cells are cells of the board and the kinds known;
// whether each move is legal only a replay can tell, game/replay.h). The result is reading->failure.
int32_t ReadRecordText(const char* text, int32_t length, GameRecord* record, RecordReading* reading);
// One event as its line holds it, without the line end ("move c4 g4 12").
std::string EventLine(const RecordEvent& event);
