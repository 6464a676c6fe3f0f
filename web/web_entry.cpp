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
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "engine/move.h"
#include "engine/redraw.h"
#include "engine/seams.h"
#include "game/board_input.h"
#include "game/commands.h"
#include "game/data_paths.h"
#include "game/hint_command.h"
#include "game/history_writes.h"
#include "game/options_values.h"
#include "game/random_numbers.h"
#include "game/record_commands.h"
#include "game/replay.h"
#include "game/settings_writes.h"
#include "game/shutdown.h"
#include "game/start_up.h"
#include "game/turn_text.h"
#include "memory/memory_surface.h"
#include "presentation/skin_format.h"
#include "presentation/skin_loader.h"
#include "presentation/status_seam.h"
#include "presentation/window_seam.h"
#include "records/file_layer.h"
#include "records/game_history.h"
#include "records/high_scores.h"
#include "records/history_statistics.h"
#include "records/record_file.h"
#include "records/saved_game.h"
#include "records/settings_file.h"
#include "records/settings_merge.h"
#include "records/slot_bytes.h"
#include "web/page_calls.h"
#include "web/web_canvas.h"
#include "web/web_records.h"
#include "web/web_run.h"
#include "texts/text_catalogue.h"

WebFrontEnd frontEnd;

namespace {

constexpr int32_t StartOk = 0;
constexpr int32_t StartSettingsRefused = 1;
constexpr int32_t StartSkinFailed = 2;
constexpr int32_t StartPickedSkinFailed = 3;

// Told when the game this tab kept does not pass its check: it is dropped, and the player should know why
// the board is not theirs.
constexpr const char* KeptGameDroppedCaption = "Orvanta";
constexpr const char* KeptGameDroppedText = "page.kept_game_dropped";
// The largest kept game the page may hand over: the slot's bytes and a record file at its limit.
constexpr int32_t KeptGameLimit = SlotBytesSize + RecordFileLimit;

// The first game of a run: the game this browser was playing when the page was left, when it kept one;
// otherwise as the Windows program starts (Auto Load's slot, or a new game).
void StartFirstGameOrKept()
{
    std::vector<uint8_t> kept = std::move(frontEnd.keptGameIn);
    frontEnd.keptGameIn = std::vector<uint8_t>();
    if (kept.empty()) {
        StartFirstGame();
        return;
    }
    if (StartKeptGame(kept) != 0) {
        // Once: the page drops the stored bytes with the first game kept in their place.
        ShowErrorMessage(TextOf(KeptGameDroppedText).c_str(), KeptGameDroppedCaption);
        StartFirstGame();
    }
}

int64_t NowMilliseconds()
{
    timeval now{};
    gettimeofday(&now, nullptr);
    return static_cast<int64_t>(now.tv_sec) * 1000 + now.tv_usec / 1000;
}

// The parts this tab changed since it last merged or wrote the record get their change time now.
void NoteOwnChanges()
{
    uint8_t now[SettingsFileMaxSize];
    int32_t length = EncodeRunningSettings(now);
    int32_t parts = ChangedSettingsParts(frontEnd.baseRecord, frontEnd.baseLength, now, length);
    StampSettingsParts(parts, NowMilliseconds(), &frontEnd.changeTimes);
}

void RememberBase() { frontEnd.baseLength = EncodeRunningSettings(frontEnd.baseRecord); }

// A command that changed the record without writing it (Change Skin's new skin path) has it stored at
// once, as every other change is: a page gets no reliable moment to write later, and a write on its
// hiding would have to wait for the record's lock, which a closing page does not.
void StoreOwnChanges()
{
    // A replay never writes the settings: what it changed is put back at its end.
    if (!flow.startupComplete || flow.shutdownDone || replay.active) {
        return;
    }
    uint8_t now[SettingsFileMaxSize];
    int32_t length = EncodeRunningSettings(now);
    if (ChangedSettingsParts(frontEnd.baseRecord, frontEnd.baseLength, now, length) != 0) {
        WriteSettingsNow();
    }
}

// The start of a step on the stored record, with the record's lock held from here to EndRecordStep.
// Another tab may have stored the record since this one last read or wrote it: the page then puts the
// stored bytes at the settings path, and their tables join the running ones, as those of a file that
// another copy of the Windows program wrote do; each other part (options, slot, skin) is theirs where
// their change is later than this tab's (this tab's own changes since its last step are stamped first).
// 1 = something was taken.
int32_t TakeRecordOfOtherTabs()
{
    NoteOwnChanges();
    char timesText[ChangeTimesTextSize] = {};
    int32_t fetched = WebFetchStoredRecord(frontEnd.settingsPath, timesText, ChangeTimesTextSize);
    timesText[ChangeTimesTextSize - 1] = '\0';
    SettingsChangeTimes stored = ParseChangeTimes(timesText);
    int32_t parts = NewerSettingsParts(frontEnd.changeTimes, stored);
    int32_t taken = fetched && TakeSettingsOnDisk(frontEnd.settingsPath, parts) == 0;
    // The record unchanged since this tab read it, or one that passed: its times are the record's.
    if (!fetched || taken) frontEnd.changeTimes = LaterChangeTimes(frontEnd.changeTimes, stored);
    RememberBase();
    return taken;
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

// The start's skin: the default skin from the bytes the page handed over, or the player's own from its
// file. StartPickedSkinFailed: the player's own did not load on its own (its message is shown), and the
// page starts again with the default skin; the Windows program's stand-in, a file in its folder, is
// not in the page's file system.
int32_t LoadFirstSkin(const char* defaultSkin)
{
    if (!frontEnd.defaultSkinBytes.empty() && std::strcmp(settings.skinPath, defaultSkin) == 0) {
        return LoadSkinBytes(std::move(frontEnd.defaultSkinBytes), defaultSkin) ? StartSkinFailed : StartOk;
    }
    // The loader stores the path it loads into skinPath, so it gets a copy.
    char picked[SkinPathSize];
    std::memcpy(picked, settings.skinPath, SkinPathSize);
    picked[SkinPathSize - 1] = '\0';
    return LoadSkinOnItsOwn(picked) ? StartPickedSkinFailed : StartOk;
}

void RestartJumpTimer(uint32_t period) { WebSetJumpTimer(period); }

// A click on the board's cell (col, row), told in words; a click that ended the game says nothing here
// (its dialogs speak), nor one beside the board.
void TellClick(const TurnView& before, int32_t onBoard, int32_t col, int32_t row)
{
    if (!onBoard || game.score < before.score || !game.running) {
        return;
    }
    frontEnd.spokenText = DescribeClick(before, ViewOfGame(), col, row, game.gameType);
}

// A score that rose in the same running game: only an explosion raises it (a new or loaded game starts
// another score, which is no explosion to feel).
void NoteExplosion(const TurnView& before)
{
    if (game.running && !game.replaying && game.score > before.score) frontEnd.felt |= FeltExplosion;
}

// The checked radio button of a group as its index (-1 when none is), and back.
template <int32_t Count>
int64_t CheckedIndex(const int32_t (&checked)[Count])
{
    int64_t index = -1;
    for (int32_t i = 0; i < Count; ++i) {
        if (checked[i]) index = i;
    }
    return index;
}
template <int32_t Count>
void CheckIndex(int32_t (&checked)[Count], int64_t index)
{
    if (index >= 0 && index < Count) checked[index] = 1;
}
template <int32_t OptionsControls::*Flag>
int64_t GetFlag(const OptionsControls& controls)
{
    return controls.*Flag;
}
template <int32_t OptionsControls::*Flag>
void SetFlag(OptionsControls& controls, int64_t value)
{
    controls.*Flag = value != 0;
}
template <uint32_t OptionsControls::*Entry>
int64_t GetEntry(const OptionsControls& controls)
{
    return controls.*Entry;
}
template <uint32_t OptionsControls::*Entry>
void SetEntry(OptionsControls& controls, int64_t value)
{
    controls.*Entry = static_cast<uint32_t>(value);
}

// The Options dialog's controls as they cross to the page and back, one named field each: this table is
// the one list of the names, for both ways. The page keeps the names it was given ("name=value;" text).
struct OptionsField {
    const char* name;
    int64_t (*get)(const OptionsControls&);
    void (*set)(OptionsControls&, int64_t);
};
const OptionsField OptionsFields[] = {
    {"type", [](const OptionsControls& c) { return CheckedIndex(c.typeChecked); },
     [](OptionsControls& c, int64_t v) { CheckIndex(c.typeChecked, v); }},
    {"hint", [](const OptionsControls& c) { return CheckedIndex(c.hintChecked); },
     [](OptionsControls& c, int64_t v) { CheckIndex(c.hintChecked, v); }},
    {"autoSave", GetFlag<&OptionsControls::autoSave>, SetFlag<&OptionsControls::autoSave>},
    {"autoLoad", GetFlag<&OptionsControls::autoLoad>, SetFlag<&OptionsControls::autoLoad>},
    {"jump", GetEntry<&OptionsControls::jumpEntry>, SetEntry<&OptionsControls::jumpEntry>},
    {"explode", GetEntry<&OptionsControls::explodeEntry>, SetEntry<&OptionsControls::explodeEntry>},
    {"move", GetEntry<&OptionsControls::moveEntry>, SetEntry<&OptionsControls::moveEntry>},
    {"appear", GetEntry<&OptionsControls::appearEntry>, SetEntry<&OptionsControls::appearEntry>},
    {"idle", GetEntry<&OptionsControls::idleEntry>, SetEntry<&OptionsControls::idleEntry>},
    {"jumpSound", GetFlag<&OptionsControls::jumpSound>, SetFlag<&OptionsControls::jumpSound>},
    {"explodeSound", GetFlag<&OptionsControls::explodeSound>, SetFlag<&OptionsControls::explodeSound>},
    {"moveSound", GetFlag<&OptionsControls::moveSound>, SetFlag<&OptionsControls::moveSound>},
};

// "name=value;" text onto controls: a field the text does not name keeps its value, an unknown name or a
// value that is no number is passed over.
void ReadOptionsText(const std::string& text, OptionsControls* controls)
{
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(';', at);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(at, end - at);
        at = end + 1;
        size_t equals = pair.find('=');
        if (equals == std::string::npos) continue;
        std::string name = pair.substr(0, equals);
        const char* value = pair.c_str() + equals + 1;
        char* rest = nullptr;
        long long number = std::strtoll(value, &rest, 10);
        if (rest == value || *rest != '\0') continue;
        for (const OptionsField& field : OptionsFields) {
            if (name == field.name) field.set(*controls, number);
        }
    }
}

}  // namespace

