// web_records.cpp: the browser's side of game codes, the daily game, records, the replay and Share: the
// seams the record commands and the replay call, and the functions the page calls for them.
#include <emscripten.h>
#include <sys/time.h>

#include <cstring>
#include <ctime>
#include <string>
#include <utility>

#include "engine/game_state.h"
#include "game/flow_state.h"
#include "game/ids.h"
#include "game/record_commands.h"
#include "game/record_seam.h"
#include "game/replay.h"
#include "game/replay_seam.h"
#include "game/start_up.h"
#include "records/game_code.h"
#include "records/record_file.h"
#include "records/saved_game.h"
#include "records/slot_bytes.h"
#include "web/page_calls.h"
#include "web/web_canvas.h"
#include "web/web_records.h"

#include <cstring>
#include "web/web_run.h"
#include "texts/text_catalogue.h"

namespace {

UtcDateTime NowInUtc()
{
    UtcDateTime now{};
    timeval clock{};
    gettimeofday(&clock, nullptr);
    std::time_t seconds = clock.tv_sec;
    std::tm utc{};
    if (gmtime_r(&seconds, &utc) == nullptr) {
        return UtcDateTime{1970, 1, 1, 0};
    }
    now.year = utc.tm_year + 1900;
    now.month = utc.tm_mon + 1;
    now.day = utc.tm_mday;
    now.secondsOfDay = utc.tm_hour * 3600 + utc.tm_min * 60 + utc.tm_sec;
    return now;
}

// A text the page reads once the call has returned (valid until the next such call).
const char* Reply(std::string text)
{
    frontEnd.reply = std::move(text);
    return frontEnd.reply.c_str();
}

}  // namespace

// The seams of game/record_seam.h.

void GetUtcDateTime(UtcDateTime* now) { *now = NowInUtc(); }

// The page has the player pick the file (Replay record...) or names the file it downloads afterwards
// (Save record...) before it sends the command, as for Load... and Save....
const char* ChooseRecordFile(int32_t) { return TakeChosenFile(); }

int32_t CopyTextToClipboard(const char* text) { return WebCopyText(text); }

void ShowGameCodeDialog()
{
    char code[GameCodeSize];
    RunningGameCode(code);
    WebShowGameCode(code, RecordStartNote().c_str());
}

void ShowNoteMessage(const char* text, const char* caption) { WebShowMessage(caption, text); }

// The seams of game/replay_seam.h: the page ticks the replay (OrvantaTimer with TIMER_REPLAY) and shows
// its state and its controls.

void RunReplayTimer(int32_t running) { WebSetReplayTimer(running ? ReplayTimerPeriod : 0); }

void ShowReplayState() { WebShowReplayState(ReplayStatusText().c_str(), replay.paused); }

// The game the page keeps between visits: while a replay runs it is the game set aside, never the
// replay's, so a reload or a closed tab goes on with the player's game.
std::string RunningGameWithRecord()
{
    if (!replay.active) {
        return game.running ? EncodeSlotBytesWithRecord(RunningGameSlot(), gameRecord, game.score) : std::string();
    }
    const KeptGame& kept = replay.kept;
    if (!kept.game.running) {
        return std::string();
    }
    // RunningGameSlot reads the running game's record; the replay's is put back straight after.
    GameState replayed = game;
    game = kept.game;
    QuickSaveSlot slot = RunningGameSlot();
    game = replayed;
    slot.seconds = kept.seconds;
    return EncodeSlotBytesWithRecord(slot, gameRecord, kept.game.score);
}

int32_t StartKeptGame(const std::vector<uint8_t>& bytes)
{
    QuickSaveSlot kept{};
    int32_t hasRecord = 0;
    if (DecodeSlotBytesWithRecord(bytes.data(), static_cast<int32_t>(bytes.size()), &kept, &incomingRecord,
                                  &hasRecord) != 0) {
        return 1;
    }
    // The player reloading the page has not loaded a game: Step back stays as the record leaves it.
    if (hasRecord) {
        ResumeGameSlotKeepingStepBack(kept, incomingRecord);
    } else {
        ResumeGameSlot(kept);
    }
    return 0;
}

extern "C" {

// The code of a link or of the Game code dialog played: 0 = started; 1 = refused (the game says why and
// nothing changes). A replay that runs gives the running game back first, as every command does.
EMSCRIPTEN_KEEPALIVE int32_t OrvantaPlayCode(const char* text)
{
    if (!flow.startupComplete || flow.shutdownDone || text == nullptr) {
        return 1;
    }
    // A copy first: the text lies on the page's call stack.
    std::string code(text);
    if (replay.active) {
        EndReplay();
    }
    int32_t refused = PlayGameCode(code.c_str());
    PresentCanvas();
    return refused;
}

// "Daily 2026-12-19" while the running game (not a replay's) is a daily game, for the page; else "".
EMSCRIPTEN_KEEPALIVE const char* OrvantaGameLabel()
{
    if (!flow.startupComplete || flow.shutdownDone) {
        return Reply("");
    }
    return Reply(replay.active ? std::string() : RunningGameLabel());
}

// The daily game's menu item with the local time until the next one: "Daily game (next in 5 h 12 min)".
EMSCRIPTEN_KEEPALIVE const char* OrvantaDailyMenuText()
{
    return Reply(DailyGameMenuText(SecondsToNextDaily(NowInUtc().secondsOfDay)));
}

// Share's line for the last game with the link to it on this page (address: the page's own, without
// its fragment).
EMSCRIPTEN_KEEPALIVE const char* OrvantaShareText(const char* address)
{
    return Reply(ShareLastGame(address == nullptr ? "" : address));
}

// The page's own address (without its fragment), for the link Share's line ends with.
// The language of the game's own texts (turn sentences, messages, statistics): the page's, by its tag.
EMSCRIPTEN_KEEPALIVE void OrvantaSetLanguage(const char* tag) { SetTextLanguage(LanguageOfTag(tag)); }

// The player's choice in Options -> Language as the settings keep it: a tag, or "" for the system's.
EMSCRIPTEN_KEEPALIVE const char* OrvantaLanguageChoice()
{
    settings.language[LanguageTagSize - 1] = 0;
    return Reply(LanguageOfTag(settings.language) >= 0 ? settings.language : "");
}

// A choice made in Options: kept in the settings (the options' store writes them), the game's texts in it.
EMSCRIPTEN_KEEPALIVE void OrvantaStoreLanguage(const char* tag)
{
    const int32_t language = LanguageOfTag(tag);
    std::memset(settings.language, 0, sizeof settings.language);
    if (language >= 0) std::strncpy(settings.language, LanguageTags[language], LanguageTagSize - 1);
    SetTextLanguage(language);
}

EMSCRIPTEN_KEEPALIVE void OrvantaSetPageAddress(const char* address)
{
    frontEnd.pageAddress = address == nullptr ? "" : address;
}

// 1 while a replay runs (its keys then go to it: Escape, F and + too).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaReplaying() { return replay.active; }

}  // extern "C"
