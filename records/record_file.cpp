// record_file.cpp: writing a game's record as text and reading it back, refusing anything else.
#include "records/record_file.h"

#include <cstring>

#include "engine/game_random.h"
#include "records/game_code.h"
#include "records/saved_game_format.h"

// Writes a game's record as lines of text and reads such text back, strictly enough that each
// number and cell has one spelling. Reading pulls lines in turn through a LineReader: header, code
// and type, an optional start position, events up to the score line, then nothing but empty lines.
// The code line yields the type and seed that the record is begun with, and the start and events
// are filled in after that. A failure either rejects the text as no record or names the offending
// line through Fail.
const char* const GameTypeNames[GameTypeCount] = {"Lines", "Squares", "Blocks"};

namespace {

// A word's index is its event kind, for writing and reading alike, so the order must follow the
// kinds. Index 0 stays empty because EventKind returns 0 for an unknown word.
constexpr const char* EventWords[] = {"", "move", "back", "drop", "hint", "end"};
constexpr int32_t EventWordCount = 6;
// The clock's seconds a record may name: a saved game's clock runs up to INT32_MAX seconds.
constexpr uint32_t SecondsLimit = static_cast<uint32_t>(INT32_MAX);

std::string CellName(int32_t cell)
{
    // Cell 29 is column 29 % 9 = 2 and row 29 / 9 = 3, written c4; ReadCell turns it back with 3 *
    // 9 + 2.
    std::string name;
    name += static_cast<char>('a' + cell % BoardSize);
    name += static_cast<char>('1' + cell / BoardSize);
    return name;
}

// One line of the text, without its end; the reader's position moves past it.
struct LineReader {
    const char* text;
    int32_t length;
    int32_t at;
    // Lines handed out so far, so after NextLine it is the number, from 1, of the line just read.
    int32_t number;
};

// 0 = *line holds the next line; 1 = no line is left; 2 = the line is longer than RecordLineLimit.
int32_t NextLine(LineReader& reader, std::string* line)
{
    // Text that ends in '\n' yields no extra empty line, since the position then already equals
    // length.
    if (reader.at >= reader.length) return 1;
    reader.number++;
    int32_t start = reader.at;
    while (reader.at < reader.length && reader.text[reader.at] != '\n') reader.at++;
    int32_t end = reader.at;
    // The last line may lack its '\n', so the step over it is conditional.
    if (reader.at < reader.length) reader.at++;
    if (end > start && reader.text[end - 1] == '\r') end--;
    if (end - start > RecordLineLimit) {
        // The line's beginning is kept for the failure message; the position is already past the
        // whole line.
        line->assign(reader.text + start, static_cast<size_t>(RecordLineLimit));
        return 2;
    }
    line->assign(reader.text + start, static_cast<size_t>(end - start));
    return 0;
}

// The words of a line split at single blanks; false for an empty word (two blanks, a blank at an end).
bool SplitWords(const std::string& line, std::string words[], int32_t capacity, int32_t* count)
{
    *count = 0;
    size_t start = 0;
    for (;;) {
        size_t blank = line.find(' ', start);
        size_t end = blank == std::string::npos ? line.size() : blank;
        // Tested before the word is stored, so a line with too many words fails instead of
        // overrunning the array. An empty line fails here too.
        if (end == start || *count >= capacity) return false;
        words[(*count)++] = line.substr(start, end - start);
        if (blank == std::string::npos) return true;
        start = blank + 1;
    }
}

// A decimal number of at most 10 digits, no sign, no leading zero but for 0 itself, up to limit.
bool ReadNumber(const std::string& word, uint32_t limit, uint32_t* value)
{
    // Ten digits fit easily in 64 bits, so the limit below is compared with the true value, never
    // a wrapped one. Refusing 007 leaves each number a single spelling.
    if (word.empty() || word.size() > 10 || (word.size() > 1 && word[0] == '0')) return false;
    uint64_t n = 0;
    for (char c : word) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<uint64_t>(c - '0');
    }
    if (n > limit) return false;
    *value = static_cast<uint32_t>(n);
    return true;
}

