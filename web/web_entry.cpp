// web_entry.cpp: the functions the page calls: start, a press on the canvas, a key of the board, a
// command, a timer tick, and the few things the page's dialogs read and store.
//
// The page makes one call at a time and only once the last has returned, sleeps included (web/page/
// queue.js), so these never run while an animation or a game-over dialog holds the game. Each ends by
// showing on the canvas what it drew.
#include <emscripten.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/outward.h"
#include "game/board_input.h"
#include "game/commands.h"
#include "game/data_paths.h"
#include "game/options_values.h"
#include "game/random_numbers.h"
#include "game/settings_writes.h"
#include "game/shutdown.h"
#include "game/start_up.h"
#include "game/turn_text.h"
#include "presentation/memory_surface.h"
#include "presentation/skin_loader.h"
#include "presentation/status_seam.h"
#include "records/high_scores.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "records/slot_bytes.h"
#include "web/page_calls.h"
#include "web/web_canvas.h"
#include "web/web_run.h"

namespace {

constexpr int32_t StartOk = 0;
constexpr int32_t StartSettingsRefused = 1;
constexpr int32_t StartSkinFailed = 2;

char settingsPath[PathSize];
char chosenFile[PathSize];
int32_t chosenSet;
std::string reply;
// The default skin's file as the page fetched it, held until the start loads it (and frees it).
std::vector<uint8_t> defaultSkinBytes;
// What the last input did, in words, until the page takes it for its live region.
std::string spokenText;
// Set while options the player has just chosen in this tab (Options OK, an import they let replace
// them) are written: those are the newest, so another tab's stored options do not replace them.
int32_t ownOptionsChosen;

// The running game as the page keeps it between visits (records/slot_bytes.h).
uint8_t keptGameOut[SlotBytesSize];
// The kept game the page found at its start, held until the first game is chosen.
std::vector<uint8_t> keptGameIn;

// The first game of a run: the game this browser was playing when the page was left, when it kept one;
// otherwise as the Windows program starts (Auto Load's slot, or a new game).
void StartFirstGameOrKept()
{
    QuickSaveSlot kept{};
    int32_t refused = DecodeSlotBytes(keptGameIn.data(), static_cast<int32_t>(keptGameIn.size()), &kept);
    keptGameIn.clear();
    if (refused) {
        StartFirstGame();
        return;
    }
    ResumeGameSlot(kept);
}

// Another tab may have stored the record since this one last read or wrote it: the page then puts the
// stored bytes at the settings path, and their tables join the running ones, as those of a file that
// another copy of the Windows program wrote do. Their options too, unless the player has just chosen
// options here: a tab that has not changed its options since then writes the newer ones back, never
// its own older ones. The slot, skin and window stay this tab's. 1 = something was taken.
int32_t TakeRecordOfOtherTabs()
{
    if (!WebFetchStoredRecord(settingsPath)) return 0;
    return TakeSettingsOnDisk(settingsPath, ownOptionsChosen ? 0 : 1) == 0 ? 1 : 0;
}

void RestartJumpTimer(uint32_t period);

// The displays that the tables and options show, after either changed.
void DrawTakenSettings()
{
    RestartJumpTimer(JumpTimerPeriod());
    DrawBestScore();
    DrawNextPreview();
    DrawNextHints();
    PresentCanvas();
}

void SeedFromUtcTime()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    std::time_t seconds = now.tv_sec;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    SeedRandomNumbers(RandomSeedFromTime(static_cast<uint16_t>(now.tv_usec / 1000), static_cast<uint16_t>(utc.tm_sec),
                                         static_cast<uint16_t>(utc.tm_min), static_cast<uint16_t>(utc.tm_hour)));
}

// The page's file system holds only the skin the player picked last; a stored path naming any other
// (one the Windows program had, or the default skin at another size) starts with the default skin
// that the page fetched for the screen.
void UseDefaultSkinWhenMissing(const char* defaultSkin)
{
    if (access(settings.skinPath, R_OK) != 0) {
        std::snprintf(settings.skinPath, SkinPathSize, "%s", defaultSkin);
    }
}

