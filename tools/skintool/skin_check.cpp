// skin_check.cpp: the skin tool's check: the game's own parser decides, this file explains.
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "presentation/status_displays.h"
#include "tools/skintool/skin_tool.h"

namespace {

constexpr int32_t ClockGroupGaps = 2;  // hours : minutes : seconds

uint32_t Little(const uint8_t* bytes, size_t size, size_t offset, int32_t count)
{
    uint32_t value = 0;
    for (int32_t i = 0; i < count; ++i) {
        if (offset + i < size) {
            value |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
        }
    }
    return value;
}

std::string Number(int64_t value) { return std::to_string(value); }

std::string RecordName(int32_t i) { return "record " + Number(i) + " (" + SkinRoleNames[i] + ")"; }

// ParseSkin refuses a malformed record without saying which; walk the records to tell. The
// first fault is the one that matters: what follows it is not where its header says.
void ExplainRecords(const uint8_t* bytes, size_t size, std::vector<std::string>* problems)
{
    size_t offset = SkinHeaderSize;
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        uint32_t recordSize = Little(bytes, size, SkinRecordSizeOffset + i * SkinRecordSizeBytes, SkinRecordSizeBytes);
        if (recordSize == 0) {
            continue;
        }
        if (offset > size || recordSize > size - offset) {
            problems->push_back(RecordName(i) + " runs past the end of the file: " + Number(recordSize) +
                                " bytes from byte " + Number(offset) + ", but the file has " + Number(size));
            return;
        }
        if (recordSize < static_cast<uint32_t>(SkinRecordHeaderSize)) {
            problems->push_back(RecordName(i) + " has size " + Number(recordSize) +
                                ", too small for its 5-byte header");
        } else {
            uint32_t width = Little(bytes, size, offset + SkinRecordWidthOffset, 2);
            uint32_t height = Little(bytes, size, offset + SkinRecordHeightOffset, 2);
            uint64_t need = static_cast<uint64_t>(width) * height * SkinBytesPerPixel;
            if (width == 0 || height == 0) {
                problems->push_back(RecordName(i) + " is " + Number(width) + " x " + Number(height) +
                                    " pixels: a picture needs a width and a height");
            } else if (need != recordSize - SkinRecordHeaderSize) {
                problems->push_back(RecordName(i) + " size does not match its picture: " + Number(width) + " x " +
                                    Number(height) + " needs " + Number(need) + " pixel bytes, the record holds " +
                                    Number(recordSize - SkinRecordHeaderSize));
            } else {
                offset += recordSize;
                continue;
            }
        }
        return;
    }
}

struct Box {
    int64_t x;
    int64_t y;
    int64_t width;
    int64_t height;
};

void CheckInside(const char* what, Box box, const SkinImage& background, std::vector<std::string>* problems)
{
    if (box.x + box.width > background.width || box.y + box.height > background.height) {
        problems->push_back(std::string(what) + " (" + Number(box.x) + ", " + Number(box.y) + ") to (" +
                            Number(box.x + box.width) + ", " + Number(box.y + box.height) +
                            ") falls outside the " + Number(background.width) + " x " + Number(background.height) +
                            " background");
    }
}

// Erasing a cell always copies the board's top-left cell, so cells that look different show
// the top-left one once a ball has left them.
void CheckCellsAlike(const int32_t* layout, const SkinImage& background, std::vector<std::string>* problems)
{
    int32_t tile = layout[FieldTileSize];
    int32_t pitch = layout[FieldCellPitch];
    auto pixel = [&](int64_t x, int64_t y) {
        // Rows are stored bottom-up.
        return background.pixels.data() + (background.height - 1 - y) * background.stride + x * SkinBytesPerPixel;
    };
    int32_t differing = 0;
    for (int32_t cell = 1; cell < BoardSize * BoardSize; ++cell) {
        int64_t cx = layout[FieldBoardX] + static_cast<int64_t>(cell % BoardSize) * pitch;
        int64_t cy = layout[FieldBoardY] + static_cast<int64_t>(cell / BoardSize) * pitch;
        for (int32_t y = 0; y < tile; ++y) {
            if (std::memcmp(pixel(cx, cy + y), pixel(layout[FieldBoardX], layout[FieldBoardY] + y),
                            static_cast<size_t>(tile) * SkinBytesPerPixel) != 0) {
                ++differing;
                break;
            }
        }
    }
    if (differing > 0) {
        problems->push_back(Number(differing) +
                            " board cells differ from the top-left cell in the background; an erased cell always "
                            "shows the top-left cell");
    }
}