// The seam of game/hint_command.h: the page ticks TIMER_HINT while the hint's search runs.
void RunHintTimer(int32_t running) { WebSetHintTimer(running ? HintTimerPeriod : 0); }

const char* WebSettingsPath()
{
    TakeRecordOfOtherTabs();
    return frontEnd.settingsPath;
}

void EndRecordStep(int32_t written)
{
    // A write may change a part itself (Auto Save's quick save at the end of a run).
    NoteOwnChanges();
    RememberBase();
    char timesText[ChangeTimesTextSize];
    FormatChangeTimes(frontEnd.changeTimes, timesText, ChangeTimesTextSize);
    WebEndRecordStep(written ? frontEnd.settingsPath : nullptr, timesText,
                     flow.startupComplete && !flow.shutdownDone && game.running);
}

const char* TakeChosenFile()
{
    const char* path = frontEnd.chosenSet && frontEnd.chosenFile[0] != '\0' ? frontEnd.chosenFile : nullptr;
    frontEnd.chosenSet = 0;
    return path;
}

// The player exports the settings: they are written as at any safe moment, so the file holds what
// other tabs stored too. Not as at the end of a run: Auto Save's quick save would put the running game
// over the slot the player saved (the running game is kept apart anyway).
void WriteSettingsForExport()
{
    // A replay never writes the settings or the slot; the page keeps the game set aside meanwhile.
    if (!flow.startupComplete || flow.shutdownDone || replay.active) {
        return;
    }
    WriteSettingsNow();
}

