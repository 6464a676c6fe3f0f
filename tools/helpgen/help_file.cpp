// help_file.cpp: the WinHelp 3.1 writer: |SYSTEM, |FONT, |TOPIC, |CONTEXT, |CTXOMAP and the directory tree.
#include "tools/helpgen/help_file.h"

#include <algorithm>
#include <cstring>

namespace {

// Builds a complete help file in memory from a HelpDocument. TopicRecords flattens the topics into
// records and PlaceTopicRecords gives them positions; the context files and the system file store
// those positions, so placement comes first. WriteHelpFile wraps each part as an internal file,
// notes its offset, and adds the directory last. The Put functions append, low byte first, while
// SetU32 fills in bytes already reserved for values known later. A document without topics, or a
// record too large for a block, yields an empty result.
constexpr uint32_t NoPosition = 0xFFFFFFFFu;
constexpr int32_t TopicHeaderDataSize = 28;
constexpr int32_t FaceNameSize = 32;
constexpr int32_t FontDescriptorSize = 11;
constexpr uint8_t FamilySwiss = 3;
constexpr uint16_t DirectoryTreeFlags = 0x0402;
constexpr uint16_t DirectoryPageSize = 0x400;
constexpr uint16_t ContextTreeFlags = 0x0002;
constexpr uint16_t ContextPageSize = 0x800;
constexpr int32_t LeafPageHeaderSize = 8;
constexpr uint16_t NoPage = 0xFFFF;
// Paragraph spacing and indents are in half-points.
constexpr int32_t HeadingSpaceAbove = 20;
// Headings and list items use half of this as the space below them.
constexpr int32_t ParagraphSpacing = 12;
constexpr int32_t ListIndent = 24;

struct FontStyle {
    uint8_t style;  // 1 bold
    uint8_t halfPoints;
    uint8_t red, green, blue;
};

// The row is the font number that the text commands refer to, so the order must agree with the
// Font constants. Sizes are half-points: 20 is a 10-point font.
const FontStyle fontStyles[HelpFontCount] = {
    {0, 20, 0x20, 0x20, 0x20},
    {1, 20, 0x20, 0x20, 0x20},
    {1, 24, 0x1F, 0x4E, 0x79},
    {1, 30, 0x1F, 0x4E, 0x79},
};
const char* const FaceName = "Arial";

void PutU8(std::vector<uint8_t>* bytes, uint32_t value) { bytes->push_back(static_cast<uint8_t>(value)); }

void PutU16(std::vector<uint8_t>* bytes, uint32_t value)
{
    PutU8(bytes, value & 0xFF);
    PutU8(bytes, (value >> 8) & 0xFF);
}

void PutU32(std::vector<uint8_t>* bytes, uint32_t value)
{
    PutU16(bytes, value & 0xFFFF);
    PutU16(bytes, value >> 16);
}

void PutText(std::vector<uint8_t>* bytes, const std::string& text)
{
    bytes->insert(bytes->end(), text.begin(), text.end());
    bytes->push_back(0);
}

// Overwrites four bytes in place and does not grow the vector, so it must already reach at + 4.
void SetU32(std::vector<uint8_t>* bytes, size_t at, uint32_t value)
{
    for (int32_t i = 0; i < 4; ++i) {
        (*bytes)[at + static_cast<size_t>(i)] = static_cast<uint8_t>((value >> (8 * i)) & 0xFF);
    }
}

// An internal file: its 9-byte header, then the content. The reserved size counts the header.
std::vector<uint8_t> InternalFile(const std::vector<uint8_t>& content)
{
    std::vector<uint8_t> file;
    uint32_t used = static_cast<uint32_t>(content.size());
    // With 100 bytes of content the two sizes are 109 and 100.
    PutU32(&file, used + InternalFileHeaderSize);
    PutU32(&file, used);
    PutU8(&file, 4);
    file.insert(file.end(), content.begin(), content.end());
    return file;
}

// A B+ tree of one leaf page holding the given entries, already sorted.
std::vector<uint8_t> OneLeafTree(uint16_t flags, uint16_t pageSize, const char* layout,
                                 const std::vector<std::vector<uint8_t>>& entries)
{
    std::vector<uint8_t> tree;
    PutU16(&tree, TreeMagic);
    PutU16(&tree, flags);
    PutU16(&tree, pageSize);
    // The field starts as zeros and at most 15 characters are copied, so a terminating zero
    // remains.
    char layoutField[16] = {};
    std::strncpy(layoutField, layout, sizeof layoutField - 1);
    tree.insert(tree.end(), layoutField, layoutField + sizeof layoutField);
    PutU16(&tree, 0);
    PutU16(&tree, 0);  // page splits
    PutU16(&tree, 0);  // root page
    PutU16(&tree, NoPage);
    PutU16(&tree, 1);  // total pages
    PutU16(&tree, 1);  // levels
    // The tree header ends with this count, 38 bytes in; the leaf page starts right after it.
    PutU32(&tree, static_cast<uint32_t>(entries.size()));

    size_t entryBytes = 0;
    for (const std::vector<uint8_t>& entry : entries) {
        entryBytes += entry.size();
    }
    // The free space left in the page: ten 8-byte entries in a 0x800 page leave 2048 - 8 - 80 =
    // 1960 bytes. All entries share this one page, so together they must fit in the page size less
    // 8.
    PutU16(&tree, static_cast<uint32_t>(pageSize - LeafPageHeaderSize - entryBytes));
    PutU16(&tree, static_cast<uint32_t>(entries.size()));
    PutU16(&tree, NoPage);
    PutU16(&tree, NoPage);
    for (const std::vector<uint8_t>& entry : entries) {
        tree.insert(tree.end(), entry.begin(), entry.end());
    }
    // Pads the page with zeros to its full size, matching the free space stated in its header.
    tree.resize(TreeHeaderSize + static_cast<size_t>(pageSize), 0);
    return tree;
}

std::vector<uint8_t> SystemFile(const HelpDocument& document, uint32_t contentsPosition)
{
    std::vector<uint8_t> system;
    PutU16(&system, SystemMagic);
    PutU16(&system, SystemMinorVersion);
    PutU16(&system, 1);
    PutU32(&system, 0);  // date: a fixed value keeps the output the same on every build
    PutU16(&system, 0);  // uncompressed topic text in 4096-byte blocks
    std::string title = ToWindowsLatin(document.title);
    // From here on come records of a type, a data length and the data. Type 1 holds the title,
    // whose length counts the terminating zero; type 3 holds the four-byte position of the
    // contents topic.
    PutU16(&system, 1);
    PutU16(&system, static_cast<uint32_t>(title.size() + 1));
    PutText(&system, title);
    PutU16(&system, 3);
    PutU16(&system, 4);
    PutU32(&system, contentsPosition);
    return system;
}

std::vector<uint8_t> FontFile()
{
    std::vector<uint8_t> font;
    PutU16(&font, 1);
    PutU16(&font, HelpFontCount);
    // Offsets from the start of this file: four 16-bit fields make 8 bytes, so the face name
    // starts at 8 and the descriptors at 8 + 32 = 40.
    PutU16(&font, 8);
    PutU16(&font, 8 + FaceNameSize);
    char face[FaceNameSize] = {};
    std::strncpy(face, FaceName, sizeof face - 1);
    font.insert(font.end(), face, face + sizeof face);
    // Each pass must write the same 11 bytes, because descriptors are found by number and not by a
    // stored offset.
    for (const FontStyle& style : fontStyles) {
        PutU8(&font, style.style);
        PutU8(&font, style.halfPoints);
        PutU8(&font, FamilySwiss);
        PutU16(&font, 0);
        PutU8(&font, style.red);
        PutU8(&font, style.green);
        PutU8(&font, style.blue);
        PutU8(&font, 0);
        PutU8(&font, 0);
        PutU8(&font, 0);
    }
    return font;
}

// One record before it is placed: its type, header data and text part.
struct TopicRecord {
    uint8_t type;
    // Complete for a paragraph, but only zeros for a topic header until PlaceTopicRecords knows
    // the positions.
    std::vector<uint8_t> headerData;
    std::vector<uint8_t> text;
    int32_t topicIndex;  // for topic headers; -1 for the closing record and for paragraphs
};

// A stretch of text in a single font, its bytes already in the Windows encoding.
struct Run {
    std::string text;
    uint16_t font;
};

// Builds the formatting commands and the zero-terminated strings side by side, since the viewer
// pairs them by number. The bits say which of the three measures are stored; a measure whose bit
// is clear is ignored.
TopicRecord ParagraphRecord(const std::vector<Run>& runs, uint16_t bits, int32_t spaceAbove, int32_t spaceBelow,
                            int32_t leftIndent)
{
    std::vector<uint8_t> format;
    PutU8(&format, 0x00);
    PutU8(&format, 0x80);
    PutU16(&format, 0);
    PutU16(&format, bits);
    if (bits & ParagraphSpaceAbove) PutCompressedShort(&format, spaceAbove);
    if (bits & ParagraphSpaceBelow) PutCompressedShort(&format, spaceBelow);
    if (bits & ParagraphLeftIndent) PutCompressedShort(&format, leftIndent);

    // The viewer prints text string i and then runs command i.
    std::vector<uint8_t> text;
    // The empty first string pairs with the first font command, so the font is set before any text
    // is printed. One run "Hello" gives the strings "", "Hello", "" and the commands font, end of
    // paragraph, end.
    PutU8(&text, 0);
    for (const Run& run : runs) {
        PutU8(&format, CommandFont);
        PutU16(&format, run.font);
        PutText(&text, run.text);
    }
    PutU8(&format, CommandEndParagraph);
    PutU8(&format, CommandEnd);
    // This last empty string pairs with CommandEnd.
    PutU8(&text, 0);

    // The text length is encoded first, because the total below counts the bytes of that encoding
    // too. "Hello" with only a space below takes 1 + 12 + 8 = 21 bytes: length, format and text.
    std::vector<uint8_t> lengths;
    PutCompressedWord(&lengths, static_cast<uint32_t>(text.size()));
    TopicRecord record{RecordParagraph, {}, text, -1};
    PutCompressedLong(&record.headerData, static_cast<int32_t>(lengths.size() + format.size() + text.size()));
    record.headerData.insert(record.headerData.end(), lengths.begin(), lengths.end());
    record.headerData.insert(record.headerData.end(), format.begin(), format.end());
    return record;
}

TopicRecord TopicHeaderRecord(const std::string& title, int32_t topicIndex)
{
    TopicRecord record{RecordTopicHeader, std::vector<uint8_t>(TopicHeaderDataSize, 0), {}, topicIndex};
    // Without a title the record has no text at all, not even a terminating zero.
    if (!title.empty()) {
        PutText(&record.text, title);
    }
    return record;
}

// Each topic becomes a header record, a paragraph repeating its title and one paragraph for each
// block. The order of the list is the order in the file, and PlaceTopicRecords relies on a topic's
// first paragraph coming right after its header.
std::vector<TopicRecord> TopicRecords(const HelpDocument& document)
{
    std::vector<TopicRecord> records;
    for (size_t t = 0; t < document.topics.size(); ++t) {
        const HelpTopic& topic = document.topics[t];
        std::string title = ToWindowsLatin(topic.title);
        records.push_back(TopicHeaderRecord(title, static_cast<int32_t>(t)));
        records.push_back(ParagraphRecord({Run{title, FontTitle}}, ParagraphSpaceBelow, 0, ParagraphSpacing, 0));
        int32_t previousKind = HelpParagraph;
        for (const HelpBlock& block : topic.blocks) {
            // A paragraph after a list stands apart from its last item.
            int32_t afterList = previousKind == HelpListItem && block.kind == HelpParagraph;
            // Changed only after the test above, which needs the kind of the block before this
            // one.
            previousKind = block.kind;
            std::vector<Run> runs;
            if (block.kind == HelpListItem) {
                // The bullet is already a Windows-1252 byte; ToWindowsLatin would turn a lone 0x95
                // into "?".
                runs.push_back(Run{"\x95 ", FontBody});
            }
            for (const HelpSpan& span : block.spans) {
                // A heading has a font of its own, so bold spans make no difference within it.
                uint16_t font = block.kind == HelpHeading ? FontHeading : (span.bold ? FontBold : FontBody);
                runs.push_back(Run{ToWindowsLatin(span.text), font});
            }
            if (block.kind == HelpHeading) {
                records.push_back(ParagraphRecord(runs, ParagraphSpaceAbove | ParagraphSpaceBelow, HeadingSpaceAbove,
                                                  ParagraphSpacing / 2, 0));
            } else if (block.kind == HelpListItem) {
                records.push_back(ParagraphRecord(runs, ParagraphSpaceBelow | ParagraphLeftIndent, 0,
                                                  ParagraphSpacing / 2, ListIndent));
            } else if (afterList) {
                records.push_back(ParagraphRecord(runs, ParagraphSpaceAbove | ParagraphSpaceBelow, ParagraphSpacing / 2,
                                                  ParagraphSpacing, 0));
            } else {
                records.push_back(ParagraphRecord(runs, ParagraphSpaceBelow, 0, ParagraphSpacing, 0));
            }
        }
    }
    // Some readers drop the last record, so a bare topic header closes the list.
    records.push_back(TopicHeaderRecord({}, -1));
    return records;
}

// The finished blocks, with the text position of each topic for the context files. When ok is 0
// the blocks are empty and the positions are not to be used.
struct PlacedTopics {
    std::vector<uint8_t> blocks;
    std::vector<uint32_t> topicTextPositions;  // by topic index
    int32_t ok;
};

// Both passes of PlaceTopicRecords count on this size, so header data may be filled in between
// them but must not change in length.
uint32_t RecordSize(const TopicRecord& record)
{
    return static_cast<uint32_t>(RecordHeaderSize + record.headerData.size() + record.text.size());
}

// Lays the records into 4096-byte blocks, none crossing a block boundary, and links them.
PlacedTopics PlaceTopicRecords(const std::vector<TopicRecord>& records, size_t topicCount)
{
    PlacedTopics placed{{}, std::vector<uint32_t>(topicCount, 0), 1};
    constexpr uint32_t Room = TopicBlockSize - TopicBlockHeaderSize;
    // Records point forward as well as back, so a first pass fixes all positions before a second
    // writes any bytes.
    std::vector<uint32_t> position(records.size());
    std::vector<uint32_t> textPosition(records.size());
    std::vector<uint32_t> blockOf(records.size());
    uint32_t block = 0;
    uint32_t used = 0;
    uint32_t textInBlock = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        uint32_t size = RecordSize(records[i]);
        // Such a record would not fit even in an empty block, and records are not split, so the
        // whole placement is given up.
        if (size > Room) {
            placed.ok = 0;
            return placed;
        }
        // The record moves whole to the next block; what is left of the old one stays zero.
        if (used + size > Room) {
            ++block;
            used = 0;
            textInBlock = 0;
        }
        // The block number sits above the low 14 bits, which hold the offset within the block,
        // block header included. The first record of block 1 is at 0x4000 + TopicBlockHeaderSize.
        position[i] = (block << 14) + TopicBlockHeaderSize + used;
        // A second numbering that counts text instead of file bytes, with 32768 numbers to a
        // block. After 10 bytes of paragraph text in block 1 the next record has 32768 + 10 =
        // 32778.
        textPosition[i] = (block << 15) + textInBlock;
        blockOf[i] = block;
        used += size;
        // Titles kept in topic headers do not advance the text position.
        if (records[i].type == RecordParagraph) {
            textInBlock += static_cast<uint32_t>(records[i].text.size());
        }
    }