// The start's skin: the default skin from the bytes the page handed over, or the player's own from its file.
int32_t LoadFirstSkin(const char* defaultSkin)
{
    if (!defaultSkinBytes.empty() && std::strcmp(settings.skinPath, defaultSkin) == 0) {
        return LoadSkinBytes(std::move(defaultSkinBytes), defaultSkin);
    }
    return LoadStartSkin("", "");
}

void RestartJumpTimer(uint32_t period)
{
    WebSetJumpTimer(period);
}

// A click on the board's cell (col, row), told in words; a click that ended the game says nothing here
// (its dialogs speak), nor one beside the board.
void TellClick(const TurnView& before, int32_t onBoard, int32_t col, int32_t row)
{
    if (!onBoard || game.score < before.score || !game.running) {
        return;
    }
    spokenText = DescribeClick(before, ViewOfGame(), col, row, game.gameType);
}

void Append(const char* name, uint32_t value)
{
    reply += name;
    reply += '=';
    reply += std::to_string(value);
    reply += ';';
}

}  // namespace

const char* WebSettingsPath()
{
    TakeRecordOfOtherTabs();
    return settingsPath;
}

const char* TakeChosenFile()
{
    const char* path = chosenSet && chosenFile[0] != '\0' ? chosenFile : nullptr;
    chosenSet = 0;
    return path;
}

// The page is hidden: it may never come back, so the settings are written as at the end of a run
// (with Auto Save, the running game goes into the slot first).
void WriteSettingsOnHide()
{
    if (!startupComplete || shutdownDone) {
        return;
    }
    WriteSettings(WebSettingsPath());
}

extern "C" {

// The start of a run, in two steps, so that the page knows which skin the settings ask for before it
// puts a skin into the file system. First the settings, once the page has put the stored record there:
// 0 = read (or none); 1 = the record failed its check (nothing is written; the page says so and asks).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaReadSettings(const char* path)
{
    std::snprintf(settingsPath, sizeof settingsPath, "%s", path);
    // The window's drawing surface, as the Windows program makes it with its window.
    ResetMemorySurface();
    return ReadSettings(settingsPath) ? StartSettingsRefused : StartOk;
}

// Room for the default skin's file of `size` bytes, which the page copies in before OrvantaStart;
// nullptr for 0 bytes.
EMSCRIPTEN_KEEPALIVE uint8_t* OrvantaSkinBuffer(uint32_t size)
{
    defaultSkinBytes.assign(size, 0);
    return size == 0 ? nullptr : defaultSkinBytes.data();
}

// Then the skin and the first game: the settings' skin when the page has it, else the default skin
// (named `defaultSkin`, its bytes in the skin buffer). 0 = playing; 2 = the skin could not be loaded
// (its message is shown).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaStart(const char* defaultSkin)
{
    UseDefaultSkinWhenMissing(defaultSkin);
    if (LoadFirstSkin(defaultSkin)) {
        return StartSkinFailed;
    }
    startupComplete = 1;
    SeedFromUtcTime();
    StartFirstGameOrKept();
    PresentCanvas();
    return StartOk;
}

EMSCRIPTEN_KEEPALIVE const char* OrvantaSettingsErrorText()
{
    return SettingsErrorText;
}

EMSCRIPTEN_KEEPALIVE const char* OrvantaSettingsErrorCaption()
{
    return SettingsErrorCaption;
}

EMSCRIPTEN_KEEPALIVE uint32_t OrvantaJumpPeriod()
{
    return JumpTimerPeriod();
}

// A press on the canvas at a skin pixel.
EMSCRIPTEN_KEEPALIVE void OrvantaClick(int32_t x, int32_t y)
{
    if (shutdownDone || x < 0 || y < 0) {
        return;
    }
    TurnView before = ViewOfGame();
    int32_t col = 0;
    int32_t row = 0;
    int32_t onBoard = CellAtPixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y), &col, &row);
    HandleBoardPress(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    TellClick(before, onBoard, col, row);
    PresentCanvas();
}