extern "C" {

// The start of a run, in two steps, so that the page knows which skin the settings ask for before it
// puts a skin into the file system. First the settings, once the page has put the stored record there:
// 0 = read (or none); 1 = the record failed its check (nothing is written; the page says so and asks).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaReadSettings(const char* path)
{
    std::snprintf(frontEnd.settingsPath, sizeof frontEnd.settingsPath, "%s", path);
    // The window's drawing surface, as the Windows program makes it with its window.
    ResetMemorySurface();
    int32_t refused = ReadSettings(frontEnd.settingsPath);
    RememberBase();
    return refused ? StartSettingsRefused : StartOk;
}

// Room for the default skin's file of `size` bytes, which the page copies in before OrvantaStart;
// nullptr for 0 bytes.
EMSCRIPTEN_KEEPALIVE uint8_t* OrvantaSkinBuffer(uint32_t size)
{
    ZeroedRoom(&frontEnd.defaultSkinBytes, size);
    return size == 0 ? nullptr : frontEnd.defaultSkinBytes.data();
}

// Room for one decoded picture of the default skin's web package, w x h RGBA pixels (`size` = 4 w h bytes,
// top row first); nullptr for 0 bytes, which frees the room.
EMSCRIPTEN_KEEPALIVE uint8_t* OrvantaSkinPictureBuffer(uint32_t size)
{
    ZeroedRoom(&frontEnd.skinPictureRgba, size);
    if (size == 0) frontEnd.skinPictureRgba.shrink_to_fit();
    return size == 0 ? nullptr : frontEnd.skinPictureRgba.data();
}

// The picture in that room into the skin buffer at `offset` as a skin file's picture record holds it:
// bottom row first, blue, green, red. Here rather than in the page, which would turn the millions of
// pixels of a large skin one by one before the first frame. 0 = done; 1 = the picture does not fit the
// room or the skin buffer (nothing is written).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaTurnSkinPicture(uint32_t offset, uint32_t width, uint32_t height)
{
    const std::vector<uint8_t>& rgba = frontEnd.skinPictureRgba;
    std::vector<uint8_t>& file = frontEnd.defaultSkinBytes;
    if (offset > file.size() || width > static_cast<uint32_t>(SkinMaxDimension) ||
        height > static_cast<uint32_t>(SkinMaxDimension)) {
        return 1;
    }
    return SkinRowsFromRgba(rgba.data(), rgba.size(), static_cast<int32_t>(width), static_cast<int32_t>(height),
                            file.data() + offset, file.size() - offset);
}

// Then the skin and the first game: the settings' skin when the page has it, else the default skin
// (named `defaultSkin`, its bytes in the skin buffer). 0 = playing; 2 = the default skin could not be
// loaded; 3 = the player's own skin could not (its message is shown): the page removes it and calls
// again with the default skin.
EMSCRIPTEN_KEEPALIVE int32_t OrvantaStart(const char* defaultSkin)
{
    UseDefaultSkinWhenMissing(defaultSkin);
    int32_t skinResult = LoadFirstSkin(defaultSkin);
    if (skinResult != StartOk) {
        return skinResult;
    }
    flow.startupComplete = 1;
    SeedFromUtcTime();
    StartFirstGameOrKept();
    // What the start itself set (the skin that stood in for a missing one) is no change of the player's:
    // it must not pass for newer than what another tab stores.
    RememberBase();
    PresentCanvas();
    return StartOk;
}

// The sharp default skin, once it has arrived, in place of the small one the start showed under the same
// name (its bytes in the skin buffer). The page makes this call between two others, so no animation is
// under way; the board is drawn afresh as after Change Skin. Nothing happens when the player has picked
// another skin meanwhile. 0 = shown or not needed; 2 = refused (its message is shown, the old skin stays).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaSharpSkin(const char* name)
{
    std::vector<uint8_t> bytes = std::move(frontEnd.defaultSkinBytes);
    frontEnd.defaultSkinBytes = std::vector<uint8_t>();
    if (!flow.startupComplete || flow.shutdownDone || bytes.empty() || std::strcmp(settings.skinPath, name) != 0) {
        return StartOk;
    }
    int32_t failed = LoadSkinBytes(std::move(bytes), name);
    DrawGameInNewSkin();
    PresentCanvas();
    return failed ? StartSkinFailed : StartOk;
}

EMSCRIPTEN_KEEPALIVE const char* OrvantaSettingsErrorText()
{
    static std::string text;
    text = TextOf(SettingsErrorText);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* OrvantaSettingsErrorCaption()
{
    static std::string text;
    text = TextOf(SettingsErrorCaption);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE uint32_t OrvantaJumpPeriod() { return JumpTimerPeriod(); }

// 1 while a selected ball jumps: the page runs the jump timer only then, for a tick with no ball selected
// draws nothing, and a page at rest should not wake sixteen times a second to learn it.
EMSCRIPTEN_KEEPALIVE int32_t OrvantaBallJumping() { return game.selected || RefusedTargetShowing() ? 1 : 0; }

// A press on the canvas at a skin pixel.
EMSCRIPTEN_KEEPALIVE void OrvantaClick(int32_t x, int32_t y)
{
    if (flow.shutdownDone || x < 0 || y < 0) {
        return;
    }
    // A click cancels the hint's search under way and then acts as usual.
    CancelHintForInput(0);
    TurnView before = ViewOfGame();
    int32_t col = 0;
    int32_t row = 0;
    int32_t onBoard = CellAtPixel(static_cast<uint32_t>(x), static_cast<uint32_t>(y), &col, &row);
    HandleBoardPress(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
    TellClick(before, onBoard, col, row);
    NoteExplosion(before);
    PresentCanvas();
}

// A key of the board, in game/ids.h's codes (the page sends only those).
EMSCRIPTEN_KEEPALIVE void OrvantaKey(int32_t key)
{
    if (flow.shutdownDone) {
        return;
    }
    // Any key cancels the hint's search under way; Escape does nothing else.
    if (CancelHintForInput(key == KEY_ESCAPE)) {
        PresentCanvas();
        return;
    }
    // A replay takes its keys first; the board is not the player's meanwhile.
    if (HandleReplayKey(key)) {
        PresentCanvas();
        return;
    }
    TurnView before = ViewOfGame();
    int32_t shown = flow.cursor.shown;
    HandleKey(key);
    if (key == KEY_SPACE || key == KEY_ENTER) {
        TellClick(before, shown, flow.cursor.col, flow.cursor.row);
    } else if (flow.cursor.shown) {
        frontEnd.spokenText = DescribeCell(ViewOfGame(), flow.cursor.col, flow.cursor.row);
    }
    NoteExplosion(before);
    PresentCanvas();
}

// What the player should feel of the last click, key or tick, once (then 0): FeltExplosion and FeltRefusal.
EMSCRIPTEN_KEEPALIVE int32_t OrvantaTakeFelt()
{
    int32_t felt = frontEnd.felt;
    frontEnd.felt = 0;
    return felt;
}

// What the last click or key did, in words, once (then ""): the page's live region says it.
EMSCRIPTEN_KEEPALIVE const char* OrvantaTakeSpokenText()
{
    frontEnd.reply = frontEnd.spokenText;
    frontEnd.spokenText.clear();
    return frontEnd.reply.c_str();
}

// The score, the best score and the next balls as far as the hint option shows them.
EMSCRIPTEN_KEEPALIVE const char* OrvantaStatusText()
{
    frontEnd.reply = DescribeStatus(ViewOfGame(), BestScoreOfType(game.gameType), settings.hintMode);
    return frontEnd.reply.c_str();
}

EMSCRIPTEN_KEEPALIVE void OrvantaCommand(int32_t id)
{
    if (flow.shutdownDone) {
        return;
    }
    // Any command cancels the hint's search under way.
    CancelHintForInput(0);
    // The record commands first; any other ends a replay that runs, then acts on the running game.
    if (!RunRecordCommand(static_cast<uint32_t>(id))) {
        RunCommand(static_cast<uint32_t>(id));
    }
    StoreOwnChanges();
    PresentCanvas();
}

EMSCRIPTEN_KEEPALIVE void OrvantaTimer(int32_t id)
{
    if (flow.shutdownDone) {
        return;
    }
    if (id == TIMER_REPLAY) {
        RunReplayTick();
        PresentCanvas();
        return;
    }
    if (id == TIMER_HINT) {
        RunHintTick();
        PresentCanvas();
        return;
    }
    TurnView before = ViewOfGame();
    RunTimerTick(static_cast<uint32_t>(id));
    // Only the clock's tick can drop the announced balls; a drop that ended the game says nothing here.
    if (id == TIMER_CLOCK && game.running && game.score >= before.score) {
        std::string drop = DescribeDrop(before, ViewOfGame(), game.gameType);
        if (!drop.empty()) frontEnd.spokenText = drop;
    }
    NoteExplosion(before);
    PresentCanvas();
}

// The file the next command's chooser returns; "" = the player cancelled.
EMSCRIPTEN_KEEPALIVE void OrvantaChoose(const char* path)
{
    std::snprintf(frontEnd.chosenFile, sizeof frontEnd.chosenFile, "%s", path);
    frontEnd.chosenSet = 1;
}

EMSCRIPTEN_KEEPALIVE const char* OrvantaSkinPath() { return settings.skinPath; }

// Whether the skin file at path would start a later visit on its own (a picked skin is kept only then).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaSkinStandsAlone(const char* path) { return SkinFileStandsAlone(path); }

EMSCRIPTEN_KEEPALIVE void OrvantaWriteSettings() { WriteSettingsForExport(); }

// OK in the Options dialog: the controls as the player left them, as the same "name=value;" text
// (entries as read from the edits).
EMSCRIPTEN_KEEPALIVE void OrvantaStoreOptions(const char* text)
{
    if (flow.shutdownDone || text == nullptr) {
        return;
    }
    OptionsControls controls{};
    // A copy first: the text lies on the page's call stack.
    ReadOptionsText(std::string(text), &controls);
    // StoreOptions writes the settings file too, so they are kept however the page is left; being the
    // newest change, they are the ones every tab takes.
    StoreOptions(controls, RestartJumpTimer);
    PresentCanvas();
}

// The options as the Options dialog gets them ("name=value;"), for the page's own controls of them (the
// sound button); kept until the next call.
EMSCRIPTEN_KEEPALIVE const char* OrvantaOptionsFields()
{
    static std::string fields;
    fields = OptionsFieldsText();
    return fields.c_str();
}

// Whether the running game has had a move: ending it then counts as a finished game, so the page asks.
EMSCRIPTEN_KEEPALIVE int32_t OrvantaGameHasMoves() { return game.running && game.moveCount > 0 ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int32_t OrvantaGameRunning() { return game.running ? 1 : 0; }

// A settings file the player picked: 1 = it would be refused at a start (nothing is taken from it).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaSettingsFileRefused(const char* path) { return SettingsFileRefused(path); }

// A settings file the player picked, once they have answered whether its options replace theirs: its
// high-score tables join the running ones (nothing of either is lost), its options with replaceOptions,
// and the result is stored. 1 = taken; 0 = it failed its check and nothing changed.
EMSCRIPTEN_KEEPALIVE int32_t OrvantaImportSettings(const char* path, int32_t replaceOptions)
{
    if (!flow.startupComplete || flow.shutdownDone) {
        return 0;
    }
    // Options taken in are the running game's, not a replay's, which would put its own back at its end.
    if (replay.active) {
        EndReplay();
    }
    if (TakeSettingsOnDisk(path, replaceOptions ? SettingsPartOptions : 0)) {
        return 0;
    }
    WriteSettingsNow();
    DrawTakenSettings();
    return 1;
}

// Another tab stored the record (the page heard it): its new rows and options join this tab's running
// copy at once, so the tables and the best score are current when shown.
EMSCRIPTEN_KEEPALIVE void OrvantaTakeStoredRecord()
{
    // While a replay runs the options are set aside with the running game: the next write takes in what
    // other tabs stored, as it always does first.
    if (!flow.startupComplete || flow.shutdownDone || replay.active) {
        return;
    }
    int32_t taken = TakeRecordOfOtherTabs();
    // Nothing is written: what was taken goes out with this tab's next write.
    EndRecordStep(0);
    if (taken) {
        DrawTakenSettings();
    }
}

// The run's history begins (once the first game is on the board): run is the number the page drew for
// this tab, different in every tab. A stored history that failed its check is set aside and told.
EMSCRIPTEN_KEEPALIVE void OrvantaStartHistory(uint32_t run)
{
    if (!flow.startupComplete || flow.shutdownDone) {
        return;
    }
    StartHistory(run, frontEnd.settingsPath);
}

// Another tab stored its history (the page heard it): its games join this tab's, and the result is stored.
EMSCRIPTEN_KEEPALIVE void OrvantaSyncHistory()
{
    if (!flow.startupComplete || flow.shutdownDone) {
        return;
    }
    SyncHistory();
}

// "Export statistics...": the history as CSV, valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* OrvantaHistoryCsv()
{
    frontEnd.reply = HistoryCsv(gameHistory);
    return frontEnd.reply.c_str();
}

// The settings export's history file: the running history, merged with what other tabs stored, written
// to path for the page to hand over. 1 = written; 0 = not (before the start, or the write failed).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaWriteHistoryTo(const char* path)
{
    if (!flow.startupComplete || flow.shutdownDone) {
        return 0;
    }
    RefreshHistory();
    std::vector<uint8_t> bytes = EncodeHistory(gameHistory);
    return FileReplace(path, bytes.data(), static_cast<int32_t>(bytes.size())) == 0 ? 1 : 0;
}

// A history file the player picked with Import settings...: 1 = merged into the running history and stored;
// 0 = it is not a history (nothing changed).
EMSCRIPTEN_KEEPALIVE int32_t OrvantaImportHistory(const char* path)
{
    if (!flow.startupComplete || flow.shutdownDone) {
        return 0;
    }
    return ImportHistory(path) == 0 ? 1 : 0;
}

// The running game as slot bytes followed by its record (OrvantaKeptGameSize of them, web_records.h), or
// nullptr when no game is running (before the start, a finished game, the run's end): then nothing is kept.
EMSCRIPTEN_KEEPALIVE const uint8_t* OrvantaRunningGame()
{
    frontEnd.keptGameOut.clear();
    if (!flow.startupComplete || flow.shutdownDone) {
        return nullptr;
    }
    frontEnd.keptGameOut = RunningGameWithRecord();
    return frontEnd.keptGameOut.empty() ? nullptr : reinterpret_cast<const uint8_t*>(frontEnd.keptGameOut.data());
}

// The size of the bytes OrvantaRunningGame gave last.
EMSCRIPTEN_KEEPALIVE int32_t OrvantaKeptGameSize() { return static_cast<int32_t>(frontEnd.keptGameOut.size()); }

// Room for the kept game's bytes, which the page copies in before OrvantaStart; nullptr for 0 bytes or
// more than a game with its longest record takes (such bytes start a new game).
EMSCRIPTEN_KEEPALIVE uint8_t* OrvantaKeptGameBuffer(uint32_t size)
{
    ZeroedRoom(&frontEnd.keptGameIn, size > static_cast<uint32_t>(KeptGameLimit) ? 0 : size);
    return frontEnd.keptGameIn.empty() ? nullptr : frontEnd.keptGameIn.data();
}

}  // extern "C"

// The Options dialog's controls as it opens: "name=value;" for each (OptionsFields), the checked radio
// button of each group as its index (-1 when none is).
std::string OptionsFieldsText()
{
    OptionsControls controls = ControlsFromSettings();
    std::string text;
    for (const OptionsField& field : OptionsFields) {
        text += std::string(field.name) + "=" + std::to_string(field.get(controls)) + ";";
    }
    return text;
}

// The leaders table of the running game's type: ten lines "name\tscore\ttime", the name's 8-bit bytes as
// two hex digits each (a name may hold any byte).
std::string LeadersText()
{
    std::string text;
    if (game.gameType >= GameTypeCount) {
        return text;
    }
    for (const HighScoreEntry& row : highScoreTables[game.gameType]) {
        char name[HighScoreNameSize];
        CopyHighScoreName(row, name, HighScoreNameSize);
        for (const char* at = name; *at != '\0'; ++at) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(static_cast<uint8_t>(*at)));
            text += hex;
        }
        char time[LeaderTimeTextSize];
        FormatLeaderTime(row.seconds, time, LeaderTimeTextSize);
        text += '\t' + std::to_string(row.score) + '\t' + time + '\n';
    }
    return text;
}