bool ReadCell(const std::string& word, uint8_t* cell)
{
    if (word.size() != 2 || word[0] < 'a' || word[0] > 'i' || word[1] < '1' || word[1] > '9') return false;
    *cell = static_cast<uint8_t>((word[1] - '1') * BoardSize + (word[0] - 'a'));
    return true;
}

int32_t EventKind(const std::string& word)
{
    // Starts at 1 so that an empty word cannot match the blank entry at 0.
    for (int32_t kind = 1; kind < EventWordCount; kind++)
        if (word == EventWords[kind]) return kind;
    return 0;
}

bool ReadEvent(const std::string& line, RecordEvent* event)
{
    // A move is the longest event with four words; a fifth makes SplitWords fail.
    std::string words[4];
    int32_t count = 0;
    if (!SplitWords(line, words, 4, &count)) return false;
    int32_t kind = EventKind(words[0]);
    if (kind == 0) return false;
    *event = RecordEvent{static_cast<uint8_t>(kind), 0, 0, 0};
    if (kind == EventMove) {
        if (count != 4 || !ReadCell(words[1], &event->from) || !ReadCell(words[2], &event->to)) return false;
        // A move onto its own cell is refused here; whether the path is legal is left to a replay.
        return event->from != event->to && ReadNumber(words[3], SecondsLimit, &event->seconds);
    }
    // Every other kind has just its word and the second, and from and to stay 0.
    return count == 2 && ReadNumber(words[1], SecondsLimit, &event->seconds);
}

// "start <cells> <n0> <n1> <n2> <score> <seconds>": a position the saved-game checks accept.
bool ReadStart(const std::string& line, RecordStart* start)
{
    std::string words[7];
    int32_t count = 0;
    if (!SplitWords(line, words, 7, &count) || count != 7 || words[0] != "start") return false;
    // The exact length is needed before the loop indexes one character for each cell.
    if (words[1].size() != static_cast<size_t>(CellCount)) return false;
    for (int32_t i = 0; i < CellCount; i++) {
        char c = words[1][static_cast<size_t>(i)];
        if (c != '.' && (c < '0' || c >= '0' + ColorCount)) return false;
        start->board[i] = c == '.' ? EmptyCell : c - '0';
    }
    for (int32_t i = 0; i < NextBallCount; i++) {
        uint32_t value = 0;
        if (!ReadNumber(words[2 + i], 806, &value) || !IsValidPackedNextBall(static_cast<int32_t>(value))) return false;
        start->next[i] = static_cast<int32_t>(value);
    }
    uint32_t score = 0;
    if (!ReadNumber(words[5], static_cast<uint32_t>(INT32_MAX), &score)) return false;
    if (!ReadNumber(words[6], SecondsLimit, &start->seconds)) return false;
    // The cast keeps the value because ReadNumber has capped it at INT32_MAX.
    start->score = static_cast<int32_t>(score);
    // Comes last because it judges the board and the next balls together, both of which must be
    // filled in. On failure *start may be partly written.
    return IsPossiblePosition(start->board, start->next);
}

int32_t Fail(RecordReading* reading, int32_t failure, int32_t line, const std::string& text)
{
    reading->failure = failure;
    reading->line = line;
    // Shown in a message: the line's first characters, anything but plain printable text as '?'.
    constexpr size_t Shown = 60;
    // Longer lines are cut to 60 characters, well within lineText with its NUL.
    size_t n = text.size() < Shown ? text.size() : Shown;
    for (size_t i = 0; i < n; i++) {
        char c = text[i];
        // The test is made per byte, so a character of several UTF-8 bytes shows as several '?'.
        reading->lineText[i] = c >= ' ' && c <= '~' ? c : '?';
    }
    reading->lineText[n] = '\0';
    return failure;
}

}  // namespace

std::string EventLine(const RecordEvent& event)
{
    // A kind without a word gives a line that begins with a blank, which ReadEvent refuses.
    std::string line = event.kind < EventWordCount ? EventWords[event.kind] : "";
    if (event.kind == EventMove) line += " " + CellName(event.from) + " " + CellName(event.to);
    return line + " " + std::to_string(event.seconds);
}

