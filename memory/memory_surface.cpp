// memory_surface.cpp: the drawing seam over memory: pictures, Blit into both buffers, repaint, zoom, release.
#include "memory/memory_surface.h"

#include <algorithm>

#include "presentation/clip_rect.h"
#include "presentation/drawing_seam.h"
#include "memory/pixel_zoom.h"
#include "presentation/skin_layout.h"

// Keeps a back buffer, a window and the skin's pictures as plain pixel arrays in one shared
// record, and draws among them. Drawing goes one way: a picture's pixels are copied into the back
// buffer, or the back buffer is inverted in place, and the same rectangle is then copied to the
// window at the zoom and added to the changed rectangle. Repaints need no picture, because they
// read the back buffer alone. New pictures are first decoded into a pending set and replace the
// current ones in a separate commit. ResetMemorySurface has to run first, since it gives the back
// buffer its size and the zoom its value of 1.
MemorySurface memorySurface;

namespace {

// Decoded picture pixels keep their top byte 0, so this value cannot be mistaken for one of their
// colours.
constexpr uint32_t OutsidePixel = 0xFFFFFFFF;

void ClearPicture(MemoryPicture* picture)
{
    picture->present = 0;
    picture->width = 0;
    picture->height = 0;
    picture->pixels.clear();
}

// Copies the rectangle, clipped to the source and to the target; never touches anything outside either.
void CopyRect(const uint32_t* source, int32_t sourceWidth, int32_t sourceHeight, uint32_t* target, int32_t targetWidth,
              int32_t targetHeight, int32_t x, int32_t y, int32_t width, int32_t height, int32_t sourceX,
              int32_t sourceY)
{
    // Cut in target pixels, then what is left in source pixels; then as offsets into the rectangle.
    ClippedRect inTarget = ClipToArea(x, y, width, height, targetWidth, targetHeight);
    // The source start shifts by whatever the target cut off. With x = -5, width 20 and sourceX
    // 10, the target keeps 0..15, so the source is asked for 15..30; a sheet 25 wide leaves
    // 15..25.
    ClippedRect inSource =
        ClipToArea(inTarget.left - x + sourceX, inTarget.top - y + sourceY, inTarget.right - inTarget.left,
                   inTarget.bottom - inTarget.top, sourceWidth, sourceHeight);
    if (IsEmptyRect(inTarget) || IsEmptyRect(inSource)) {
        return;
    }
    // Offsets from the uncut rectangle's corner serve both sides. In the example above they are 5
    // to 15: ten pixels read from source column 15 and written to target column 0.
    int64_t left = inSource.left - sourceX;
    int64_t right = inSource.right - sourceX;
    for (int64_t dy = inSource.top - sourceY; dy < inSource.bottom - sourceY; ++dy) {
        const uint32_t* from = source + (sourceY + dy) * sourceWidth + sourceX + left;
        uint32_t* to = target + (y + dy) * targetWidth + x + left;
        std::copy(from, from + (right - left), to);
    }
}

uint32_t PixelOf(const std::vector<uint32_t>& pixels, int32_t width, int32_t height, int32_t x, int32_t y)
{
    // The test comes before the index is computed, so a negative coordinate never reaches the cast
    // to size_t.
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return OutsidePixel;
    }
    return pixels[static_cast<size_t>(y) * width + x];
}

// Adds a rectangle of window pixels, clipped to the window, to the changed one.
void MarkWindowChanged(int64_t x, int64_t y, int64_t width, int64_t height)
{
    MemorySurface& s = memorySurface;
    ClippedRect clipped = ClipToArea(x, y, width, height, s.windowWidth, s.windowHeight);
    if (IsEmptyRect(clipped)) {
        return;
    }
    int64_t left = clipped.left;
    int64_t top = clipped.top;
    int64_t right = clipped.right;
    int64_t bottom = clipped.bottom;
    WindowRect& c = s.changed;
    // An empty rectangle must not join the union, or its 0, 0 corner would stretch the result to
    // the window's origin. Otherwise the two are joined: 0..10 and 20..25 on both axes give one
    // rectangle of 25 x 25, including the untouched pixels between them.
    if (c.width > 0 && c.height > 0) {
        left = std::min<int64_t>(left, c.x);
        top = std::min<int64_t>(top, c.y);
        right = std::max<int64_t>(right, static_cast<int64_t>(c.x) + c.width);
        bottom = std::max<int64_t>(bottom, static_cast<int64_t>(c.y) + c.height);
    }
    c = WindowRect{static_cast<int32_t>(left), static_cast<int32_t>(top), static_cast<int32_t>(right - left),
                   static_cast<int32_t>(bottom - top)};
}

