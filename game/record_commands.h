// record_commands.h: game codes, the daily game, saving and replaying records, Share: the commands both
// front ends run, with their texts and messages.
#pragma once

#include <cstdint>
#include <string>

#include "engine/game_record.h"
#include "records/game_code.h"

// One of the record commands (IDM_GAME_CODE ... IDM_SHARE, game/ids.h): 1 = run here. Any other command
// first ends a replay that runs, so it acts on the running game, and then gives 0: RunCommand runs it.
int32_t RunRecordCommand(uint32_t wParam);

// The running game's code (records/game_code.h), e.g. "L1-7K3Q-M9XF".
void RunningGameCode(char out[GameCodeSize]);
// "Daily 2026-12-19" while the running game is a daily game, for the screen; empty otherwise.
std::string RunningGameLabel();
// Where a record is shown (the code dialog, the replay): a game resumed without its record says so.
// Empty for a game whose record runs from its start.
std::string RecordStartNote();
// The code's game starts (as New does, its record from the code's start). A text that is no code shows
// "'<code>' is not an Orvanta game code." and nothing changes. 0 = started; 1 = refused.
int32_t PlayGameCode(const char* text);

// The daily game of the UTC date now, Lines; playing it again the same day starts the same game.
void StartDailyGame();
// Seconds from secondsOfDay (UTC) to the next midnight, when the next daily game begins: 1..86400.
int32_t SecondsToNextDaily(int32_t secondsOfDay);
// "Daily game (next in 5 h 12 min)", for its menu item or dialog; the time is rounded up to the minute.
std::string DailyGameMenuText(int32_t secondsToNext);
// A game type's name as players of the current language read it ("Lines").
std::string GameTypeText(uint8_t gameType);

// The line Share gives for a game, with no spoiler: "Orvanta daily 2026-12-19 · Lines · 1,234 points ·
// 87 moves · 12:34" (an ordinary game names its code instead of the day), then a blank and the game's link
// pageAddress + "#game=<code>" when pageAddress is not empty (the browser gives its own address; the
// Windows program has none and gives the line alone). UTF-8.
std::string ShareLine(const GameRecord& record, int32_t score, int32_t moves, uint32_t seconds,
                      const char* pageAddress);
// Share's line for the last game: the game that ended last, or the running game when none ended yet.
std::string ShareLastGame(const char* pageAddress);
// Share on the Windows program: the line on the clipboard and a note saying so.
void ShareToClipboard();

// The last game's record (game/finished_game.h) as its file's text, replayed first so the score it states
// is the one it replays to. 0 = *text holds it; 1 = the record is cut (more events than it holds) and no
// text is given.
int32_t LastGameRecordText(std::string* text);
// "Save record...": the file the player chooses gets the last game's record; a failed write or a cut record
// is told, a cancelled dialog writes nothing.
void SaveRecordToChosenFile();
// A record file's text (name: the file's name without its folder, for the messages) read, checked by a
// quiet replay and, when sound, replayed in the window. A refused one shows why ("'<name>' is not an
// Orvanta game record.", or the line that fails, or the score it does not reach) and the running game goes
// on unchanged. 0 = the replay started; 1 = refused.
int32_t ReplayRecordText(const char* name, const char* text, int32_t length);
// "Replay record...": the chosen file (at most RecordFileLimit bytes are read) through ReplayRecordText.
void ReplayRecordFromChosenFile();
// "Replay last game": the last game's record replayed in the window.
void ReplayLastGame();