    // block is the index of the last block, hence the + 1. The zeros also serve as padding after
    // each block's last record.
    placed.blocks.assign(static_cast<size_t>(block + 1) * TopicBlockSize, 0);
    uint32_t lastBefore = NoPosition;
    uint32_t lastHeaderBefore = 0;
    uint32_t lastHeader = 0;
    size_t i = 0;
    for (uint32_t b = 0; b <= block; ++b) {
        size_t base = static_cast<size_t>(b) * TopicBlockSize;
        // The block header links to the last record before the block, to the first record in it
        // and to the last topic header in earlier blocks. In the first block these are NoPosition,
        // the first record and 0.
        SetU32(&placed.blocks, base, lastBefore);
        SetU32(&placed.blocks, base + 4, i < records.size() ? position[i] : NoPosition);
        SetU32(&placed.blocks, base + 8, lastHeaderBefore);
        // i runs on across the blocks, so at the start of each block it stands at that block's
        // first record.
        for (; i < records.size() && blockOf[i] == b; ++i) {
            const TopicRecord& record = records[i];
            std::vector<uint8_t> bytes;
            uint32_t dataLen1 = static_cast<uint32_t>(RecordHeaderSize + record.headerData.size());
            PutU32(&bytes, RecordSize(record));
            PutU32(&bytes, static_cast<uint32_t>(record.text.size()));
            // The records form a chain in both directions, with NoPosition at its two ends.
            PutU32(&bytes, i == 0 ? NoPosition : position[i - 1]);
            PutU32(&bytes, i + 1 < records.size() ? position[i + 1] : NoPosition);
            PutU32(&bytes, dataLen1);
            PutU8(&bytes, record.type);
            std::vector<uint8_t> headerData = record.headerData;
            if (record.type == RecordTopicHeader) {
                uint32_t nextHeader = NoPosition;
                // Headers are chained past the paragraphs between them. The last topic leads to
                // the closing header, which finds no other and keeps NoPosition.
                for (size_t j = i + 1; j < records.size(); ++j) {
                    if (records[j].type == RecordTopicHeader) {
                        nextHeader = position[j];
                        break;
                    }
                }
                uint32_t firstText =
                    i + 1 < records.size() && records[i + 1].type == RecordParagraph ? position[i + 1] : NoPosition;
                SetU32(&headerData, 0, RecordSize(record));
                SetU32(&headerData, 4, NoPosition);  // browse back
                SetU32(&headerData, 8, NoPosition);  // browse forward
                // The closing header takes the number after the last topic: with three topics, 0
                // to 2, it gets 3.
                SetU32(&headerData, 12, static_cast<uint32_t>(record.topicIndex < 0 ? topicCount : record.topicIndex));
                SetU32(&headerData, 16, NoPosition);  // no non-scrolling region
                SetU32(&headerData, 20, firstText);
                SetU32(&headerData, 24, nextHeader);
                lastHeader = position[i];
                // The closing record has no slot in the positions, so its index of -1 must not
                // reach the array.
                if (record.topicIndex >= 0) {
                    placed.topicTextPositions[static_cast<size_t>(record.topicIndex)] = textPosition[i];
                }
            }
            bytes.insert(bytes.end(), headerData.begin(), headerData.end());
            bytes.insert(bytes.end(), record.text.begin(), record.text.end());
            // The low 14 bits give back the offset within the block, which already allows for the
            // block header.
            size_t at = base + (position[i] & 0x3FFF);
            std::copy(bytes.begin(), bytes.end(), placed.blocks.begin() + static_cast<std::ptrdiff_t>(at));
            lastBefore = position[i];
        }
        // Updated only once the block is finished, so the next block header sees headers from
        // earlier blocks alone.
        lastHeaderBefore = lastHeader;
    }
    return placed;
}

