// status_displays.cpp: score, best score, clock, next-ball preview and markers, and the game-type indicator.
#include "presentation/status_displays.h"

#include "engine/game_state.h"
#include "engine/seams.h"
#include "presentation/board_view.h"
#include "presentation/skin_format.h"
#include "presentation/drawing_seam.h"
#include "presentation/skin_layout.h"
#include "presentation/status_seam.h"

namespace {

// Draws the status displays by copying cells out of the skin's sheets, where the cells stand side
// by side and a cell's source x is its index times the cell width. SelectSheet has to come before
// Blit, which copies from the sheet chosen last. Both scores go through DrawFivePlaces to
// DrawScoreDigit, and the clock goes through DrawClockDigit. Positions and sizes are read from
// skinLayout at each call, so a new skin takes effect at the next draw. The whole displays draw
// nothing while game.quiet is set; the two digit functions do not test it.
constexpr int32_t DigitCount = 10;
constexpr int32_t SecondsPerHour = 3600;
constexpr int32_t SecondsPerMinute = 60;
constexpr int32_t HintModeCount = 4;

// Five places, the ones digit first; leading zeros are drawn and only the last five digits show.
// A negative value (only a hostile saved file could make one) shows as 00000.
void DrawFivePlaces(int32_t x, int32_t y, int32_t value)
{
    // Clamped before the conversion, since a negative number would become a huge unsigned one.
    // 1234567 yields 7, 6, 5, 4, 3 for places 4 down to 0 and so reads 34567.
    uint32_t v = value < 0 ? 0 : static_cast<uint32_t>(value);
    for (int32_t k = 0; k < DigitPlaces; ++k) {
        DrawScoreDigit(x, y, DigitPlaces - 1 - k, static_cast<int32_t>(v % DigitCount));
        v /= DigitCount;
    }
}

// Modes 0 to 3 are the combinations of the two hint bits. With any other value the preview and the
// markers are left as they are on screen.
bool IsHintModeKnown() { return settings.hintMode >= 0 && settings.hintMode < HintModeCount; }

}  // namespace

// With digits 12 wide and a gap of 2, place 3 lies 42 pixels right of x, and digit 7 is copied
// from source x 84. A digit outside 0 to 9 has no cell in the sheet and is skipped.
void DrawScoreDigit(int32_t x, int32_t y, int32_t place, int32_t digit)
{
    if (digit < 0 || digit >= DigitCount) {
        return;
    }
    int32_t width = skinLayout.scoreDigitWidth;
    SelectSheet(RoleScoreDigits);
    Blit(x + place * (width + skinLayout.scoreDigitGap), y, width, skinLayout.scoreDigitHeight, digit * width, 0);
}

void DrawClockDigit(int32_t groupOffset, int32_t place, int32_t digit)
{
    if (digit < 0 || digit >= DigitCount) {
        return;
    }
    int32_t width = skinLayout.clockDigitWidth;
    SelectSheet(RoleClockDigits);
    Blit(skinLayout.clockX + groupOffset + place * (width + skinLayout.clockDigitGap), skinLayout.clockY, width,
         skinLayout.clockDigitHeight, digit * width, 0);
}

void DrawScore()
{
    if (game.quiet) {
        return;
    }
    DrawFivePlaces(skinLayout.scoreX, skinLayout.scoreY, game.score);
}

void DrawBestScore()
{
    // A replay computing a position shows only where it arrives.
    if (game.quiet) {
        return;
    }
    // Keeps a type without a score table from reaching BestScoreOfType.
    if (game.gameType >= GameTypeCount) {
        return;
    }
    DrawFivePlaces(skinLayout.bestScoreX, skinLayout.bestScoreY, BestScoreOfType(game.gameType));
}

// H:MM:SS with one hour digit, so from ten hours on only the last digit of the hours shows.
void DrawClock()
{
    if (game.quiet) {
        return;
    }
    // 3725 seconds give 1 hour and a rest of 125, which is 2 minutes and 5 seconds: 1:02:05.
    uint32_t s = ElapsedSeconds();
    uint32_t hours = s / SecondsPerHour;
    uint32_t rest = s % SecondsPerHour;
    uint32_t minutes = rest / SecondsPerMinute;
    uint32_t seconds = rest % SecondsPerMinute;
    // w is the step from one digit to the next, g the extra space between groups. Minutes start
    // after one digit and one gap, seconds after three digits and two gaps: with w = 10 and g = 4
    // the groups start at 0, 14 and 38.
    int32_t w = skinLayout.clockDigitWidth + skinLayout.clockDigitGap;
    int32_t g = skinLayout.clockGroupGap;
    DrawClockDigit(0, 0, static_cast<int32_t>(hours % DigitCount));
    DrawClockDigit(w + g, 1, static_cast<int32_t>(minutes % DigitCount));
    DrawClockDigit(w + g, 0, static_cast<int32_t>(minutes / DigitCount));
    DrawClockDigit(3 * w + 2 * g, 1, static_cast<int32_t>(seconds % DigitCount));
    DrawClockDigit(3 * w + 2 * g, 0, static_cast<int32_t>(seconds / DigitCount));
}

void DrawNextPreview()
{
    if (game.quiet) {
        return;
    }
    if (!IsHintModeKnown()) {
        return;
    }
    int32_t width = skinLayout.previewCellWidth;
    int32_t height = skinLayout.previewCellHeight;
    // With the bit clear the places are painted over with background, so a call after the option
    // is switched off removes the colours shown before.
    if (settings.hintMode & HintPreviewBit) {
        SelectSheet(RoleNextColors);
        for (int32_t i = 0; i < NextBallCount; ++i) {
            int32_t color = game.next[i].color;
            // A colour outside the sheet is skipped, and its place keeps what it showed.
            if (color < 0 || color >= ColorCount) {
                continue;
            }
            Blit(skinLayout.previewX[i], skinLayout.previewY[i], width, height, color * width, 0);
        }
    } else {
        // Unlike EraseCell, the background comes from under the place itself.
        SelectSheet(RoleBackground);
        for (int32_t i = 0; i < NextBallCount; ++i) {
            Blit(skinLayout.previewX[i], skinLayout.previewY[i], width, height, skinLayout.previewX[i],
                 skinLayout.previewY[i]);
        }
    }
}

void DrawNextHints()
{
    if (game.quiet) {
        return;
    }
    if (!IsHintModeKnown()) {
        return;
    }
    for (int32_t i = 0; i < NextBallCount; ++i) {
        const NextBall& ball = game.next[i];
        // The markers follow their own bit: mode 2 shows the preview, yet erases these cells.
        if (settings.hintMode & HintMarkersBit) {
            DrawBall(ball.col, ball.row, ball.color, FrameMarker);
        } else {
            EraseCell(ball.col, ball.row);
        }
    }
}

void DrawGameType()
{
    if (game.quiet) {
        return;
    }
    if (game.gameType >= GameTypeCount) {
        return;
    }
    // Type 2 in cells 40 wide is copied from source x 80.
    SelectSheet(RoleGameTypes);
    Blit(skinLayout.gameTypeX, skinLayout.gameTypeY, skinLayout.gameTypeWidth, skinLayout.gameTypeHeight,
         game.gameType * skinLayout.gameTypeWidth, 0);
}
