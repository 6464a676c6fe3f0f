// skin_loader.h: loading a skin file and making it current, and the loader's message texts.
#pragma once

#include <cstdint>

#include <string>
#include <vector>

// 1 = loading failed and a message was shown; 0 = loaded (or no path: nothing to do).
int32_t LoadSkin(const char* path);
// The first skin of a run, with no skin behind it to lend an absent record its picture: as LoadSkin, and
// a skin that would leave nothing to draw (no tile size, a picture absent or too small for one of its
// cells) is refused as not valid (message 2), nothing changed.
int32_t LoadSkinOnItsOwn(const char* path);
// Whether the skin file at path would load on its own (LoadSkinOnItsOwn); nothing is shown or changed.
// 1 = it would.
int32_t SkinFileStandsAlone(const char* path);
// The same for a skin file's bytes already in memory (the browser fetches its default skin), stored and
// reported under `path`; the bytes are freed once checked, before the pictures are made of them.
int32_t LoadSkinBytes(std::vector<uint8_t> bytes, const char* path);

#include "presentation/skin_format.h"

// Makes a checked skin current: layout and derived sizes, pictures, the background drawn, the window
// sized, the path (shorter than SkinPathSize) stored. 1 = the platform could not make a picture
// (message 2 shown, nothing changed).
int32_t InstallSkin(const ParsedSkin& skin, const char* path);

// The caption and text of loader message 1, 2 or 3; %s in a text stands for the path as it was passed.
extern const char SkinMessageCaption[];
std::string SkinMessageText(int32_t message, const char* path);