void CheckGeometry(const ParsedSkin& skin, std::vector<std::string>* problems)
{
    const int32_t* layout = skin.layout;
    int32_t tile = layout[FieldTileSize];
    int32_t pitch = layout[FieldCellPitch];
    if (tile == 0) {
        problems->push_back("tileSize is 0: balls have no size");
    }
    if (pitch == 0) {
        problems->push_back("cellPitch is 0: all cells lie on one spot and no click finds a cell");
    }
    if (tile > pitch) {
        problems->push_back("tileSize " + Number(tile) + " is larger than cellPitch " + Number(pitch) +
                            ": neighbouring cells overlap");
    }
    const SkinImage& balls = skin.images[RoleBalls];
    if (balls.present && (balls.width < BallSheetFrames * tile || balls.height < ColorCount * tile)) {
        problems->push_back("the ball sheet is " + Number(balls.width) + " x " + Number(balls.height) + "; 25 x 7 "
                            "sprites of tileSize " + Number(tile) + " need at least " +
                            Number(BallSheetFrames * tile) + " x " + Number(ColorCount * tile));
    }
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        const SkinImage& sheet = skin.images[i];
        int32_t cells = SkinSheetCells[i];
        if (cells == 0 || !sheet.present || sheet.width % cells == 0) {
            continue;
        }
        problems->push_back("the " + std::string(SkinRoleNames[i]) + " sheet is " + Number(sheet.width) +
                            " wide, not a multiple of its " + Number(cells) + " cells: the last " +
                            Number(sheet.width % cells) + " pixel columns are never shown" +
                            (sheet.width < cells ? " and the cells have no width" : ""));
    }

    const SkinImage& background = skin.images[RoleBackground];
    if (!background.present) {
        return;
    }
    int64_t boardSpan = static_cast<int64_t>(BoardSize - 1) * pitch + tile;
    Box board = {layout[FieldBoardX], layout[FieldBoardY], boardSpan, boardSpan};
    CheckInside("the board", board, background, problems);
    int32_t boardInside = board.x + board.width <= background.width && board.y + board.height <= background.height;
    if (boardInside && tile > 0) {
        CheckCellsAlike(layout, background, problems);
    }

    const SkinImage& score = skin.images[RoleScoreDigits];
    if (score.present) {
        int64_t digit = score.width / SkinSheetCells[RoleScoreDigits];
        int64_t span = DigitPlaces * digit + (DigitPlaces - 1) * static_cast<int64_t>(layout[FieldScoreDigitGap]);
        CheckInside("the score", {layout[FieldScoreX], layout[FieldScoreY], span, score.height}, background, problems);
        CheckInside("the best score", {layout[FieldBestScoreX], layout[FieldBestScoreY], span, score.height},
                    background, problems);
    }
    const SkinImage& clock = skin.images[RoleClockDigits];
    if (clock.present) {
        int64_t digit = clock.width / SkinSheetCells[RoleClockDigits];
        int64_t span = DigitPlaces * digit + (DigitPlaces - 1) * static_cast<int64_t>(layout[FieldClockDigitGap]) +
                       ClockGroupGaps * static_cast<int64_t>(layout[FieldClockGroupGap]);
        CheckInside("the clock", {layout[FieldClockX], layout[FieldClockY], span, clock.height}, background, problems);
    }
    const SkinImage& next = skin.images[RoleNextColors];
    if (next.present) {
        int64_t cell = next.width / SkinSheetCells[RoleNextColors];
        const char* names[PreviewPlaceCount] = {"next colour place 1", "next colour place 2", "next colour place 3"};
        for (int32_t i = 0; i < PreviewPlaceCount; ++i) {
            Box place = {layout[FieldPreviewX0 + 2 * i], layout[FieldPreviewY0 + 2 * i], cell, next.height};
            CheckInside(names[i], place, background, problems);
        }
    }
    const SkinImage& types = skin.images[RoleGameTypes];
    if (types.present) {
        int64_t cell = types.width / SkinSheetCells[RoleGameTypes];
        CheckInside("the game type", {layout[FieldGameTypeX], layout[FieldGameTypeY], cell, types.height}, background,
                    problems);
    }
}

}  // namespace

int32_t CheckSkinBytes(const uint8_t* bytes, size_t size, std::vector<std::string>* problems)
{
    size_t before = problems->size();
    ParsedSkin skin;
    int32_t result = ParseSkin(bytes, size, &skin);
    if (result == SkinMessageNotValid && (size < static_cast<size_t>(SkinMagicSize) ||
                                          std::memcmp(bytes, SkinMagic, SkinMagicSize) != 0)) {
        problems->push_back("the file does not start with the magic \"Skin4Orvanta\" (exact letter case): the game "
                            "reports it as not a valid Skin file");
    } else if (result == SkinMessageNotValid && size <= static_cast<size_t>(SkinVersionOffset)) {
        problems->push_back("the file ends before its version byte: the game reports it as not a valid Skin file");
    } else if (result == SkinMessageBadVersion) {
        problems->push_back("the version byte is " + Number(bytes[SkinVersionOffset]) +
                            "; the game reads version 0 only and refuses the skin");
    } else if (result == SkinMessageNotValid) {
        ExplainRecords(bytes, size, problems);
        problems->push_back("the game refuses the whole skin because of the record fault above");
    } else {
        if (size < static_cast<size_t>(SkinHeaderSize)) {
            problems->push_back("the file ends at byte " + Number(size) + ", inside the header: the missing record "
                                "sizes and layout numbers read as 0");
        }
        for (int32_t i = 0; i < SkinRecordCount; ++i) {
            if (!skin.images[i].present) {
                problems->push_back(RecordName(i) + " is absent: the game keeps the picture of the skin shown "
                                    "before, and at start-up there is none");
            }
        }
        CheckGeometry(skin, problems);
    }
    return static_cast<int32_t>(problems->size() - before);
}

int32_t CheckSkinFile(const char* path, std::vector<std::string>* problems)
{
    std::vector<uint8_t> bytes;
    if (ReadSkinFile(path, &bytes) != 0) {
        problems->push_back(std::string(path) + ": the file cannot be opened");
        return 1;
    }
    return CheckSkinBytes(bytes.data(), bytes.size(), problems);
}
