// skin_layout.h: the current skin's geometry: the 21 numbers of the skin file and the sizes derived from its pictures.
#pragma once

#include <cstdint>

constexpr int32_t SkinLayoutFieldCount = 21;
constexpr int32_t PreviewPlaceCount = 3;

struct SkinLayout {
    // From the file, each 0..65535.
    int32_t tileSize;
    int32_t cellPitch;
    int32_t boardX;
    int32_t boardY;
    int32_t scoreDigitGap;
    int32_t scoreX;
    int32_t scoreY;
    int32_t bestScoreX;
    int32_t bestScoreY;
    int32_t clockDigitGap;
    int32_t clockGroupGap;
    int32_t clockX;
    int32_t clockY;
    int32_t gameTypeX;
    int32_t gameTypeY;
    int32_t previewX[PreviewPlaceCount];
    int32_t previewY[PreviewPlaceCount];
    // Derived from the pictures when they are loaded.
    int32_t backgroundWidth;
    int32_t backgroundHeight;
    int32_t scoreDigitWidth;
    int32_t scoreDigitHeight;
    int32_t previewCellWidth;
    int32_t previewCellHeight;
    int32_t clockDigitWidth;
    int32_t clockDigitHeight;
    int32_t gameTypeWidth;
    int32_t gameTypeHeight;
};

extern SkinLayout skinLayout;

// The 21 file fields, in file order, to and from the record; derived fields are left alone.
void SetLayoutFields(SkinLayout* layout, const int32_t fields[SkinLayoutFieldCount]);
void GetLayoutFields(const SkinLayout& layout, int32_t fields[SkinLayoutFieldCount]);
