// zoom_file.h: the file that keeps the window's zoom level between runs, beside the settings file: its text
// and reading and writing it. The settings file itself stays exactly as it is.
#pragma once

#include <cstdint>

// The text is the level as a percentage, "100", "200" or "300", and a line end. Blanks and line ends
// around it, and a '%' after it, are read too, so the file may be written by hand.
constexpr int32_t ZoomFileMaxSize = 32;
constexpr int32_t ZoomPercentPerLevel = 100;
constexpr int32_t MaxKeptZoomLevel = 3;

// The level 1..3 the bytes name, or 0 when they name none (empty, too long, another number, other text).
int32_t DecodeZoomFile(const uint8_t* bytes, int32_t size);
// The text for level 1..3 into out (room for ZoomFileMaxSize bytes); its length, or 0 for another level.
int32_t EncodeZoomFile(int32_t level, char* out);

// The kept level, or 0 when the file is missing, unreadable, longer than ZoomFileMaxSize or names none.
int32_t ReadZoomFile(const char* path);
// Replaces the file whole (records/file_layer.h): 0 = written, 1 = not, the old file left as it was.
int32_t WriteZoomFile(const char* path, int32_t level);