// A key of the board, in game/ids.h's codes (the page sends only those).
EMSCRIPTEN_KEEPALIVE void OrvantaKey(int32_t key)
{
    if (shutdownDone) {
        return;
    }
    TurnView before = ViewOfGame();
    int32_t shown = keyboardCursor.shown;
    HandleKey(key);
    if (key == KEY_SPACE || key == KEY_ENTER) {
        TellClick(before, shown, keyboardCursor.col, keyboardCursor.row);
    } else if (keyboardCursor.shown) {
        spokenText = DescribeCell(ViewOfGame(), keyboardCursor.col, keyboardCursor.row);
    }
    PresentCanvas();
}

// What the last click or key did, in words, once (then ""): the page's live region says it.
EMSCRIPTEN_KEEPALIVE const char* OrvantaTakeSpokenText()
{
    reply = spokenText;
    spokenText.clear();
    return reply.c_str();
}

// The score, the best score and the next balls as far as the hint option shows them.
EMSCRIPTEN_KEEPALIVE const char* OrvantaStatusText()
{
    reply = DescribeStatus(ViewOfGame(), BestScoreOfType(game.gameType), settings.hintMode);
    return reply.c_str();
}

EMSCRIPTEN_KEEPALIVE void OrvantaCommand(int32_t id)
{
    if (shutdownDone) {
        return;
    }
    RunCommand(static_cast<uint32_t>(id));
    PresentCanvas();
}

EMSCRIPTEN_KEEPALIVE void OrvantaTimer(int32_t id)
{
    if (shutdownDone) {
        return;
    }
    TurnView before = ViewOfGame();
    RunTimerTick(static_cast<uint32_t>(id));
    // Only the clock's tick can drop the announced balls; a drop that ended the game says nothing here.
    if (id == TIMER_CLOCK && game.running && game.score >= before.score) {
        std::string drop = DescribeDrop(before, ViewOfGame(), game.gameType);
        if (!drop.empty()) spokenText = drop;
    }
    PresentCanvas();
}

// The file the next command's chooser returns; "" = the player cancelled.
EMSCRIPTEN_KEEPALIVE void OrvantaChoose(const char* path)
{
    std::snprintf(chosenFile, sizeof chosenFile, "%s", path);
    chosenSet = 1;
}

EMSCRIPTEN_KEEPALIVE const char* OrvantaSkinPath()
{
    return settings.skinPath;
}

EMSCRIPTEN_KEEPALIVE void OrvantaWriteSettings()
{
    WriteSettingsOnHide();
}

// The Options dialog's controls as it opens: "name=value;" for each, the checked radio button of
// each group as its index (-1 when none is).
EMSCRIPTEN_KEEPALIVE const char* OrvantaOptionsText()
{
    OptionsControls controls = ControlsFromSettings();
    int32_t type = -1;
    for (int32_t i = 0; i < GameTypeCount; ++i) {
        if (controls.typeChecked[i]) type = i;
    }
    int32_t hint = -1;
    for (int32_t i = 0; i < HintModeCount; ++i) {
        if (controls.hintChecked[i]) hint = i;
    }
    reply.clear();
    reply += "type=" + std::to_string(type) + ";hint=" + std::to_string(hint) + ";";
    Append("autoSave", static_cast<uint32_t>(controls.autoSave));
    Append("autoLoad", static_cast<uint32_t>(controls.autoLoad));
    Append("jump", controls.jumpEntry);
    Append("explode", controls.explodeEntry);
    Append("move", controls.moveEntry);
    Append("appear", controls.appearEntry);
    Append("idle", controls.idleEntry);
    Append("jumpSound", static_cast<uint32_t>(controls.jumpSound));
    Append("explodeSound", static_cast<uint32_t>(controls.explodeSound));
    Append("moveSound", static_cast<uint32_t>(controls.moveSound));
    return reply.c_str();
}

