// settings_merge_test.cpp: which parts of two settings records differ, which copy's change is newer, and
// the change times' text, hostile text included.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "records/settings_format.h"
#include "records/settings_merge.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Starts from an all-zero image, so two records made here differ only through the path. The buffer
// has the largest size while EncodeSettings writes, then shrinks to the length it returned; that
// size is the record length Changed passes on.
Bytes EncodedDefault(const char* skin)
{
    SettingsImage image{};
    std::snprintf(image.skinPath, sizeof image.skinPath, "%s", skin);
    Bytes bytes(SettingsFileMaxSize);
    bytes.resize(static_cast<size_t>(EncodeSettings(image, bytes.data())));
    return bytes;
}

int32_t Changed(const Bytes& a, const Bytes& b)
{
    return ChangedSettingsParts(a.data(), static_cast<int32_t>(a.size()), b.data(), static_cast<int32_t>(b.size()));
}

TEST(SettingsMerge, EachFieldBelongsToItsPartAndTheTablesWindowAndDateToNone)
{
    const Bytes base = EncodedDefault("orvanta.skn");
    struct Case {
        int32_t offset;
        int32_t part;
    };
    // The added 1, 2 and 3 reach later bytes of a field, so its whole width must belong to the
    // part. The board case is 41 + 80 * 4 = 361, the last of the 81 cells, right before the tables
    // at 365.
    const Case cases[] = {
        {SettingsFormatByteOffset, 0},
        {SettingsWindowXOffset, 0},
        {SettingsWindowYOffset + 3, 0},
        {SettingsHintWordOffset, SettingsPartOptions},
        {SettingsSlotScoreOffset + 2, SettingsPartSlot},
        {SettingsAutoSaveOffset, SettingsPartOptions},
        {SettingsAutoLoadOffset + 3, SettingsPartOptions},
        {SettingsSlotSecondsOffset, SettingsPartSlot},
        {SettingsSlotBoardOffset + 80 * 4, SettingsPartSlot},
        {SettingsTablesOffset, 0},
        {SettingsJumpDelayOffset, SettingsPartOptions},
        {SettingsExplodeDelayOffset + 1, SettingsPartOptions},
        {SettingsStoredSumOffset, 0},
        {SettingsReservedWordOffset, 0},
        {SettingsIdleSecondsOffset + 3, SettingsPartOptions},
        {SettingsFixedSize, SettingsPartSkin},
    };
    for (const Case& c : cases) {
        Bytes changed = base;
        // Flipping one bit changes the byte whatever it held. In the path it turns 'o' (0x6F) into
        // '/' (0x2F), not into a NUL that would also shorten the path.
        changed[static_cast<size_t>(c.offset)] ^= 0x40;
        EXPECT_EQ(Changed(base, changed), c.part) << c.offset;
        EXPECT_EQ(Changed(changed, base), c.part) << c.offset;
    }
    EXPECT_EQ(Changed(base, base), 0);
    // A longer or shorter path differs, however alike its start.
    EXPECT_EQ(Changed(base, EncodedDefault("orvanta.sknx")), SettingsPartSkin);
    EXPECT_EQ(Changed(EncodedDefault("a.skn"), base), SettingsPartSkin);
    // A record cut short differs in the parts it no longer reaches.
    Bytes cut(base.begin(), base.begin() + SettingsTablesOffset);
    // The cut leaves bytes 0 to 364. The slot lies wholly inside and is not reported; the options
    // are, because the delays and the idle seconds lie behind the tables.
    EXPECT_EQ(Changed(base, cut), SettingsPartOptions | SettingsPartSkin);
}

TEST(SettingsMerge, TheNewerChangeOfEachPartWinsAndTimesNeverGoBack)
{
    SettingsChangeTimes running{100, 500, 0};
    const SettingsChangeTimes stored{200, 400, 0};
    // The result names the parts whose time is later in the second argument: options 200 beats
    // 100, slot 400 loses to 500, skin is equal at 0. Swapping the arguments swaps the answer.
    EXPECT_EQ(NewerSettingsParts(running, stored), SettingsPartOptions);
    EXPECT_EQ(NewerSettingsParts(stored, running), SettingsPartSlot);
    // The same time is no newer: a tab's own write read back takes nothing.
    EXPECT_EQ(NewerSettingsParts(running, running), 0);
    SettingsChangeTimes later = LaterChangeTimes(running, stored);
    EXPECT_EQ(later.options, 200);
    EXPECT_EQ(later.slot, 500);
    EXPECT_EQ(later.skin, 0);
    // Only parts in the mask are stamped, and only forward: skin goes from 0 to 450, slot stays at
    // 500 because 450 is earlier, and options is not in the mask.
    StampSettingsParts(SettingsPartSlot | SettingsPartSkin, 450, &running);
    EXPECT_EQ(running.options, 100);
    EXPECT_EQ(running.slot, 500);
    EXPECT_EQ(running.skin, 450);
}

TEST(SettingsMerge, TimesTextRoundTripsAndHostileTextGivesNoTime)
{
    const SettingsChangeTimes times{1766123456789, 0, 999999999999999999};
    char text[ChangeTimesTextSize];
    FormatChangeTimes(times, text, ChangeTimesTextSize);
    EXPECT_STREQ(text, "options=1766123456789;slot=0;skin=999999999999999999;");
    SettingsChangeTimes back = ParseChangeTimes(text);
    EXPECT_EQ(back.options, times.options);
    EXPECT_EQ(back.slot, times.slot);
    EXPECT_EQ(back.skin, times.skin);

    struct Case {
        const char* text;
        int64_t options;
        int64_t slot;
        int64_t skin;
    };
    // A missing last ';' is accepted, the order is free and unknown entries are skipped. A name
    // given twice yields 0, neither the first value nor the last. The 19-digit number would still
    // fit an int64_t but is refused, while the 18 digits above are kept.
    const Case cases[] = {
        {"", 0, 0, 0},
        {"slot=5", 0, 5, 0},
        {"skin=7;options=3;junk;=;x=9;", 3, 0, 7},
        {"options=-4;slot=12a;skin=;", 0, 0, 0},
        {"options=1234567890123456789;", 0, 0, 0},
        {"slot=5;slot=6;", 0, 0, 0},
        {"Options=5;slot =6;", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SettingsChangeTimes parsed = ParseChangeTimes(c.text);
        EXPECT_EQ(parsed.options, c.options) << c.text;
        EXPECT_EQ(parsed.slot, c.slot) << c.text;
        EXPECT_EQ(parsed.skin, c.skin) << c.text;
    }
    EXPECT_EQ(ParseChangeTimes(nullptr).slot, 0);
    // Text with no end is read no further than the times' room.
    std::string endless(ChangeTimesTextSize, '7');
    // Five characters replace five, so the text still fills the whole room without a ';' or a NUL
    // in it.
    endless.replace(0, 5, "slot=");
    EXPECT_EQ(ParseChangeTimes(endless.data()).slot, 0);
}

}  // namespace