// Every window write: the rectangle just drawn into the back buffer, copied to the window at the zoom.
void ShowBackRect(int32_t x, int32_t y, int32_t width, int32_t height)
{
    MemorySurface& s = memorySurface;
    ZoomCopyRect(s.back.data(), s.backWidth, s.backHeight, s.window.data(), s.windowWidth, s.windowHeight, x, y, width,
                 height, s.zoom);
    if (s.zoom > 0) {
        MarkWindowChanged(static_cast<int64_t>(x) * s.zoom, static_cast<int64_t>(y) * s.zoom,
                          static_cast<int64_t>(width) * s.zoom, static_cast<int64_t>(height) * s.zoom);
    }
}

}  // namespace

// Also undoes ReleaseDrawingSurface, as nothing else here clears the released flag.
void ResetMemorySurface()
{
    memorySurface.backWidth = MinBackBufferWidth;
    memorySurface.backHeight = MinBackBufferHeight;
    memorySurface.back.assign(static_cast<size_t>(MinBackBufferWidth) * MinBackBufferHeight, 0);
    memorySurface.windowWidth = 0;
    memorySurface.windowHeight = 0;
    memorySurface.window.clear();
    memorySurface.changed = WindowRect{};
    memorySurface.zoom = 1;
    for (int32_t i = 0; i < PictureRoleCount; ++i) {
        ClearPicture(&memorySurface.pictures[i]);
        ClearPicture(&memorySurface.pending[i]);
    }
    memorySurface.selected = -1;
    memorySurface.released = 0;
    memorySurface.blitCount = 0;
    memorySurface.resizeCount = 0;
    memorySurface.messageCount = 0;
    memorySurface.lastMessageCaption.clear();
    memorySurface.lastMessageText.clear();
    memorySurface.failNextPrepare = 0;
}

// Returns 0 when the buffer is large enough and 1 when it cannot be; on 1 the old buffer is
// unchanged. The buffer only grows.
int32_t ReserveBackBuffer(int32_t width, int32_t height)
{
    MemorySurface& s = memorySurface;
    if (s.released) {
        return 1;
    }
    // Each side grows on its own: a 1024 x 768 buffer asked for 2000 x 100 becomes 2000 x 768.
    int32_t grownWidth = std::max(s.backWidth, width);
    int32_t grownHeight = std::max(s.backHeight, height);
    if (grownWidth == s.backWidth && grownHeight == s.backHeight) {
        return 0;
    }
    // The limit applies to the grown size, not the requested one, and is tested in 64 bits before
    // anything is allocated.
    if (static_cast<int64_t>(grownWidth) * grownHeight > MaxBackBufferPixels) {
        return 1;
    }
    std::vector<uint32_t> grown(static_cast<size_t>(grownWidth) * grownHeight, 0);
    // What was already drawn stays at the top left and the added area is black, so a later repaint
    // still shows it.
    CopyRect(s.back.data(), s.backWidth, s.backHeight, grown.data(), grownWidth, grownHeight, 0, 0, s.backWidth,
             s.backHeight, 0, 0);
    s.back.swap(grown);
    s.backWidth = grownWidth;
    s.backHeight = grownHeight;
    return 0;
}

// Fills only the pending set, so the pictures in use can still be drawn until CommitSkinPictures.
// Returns 0 on success.
int32_t PrepareSkinPictures(const ParsedSkin& skin)
{
    // Cleared before the failure exit, so a commit after a failed call finds nothing left over
    // from an earlier skin.
    for (MemoryPicture& picture : memorySurface.pending) {
        ClearPicture(&picture);
    }
    if (memorySurface.failNextPrepare) {
        // The flag works once: the next call succeeds again.
        memorySurface.failNextPrepare = 0;
        return 1;
    }
    for (int32_t role = 0; role < PictureRoleCount; ++role) {
        const SkinImage& image = skin.images[role];
        if (!image.present) {
            continue;
        }
        MemoryPicture& picture = memorySurface.pending[role];
        picture.present = 1;
        picture.width = image.width;
        picture.height = image.height;
        picture.pixels.resize(static_cast<size_t>(image.width) * image.height);
        for (int32_t y = 0; y < image.height; ++y) {
            // Decoded rows are bottom-up.
            const uint8_t* row = image.pixels.data() + static_cast<size_t>(image.height - 1 - y) * image.stride;
            for (int32_t x = 0; x < image.width; ++x) {
                const uint8_t* bgr = row + 3 * x;
                picture.pixels[static_cast<size_t>(y) * image.width + x] = static_cast<uint32_t>(bgr[0]) |
                                                                           static_cast<uint32_t>(bgr[1]) << 8 |
                                                                           static_cast<uint32_t>(bgr[2]) << 16;
            }
        }
    }
    return 0;
}