// OK in the Options dialog: the controls as the player left them (entries as read from the edits).
EMSCRIPTEN_KEEPALIVE void OrvantaStoreOptions(int32_t type, int32_t hint, int32_t autoSave, int32_t autoLoad,
                                              uint32_t jump, uint32_t explode, uint32_t move, uint32_t appear,
                                              uint32_t idle, int32_t jumpSound, int32_t explodeSound,
                                              int32_t moveSound)
{
    if (shutdownDone) {
        return;
    }
    OptionsControls controls{};
    if (type >= 0 && type < GameTypeCount) controls.typeChecked[type] = 1;
    if (hint >= 0 && hint < HintModeCount) controls.hintChecked[hint] = 1;
    controls.autoSave = autoSave != 0;
    controls.autoLoad = autoLoad != 0;
    controls.jumpEntry = jump;
    controls.explodeEntry = explode;
    controls.moveEntry = move;
    controls.appearEntry = appear;
    controls.idleEntry = idle;
    controls.jumpSound = jumpSound != 0;
    controls.explodeSound = explodeSound != 0;
    controls.moveSound = moveSound != 0;
    // StoreOptions writes the settings file too, so they are kept however the page is left.
    ownOptionsChosen = 1;
    StoreOptions(controls, RestartJumpTimer);
    ownOptionsChosen = 0;
    PresentCanvas();
}

// The leaders table of the running game's type: ten lines "name\tscore\ttime", the name's 8-bit bytes as
// two hex digits each (a name may hold any byte).
EMSCRIPTEN_KEEPALIVE const char* OrvantaLeadersText()
{
    reply.clear();
    if (game.gameType >= GameTypeCount) {
        return reply.c_str();
    }
    for (const HighScoreEntry& row : highScoreTables[game.gameType]) {
        char name[HighScoreNameSize];
        CopyHighScoreName(row, name, HighScoreNameSize);
        for (const char* at = name; *at != '\0'; ++at) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(static_cast<uint8_t>(*at)));
            reply += hex;
        }
        char time[LeaderTimeTextSize];
        FormatLeaderTime(row.seconds, time, LeaderTimeTextSize);
        reply += '\t' + std::to_string(row.score) + '\t' + time + '\n';
    }
    return reply.c_str();
}

// A settings file the player picked: 1 = it would be refused at a start (nothing is taken from it).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaSettingsFileRefused(const char* path)
{
    return SettingsFileRefused(path);
}

// A settings file the player picked, once they have answered whether its options replace theirs: its
// high-score tables join the running ones (nothing of either is lost), its options with replaceOptions,
// and the result is stored. 1 = taken; 0 = it failed its check and nothing changed.
EMSCRIPTEN_KEEPALIVE int32_t OrvantaImportSettings(const char* path, int32_t replaceOptions)
{
    if (!startupComplete || shutdownDone) {
        return 0;
    }
    if (TakeSettingsOnDisk(path, replaceOptions)) {
        return 0;
    }
    ownOptionsChosen = replaceOptions;
    StoreSettingsNow();
    ownOptionsChosen = 0;
    DrawTakenSettings();
    return 1;
}

// Another tab stored the record (the page heard it): its new rows and options join this tab's running
// copy at once, so the tables and the best score are current when shown.
EMSCRIPTEN_KEEPALIVE void OrvantaTakeStoredRecord()
{
    if (!startupComplete || shutdownDone) {
        return;
    }
    if (TakeRecordOfOtherTabs()) {
        DrawTakenSettings();
    }
}

// The running game as slot bytes (OrvantaKeptGameSize of them), or nullptr
// when no game is running (before the start, a finished game, the run's end): then nothing is kept.
EMSCRIPTEN_KEEPALIVE const uint8_t* OrvantaRunningGame()
{
    if (!startupComplete || shutdownDone || !game.running) {
        return nullptr;
    }
    EncodeSlotBytes(RunningGameSlot(), keptGameOut);
    return keptGameOut;
}

EMSCRIPTEN_KEEPALIVE int32_t OrvantaKeptGameSize()
{
    return SlotBytesSize;
}

// Room for the kept game's bytes, which the page copies in before OrvantaStart; nullptr for 0 bytes.
EMSCRIPTEN_KEEPALIVE uint8_t* OrvantaKeptGameBuffer(uint32_t size)
{
    keptGameIn.assign(size > static_cast<uint32_t>(SlotBytesSize) ? 0 : size, 0);
    return keptGameIn.empty() ? nullptr : keptGameIn.data();
}

}  // extern "C"
