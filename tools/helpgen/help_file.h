// help_file.h: writing a WinHelp 3.1 file (.hlp) from the help topics, and the byte forms it is made of.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/helpgen/help_source.h"

constexpr uint32_t HelpFileMagic = 0x00035F3F;
constexpr int32_t HelpFileHeaderSize = 16;
constexpr int32_t InternalFileHeaderSize = 9;
constexpr int32_t TreeHeaderSize = 38;
constexpr uint16_t TreeMagic = 0x293B;
constexpr int32_t TopicBlockSize = 4096;
constexpr int32_t TopicBlockHeaderSize = 12;
constexpr int32_t RecordHeaderSize = 21;
constexpr uint8_t RecordTopicHeader = 0x02;
constexpr uint8_t RecordParagraph = 0x20;
constexpr uint16_t SystemMagic = 0x036C;
constexpr uint16_t SystemMinorVersion = 21;

// The fonts of the |FONT file, by number.
enum HelpFont : uint16_t { FontBody, FontBold, FontHeading, FontTitle, HelpFontCount };

// Paragraph formatting commands.
constexpr uint8_t CommandFont = 0x80;
constexpr uint8_t CommandEndParagraph = 0x82;
constexpr uint8_t CommandEnd = 0xFF;

// Paragraph bits and the compressed shorts that follow them, in this order.
constexpr uint16_t ParagraphSpaceAbove = 0x0002;
constexpr uint16_t ParagraphSpaceBelow = 0x0004;
constexpr uint16_t ParagraphLeftIndent = 0x0010;

// A context name's hash, as |CONTEXT keys it.
uint32_t ContextHash(const char* name);

// The compressed integers of topic records, appended to bytes.
void PutCompressedWord(std::vector<uint8_t>* bytes, uint32_t value);
void PutCompressedShort(std::vector<uint8_t>* bytes, int32_t value);
void PutCompressedLong(std::vector<uint8_t>* bytes, int32_t value);

// UTF-8 to the 8-bit Windows Latin text the help viewer shows; other characters become '?'.
std::string ToWindowsLatin(const std::string& text);

// The whole file, or an empty vector when a paragraph is too large for one topic block.
std::vector<uint8_t> WriteHelpFile(const HelpDocument& document);
