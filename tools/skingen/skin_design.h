// skin_design.h: where the default skin's parts stand and how large they are, one record per shape of the skin.
#pragma once

#include <cstdint>

#include "engine/game_state.h"
#include "presentation/skin_layout.h"
#include "presentation/status_displays.h"

// The board's cells and the next-colour cells are the same in every design (the ball sheet and the
// next colours are one drawing), so they are not part of a design.
constexpr int32_t SkinTileSize = 42;
constexpr int32_t SkinCellPitch = 44;
constexpr int32_t SkinBoardSpan = (BoardSize - 1) * SkinCellPitch + SkinTileSize;
constexpr int32_t SkinPreviewCell = 36;

// A framed panel with its label, in the skin's units.
struct PanelBox {
    int32_t x;
    int32_t y;
    int32_t width;
    int32_t height;
};

// Every length in the units of the design's 1x skin.
struct SkinDesign {
    int32_t width;  // the background
    int32_t height;
    int32_t boardX;  // the top left board cell
    int32_t boardY;
    int32_t boardFrame;  // the raised frame around the board
    int32_t boardRim;  // grid-coloured strip between the outer cells and the frame
    double frameRadius;  // the frame's rounded corners
    double titleCentreX;  // "Orvanta", with the seven colours beneath it
    double titleBaseline;
    double titleSize;
    double titleBallSpacing;
    double titleBallRadius;
    // The panels' look: corner radius, label size, the label's baseline and rule below the panel's
    // top, and the label's inset from its left edge.
    double panelRadius;
    double labelSize;
    double labelBaseline;
    double labelRule;
    double labelInset;
    PanelBox scorePanel;
    PanelBox bestPanel;
    PanelBox clockPanel;
    PanelBox nextPanel;
    PanelBox gamePanel;
    int32_t scoreDigitWidth;
    int32_t scoreDigitHeight;
    int32_t scoreDigitGap;
    double scoreFontSize;
    int32_t clockDigitWidth;
    int32_t clockDigitHeight;
    int32_t clockDigitGap;
    int32_t clockGroupGap;  // room for the ":" drawn in the background
    double clockFontSize;
    int32_t scoreX;
    int32_t scoreY;
    int32_t bestScoreY;  // under the score, or beside it at bestScoreX
    int32_t bestScoreX;
    int32_t clockX;
    int32_t clockY;
    int32_t previewX0;
    int32_t previewY;
    int32_t previewSpacing;
    int32_t gameTypeWidth;
    int32_t gameTypeHeight;
    double gameTypeFontSize;
    double gameTypeTextLeft;  // the name's left edge in its cell, right of the little picture
    int32_t gameTypeX;
    int32_t gameTypeY;
};

constexpr int32_t ScoreSpanOf(const SkinDesign& d)
{
    return DigitPlaces * d.scoreDigitWidth + (DigitPlaces - 1) * d.scoreDigitGap;
}

constexpr int32_t ClockSpanOf(const SkinDesign& d)
{
    return DigitPlaces * d.clockDigitWidth + (DigitPlaces - 1) * d.clockDigitGap + 2 * d.clockGroupGap;
}

constexpr bool Inside(const PanelBox& panel, int32_t x, int32_t y, int32_t w, int32_t h)
{
    return x >= panel.x && y >= panel.y && x + w <= panel.x + panel.width && y + h <= panel.y + panel.height;
}

constexpr bool Overlap(const PanelBox& a, const PanelBox& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What every design must keep: the board and its frame, the panels and each display within the
// background; each display inside its panel; no panel over another or over the board's frame.
constexpr bool DesignFits(const SkinDesign& d)
{
    const int32_t edge = d.boardRim + d.boardFrame;
    const PanelBox frame = {d.boardX - edge, d.boardY - edge, SkinBoardSpan + 2 * edge, SkinBoardSpan + 2 * edge};
    const PanelBox panels[5] = {d.scorePanel, d.bestPanel, d.clockPanel, d.nextPanel, d.gamePanel};
    for (int32_t i = 0; i < 5; ++i) {
        const PanelBox& p = panels[i];
        if (p.x < 0 || p.y < 0 || p.x + p.width > d.width || p.y + p.height > d.height || Overlap(p, frame)) {
            return false;
        }
        for (int32_t j = i + 1; j < 5; ++j) {
            if (Overlap(p, panels[j])) {
                return false;
            }
        }
    }
    const int32_t previews = SkinPreviewCell + (PreviewPlaceCount - 1) * d.previewSpacing;
    return frame.x >= 0 && frame.y >= 0 && frame.x + frame.width <= d.width && frame.y + frame.height <= d.height &&
           Inside(d.scorePanel, d.scoreX, d.scoreY, ScoreSpanOf(d), d.scoreDigitHeight) &&
           Inside(d.bestPanel, d.bestScoreX, d.bestScoreY, ScoreSpanOf(d), d.scoreDigitHeight) &&
           Inside(d.clockPanel, d.clockX, d.clockY, ClockSpanOf(d), d.clockDigitHeight) &&
           Inside(d.nextPanel, d.previewX0, d.previewY, previews, SkinPreviewCell) &&
           Inside(d.gamePanel, d.gameTypeX, d.gameTypeY, d.gameTypeWidth, d.gameTypeHeight);
}
