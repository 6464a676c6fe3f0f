// recordcheck.cpp: orvanta_recordcheck: replays a game record with the rules and prints where it ends, or
// the first line that is not part of a sound record. The check a shared score table would run on a server.
#include <cstdio>
#include <string>

#include "engine/game_record.h"
#include "engine/game_state.h"
#include "records/file_layer.h"
#include "records/game_code.h"
#include "records/record_file.h"
#include "records/record_replay.h"

namespace {

constexpr const char* Usage =
    "usage: orvanta_recordcheck <record file>\n"
    "Replays the record with the game's rules. Exit 0: sound, and the final board, score and moves are\n"
    "printed; 1: refused, with the reason (the line that fails); 2: no file given or it cannot be read.\n";

// Columns become letters and rows digits, both counted from 0 in the arguments: column 2, row 4
// gives "c5".
std::string CellName(int32_t col, int32_t row)
{
    return std::string(1, static_cast<char>('a' + col)) + static_cast<char>('1' + row);
}

// The board as the record file writes a start: a row a line, '.' empty, '0'..'6' a colour.
void PrintGame(const RecordCheck& check, const GameRecord& record)
{
    char code[GameCodeSize];
    FormatGameCode(record.gameType, record.seed, code);
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    // A type outside the table of names is printed with the first name, so the index stays within
    // the array.
    std::printf("code %s (%s)", code, GameTypeNames[record.gameType < GameTypeCount ? record.gameType : 0]);
    // The date is printed only when DailyDate accepts the seed; for other seeds the three zeros
    // are never shown.
    if (DailyDate(record.seed, &year, &month, &day)) std::printf(", daily %04d-%02d-%02d", year, month, day);
    std::printf("\n%s", record.fromPosition ? "starts at a resumed position, not at the code's start\n" : "");
    std::printf("score %d\nmoves %d\nevents %d\n%s\n", check.final.score, check.moves, record.count,
                check.ended ? "ended" : "not ended");
    for (int32_t row = 0; row < BoardSize; row++) {
        std::string line;
        for (int32_t col = 0; col < BoardSize; col++) {
            int32_t cell = check.final.board[CellIndex(col, row)];
            line += cell == EmptyCell ? '.' : static_cast<char>('0' + cell);
        }
        std::printf("%s\n", line.c_str());
    }
    // The next balls matter only while the game can go on, so an ended game stops after its board.
    if (check.ended) return;
    std::printf("next");
    for (const NextBall& ball : check.final.next)
        std::printf(" %d@%s", ball.color, CellName(ball.col, ball.row).c_str());
    std::printf("\n");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs(Usage, stderr);
        return 2;
    }
    const char* path = argv[1];
    std::string text;
    // A file that cannot be read is reported on stderr with exit code 2. Refusals go to stdout
    // with 1, so a caller can tell a bad record from a missing one.
    if (FileReadUpTo(path, RecordFileLimit, &text) != 0) {
        std::fprintf(stderr, "%s: cannot be read\n", path);
        return 2;
    }
    ResetSettings();
    GameRecord& record = incomingRecord;
    RecordReading reading;
    // Only a bad line has a number and a text to quote; every other reading failure gets the
    // general message.
    if (ReadRecordText(text.data(), static_cast<int32_t>(text.size()), &record, &reading) != RecordReadOk) {
        if (reading.failure == RecordBadLine)
            std::printf("%s: refused: line %d, \"%s\", is not part of a game record\n", path, reading.line,
                        reading.lineText);
        else
            std::printf("%s: refused: not an Orvanta game record\n", path);
        return 1;
    }
    RecordCheck check;
    int32_t result = CheckRecordQuietly(record, reading.statedScore, &check);
    if (result == RecordIllegalEvent) {
        std::printf("%s: refused: line %d, \"%s\", is not possible in the game at that point\n", path,
                    reading.firstEventLine + check.failedEvent, EventLine(record.events[check.failedEvent]).c_str());
        return 1;
    }
    // The events were all possible here, but their total differs from the score the file states,
    // so both numbers are printed.
    if (result == RecordWrongScore) {
        std::printf("%s: refused: it states %d points, its events make %d\n", path, reading.statedScore,
                    check.final.score);
        return 1;
    }
    std::printf("%s: sound\n", path);
    PrintGame(check, record);
    return 0;
}
