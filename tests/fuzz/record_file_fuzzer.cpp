// record_file_fuzzer.cpp: libFuzzer target: any bytes as a game record file, read and replayed quietly. A
// refused one names a line of printable text; an accepted one writes back to a text that reads the same, and
// its replay, sound or not, leaves the running game exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/game_record.h"
#include "engine/game_state.h"
#include "engine/turn.h"
#include "records/record_file.h"
#include "records/record_replay.h"
#include "records/step_back.h"
#include "tests/fuzz/record_fuzz_checks.h"

namespace {

bool SameRecord(const GameRecord& a, const GameRecord& b)
{
    if (a.seed != b.seed || a.gameType != b.gameType || a.fromPosition != b.fromPosition || a.count != b.count)
        return false;
    if (a.fromPosition && std::memcmp(&a.start, &b.start, sizeof a.start) != 0) return false;
    for (int32_t i = 0; i < a.count; i++) {
        const RecordEvent& x = a.events[i];
        const RecordEvent& y = b.events[i];
        if (x.kind != y.kind || x.from != y.from || x.to != y.to || x.seconds != y.seconds) return false;
    }
    return true;
}

// Read only once per input: far too large for the stack.
GameRecord again;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    StartFuzzInput();
    ResetSettings();
    std::memset(&undoSnapshot, 0, sizeof undoSnapshot);
    StartGame(GameSquares, 99);
    const GameState before = game;
    int32_t length = size > static_cast<size_t>(INT32_MAX) ? INT32_MAX : static_cast<int32_t>(size);

    RecordReading reading;
    int32_t read = ReadRecordText(reinterpret_cast<const char*>(data), length, &incomingRecord, &reading);
    if (read != RecordReadOk) {
        Require(reading.failure == read);
        for (const char* c = reading.lineText; *c != '\0'; c++) Require(*c >= ' ' && *c <= '~');
        return 0;
    }
    std::string text = WriteRecordText(incomingRecord, reading.statedScore);
    RecordReading second;
    Require(ReadRecordText(text.data(), static_cast<int32_t>(text.size()), &again, &second) == RecordReadOk);
    Require(SameRecord(incomingRecord, again) && second.statedScore == reading.statedScore);

    RecordCheck check;
    int32_t result = CheckRecordQuietly(incomingRecord, reading.statedScore, &check);
    Require(result == RecordSound || result == RecordIllegalEvent || result == RecordWrongScore);
    if (result == RecordSound) Require(check.final.score == reading.statedScore);
    if (result == RecordIllegalEvent) Require(check.failedEvent >= 0 && check.failedEvent < incomingRecord.count);
    for (int32_t cell : check.final.board) Require(cell >= EmptyCell && cell < ColorCount);
    Require(std::memcmp(game.board, before.board, sizeof game.board) == 0);
    Require(game.score == before.score && game.seed == before.seed && game.turn == before.turn);
    Require(game.running == 1 && game.replaying == 0 && game.quiet == 0);
    return 0;
}
