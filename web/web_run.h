// web_run.h: the browser's run: the browser front end's one record, where its settings file is and the
// file the player chose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/data_paths.h"
#include "records/settings_format.h"
#include "records/settings_merge.h"
#include "records/slot_bytes.h"

struct WebFrontEnd {
    // The settings file in the page's memory file system, as OrvantaReadSettings was given it.
    char settingsPath[PathSize];
    // The file the page had the player choose, and whether one waits to be taken.
    char chosenFile[PathSize];
    int32_t chosenSet;
    // The text an entry point hands back to the page (valid until the next such call).
    std::string reply;
    // The default skin's file as the page fetched it, held until the start loads it (and frees it).
    std::vector<uint8_t> defaultSkinBytes;
    // One picture of a default skin's web package as the browser decoded it (RGBA, top row first), until
    // OrvantaTurnSkinPicture turns it into the skin file's rows.
    std::vector<uint8_t> skinPictureRgba;
    // The window's pixels as the page's canvas takes them: the bytes red, green, blue, alpha, each pixel
    // one word of the little-endian wasm memory.
    std::vector<uint32_t> canvasPixels;
    // What the last input did, in words, until the page takes it for its live region.
    std::string spokenText;
    // The record's parts as this tab last merged or wrote them (EncodeRunningSettings's bytes): a part that
    // differs from them now was changed in this tab since, and gets its change time.
    uint8_t baseRecord[SettingsFileMaxSize];
    int32_t baseLength;
    // When this tab knows each part last changed, here or in the record another tab stored.
    SettingsChangeTimes changeTimes;
    // The running game as the page keeps it between visits: slot bytes and its record (web_records.h).
    std::string keptGameOut;
    // The kept game the page found at its start, held until the first game is chosen.
    std::vector<uint8_t> keptGameIn;
    // The page's own address (no fragment), the link Share's line ends with.
    std::string pageAddress;
    // What the player should feel of the last input or tick (FeltExplosion, FeltRefusal), until the page
    // takes it to vibrate the device.
    int32_t felt;
};

// The moments the page may mark with a short vibration.
constexpr int32_t FeltExplosion = 1;
constexpr int32_t FeltRefusal = 2;

extern WebFrontEnd frontEnd;

// Makes room the size of count zeroed elements, as assign(count, 0) would: resize's zeroes are written by
// one bulk fill of the wasm memory, where assign stores them one element at a time (milliseconds for the
// megabytes of a skin before the first frame).
template <typename T>
void ZeroedRoom(std::vector<T>* room, size_t count)
{
    room->clear();
    room->resize(count);
}

// The settings file in the page's memory file system, as OrvantaReadSettings was given it, with what
// other tabs stored since this one last read or wrote it taken in first (every write goes there). It
// opens the tab's step of the stored record (the page holds the record's lock from here), which
// EndRecordStep closes.
const char* WebSettingsPath();
// The step's end: with written, the file at the settings path goes to the browser's storage with the
// parts' change times; the lock is let go either way.
void EndRecordStep(int32_t written);
// The file the page had the player choose for the command under way (nullptr: cancelled); taken once.
const char* TakeChosenFile();
// What the Options dialog shows as it opens ("name=value;" for each control), and the leaders table of
// the running game's type (lines "name\tscore\ttime", the name's bytes in hex): the game hands both to
// the page with the call that opens the dialog.
std::string OptionsFieldsText();
std::string LeadersText();
// What the Statistics dialog shows (web_statistics.cpp).
std::string StatisticsJson();
