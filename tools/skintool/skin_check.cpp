// skin_check.cpp: the skin tool's check: the game's own parser decides, this file explains.
#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "presentation/status_displays.h"
#include "tools/skintool/skin_tool.h"

namespace {

// Turns the state of a skin file into a list of plain sentences. CheckSkinBytes runs ParseSkin
// first and lets its result choose the path: a refused skin gets the reason, with ExplainRecords
// searching for the broken record, and an accepted one goes on to CheckGeometry. That step judges
// the layout numbers and sheet sizes, then compares pixels, but only for boxes already found to
// lie inside the background, because PixelAt has no bounds test. Displays supplies the boxes that
// CheckDisplay compares. Findings are appended to the caller's vector.
std::string Number(int64_t value) { return std::to_string(value); }

std::string RecordName(int32_t i) { return "record " + Number(i) + " (" + SkinRoleNames[i] + ")"; }

// ParseSkin refuses a malformed record without saying which; walk the records to tell. The
// first fault is the one that matters: what follows it is not where its header says.
void ExplainRecords(const uint8_t* bytes, size_t size, std::vector<std::string>* problems)
{
    // Record sizes sit in the header, while the records themselves follow it one after another in
    // index order, so each offset depends on the sizes before it.
    size_t offset = SkinHeaderSize;
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        uint32_t recordSize =
            ReadLittleEndian(bytes, size, SkinRecordSizeOffset + i * SkinRecordSizeBytes, SkinRecordSizeBytes);
        // Size 0 marks an absent record, which takes up no bytes, so the offset stays put.
        if (recordSize == 0) {
            continue;
        }
        // The offset is compared first because size - offset would wrap if the file ended before
        // this record began.
        if (offset > size || recordSize > size - offset) {
            problems->push_back(RecordName(i) + " runs past the end of the file: " + Number(recordSize) +
                                " bytes from byte " + Number(offset) + ", but the file has " + Number(size));
            return;
        }
        if (recordSize < static_cast<uint32_t>(SkinRecordHeaderSize)) {
            problems->push_back(RecordName(i) + " has size " + Number(recordSize) +
                                ", too small for its 5-byte header");
        } else {
            uint32_t width = ReadLittleEndian(bytes, size, offset + SkinRecordWidthOffset, 2);
            uint32_t height = ReadLittleEndian(bytes, size, offset + SkinRecordHeightOffset, 2);
            // Widened to 64 bits because two 16-bit sides and the pixel size can exceed 32. At
            // three bytes a pixel, 10 x 4 needs 120, so the record size must be 125 with its
            // header.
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
        // Reached after a fault in this record; an intact one has already continued the loop
        // above.
        return;
    }
}

// A rectangle in pixels with y counted downwards; x + width and y + height lie one past its last
// pixel. The 64-bit fields leave room for sums and multiples of layout numbers.
struct Box {
    int64_t x;
    int64_t y;
    int64_t width;
    int64_t height;
};

// Pixel (x, y) of a decoded picture, y from the top (rows are stored bottom-up).
const uint8_t* PixelAt(const SkinImage& image, int64_t x, int64_t y)
{
    // The pixel must lie inside the picture; callers establish that first. In a picture 10 high, y
    // = 0 is the stored row 9.
    return image.pixels.data() + (image.height - 1 - y) * image.stride + x * SkinBytesPerPixel;
}

int32_t SamePixel(const SkinImage& a, int64_t ax, int64_t ay, const SkinImage& b, int64_t bx, int64_t by)
{
    return std::memcmp(PixelAt(a, ax, ay), PixelAt(b, bx, by), SkinBytesPerPixel) == 0;
}

// Sprites and sheet cells are copied opaque, so where they show nothing of their own they must
// show what lies under them. Their four corners tell.
int32_t SameCorners(const SkinImage& a, Box inA, const SkinImage& b, Box inB)
{
    // Both boxes must be at least one pixel each way, or the offset -1 would point outside them.
    // Only the position of inB is used; the extent comes from inA.
    for (int64_t dy : {int64_t{0}, inA.height - 1}) {
        for (int64_t dx : {int64_t{0}, inA.width - 1}) {
            if (!SamePixel(a, inA.x + dx, inA.y + dy, b, inB.x + dx, inB.y + dy)) {
                return 0;
            }
        }
    }
    return 1;
}

// Tests the right and bottom edges only, so it relies on x and y not being negative. Touching the
// edge is allowed: x 90 with width 10 fits a background 100 wide.
int32_t Inside(Box box, const SkinImage& background)
{
    return box.x + box.width <= background.width && box.y + box.height <= background.height;
}

void CheckInside(const std::string& what, Box box, const SkinImage& background, std::vector<std::string>* problems)
{
    if (!Inside(box, background)) {
        problems->push_back(what + " (" + Number(box.x) + ", " + Number(box.y) + ") to (" + Number(box.x + box.width) +
                            ", " + Number(box.y + box.height) + ") falls outside the " + Number(background.width) +
                            " x " + Number(background.height) + " background");
    }
}

// Erasing a cell always copies the board's top-left cell, so cells that look different show
// the top-left one once a ball has left them.
void CheckCellsAlike(const int32_t* layout, const SkinImage& background, std::vector<std::string>* problems)
{
    // Needs a board that lies inside the background and a tile size above 0, both tested by
    // CheckGeometry before the call.
    int32_t tile = layout[FieldTileSize];
    int32_t pitch = layout[FieldCellPitch];
    int32_t differing = 0;
    // Starts at 1 because cell 0 is the reference. The remainder gives the column and the quotient
    // the row: with boardX 10 and pitch 40, column 2 starts at x 90.
    for (int32_t cell = 1; cell < BoardSize * BoardSize; ++cell) {
        int64_t cx = layout[FieldBoardX] + static_cast<int64_t>(cell % BoardSize) * pitch;
        int64_t cy = layout[FieldBoardY] + static_cast<int64_t>(cell / BoardSize) * pitch;
        for (int32_t y = 0; y < tile; ++y) {
            const uint8_t* topLeft = PixelAt(background, layout[FieldBoardX], layout[FieldBoardY] + y);
            size_t row = static_cast<size_t>(tile) * SkinBytesPerPixel;
            if (std::memcmp(PixelAt(background, cx, cy + y), topLeft, row) != 0) {
                ++differing;
                // One differing row settles the cell, so each cell is counted at most once.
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

// The sheet must hold the full grid of sprites, which the caller has checked. Only the top-left
// board cell serves as reference; differences among the board cells are reported by
// CheckCellsAlike.
void CheckSpriteCorners(const int32_t* layout, const SkinImage& balls, const SkinImage& background,
                        std::vector<std::string>* problems)
{
    int32_t tile = layout[FieldTileSize];
    Box cell = {layout[FieldBoardX], layout[FieldBoardY], tile, tile};
    int32_t differing = 0;
    for (int32_t color = 0; color < ColorCount; ++color) {
        for (int32_t frame = 0; frame < BallSheetFrames; ++frame) {
            // Colours run down the sheet and frames across it: with tile 32, colour 2 and frame 3
            // start at (96, 64).
            Box sprite = {static_cast<int64_t>(frame) * tile, static_cast<int64_t>(color) * tile, tile, tile};
            differing += !SameCorners(balls, sprite, background, cell);
        }
    }
    if (differing > 0) {
        problems->push_back(Number(differing) + " of the " + Number(ColorCount * BallSheetFrames) +
                            " ball sprites differ at their corners from the board's top-left cell; sprites are "
                            "copied opaque, so each must carry the empty cell around its ball");
    }
}

// One status display: the sheet it copies cells from and the places they land on.
struct Display {
    // Opens each message about this display.
    std::string name;
    int32_t role;
    // At least one box, all of one size and ordered left to right on one row; CheckDisplay takes
    // the first and last as the outer edges.
    std::vector<Box> places;
};

// Reports a display that leaves the background, and otherwise counts the sheet cells whose corners
// do not match what lies beneath them.
void CheckDisplay(const Display& display, const ParsedSkin& skin, std::vector<std::string>* problems)
{
    const SkinImage& background = skin.images[RoleBackground];
    const SkinImage& sheet = skin.images[display.role];
    const Box& first = display.places.front();
    const Box& last = display.places.back();
    // Spans from the first place to the last: places at x 100 to x 160, each 12 wide, give a width
    // of 160 + 12 - 100 = 72.
    Box all = {first.x, first.y, last.x + last.width - first.x, last.y + last.height - first.y};
    CheckInside(display.name, all, background, problems);
    // Going on would read pixels outside the background, or column -1 of a cell without width.
    // CheckGeometry has already reported a sheet that is too narrow for its cells.
    if (!Inside(all, background) || first.width == 0) {
        return;
    }
    int32_t cells = SkinSheetCells[display.role];
    int32_t differing = 0;
    for (int32_t cell = 0; cell < cells; ++cell) {
        Box source = {cell * first.width, 0, first.width, first.height};
        for (const Box& place : display.places) {
            if (!SameCorners(sheet, source, background, place)) {
                ++differing;
                // Leaves the loop over places only, so a cell that fails at several places still
                // counts once.
                break;
            }
        }
    }
    if (differing > 0) {
        problems->push_back(display.name + ": " + Number(differing) + " of the " + Number(cells) + " " +
                            SkinRoleNames[display.role] +
                            " cells differ at their corners from the background "
                            "under the display; cells are copied opaque, so each must carry that background");
    }
}

// Builds the displays whose sheets are present, since the cell size comes from the sheet and not
// from the layout.
std::vector<Display> Displays(const ParsedSkin& skin)
{
    const int32_t* layout = skin.layout;
    std::vector<Display> displays;
    // The role must have a cell count other than 0. The division drops leftover columns: a sheet
    // 125 wide with 10 cells gives cells 12 wide.
    auto cellOf = [&](int32_t role) {
        const SkinImage& sheet = skin.images[role];
        return Box{0, 0, sheet.width / SkinSheetCells[role], sheet.height};
    };
    auto digits = [&](const char* name, int32_t role, int64_t x, int64_t y, int64_t gap, int64_t groupGap) {
        Box cell = cellOf(role);
        Display display = {name, role, {}};
        for (int32_t place = 0; place < DigitPlaces; ++place) {
            // The clock's groups: the hour, the minutes from place 1, the seconds from place 3.
            int64_t groups = (place >= 1) + (place >= 3);
            // With x 100, cells 12 wide, gap 2 and group gap 6, place 1 lands at 100 + 14 + 6 =
            // 120 and place 3 at 100 + 42 + 12 = 154.
            int64_t px = x + place * (cell.width + gap) + groups * groupGap;
            display.places.push_back({px, y, cell.width, cell.height});
        }
        displays.push_back(display);
    };
    // Both scores share one sheet and one digit gap, and pass a group gap of 0 to keep their
    // digits evenly spaced.
    if (skin.images[RoleScoreDigits].present) {
        digits("the score", RoleScoreDigits, layout[FieldScoreX], layout[FieldScoreY], layout[FieldScoreDigitGap], 0);
        digits("the best score", RoleScoreDigits, layout[FieldBestScoreX], layout[FieldBestScoreY],
               layout[FieldScoreDigitGap], 0);
    }
    if (skin.images[RoleClockDigits].present) {
        digits("the clock", RoleClockDigits, layout[FieldClockX], layout[FieldClockY], layout[FieldClockDigitGap],
               layout[FieldClockGroupGap]);
    }
    if (skin.images[RoleNextColors].present) {
        Box cell = cellOf(RoleNextColors);
        for (int32_t i = 0; i < PreviewPlaceCount; ++i) {
            // The preview numbers alternate x and y in the layout, so place i lies 2 * i fields
            // further on: i = 2 reads previewX[2] and previewY[2].
            Box place = {layout[FieldPreviewX0 + 2 * i], layout[FieldPreviewY0 + 2 * i], cell.width, cell.height};
            // Each place becomes a display of its own because its position is set independently.
            // Put into one display, places out of order would spoil the box that CheckDisplay
            // draws from the first to the last.
            displays.push_back({"next colour place " + Number(i + 1), RoleNextColors, {place}});
        }
    }
    if (skin.images[RoleGameTypes].present) {
        Box cell = cellOf(RoleGameTypes);
        Box place = {layout[FieldGameTypeX], layout[FieldGameTypeY], cell.width, cell.height};
        displays.push_back({"the game type", RoleGameTypes, {place}});
    }
    return displays;
}

// Expects a skin that ParseSkin accepted. The early tests do not stop one another, so several
// findings can come from one run; the pixel comparisons further down are held back until their
// boxes are known to fit.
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
    // A larger sheet is accepted, as sprites are addressed from its top-left corner. The result
    // also decides whether CheckSpriteCorners may run.
    int32_t ballsComplete = balls.present && balls.width >= BallSheetFrames * tile && balls.height >= ColorCount * tile;
    if (balls.present && !ballsComplete) {
        problems->push_back("the ball sheet is " + Number(balls.width) + " x " + Number(balls.height) +
                            "; 25 x 7 "
                            "sprites of tileSize " +
                            Number(tile) + " need at least " + Number(BallSheetFrames * tile) + " x " +
                            Number(ColorCount * tile));
    }
    for (int32_t i = 0; i < SkinRecordCount; ++i) {
        const SkinImage& sheet = skin.images[i];
        int32_t cells = SkinSheetCells[i];
        // The zero test has to come first, because the remainder by 0 is undefined.
        if (cells == 0 || !sheet.present || sheet.width % cells == 0) {
            continue;
        }
        // A sheet 125 wide with 10 cells loses 5 columns; one only 7 wide loses all 7, and its
        // cells come out with width 0.
        problems->push_back("the " + std::string(SkinRoleNames[i]) + " sheet is " + Number(sheet.width) +
                            " wide, not a multiple of its " + Number(cells) + " cells: the last " +
                            Number(sheet.width % cells) + " pixel columns are never shown" +
                            (sheet.width < cells ? " and the cells have no width" : ""));
    }

    const SkinImage& background = skin.images[RoleBackground];
    // The checks from here on measure against the background, so without one there is nothing left
    // to compare.
    if (!background.present) {
        return;
    }
    // The last cell adds its tile and not a whole pitch: three cells of tile 30 at pitch 32 would
    // span 2 * 32 + 30 = 94.
    int64_t boardSpan = static_cast<int64_t>(BoardSize - 1) * pitch + tile;
    Box board = {layout[FieldBoardX], layout[FieldBoardY], boardSpan, boardSpan};
    CheckInside("the board", board, background, problems);
    // These conditions keep the pixel reads of both checks inside the background, and the inner
    // one does the same for the ball sheet.
    if (Inside(board, background) && tile > 0) {
        CheckCellsAlike(layout, background, problems);
        if (ballsComplete) {
            CheckSpriteCorners(layout, balls, background, problems);
        }
    }
    // Runs even when the board does not fit, since CheckDisplay tests the bounds of each display
    // itself.
    for (const Display& display : Displays(skin)) {
        CheckDisplay(display, skin, problems);
    }
}

}  // namespace

// Returns how many problems this call added; 0 means that nothing was found.
int32_t CheckSkinBytes(const uint8_t* bytes, size_t size, std::vector<std::string>* problems)
{
    // The vector may already hold entries from the caller, so the count is taken as a difference.
    size_t before = problems->size();
    ParsedSkin skin;
    int32_t result = ParseSkin(bytes, size, &skin);
    // One result code covers a wrong magic, a missing version byte and a bad record, so the
    // branches separate them in file order. The size test guards the memcmp against a file shorter
    // than the magic.
    if (result == SkinMessageNotValid &&
        (size < static_cast<size_t>(SkinMagicSize) || std::memcmp(bytes, SkinMagic, SkinMagicSize) != 0)) {
        problems->push_back("the file does not start with the magic \"Skin4Orvanta\" (exact letter case): the game "
                            "reports it as not a valid Skin file");
    } else if (result == SkinMessageNotValid && size <= static_cast<size_t>(SkinVersionOffset)) {
        problems->push_back("the file ends before its version byte: the game reports it as not a valid Skin file");
    } else if (result == SkinMessageBadVersion) {
        problems->push_back("the version byte is " + Number(bytes[SkinVersionOffset]) +
                            "; the game reads version 0 only and refuses the skin");
    } else if (result == SkinMessageNotValid) {
        // With the magic and the version byte ruled out, the fault is looked for in the records.
        // The sentence added next refers back to the one ExplainRecords gives.
        ExplainRecords(bytes, size, problems);
        problems->push_back("the game refuses the whole skin because of the record fault above");
    } else {
        // A file cut off inside the header can still be accepted. Its missing numbers count as 0,
        // so the checks below may add absent records or a tileSize of 0 as further findings.
        if (size < static_cast<size_t>(SkinHeaderSize)) {
            problems->push_back("the file ends at byte " + Number(size) +
                                ", inside the header: the missing record "
                                "sizes and layout numbers read as 0");
        }
        // An absent record does not make the game refuse the skin, yet it counts as a problem
        // here.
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
        // The value 1 is also the number of problems just added, so the result reads the same way
        // as that of CheckSkinBytes.
        return 1;
    }
    return CheckSkinBytes(bytes.data(), bytes.size(), problems);
}
