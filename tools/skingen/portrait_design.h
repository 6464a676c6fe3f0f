// portrait_design.h: the default skin's portrait design: the board across almost the whole width, the displays in two rows of compact panels above it.
//
// Its width is what a phone held upright shows at a 38 px cell on a 360 px wide screen (416 x
// 0.865); its height lets a 768 x 1024 tablet keep the width as the limit (cell 81 px) with the
// page's menu bar above. Two rows: score, best and clock; then the title, the next colours and the
// game type.
#pragma once

#include "tools/skingen/skin_design.h"

namespace portrait {

constexpr int32_t Width = 416;
constexpr int32_t Height = 536;
constexpr int32_t Frame = 4;  // slimmer than the landscape frame: the width is the board's
constexpr int32_t Rim = 2;
constexpr int32_t BoardX = (Width - SkinBoardSpan) / 2;
constexpr int32_t BoardY = Height - 6 - Frame - Rim - SkinBoardSpan;

constexpr int32_t Label = 15;  // from a panel's top to the top of its display
constexpr int32_t Pad = 5;  // from a panel's side to its display
constexpr int32_t Gap = 3;  // between panels
constexpr int32_t RowOneY = 4;
constexpr int32_t RowHeight = 55;
constexpr int32_t RowTwoY = RowOneY + RowHeight + Gap;
constexpr int32_t RowTwoHeight = 57;

constexpr int32_t ScoreDigitWidth = 23;
constexpr int32_t ScoreDigitHeight = 34;
constexpr int32_t ScoreDigitGap = 1;
constexpr int32_t ScoreSpan = DigitPlaces * ScoreDigitWidth + (DigitPlaces - 1) * ScoreDigitGap;
constexpr int32_t ScorePanelWidth = ScoreSpan + 2 * Pad;

constexpr int32_t ClockDigitWidth = 23;
constexpr int32_t ClockDigitHeight = 34;
constexpr int32_t ClockDigitGap = 1;
constexpr int32_t ClockGroupGap = 8;
constexpr int32_t ClockSpan = DigitPlaces * ClockDigitWidth + (DigitPlaces - 1) * ClockDigitGap + 2 * ClockGroupGap;
constexpr int32_t ClockPanelWidth = ClockSpan + 2 * Pad;

constexpr int32_t RowOneWidth = 2 * ScorePanelWidth + ClockPanelWidth + 2 * Gap;
constexpr int32_t RowLeft = (Width - RowOneWidth) / 2;
constexpr int32_t RowRight = RowLeft + RowOneWidth;

constexpr int32_t PreviewSpacing = 44;
constexpr int32_t NextPanelWidth = SkinPreviewCell + (PreviewPlaceCount - 1) * PreviewSpacing + 2 * Pad;
constexpr int32_t GameTypeWidth = 128;
constexpr int32_t GameTypeHeight = 30;
constexpr int32_t GamePanelWidth = GameTypeWidth + 2 * Pad;
constexpr int32_t GamePanelX = RowRight - GamePanelWidth;
constexpr int32_t NextPanelX = GamePanelX - Gap - NextPanelWidth;

}  // namespace portrait

constexpr SkinDesign PortraitDesign = {
    portrait::Width,
    portrait::Height,
    portrait::BoardX,
    portrait::BoardY,
    portrait::Frame,
    portrait::Rim,
    7,  // frame radius
    (portrait::RowLeft + portrait::NextPanelX) / 2.0,  // the title, left of the second row
    portrait::RowTwoY + 31,
    23,
    12,
    3.8,
    7,  // panel radius
    10.5,  // label size
    11.5,
    7.5,
    8,
    {portrait::RowLeft, portrait::RowOneY, portrait::ScorePanelWidth, portrait::RowHeight},
    {portrait::RowLeft + portrait::ScorePanelWidth + portrait::Gap, portrait::RowOneY, portrait::ScorePanelWidth,
     portrait::RowHeight},
    {portrait::RowRight - portrait::ClockPanelWidth, portrait::RowOneY, portrait::ClockPanelWidth, portrait::RowHeight},
    {portrait::NextPanelX, portrait::RowTwoY, portrait::NextPanelWidth, portrait::RowTwoHeight},
    {portrait::GamePanelX, portrait::RowTwoY, portrait::GamePanelWidth, portrait::RowTwoHeight},
    portrait::ScoreDigitWidth,
    portrait::ScoreDigitHeight,
    portrait::ScoreDigitGap,
    29,
    portrait::ClockDigitWidth,
    portrait::ClockDigitHeight,
    portrait::ClockDigitGap,
    portrait::ClockGroupGap,
    29,
    portrait::RowLeft + portrait::Pad,
    portrait::RowOneY + portrait::Label,
    portrait::RowOneY + portrait::Label,
    portrait::RowLeft + portrait::ScorePanelWidth + portrait::Gap + portrait::Pad,
    portrait::RowRight - portrait::ClockPanelWidth + portrait::Pad,
    portrait::RowOneY + portrait::Label + (portrait::ScoreDigitHeight - portrait::ClockDigitHeight) / 2,
    portrait::NextPanelX + portrait::Pad,
    portrait::RowTwoY + portrait::Label,
    portrait::PreviewSpacing,
    portrait::GameTypeWidth,
    portrait::GameTypeHeight,
    15,
    48,
    portrait::GamePanelX + portrait::Pad,
    portrait::RowTwoY + portrait::Label + (SkinPreviewCell - portrait::GameTypeHeight) / 2,
};

static_assert(DesignFits(PortraitDesign), "the portrait design's parts must fit its background and keep apart");
static_assert(PortraitDesign.boardY - portrait::Frame - portrait::Rim >= portrait::RowTwoY + portrait::RowTwoHeight + 2,
              "the board's frame must clear the second row of panels");
