// record_commands.cpp: game codes, the daily game, records saved, read and replayed, and Share's line.
#include "game/record_commands.h"

#include <cstring>

#include "engine/game_random.h"
#include "engine/seams.h"
#include "engine/turn.h"
#include "game/finished_game.h"
#include "game/ids.h"
#include "game/program_seam.h"
#include "records/record_replay.h"
#include "game/record_seam.h"
#include "game/replay.h"
#include "records/file_layer.h"
#include "records/record_file.h"
#include "records/slot_bytes.h"
#include "texts/text_catalogue.h"

namespace {

// The messages' names in the catalogue of texts.
constexpr const char* NotACodeText = "message.not_a_code";
constexpr const char* GameCodeCaption = "message.game_code_error";
constexpr const char* NotARecordText = "message.not_a_record";
constexpr const char* BadLineText = "message.record_bad_line";
constexpr const char* IllegalEventText = "message.record_impossible";
constexpr const char* WrongScoreText = "message.record_wrong_score";
constexpr const char* ReplayCaption = "message.replay_record";
constexpr const char* RecordNotSavedText = "message.record_not_saved";
constexpr const char* RecordCutText = "message.record_too_long";
constexpr const char* SaveRecordCaption = "message.save_record";
constexpr const char* ResumedNoteText = "record.resumed_note";
constexpr const char* CopiedText = "share.copied";
constexpr const char* NotCopiedText = "share.not_copied";
constexpr const char* ShareCaption = "share.caption";
// The separator of Share's line: a middle dot between blanks, in UTF-8.
constexpr const char* ShareSeparator = " \xC2\xB7 ";
// Stands between the page's address and the game code in a shared link.
constexpr const char* GameLinkMark = "#game=";
constexpr int32_t SecondsPerDay = 86400;
constexpr int32_t SecondsPerHour = 3600;
constexpr int32_t SecondsPerMinute = 60;
// The longest piece of a player's text a message repeats.
constexpr size_t ShownTextLimit = 40;

// A player's text as a message shows it: printable characters only, not too long.
std::string Shown(const char* text)
{
    std::string out;
    // The test is made byte by byte, so a letter that takes two bytes in UTF-8 shows as two
    // question marks.
    for (size_t i = 0; text[i] != '\0' && out.size() < ShownTextLimit; i++)
        out += text[i] >= ' ' && text[i] <= '~' ? text[i] : '?';
    return out;
}

const char* FileNamePart(const char* path)
{
    // Both kinds of slash count as separators. The result points into path and lives no longer
    // than it does; a path ending in a separator gives an empty name.
    const char* name = path;
    for (const char* at = path; *at != '\0'; ++at)
        if (*at == '/' || *at == '\\') name = at + 1;
    return name;
}

// 1234567 as "1,234,567".
std::string Grouped(int64_t value)
{
    std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out;
    for (size_t i = 0; i < digits.size(); i++) {
        // A comma goes in wherever the digits still to come are a multiple of three: in 1234567
        // that is before the 2 (six left) and before the 5 (three left). The sign is kept out of
        // the count and added at the end.
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return value < 0 ? "-" + out : out;
}

std::string TwoDigits(uint32_t value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// The game clock as the share line writes it: "12:34", or "1:02:03" from an hour on.
std::string ClockText(uint32_t seconds)
{
    // 754 seconds give 0 hours, 12 minutes and 34 seconds, so "12:34"; 3723 give "1:02:03", where
    // the minutes are padded because hours stand before them.
    uint32_t hours = seconds / SecondsPerHour;
    uint32_t minutes = seconds % SecondsPerHour / SecondsPerMinute;
    std::string rest = TwoDigits(seconds % SecondsPerMinute);
    if (hours > 0) return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + rest;
    return std::to_string(minutes) + ":" + rest;
}

// The game types' names as players read them; a record file keeps the English word (GameTypeNames).
constexpr char GameTypeTexts[GameTypeCount][16] = {"type.lines", "type.squares", "type.blocks"};

// A count with its word in the plural form the number takes: "1,234 points".
std::string Counted(int64_t count, const char* name) { return PluralFilled(name, count, {{"count", Grouped(count)}}); }

std::string DateText(int32_t year, int32_t month, int32_t day)
{
    return std::to_string(year) + "-" + TwoDigits(static_cast<uint32_t>(month)) + "-" +
           TwoDigits(static_cast<uint32_t>(day));
}

// The record's stated score is the one its quiet replay reaches: a record never states a score it cannot.
int32_t RecordText(const GameRecord& record, std::string* text)
{
    // A cut record lacks events, so it is refused before the replay and *text is left untouched.
    if (record.cut) return 1;
    RecordCheck check;
    // The replay is run for the score it ends on; its result is not looked at here.
    CheckRecordQuietly(record, -1, &check);
    *text = WriteRecordText(record, check.final.score);
    return 0;
}

void ShowRecordRefusal(const char* name, const RecordReading& reading)
{
    // Only a bad line has a number and text worth quoting; every other failure gets the general
    // message.
    std::string text =
        reading.failure == RecordBadLine
            ? TextFilled(BadLineText,
                         {{"file", name}, {"line", std::to_string(reading.line)}, {"text", reading.lineText}})
            : TextFilled(NotARecordText, {{"file", name}});
    ShowErrorMessage(text.c_str(), TextOf(ReplayCaption).c_str());
}

}  // namespace

void RunningGameCode(char out[GameCodeSize]) { FormatGameCode(game.gameType, game.seed, out); }

std::string RunningGameLabel()
{
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    // DailyDate both decides whether the seed belongs to a daily game and fills in the date.
    if (!DailyDate(game.seed, &year, &month, &day)) return "";
    return TextFilled("code.daily_label", {{"date", DateText(year, month, day)}});
}

std::string RecordStartNote() { return gameRecord.fromPosition ? TextOf(ResumedNoteText) : ""; }

int32_t PlayGameCode(const char* text)
{
    uint8_t type = 0;
    uint64_t seed = 0;
    // The code is parsed in full before StartGame is called, so a refused one leaves the running
    // game alone. A null text is shown as an empty one.
    if (ParseGameCode(text, &type, &seed) != 0) {
        std::string message = TextFilled(NotACodeText, {{"code", Shown(text ? text : "")}});
        ShowErrorMessage(message.c_str(), TextOf(GameCodeCaption).c_str());
        return 1;
    }
    StartGame(type, seed);
    return 0;
}

void StartDailyGame()
{
    UtcDateTime now{};
    GetUtcDateTime(&now);
    StartGame(GameLines, DailySeed(now.year, now.month, now.day));
}

int32_t SecondsToNextDaily(int32_t secondsOfDay)
{
    // A time outside the day counts as a whole day, which keeps the result within 1..86400: 0
    // gives 86400 and 86399 gives 1.
    if (secondsOfDay < 0 || secondsOfDay >= SecondsPerDay) return SecondsPerDay;
    return SecondsPerDay - secondsOfDay;
}

std::string DailyGameMenuText(int32_t secondsToNext)
{
    // Adding 59 before the division rounds up: 18661 seconds become 312 minutes, shown as 5 h 12
    // min, and a single second still shows as one minute.
    int32_t minutes = (secondsToNext + SecondsPerMinute - 1) / SecondsPerMinute;
    int32_t hours = minutes / 60;
    std::string left = hours > 0 ? TextFilled("time.left.hours", {{"hours", std::to_string(hours)},
                                                                  {"minutes", std::to_string(minutes % 60)}})
                                 : TextFilled("time.left.minutes", {{"minutes", std::to_string(minutes)}});
    return TextFilled("menu.game.daily_next", {{"left", left}});
}

// A type out of range takes the first name, so the index stays inside the table.
std::string GameTypeText(uint8_t gameType) { return TextOf(GameTypeTexts[gameType < GameTypeCount ? gameType : 0]); }

std::string ShareLine(const GameRecord& record, int32_t score, int32_t moves, uint32_t seconds, const char* pageAddress)
{
    char code[GameCodeSize];
    // Formatted for a daily game too: its line shows the date, but the link at the end still needs
    // the code.
    FormatGameCode(record.gameType, record.seed, code);
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    std::string line = DailyDate(record.seed, &year, &month, &day)
                           ? TextFilled("share.daily", {{"date", DateText(year, month, day)}})
                           : TextFilled("share.code", {{"code", code}});
    line += ShareSeparator + GameTypeText(record.gameType);
    line += ShareSeparator + Counted(score, "share.points");
    line += ShareSeparator + Counted(moves, "share.moves");
    line += ShareSeparator + ClockText(seconds);
    // The hints a game took are part of its result: a score made with help says so.
    int32_t hints = 0;
    // Hints are counted from the record's events, so the line needs no separate counter and works
    // for a finished game and a running one alike.
    for (int32_t i = 0; i < record.count; i++)
        if (record.events[i].kind == EventHint) hints++;
    if (hints > 0) line += ShareSeparator + Counted(hints, "share.hints");
    // A null address is treated like an empty one: the line ends without a link.
    if (pageAddress && pageAddress[0] != '\0') line += std::string(" ") + pageAddress + GameLinkMark + code;
    return line;
}

std::string ShareLastGame(const char* pageAddress)
{
    // A kept finished game brings its own score, moves and time. Without one, the running game's
    // moves are counted from its record and its time is read from the clock at this moment.
    if (finishedGame.kept)
        return ShareLine(finishedGame.record, finishedGame.score, finishedGame.moves, finishedGame.seconds,
                         pageAddress);
    return ShareLine(gameRecord, game.score, CountRecordMoves(gameRecord, gameRecord.count), ElapsedSeconds(),
                     pageAddress);
}

void ShareToClipboard()
{
    // The empty address leaves the link out of the copied line.
    std::string line = ShareLastGame("");
    if (CopyTextToClipboard(line.c_str()) != 0) {
        ShowErrorMessage(TextOf(NotCopiedText).c_str(), TextOf(ShareCaption).c_str());
        return;
    }
    std::string note = TextFilled(CopiedText, {{"line", line}});
    ShowNoteMessage(note.c_str(), TextOf(ShareCaption).c_str());
}

int32_t LastGameRecordText(std::string* text) { return RecordText(LastGameRecord(), text); }

void SaveRecordToChosenFile()
{
    std::string text;
    // The text is made before the file dialog opens, so a player whose record is cut is told at
    // once and is not asked for a file first.
    if (LastGameRecordText(&text) != 0) {
        std::string message = TextFilled(RecordCutText, {{"limit", Grouped(RecordEventCapacity)}});
        ShowErrorMessage(message.c_str(), TextOf(SaveRecordCaption).c_str());
        return;
    }
    const char* path = ChooseRecordFile(1);
    // A cancelled dialog and a successful write both end here without a message. The null test
    // must stay first, because FileReplace needs a path.
    if (path == nullptr || FileReplace(path, text.data(), static_cast<int32_t>(text.size())) == 0) return;
    std::string message = TextFilled(RecordNotSavedText, {{"file", path}});
    ShowErrorMessage(message.c_str(), TextOf(SaveRecordCaption).c_str());
}

int32_t ReplayRecordText(const char* name, const char* text, int32_t length)
{
    // The text is read into the shared incomingRecord and not into gameRecord, so a refusal leaves
    // the running game's record as it was.
    GameRecord& read = incomingRecord;
    RecordReading reading;
    // A replay under way ends before incomingRecord is filled, and it stays ended even if the new
    // text is then refused.
    if (replay.active) EndReplay();
    if (ReadRecordText(text, length, &read, &reading) != RecordReadOk) {
        ShowRecordRefusal(name, reading);
        return 1;
    }
    RecordCheck check;
    // The whole record is played through quietly before anything is shown, so an impossible event
    // or a wrong score is found before the window's replay begins.
    int32_t result = CheckRecordQuietly(read, reading.statedScore, &check);
    if (result == RecordIllegalEvent) {
        std::string line = EventLine(read.events[check.failedEvent]);
        std::string message = TextFilled(
            IllegalEventText,
            {{"file", name}, {"line", std::to_string(reading.firstEventLine + check.failedEvent)}, {"text", line}});
        ShowErrorMessage(message.c_str(), TextOf(ReplayCaption).c_str());
        return 1;
    }
    // Here every event could be played, but the score reached differs from the stated one; the
    // message gives both.
    if (result == RecordWrongScore) {
        std::string message = TextFilled(
            WrongScoreText,
            {{"file", name}, {"stated", Grouped(reading.statedScore)}, {"made", Grouped(check.final.score)}});
        ShowErrorMessage(message.c_str(), TextOf(ReplayCaption).c_str());
        return 1;
    }
    return StartReplay(read);
}

void ReplayRecordFromChosenFile()
{
    const char* path = ChooseRecordFile(0);
    if (path == nullptr) return;
    std::string bytes;
    const char* name = FileNamePart(path);
    // A file that can't be read gets the same message as one that holds no record.
    if (FileReadUpTo(path, RecordFileLimit, &bytes) != 0) {
        std::string message = TextFilled(NotARecordText, {{"file", name}});
        ShowErrorMessage(message.c_str(), TextOf(ReplayCaption).c_str());
        return;
    }
    // A file over the limit reads as one byte longer than it, which the reader refuses.
    ReplayRecordText(name, bytes.data(), static_cast<int32_t>(bytes.size()));
}

void ReplayLastGame()
{
    // The replay ends first, so LastGameRecord is asked when the running game is back in place;
    // that matters when no game has ended yet and the running one is replayed.
    if (replay.active) EndReplay();
    StartReplay(LastGameRecord());
}

int32_t RunRecordCommand(uint32_t wParam)
{
    // In a Windows command message the low 16 bits hold the command and the high ones tell a menu
    // from an accelerator, so the mask sends both to the same case.
    switch (static_cast<uint16_t>(wParam & 0xFFFFu)) {
    case IDM_GAME_CODE:
        // The dialog shows the running game's code, so a replay must give that game back before it
        // opens.
        if (replay.active) EndReplay();
        ShowGameCodeDialog();
        return 1;
    case IDM_DAILY_GAME:
        if (replay.active) EndReplay();
        StartDailyGame();
        return 1;
    // Saving, like Share below, works on the last game's record and does not end a replay here.
    case IDM_SAVE_RECORD: SaveRecordToChosenFile(); return 1;
    // The replay under way is ended only inside ReplayRecordText, so cancelling the file dialog
    // lets it go on.
    case IDM_REPLAY_RECORD: ReplayRecordFromChosenFile(); return 1;
    case IDM_REPLAY_LAST: ReplayLastGame(); return 1;
    case IDM_SHARE: ShareToClipboard(); return 1;
    default:
        // Every other command is the running game's: the replay gives it back first.
        if (replay.active) EndReplay();
        return 0;
    }
}