std::vector<uint8_t> ContextFile(const HelpDocument& document, const std::vector<uint32_t>& textPositions)
{
    std::vector<std::pair<int32_t, uint32_t>> keys;
    for (size_t t = 0; t < document.topics.size(); ++t) {
        // The hash is stored as a signed number so that the sort below is signed: 0xFFFFFFFF is -1
        // and comes before 1.
        keys.emplace_back(static_cast<int32_t>(ContextHash(document.topics[t].contextName.c_str())), textPositions[t]);
    }
    // OneLeafTree writes entries in the order given, so the keys must be sorted here. Equal hashes
    // are both kept, ordered by text position.
    std::sort(keys.begin(), keys.end());
    std::vector<std::vector<uint8_t>> entries;
    for (const auto& key : keys) {
        std::vector<uint8_t> entry;
        PutU32(&entry, static_cast<uint32_t>(key.first));
        PutU32(&entry, key.second);
        entries.push_back(entry);
    }
    return OneLeafTree(ContextTreeFlags, ContextPageSize, "L4", entries);
}

// A count, then each topic's context number and text position, in document order.
std::vector<uint8_t> ContextMapFile(const HelpDocument& document, const std::vector<uint32_t>& textPositions)
{
    std::vector<uint8_t> map;
    PutU16(&map, static_cast<uint32_t>(document.topics.size()));
    for (size_t t = 0; t < document.topics.size(); ++t) {
        PutU32(&map, document.topics[t].contextNumber);
        PutU32(&map, textPositions[t]);
    }
    return map;
}

}  // namespace

