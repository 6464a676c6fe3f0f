// skin_loader.cpp: loading a skin file: read it whole, check it completely, then make it current.
#include "presentation/skin_loader.h"

#include <cstring>
#include <utility>
#include <vector>

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/skin_format.h"
#include "presentation/skin_layout.h"
#include "presentation/drawing_seam.h"
#include "presentation/message_text.h"
#include "presentation/window_seam.h"
#include "texts/text_catalogue.h"

const char SkinMessageCaption[] = "message.skin_open_error";

namespace {

// Rows of characters rather than pointers: the table needs no relocation, so it stays read-only.
// The messages' names in the catalogue of texts.
constexpr char SkinMessageTexts[][32] = {
    "",
    "message.skin_not_opened",
    "message.skin_not_valid",
    "message.skin_version",
};
constexpr int32_t SkinMessageCount = 4;

constexpr int32_t ScoreDigitCells = 10;
constexpr int32_t NextColorCells = 7;
constexpr int32_t ClockDigitCells = 10;
constexpr int32_t GameTypeCells = 3;

int32_t Fail(int32_t message, const char* path)
{
    ShowErrorMessage(SkinMessageText(message, path).c_str(), TextOf(SkinMessageCaption).c_str());
    return 1;
}

// A path that cannot be stored whole is refused rather than cut into another file's name.
bool PathTooLong(const char* path) { return std::strlen(path) >= static_cast<size_t>(SkinPathSize); }

// The sizes derived from each present record. An absent record keeps its picture, so it keeps the
// sizes that belong to that picture too.
void SetDerivedFields(const ParsedSkin& skin, SkinLayout* layout)
{
    const SkinImage* images = skin.images;
    if (images[RoleBackground].present) {
        layout->backgroundWidth = images[RoleBackground].width;
        layout->backgroundHeight = images[RoleBackground].height;
    }
    if (images[RoleScoreDigits].present) {
        layout->scoreDigitWidth = images[RoleScoreDigits].width / ScoreDigitCells;
        layout->scoreDigitHeight = images[RoleScoreDigits].height;
    }
    if (images[RoleNextColors].present) {
        layout->previewCellWidth = images[RoleNextColors].width / NextColorCells;
        layout->previewCellHeight = images[RoleNextColors].height;
    }
    if (images[RoleClockDigits].present) {
        layout->clockDigitWidth = images[RoleClockDigits].width / ClockDigitCells;
        layout->clockDigitHeight = images[RoleClockDigits].height;
    }
    if (images[RoleGameTypes].present) {
        layout->gameTypeWidth = images[RoleGameTypes].width / GameTypeCells;
        layout->gameTypeHeight = images[RoleGameTypes].height;
    }
}

// Whether a parsed skin draws with nothing behind it: the board's geometry, and every picture present
// and at least one cell of its sheet in size.
bool StandsAlone(const ParsedSkin& skin)
{
    SkinLayout layout{};
    SetLayoutFields(&layout, skin.layout);
    SetDerivedFields(skin, &layout);
    const SkinImage& balls = skin.images[RoleBalls];
    return layout.tileSize > 0 && layout.backgroundWidth > 0 && layout.backgroundHeight > 0 && balls.present &&
           balls.width > 0 && balls.height > 0 && layout.scoreDigitWidth > 0 && layout.scoreDigitHeight > 0 &&
           layout.previewCellWidth > 0 && layout.previewCellHeight > 0 && layout.clockDigitWidth > 0 &&
           layout.clockDigitHeight > 0 && layout.gameTypeWidth > 0 && layout.gameTypeHeight > 0;
}

// The file at path read and checked: SkinParsed, or the message that refuses it.
int32_t ReadAndParse(const char* path, ParsedSkin* skin)
{
    if (PathTooLong(path)) {
        return SkinMessageCannotOpen;
    }
    std::vector<uint8_t> bytes;
    if (ReadSkinFile(path, &bytes) != 0) {
        return SkinMessageCannotOpen;
    }
    return ParseSkin(bytes.data(), bytes.size(), skin);
}

}  // namespace

int32_t LoadSkinOnItsOwn(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    ParsedSkin skin;
    int32_t result = ReadAndParse(path, &skin);
    if (result == SkinParsed && !StandsAlone(skin)) {
        result = SkinMessageNotValid;
    }
    if (result != SkinParsed) {
        return Fail(result, path);
    }
    return InstallSkin(skin, path);
}

int32_t SkinFileStandsAlone(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    ParsedSkin skin;
    return ReadAndParse(path, &skin) == SkinParsed && StandsAlone(skin) ? 1 : 0;
}

int32_t InstallSkin(const ParsedSkin& skin, const char* path)
{
    if (std::strlen(path) >= static_cast<size_t>(SkinPathSize)) {
        return Fail(SkinMessageCannotOpen, path);
    }
    // The back buffer grows first: it keeps what it shows, so a refusal after it still changes nothing.
    const SkinImage& background = skin.images[RoleBackground];
    if (background.present && ReserveBackBuffer(background.width, background.height) != 0) {
        return Fail(SkinMessageNotValid, path);
    }
    if (PrepareSkinPictures(skin) != 0) {
        return Fail(SkinMessageNotValid, path);
    }

    SkinLayout layout = skinLayout;
    SetLayoutFields(&layout, skin.layout);
    SetDerivedFields(skin, &layout);
    skinLayout = layout;
    CommitSkinPictures();
    DrawBackground();
    ResizeMainWindowClient(skinLayout.backgroundWidth, skinLayout.backgroundHeight);
    // At start-up the path is settings.skinPath itself, so the copy may overlap.
    std::memmove(settings.skinPath, path, std::strlen(path) + 1);
    return 0;
}

std::string SkinMessageText(int32_t message, const char* path)
{
    if (message <= 0 || message >= SkinMessageCount) {
        return std::string();
    }
    return TextFilled(SkinMessageTexts[message], {{"file", path ? path : ""}});
}

// The whole file is checked before anything of the current skin changes, so a refused skin leaves
// the pictures, the layout, the window and the stored path exactly as they were.
int32_t LoadSkin(const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    if (PathTooLong(path)) {
        return Fail(SkinMessageCannotOpen, path);
    }
    std::vector<uint8_t> bytes;
    if (ReadSkinFile(path, &bytes) != 0) {
        return Fail(SkinMessageCannotOpen, path);
    }
    return LoadSkinBytes(std::move(bytes), path);
}

int32_t LoadSkinBytes(std::vector<uint8_t> bytes, const char* path)
{
    if (path == nullptr) {
        return 0;
    }
    if (PathTooLong(path)) {
        return Fail(SkinMessageCannotOpen, path);
    }
    ParsedSkin skin;
    int32_t result = ParseSkin(bytes.data(), bytes.size(), &skin);
    bytes = std::vector<uint8_t>();
    if (result != SkinParsed) {
        return Fail(result, path);
    }
    return InstallSkin(skin, path);
}