std::string WriteRecordText(const GameRecord& record, int32_t finalScore)
{
    char code[GameCodeSize];
    FormatGameCode(record.gameType, record.seed, code);
    std::string text = std::string(RecordHeader) + "\n";
    text += std::string("code ") + code + "\n";
    text += std::string("type ") + GameTypeNames[record.gameType < GameTypeCount ? record.gameType : 0] + "\n";
    if (record.fromPosition) {
        text += "start ";
        for (int32_t cell : record.start.board) text += cell == EmptyCell ? '.' : static_cast<char>('0' + cell);
        for (int32_t next : record.start.next) text += " " + std::to_string(next);
        text += " " + std::to_string(record.start.score) + " " + std::to_string(record.start.seconds) + "\n";
    }
    // Bounded by the capacity as well as by count, so a count too large cannot read past the
    // events.
    for (int32_t i = 0; i < record.count && i < RecordEventCapacity; i++) text += EventLine(record.events[i]) + "\n";
    return text + "score " + std::to_string(finalScore) + "\n";
}

int32_t ReadRecordText(const char* text, int32_t length, GameRecord* record, RecordReading* reading)
{
    std::memset(reading, 0, sizeof *reading);
    // Set in advance so that the plain returns of RecordNotARecord below agree with
    // reading->failure.
    reading->failure = RecordNotARecord;
    if (!text || length <= 0 || length > RecordFileLimit) return RecordNotARecord;
    LineReader reader{text, length, 0, 0};
    std::string line;
    if (NextLine(reader, &line) != 0 || line != RecordHeader) return RecordNotARecord;

    uint8_t type = 0;
    uint64_t seed = 0;
    // The prefix is compared first, so the code at offset 5 lies inside the line or at its NUL.
    if (NextLine(reader, &line) != 0 || line.compare(0, 5, "code ") != 0 ||
        ParseGameCode(line.c_str() + 5, &type, &seed) != 0)
        return RecordNotARecord;
    if (NextLine(reader, &line) != 0 || line != std::string("type ") + GameTypeNames[type]) return RecordNotARecord;
    // *record is untouched until the first three lines have passed. After this a failure can leave
    // it partly filled, so callers must go by the result.
    BeginRecordAtSeed(*record, seed, type);

    int32_t got = NextLine(reader, &line);
    if (got == 0 && line.compare(0, 6, "start ") == 0) {
        if (!ReadStart(line, &record->start)) return Fail(reading, RecordBadLine, reader.number, line);
        // Set only once the start line has passed as a whole.
        record->fromPosition = 1;
        got = NextLine(reader, &line);
    }
    // The line in hand, not yet read as an event: 4 without a start line, 5 with one. It gives
    // event i its line because an event takes exactly one line and empty lines among them are
    // refused.
    reading->firstEventLine = reader.number;
    for (; got == 0; got = NextLine(reader, &line)) {
        // Leaves with got still 0, which tells a found score line from text that ran out (1) or a
        // line too long (2).
        if (line.compare(0, 6, "score ") == 0) break;
        RecordEvent event;
        // The capacity is tested first, so a surplus event is reported as a bad line and never
        // stored.
        if (record->count >= RecordEventCapacity || !ReadEvent(line, &event))
            return Fail(reading, RecordBadLine, reader.number, line);
        record->events[record->count++] = event;
    }
    if (got == 2) return Fail(reading, RecordBadLine, reader.number, line);
    uint32_t score = 0;
    // substr is reached only with a score line in hand. A malformed number there counts as no
    // record, not as a bad line.
    if (got != 0 || !ReadNumber(line.substr(6), static_cast<uint32_t>(INT32_MAX), &score)) return RecordNotARecord;
    // Passed on as the file states it; it is not compared with the events here.
    reading->statedScore = static_cast<int32_t>(score);
    // Nothing may follow the score but empty lines (an editor may add one).
    for (got = NextLine(reader, &line); got != 1; got = NextLine(reader, &line))
        if (got != 0 || !line.empty()) return Fail(reading, RecordBadLine, reader.number, line);
    reading->failure = RecordReadOk;
    return RecordReadOk;
}