// Reads the name as digits in base 43, wrapping at 32 bits. Upper and lower case count the same,
// so names that differ only in case collide. "ab" gives 17 * 43 + 18 = 749. A character outside
// the listed ones adds 0 but still shifts the hash.
uint32_t ContextHash(const char* name)
{
    if (name[0] == '\0') {
        return 1;
    }
    uint32_t hash = 0;
    for (const char* c = name; *c; ++c) {
        uint32_t value = 0;
        if (*c >= 'A' && *c <= 'Z') value = static_cast<uint32_t>(*c - 'A' + 17);
        if (*c >= 'a' && *c <= 'z') value = static_cast<uint32_t>(*c - 'a' + 17);
        if (*c >= '1' && *c <= '9') value = static_cast<uint32_t>(*c - '0');
        if (*c == '0') value = 10;
        if (*c == '.') value = 12;
        if (*c == '_') value = 13;
        hash = hash * 43 + value;
    }
    return hash;
}

// The low bit of the first byte tells a reader the width: even is one byte, odd is two. 100
// becomes C8, and 300 becomes 601, written 59 02. Two bytes reach up to 32767.
void PutCompressedWord(std::vector<uint8_t>* bytes, uint32_t value)
{
    if (value < 128) {
        PutU8(bytes, value * 2);
    } else {
        PutU16(bytes, value * 2 + 1);
    }
}

