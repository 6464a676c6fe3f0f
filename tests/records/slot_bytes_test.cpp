// slot_bytes_test.cpp: the running game kept as slot bytes: its words, the way back, and bytes a resume must refuse.
#include <gtest/gtest.h>

#include <vector>

#include "records/slot_bytes.h"
#include "tests/records/records_fixture.h"

namespace {

QuickSaveSlot AGame()
{
    QuickSaveSlot slot = FirstRunSlot();
    slot.score = 1234;
    slot.seconds = 70000;  // beyond the 16 bits of a saved-game file
    // The game type sits in the first next word as a multiple of SlotTypeFactor, on top of the
    // ball's own 2 + 80 + 720 = 802.
    slot.next[0] = 2 + 10 * 8 + 90 * 8 + SlotTypeFactor * GameBlocks;
    return slot;
}

}  // namespace

TEST(SlotBytes, AGameIsItsWordsInTheSettingsFilesOrderAndComesBackWhole)
{
    const QuickSaveSlot slot = AGame();
    Bytes bytes(SlotBytesSize);
    EncodeSlotBytes(slot, bytes.data());
    // 86 words of four bytes: 81 cells, then the score (word 81), the seconds (82) and the three
    // next balls (83 to 85).
    ASSERT_EQ(SlotBytesSize, 344);
    EXPECT_EQ(GetLe32(bytes, 4 * CellIndex(1, 1)), 0);
    EXPECT_EQ(GetLe32(bytes, 0), EmptyCell);
    EXPECT_EQ(GetLe32(bytes, 4 * 81), 1234);
    EXPECT_EQ(GetLe32(bytes, 4 * 82), 70000);
    EXPECT_EQ(GetLe32(bytes, 4 * 83), slot.next[0]);
    EXPECT_EQ(GetLe32(bytes, 4 * 85), slot.next[2]);

    QuickSaveSlot back{};
    // 0 means accepted and 1 refused. The check is an ASSERT because everything below reads what
    // was decoded.
    ASSERT_EQ(DecodeSlotBytes(bytes.data(), SlotBytesSize, &back), 0);
    EXPECT_EQ(std::vector<int32_t>(back.board, back.board + CellCount),
              std::vector<int32_t>(slot.board, slot.board + CellCount));
    EXPECT_EQ(back.score, 1234);
    EXPECT_EQ(back.seconds, 70000u);
    EXPECT_EQ(std::vector<int32_t>(back.next, back.next + NextBallCount),
              std::vector<int32_t>(slot.next, slot.next + NextBallCount));
}

TEST(SlotBytes, BytesOfAnotherLengthOrAGameNoBoardCanHoldAreRefused)
{
    Bytes good(SlotBytesSize);
    EncodeSlotBytes(AGame(), good.data());
    QuickSaveSlot slot{};
    EXPECT_EQ(DecodeSlotBytes(nullptr, SlotBytesSize, &slot), 1);
    EXPECT_EQ(DecodeSlotBytes(good.data(), 0, &slot), 1);
    EXPECT_EQ(DecodeSlotBytes(good.data(), SlotBytesSize - 1, &slot), 1);
    Bytes longer = good;
    // The first 344 bytes are still a good game, so only the length can cause the refusal.
    longer.push_back(0);
    EXPECT_EQ(DecodeSlotBytes(longer.data(), static_cast<int32_t>(longer.size()), &slot), 1);

    struct Damage {
        const char* what;
        int32_t offset;
        int32_t value;
    };
    // Each case overwrites one word of a good game, so that word alone must cause the refusal.
    // INT32_MIN has the bits 0x80000000, which as unsigned seconds are 2147483648, one more than
    // INT32_MAX.
    for (const Damage& damage :
         {Damage{"a cell of colour 7", 4 * 10, 7}, Damage{"a negative score", 4 * 81, -1},
          Damage{"seconds beyond INT32_MAX", 4 * 82, INT32_MIN}, Damage{"game type 3", 4 * 83, 3 * SlotTypeFactor},
          Damage{"a next ball of colour 8", 4 * 84, 8}}) {
        Bytes bytes = good;
        PutLe32(bytes, damage.offset, damage.value);
        EXPECT_EQ(DecodeSlotBytes(bytes.data(), SlotBytesSize, &slot), 1) << damage.what;
    }
    // A full board: no move and no game over could follow.
    Bytes full = good;
    // Each cell holds an ordinary colour, so a check of single words would let this pass; the
    // board has to be judged as a whole.
    for (int32_t i = 0; i < CellCount; i++) PutLe32(full, 4 * i, 3);
    EXPECT_EQ(DecodeSlotBytes(full.data(), SlotBytesSize, &slot), 1);
}
