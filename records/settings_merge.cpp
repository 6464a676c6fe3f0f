// settings_merge.cpp: the parts of the settings record, their change times, and the text those are kept as.
#include "records/settings_merge.h"

#include <cstdio>
#include <cstring>

#include "records/settings_format.h"

namespace {

// A half-open span of file bytes and the flag of the part it belongs to. A part may own several
// spans: the options lie in four, the slot in two. Bytes in no span (format byte, window position,
// tables, stored sum, reserved word) never mark a part as changed.
struct ByteRange {
    int32_t part;
    int32_t begin;
    int32_t end;
};
// Where each part lies in the file; the skin path runs from the end of the fixed part to the file's end.
constexpr ByteRange PartRanges[] = {
    {SettingsPartOptions, SettingsHintWordOffset, SettingsSlotScoreOffset},
    {SettingsPartSlot, SettingsSlotScoreOffset, SettingsAutoSaveOffset},
    {SettingsPartOptions, SettingsAutoSaveOffset, SettingsSlotSecondsOffset},
    {SettingsPartSlot, SettingsSlotSecondsOffset, SettingsTablesOffset},
    {SettingsPartOptions, SettingsJumpDelayOffset, SettingsStoredSumOffset},
    {SettingsPartOptions, SettingsIdleSecondsOffset, SettingsFixedSize},
    {SettingsPartSkin, SettingsFixedSize, SettingsFileMaxSize},
};

// Bytes [begin, end) of both, a byte past either's end counting as absent: 1 when they differ.
int32_t RangeDiffers(const uint8_t* a, int32_t aLength, const uint8_t* b, int32_t bLength, int32_t begin, int32_t end)
{
    for (int32_t at = begin; at < end; ++at) {
        int32_t inA = at < aLength;
        int32_t inB = at < bLength;
        // A byte held by one side only is a difference: with lengths 930 and 932 and equal bytes
        // before that, offset 930 returns 1.
        if (inA != inB || (inA && a[at] != b[at])) return 1;
        // Both have ended, so nothing further can differ; this ends the skin range early, as its
        // end is the largest file size, not the actual one.
        if (!inA) return 0;
    }
    return 0;
}

// Eighteen nines still fit in an int64_t, so ReadTime's value * 10 cannot overflow.
constexpr int64_t MaxTimeDigits = 18;

// A plain decimal number of at most MaxTimeDigits digits from text up to end; -1 when it is none.
int64_t ReadTime(const char* text, const char* end)
{
    if (text == end || end - text > MaxTimeDigits) return -1;
    int64_t value = 0;
    for (const char* at = text; at < end; ++at) {
        // A sign is refused too, so a result of -1 can only mean failure.
        if (*at < '0' || *at > '9') return -1;
        value = value * 10 + (*at - '0');
    }
    return value;
}

}  // namespace

int32_t ChangedSettingsParts(const uint8_t* a, int32_t aLength, const uint8_t* b, int32_t bLength)
{
    int32_t parts = 0;
    for (const ByteRange& range : PartRanges) {
        // Ranges of one part share a flag, so one differing range is enough. The skin range also
        // takes in a language tag behind the path, so a changed tag sets SettingsPartSkin.
        if (RangeDiffers(a, aLength, b, bLength, range.begin, range.end)) parts |= range.part;
    }
    return parts;
}

void StampSettingsParts(int32_t parts, int64_t now, SettingsChangeTimes* times)
{
    // Times only move forward: a clock set back leaves the later stamp standing.
    if ((parts & SettingsPartOptions) && times->options < now) times->options = now;
    if ((parts & SettingsPartSlot) && times->slot < now) times->slot = now;
    if ((parts & SettingsPartSkin) && times->skin < now) times->skin = now;
}

int32_t NewerSettingsParts(const SettingsChangeTimes& running, const SettingsChangeTimes& stored)
{
    // Strictly later, so on a tie the running part stays: running 5, 7, 0 against stored 6, 7, 0
    // gives SettingsPartOptions alone.
    return (stored.options > running.options ? SettingsPartOptions : 0) |
           (stored.slot > running.slot ? SettingsPartSlot : 0) | (stored.skin > running.skin ? SettingsPartSkin : 0);
}

SettingsChangeTimes LaterChangeTimes(const SettingsChangeTimes& a, const SettingsChangeTimes& b)
{
    // Each part is chosen by itself, so the result may mix times from both.
    return {a.options > b.options ? a.options : b.options, a.slot > b.slot ? a.slot : b.slot,
            a.skin > b.skin ? a.skin : b.skin};
}

void FormatChangeTimes(const SettingsChangeTimes& times, char* text, int32_t size)
{
    if (size <= 0) return;
    // A size too small cuts the text but still terminates it. It should hold the whole text,
    // because ParseChangeTimes accepts a last number without its ';' and would take a shortened
    // one as complete.
    std::snprintf(text, static_cast<size_t>(size), "options=%lld;slot=%lld;skin=%lld;",
                  static_cast<long long>(times.options), static_cast<long long>(times.slot),
                  static_cast<long long>(times.skin));
}

SettingsChangeTimes ParseChangeTimes(const char* text)
{
    struct Named {
        const char* name;
        int64_t SettingsChangeTimes::*time;
    };
    constexpr Named Names[] = {{"options", &SettingsChangeTimes::options},
                               {"slot", &SettingsChangeTimes::slot},
                               {"skin", &SettingsChangeTimes::skin}};
    // A part the text does not name stays at 0 and so loses to any positive time.
    SettingsChangeTimes times{};
    if (text == nullptr) return times;
    int32_t seen[3] = {};
    // The search is bounded, so text that fills its buffer without a NUL is still read only up to
    // ChangeTimesTextSize.
    const char* end = static_cast<const char*>(std::memchr(text, '\0', ChangeTimesTextSize));
    if (end == nullptr) end = text + ChangeTimesTextSize;
    const char* at = text;
    while (at < end) {
        const char* stop = static_cast<const char*>(std::memchr(at, ';', static_cast<size_t>(end - at)));
        if (stop == nullptr) stop = end;
        const char* equals = static_cast<const char*>(std::memchr(at, '=', static_cast<size_t>(stop - at)));
        if (equals != nullptr) {
            for (int32_t i = 0; i < 3; ++i) {
                size_t length = std::strlen(Names[i].name);
                // The length is compared first, so memcmp stays inside the piece and a mere prefix
                // such as "opt" does not match.
                if (static_cast<size_t>(equals - at) != length || std::memcmp(at, Names[i].name, length) != 0) continue;
                int64_t value = ReadTime(equals + 1, stop);
                // A part named twice is not to be trusted either way.
                times.*Names[i].time = seen[i] || value < 0 ? 0 : value;
                // Set even after an unreadable value, so "slot=x;slot=5;" leaves slot at 0.
                seen[i] = 1;
            }
        }
        at = stop + 1;
    }
    return times;
}