// Adding an offset makes negative values storable; the low bit tells the width as in
// PutCompressedWord. 24 becomes 2 * 88 = 176 in one byte, while 100 becomes 32969, written C9 80.
void PutCompressedShort(std::vector<uint8_t>* bytes, int32_t value)
{
    if (value >= -64 && value <= 63) {
        PutU8(bytes, static_cast<uint32_t>(2 * (value + 64)));
    } else {
        PutU16(bytes, static_cast<uint32_t>(2 * (value + 16384) + 1));
    }
}

// The same scheme with two or four bytes: 21 becomes 2 * 16405 = 32810, written 2A 80, and 20000
// needs four bytes with the low bit set.
void PutCompressedLong(std::vector<uint8_t>* bytes, int32_t value)
{
    if (value >= -16384 && value <= 16383) {
        PutU16(bytes, static_cast<uint32_t>(2 * (value + 16384)));
    } else {
        PutU32(bytes, 2u * static_cast<uint32_t>(value + 0x40000000) + 1u);
    }
}

// Decodes UTF-8 into code points and writes one Windows-1252 byte for each, or "?" where there is
// no match here. The bytes C3 A9 decode to 0xE9, which is kept as it is.
std::string ToWindowsLatin(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t code = c;
        size_t length = 1;
        if (c >= 0xC0 && c < 0xE0 && i + 1 < text.size()) {
            code = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3Fu);
            length = 2;
        } else if (c >= 0xE0 && c < 0xF0 && i + 2 < text.size()) {
            code = ((c & 0x0Fu) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                   (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            length = 3;
        } else if (c >= 0x80) {
            // A stray continuation byte or a sequence cut short by the end of the text costs one
            // byte and gives "?". A four-byte character is skipped whole and gives a single "?".
            code = '?';
            length = c >= 0xF0 ? 4 : 1;
        }
        i += length;
        // In these two ranges Windows-1252 has the same codes as Unicode; 0x80 to 0x9F differ, so
        // the dashes and the bullet are mapped one by one below.
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            out += static_cast<char>(code);
        } else if (code == 0x2013) {
            out += '\x96';
        } else if (code == 0x2014) {
            out += '\x97';
        } else if (code == 0x2022) {
            out += '\x95';
        } else if (code == 0x2018 || code == 0x2019) {
            // Curly quotes become plain ones.
            out += '\'';
        } else if (code == 0x201C || code == 0x201D) {
            out += '"';
        } else if (code == 0x2212) {
            out += '-';
        } else {
            out += '?';
        }
    }
    return out;
}

