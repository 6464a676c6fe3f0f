// skin_layout.cpp: the current skin's geometry and its mapping to the file's field order.
#include "presentation/skin_layout.h"

SkinLayout skinLayout;

namespace {

// The file order of the 21 fields. The score digit gap comes before the score position.
int32_t* LayoutFieldSlots(SkinLayout* layout, int32_t index)
{
    int32_t* slots[SkinLayoutFieldCount] = {
        &layout->tileSize,      &layout->cellPitch,     &layout->boardX,        &layout->boardY,
        &layout->scoreDigitGap, &layout->scoreX,        &layout->scoreY,        &layout->bestScoreX,
        &layout->bestScoreY,    &layout->clockDigitGap, &layout->clockGroupGap, &layout->clockX,
        &layout->clockY,        &layout->gameTypeX,     &layout->gameTypeY,     &layout->previewX[0],
        &layout->previewY[0],   &layout->previewX[1],   &layout->previewY[1],   &layout->previewX[2],
        &layout->previewY[2],
    };
    return slots[index];
}

}  // namespace

void SetLayoutFields(SkinLayout* layout, const int32_t fields[SkinLayoutFieldCount])
{
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        *LayoutFieldSlots(layout, i) = fields[i];
    }
}

void GetLayoutFields(const SkinLayout& layout, int32_t fields[SkinLayoutFieldCount])
{
    SkinLayout copy = layout;
    for (int32_t i = 0; i < SkinLayoutFieldCount; ++i) {
        fields[i] = *LayoutFieldSlots(&copy, i);
    }
}
