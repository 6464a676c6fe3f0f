// skin_tool.h: the skin tool's three commands: pack pictures into a skin, unpack it, check it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/skin_format.h"

// The pictures' names in record order: file names of unpack ("<name>.png") and words of check.
extern const char* const SkinRoleNames[SkinRecordCount];
// How many equal cells lie side by side in each sheet (0: the record is not cut into cells).
extern const int32_t SkinSheetCells[SkinRecordCount];

// Packs six pictures (PNG or 24-bit BMP; "-" leaves a record absent) and a layout text into a
// skin file. Returns 0, or 1 with `error` set.
int32_t PackSkin(const char* outPath, const char* layoutPath, const char* const picturePaths[SkinRecordCount],
                 std::string* error);
// Writes the present pictures as "<name>.png" and the numbers as "layout.txt" into `outDir`
// (made when missing). Returns 0, or 1 with `error` set.
int32_t UnpackSkin(const char* inPath, const char* outDir, std::string* error);
// Loads a skin's bytes as the game does and lists what a skin maker must fix. Returns the
// number of problems (0: the skin is clean).
int32_t CheckSkinBytes(const uint8_t* bytes, size_t size, std::vector<std::string>* problems);
// The same for a file; a file that cannot be read is one problem.
int32_t CheckSkinFile(const char* path, std::vector<std::string>* problems);