std::vector<uint8_t> WriteHelpFile(const HelpDocument& document)
{
    PlacedTopics placed = PlaceTopicRecords(TopicRecords(document), document.topics.size());
    // Tested before the first topic's position is read below as the contents position.
    if (!placed.ok || document.topics.empty()) {
        return {};
    }
    struct Named {
        const char* name;
        std::vector<uint8_t> file;
    };
    // Sorted by strcmp, as the directory tree must be.
    std::vector<Named> files = {
        {"|CONTEXT", InternalFile(ContextFile(document, placed.topicTextPositions))},
        {"|CTXOMAP", InternalFile(ContextMapFile(document, placed.topicTextPositions))},
        {"|FONT", InternalFile(FontFile())},
        {"|SYSTEM", InternalFile(SystemFile(document, placed.topicTextPositions[0]))},
        {"|TOPIC", InternalFile(placed.blocks)},
    };

    // Reserves the file header at once, so that out.size() is a true file offset from the first
    // internal file on.
    std::vector<uint8_t> out(HelpFileHeaderSize, 0);
    std::vector<std::vector<uint8_t>> entries;
    for (const Named& named : files) {
        std::vector<uint8_t> entry;
        PutText(&entry, named.name);
        // Taken before the file is appended, so the offset points at the start of its 9-byte
        // header.
        PutU32(&entry, static_cast<uint32_t>(out.size()));
        entries.push_back(entry);
        out.insert(out.end(), named.file.begin(), named.file.end());
    }
    uint32_t directoryOffset = static_cast<uint32_t>(out.size());
    // The directory goes after the files because it stores their offsets; the file header is what
    // leads to it.
    std::vector<uint8_t> directory = InternalFile(OneLeafTree(DirectoryTreeFlags, DirectoryPageSize, "z4", entries));
    out.insert(out.end(), directory.begin(), directory.end());
    // The header can be filled only now that the directory's offset and the total size are known.
    SetU32(&out, 0, HelpFileMagic);
    SetU32(&out, 4, directoryOffset);
    SetU32(&out, 8, NoPosition);
    SetU32(&out, 12, static_cast<uint32_t>(out.size()));
    return out;
}