// A role the new skin lacks keeps its current picture.
void CommitSkinPictures()
{
    for (int32_t role = 0; role < PictureRoleCount; ++role) {
        if (memorySurface.pending[role].present) {
            memorySurface.pictures[role] = std::move(memorySurface.pending[role]);
            // Moving copies the present flag and the sizes, so the pending entry must be cleared,
            // or a second commit would install an emptied picture.
            ClearPicture(&memorySurface.pending[role]);
        }
    }
}

void SizeMemoryWindow(int32_t width, int32_t height)
{
    memorySurface.windowWidth = width;
    memorySurface.windowHeight = height;
    memorySurface.window.assign(static_cast<size_t>(width) * height, 0);
    // All of the window is new, black where the repaint does not reach.
    memorySurface.changed = WindowRect{};
    MarkWindowChanged(0, 0, width, height);
    // A resize repaints the window, and a repaint is served from the back buffer.
    PaintMemoryWindow();
}

void SelectSheet(int32_t role) { memorySurface.selected = role; }

void Blit(int32_t x, int32_t y, int32_t width, int32_t height, int32_t sourceX, int32_t sourceY)
{
    int32_t role = memorySurface.selected;
    if (memorySurface.released || memorySurface.back.empty() || role < 0 || role >= PictureRoleCount ||
        !memorySurface.pictures[role].present) {
        return;
    }
    ++memorySurface.blitCount;
    const MemoryPicture& sheet = memorySurface.pictures[role];
    CopyRect(sheet.pixels.data(), sheet.width, sheet.height, memorySurface.back.data(), memorySurface.backWidth,
             memorySurface.backHeight, x, y, width, height, sourceX, sourceY);
    // Must follow the copy, as the window is filled from the back buffer and not from the sheet.
    ShowBackRect(x, y, width, height);
}

// Applying the same rectangle twice restores the pixels, since XOR with one mask undoes itself.
void XorRectangle(int32_t x, int32_t y, int32_t width, int32_t height)
{
    MemorySurface& s = memorySurface;
    if (s.released || s.back.empty()) {
        return;
    }
    int64_t left = std::max<int64_t>(x, 0);
    int64_t top = std::max<int64_t>(y, 0);
    // Added in 64 bits so that x + width cannot overflow. A rectangle wholly outside gives right
    // <= left or bottom <= top, and the loops do nothing.
    int64_t right = std::min<int64_t>(static_cast<int64_t>(x) + width, s.backWidth);
    int64_t bottom = std::min<int64_t>(static_cast<int64_t>(y) + height, s.backHeight);
    // A write to the window like a blit's: a front end that shows the window when the count moves sees it.
    ++s.blitCount;
    for (int64_t row = top; row < bottom; ++row) {
        for (int64_t col = left; col < right; ++col) {
            s.back[static_cast<size_t>(row * s.backWidth + col)] ^= XorRectangleMask;
        }
    }
    ShowBackRect(x, y, width, height);
}

void PaintMemoryWindow()
{
    if (memorySurface.released || memorySurface.back.empty()) {
        return;
    }
    ShowBackRect(0, 0, skinLayout.backgroundWidth, skinLayout.backgroundHeight);
}

void SetMemoryZoom(int32_t zoom)
{
    // Set before the resize, because the repaint inside it scales by this value. A 600 x 400
    // background at zoom 2 gives a 1200 x 800 window.
    memorySurface.zoom = std::max(zoom, 1);
    SizeMemoryWindow(skinLayout.backgroundWidth * memorySurface.zoom, skinLayout.backgroundHeight * memorySurface.zoom);
}

// The back buffer is kept, so repaints still show the last drawing, while Blit does nothing until
// a sheet is selected and its picture is present.
void ReleaseSkinPictures()
{
    memorySurface.selected = -1;
    for (MemoryPicture& picture : memorySurface.pictures) {
        ClearPicture(&picture);
    }
}

void ReleaseDrawingSurface()
{
    memorySurface.released = 1;
    memorySurface.back.clear();
    memorySurface.window.clear();
    // Emptied with the pixels, so TakeWindowChanges reports nothing to copy.
    memorySurface.changed = WindowRect{};
}

int32_t TakeWindowChanges(WindowRect* rect)
{
    *rect = memorySurface.changed;
    memorySurface.changed = WindowRect{};
    return rect->width > 0 && rect->height > 0;
}

uint32_t BackPixel(int32_t x, int32_t y)
{
    // A release empties the buffer but leaves its width and height, so sizes of 0 are passed to
    // make every coordinate count as outside.
    return PixelOf(memorySurface.back, memorySurface.released ? 0 : memorySurface.backWidth,
                   memorySurface.released ? 0 : memorySurface.backHeight, x, y);
}

uint32_t WindowPixel(int32_t x, int32_t y)
{
    return PixelOf(memorySurface.window, memorySurface.windowWidth, memorySurface.windowHeight, x, y);
}
