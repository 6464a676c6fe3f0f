// help_file_test.cpp: the help source reader, the .hlp writer's byte forms read back as a help viewer reads
// them, and the HTML page.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "tools/helpgen/help_file.h"
#include "tools/helpgen/help_html.h"
#include "tools/helpgen/help_source.h"

namespace {

// Turns help sources into their outputs and checks each stage: the parsed topics and blocks, the
// binary .hlp bytes, and the HTML page and fragment. Parsed turns source text into a HelpDocument,
// which the writers take. For the binary, ReadBack finds the internal files through the directory,
// follows the linked topic records and fills a ReadHelp that the tests compare with the source. It
// reports bad structure itself, but leaves crossing records and broken back links as counts for
// the test to judge. ReadWord and ReadShort advance the offset passed in, so their calls must
// follow the file's layout.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) { return b.at(at) | (b.at(at + 1) << 8); }
uint32_t U32(const std::vector<uint8_t>& b, size_t at) { return U16(b, at) | (U16(b, at + 2) << 16); }

// Reads the compressed forms back the way the viewer does.
uint32_t ReadWord(const std::vector<uint8_t>& b, size_t* at)
{
    // The lowest bit of the first byte tells the form: set means two bytes, clear means one.
    // Halving drops that bit, so E9 1F is 0x1FE9 = 8169 and gives 4084, while FE gives 127.
    if (b.at(*at) & 1) {
        uint32_t v = U16(b, *at) / 2;
        *at += 2;
        return v;
    }
    return b.at((*at)++) / 2;
}

int32_t ReadShort(const std::vector<uint8_t>& b, size_t* at)
{
    if (b.at(*at) & 1) {
        // The stored value is shifted up by 0x8000 so that it is never negative: 81 80 is 0x8081,
        // less 0x8000 is 129, and half of that is 64.
        int32_t v = (static_cast<int32_t>(U16(b, *at)) - 0x8000) / 2;
        *at += 2;
        return v;
    }
    // One byte covers -64 to 63, with 0x80 standing for zero: FE is 254, less 128 is 126, and half
    // of that is 63.
    return (static_cast<int32_t>(b.at((*at)++)) - 0x80) / 2;
}

struct ReadTopic {
    std::string title;
    std::string text;  // the paragraphs' strings, each paragraph ended by '\n'
    // Font numbers in the order of the font commands, repeats kept.
    std::vector<uint16_t> fonts;
    // The block number shifted left by 15, plus the text length of the paragraphs before the topic
    // in that block.
    uint32_t textPosition;
};

struct ReadHelp {
    std::map<std::string, uint32_t> files;  // internal file name -> offset
    std::vector<ReadTopic> topics;
    std::map<uint32_t, uint32_t> contextMap;  // context number -> text position
    // Keyed by the signed value, because the file sorts its hashes as signed numbers.
    std::map<int32_t, uint32_t> contextHashes;  // hash -> text position
    std::string helpTitle;
    uint32_t contentsPosition = 0;
    uint32_t fontCount = 0;
    // Records that run past the end of the block they start in.
    int32_t recordsCrossingBlocks = 0;
    // Records whose back link is not the record visited just before them.
    int32_t brokenBackLinks = 0;
};

// A small reader of what the writer makes: one-leaf trees, uncompressed topic blocks.
ReadHelp ReadBack(const std::vector<uint8_t>& b)
{
    ReadHelp help;
    // The checks are EXPECT because ASSERT returns without a value, which a function returning
    // ReadHelp does not allow. After a failed check the reading therefore goes on.
    EXPECT_EQ(U32(b, 0), HelpFileMagic);
    EXPECT_EQ(U32(b, 12), b.size());
    size_t directory = U32(b, 4);
    // An internal file starts with two sizes: the space it takes with its header, and the content
    // alone.
    EXPECT_EQ(U32(b, directory), U32(b, directory + 4) + InternalFileHeaderSize);
    size_t tree = directory + InternalFileHeaderSize;
    EXPECT_EQ(U16(b, tree), TreeMagic);
    EXPECT_EQ(U16(b, tree + 2), 0x0402u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[tree + 6])), "z4");
    uint32_t pageSize = U16(b, tree + 4);
    size_t page = tree + TreeHeaderSize;
    uint32_t entries = U16(b, page + 2);
    // The tree has a single leaf, so the leaf's own count must equal the total in the tree header.
    EXPECT_EQ(entries, U32(b, tree + 34));
    size_t at = page + 8;
    std::string previous;
    for (uint32_t i = 0; i < entries; ++i) {
        std::string name(reinterpret_cast<const char*>(&b[at]));
        // The comparison is strict, so a repeated name fails as well. The empty start value lets
        // any real first name pass.
        EXPECT_LT(previous, name) << "directory not sorted";
        previous = name;
        at += name.size() + 1;
        help.files[name] = U32(b, at);
        at += 4;
    }
    // Here at stands just past the last entry, so at - page is the used part of the page and the
    // rest must be the free count.
    EXPECT_EQ(U16(b, page), pageSize - (at - page)) << "free bytes of the directory page";

    // Directory offsets point at an internal file's header, and the content begins after it.
    size_t system = help.files.at("|SYSTEM") + InternalFileHeaderSize;
    EXPECT_EQ(U16(b, system), SystemMagic);
    EXPECT_EQ(U16(b, system + 2), SystemMinorVersion);
    size_t systemEnd = help.files.at("|SYSTEM") + U32(b, help.files.at("|SYSTEM"));
    // Each record is a two-byte type, a two-byte length and then the data, hence the step of 4
    // plus the length. The bound makes sure that a whole record header is left to read.
    for (size_t r = system + 12; r + 4 <= systemEnd; r += 4 + U16(b, r + 2)) {
        if (U16(b, r) == 1) help.helpTitle = reinterpret_cast<const char*>(&b[r + 4]);
        if (U16(b, r) == 3) help.contentsPosition = U32(b, r + 4);
    }
    help.fontCount = U16(b, help.files.at("|FONT") + InternalFileHeaderSize + 2);

    size_t topicFile = help.files.at("|TOPIC");
    size_t blocks = topicFile + InternalFileHeaderSize;
    uint32_t used = U32(b, topicFile + 4);
    EXPECT_EQ(used % TopicBlockSize, 0u);
    uint32_t blockCount = used / TopicBlockSize;
    // References count from 12, with the block number above the low 14 bits and the offset after
    // the block header within them. So 12 is block 0, offset 0, and 16396 is block 1, offset 0.
    uint32_t ref = 12;
    // The end mark also serves as the back link of the first record, which has none before it.
    uint32_t previousRef = 0xFFFFFFFFu;
    uint32_t textInBlock = 0;
    uint32_t currentBlock = 0;
    while (ref != 0xFFFFFFFFu) {
        uint32_t block = (ref - 12) >> 14;
        uint32_t offset = (ref - 12) & 0x3FFF;
        EXPECT_LT(block, blockCount);
        // A failed EXPECT does not stop the function, so the loop has to be left here before a bad
        // link leads to reads outside the topic blocks.
        if (block >= blockCount) break;
        // On entering a new block, its header must name the record just reached and the one
        // visited before it. The text count restarts because positions are counted within a block.
        // Block 0 does not come through here, as currentBlock starts at 0.
        if (block != currentBlock) {
            EXPECT_EQ(U32(b, blocks + block * TopicBlockSize + 4), ref) << "block header's first record";
            EXPECT_EQ(U32(b, blocks + block * TopicBlockSize), previousRef) << "block header's last record";
            textInBlock = 0;
            currentBlock = block;
        }
        size_t r = blocks + block * TopicBlockSize + TopicBlockHeaderSize + offset;
        uint32_t size = U32(b, r);
        if (offset + size > TopicBlockSize - TopicBlockHeaderSize) help.recordsCrossingBlocks++;
        if (U32(b, r + 8) != previousRef) help.brokenBackLinks++;
        // The first length covers the record header and the commands, the second the strings after
        // them, so r + dataLen1 is where the strings begin.
        uint32_t dataLen1 = U32(b, r + 16);
        uint32_t dataLen2 = U32(b, r + 4);
        EXPECT_EQ(size, dataLen1 + dataLen2);
        uint8_t type = b[r + 20];
        if (type == RecordTopicHeader) {
            // A topic header without any title bytes starts no topic and is passed over.
            if (dataLen2 > 0) {
                ReadTopic topic;
                topic.title = reinterpret_cast<const char*>(&b[r + dataLen1]);
                // Taken before the topic's own paragraphs are counted. A topic in block 1 after
                // 300 bytes of text gets 32768 + 300 = 33068.
                topic.textPosition = (block << 15) + textInBlock;
                help.topics.push_back(topic);
            }
        } else {
            EXPECT_EQ(type, RecordParagraph);
            size_t f = r + RecordHeaderSize;
            f += 2;  // the compressed long, always in its short form here
            uint32_t textLength = ReadWord(b, &f);
            EXPECT_EQ(textLength, dataLen2);
            EXPECT_EQ(b[f], 0x00);
            EXPECT_EQ(b[f + 1], 0x80);
            f += 4;
            uint32_t bits = U16(b, f);
            f += 2;
            // Each of these flags, when set, adds one compressed number. It has to be read even
            // though its value is hardly checked, or f would not stand at the first command.
            for (uint32_t bit : {0x02u, 0x04u, 0x10u}) {
                if (bits & bit) {
                    EXPECT_GE(ReadShort(b, &f), 0);
                }
            }
            size_t t = r + dataLen1;
            // A paragraph belongs to the last topic header met before it in the chain, so a header
            // must already have been read.
            ReadTopic& topic = help.topics.back();
            // Strings and commands run side by side: one zero-ended string, which may be empty,
            // then one command byte. Both offsets must arrive at their ends together, which the
            // checks after the loop confirm.
            for (;;) {
                std::string piece(reinterpret_cast<const char*>(&b[t]));
                t += piece.size() + 1;
                topic.text += piece;
                uint8_t command = b[f++];
                if (command == CommandFont) {
                    // A font command carries a two-byte font number, which f must step over to
                    // reach the next command.
                    topic.fonts.push_back(static_cast<uint16_t>(U16(b, f)));
                    f += 2;
                } else if (command == CommandEndParagraph) {
                    topic.text += '\n';
                } else {
                    EXPECT_EQ(command, CommandEnd);
                    break;
                }
            }
            EXPECT_EQ(t, r + dataLen1 + dataLen2) << "text strings and commands out of step";
            EXPECT_EQ(f, r + dataLen1) << "commands do not fill the header data";
            // The length includes the zero that ends each string, so text positions count those
            // bytes too.
            textInBlock += textLength;
        }
        previousRef = ref;
        ref = U32(b, r + 12);
    }

    size_t map = help.files.at("|CTXOMAP") + InternalFileHeaderSize;
    // After a two-byte count come pairs of eight bytes: the context number, then the text
    // position.
    for (uint32_t i = 0; i < U16(b, map); ++i) {
        help.contextMap[U32(b, map + 2 + 8 * i)] = U32(b, map + 6 + 8 * i);
    }
    size_t context = help.files.at("|CONTEXT") + InternalFileHeaderSize;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[context + 6])), "L4");
    size_t leaf = context + TreeHeaderSize;
    int32_t lastHash = INT32_MIN;
    for (uint32_t i = 0; i < U16(b, leaf + 2); ++i) {
        // The signed reading decides the order: 0xBCD373AD is negative and so comes before
        // 0x25F4558A, although it is the larger unsigned number.
        int32_t hash = static_cast<int32_t>(U32(b, leaf + 8 + 8 * i));
        EXPECT_GT(hash, lastHash) << "context keys not sorted as signed numbers";
        lastHash = hash;
        help.contextHashes[hash] = U32(b, leaf + 12 + 8 * i);
    }
    return help;
}

// Shared by the source, .hlp and HTML tests, so a change here changes the expected values of all
// three. It holds bold text, joined lines, a character outside ASCII and characters that HTML must
// escape.
const char* const SmallSource = "@title Small Help\n"
                                "@topic 1 contents Contents\n"
                                "First *bold* words\n"
                                "continue here.\n"
                                "\n"
                                "## A heading\n"
                                "- one item\n"
                                "  goes on\n"
                                "- two × items\n"
                                "@topic 100 how_to_play How to play\n"
                                "Play & win <well>.\n";

// Reads the source as the Windows help does. A parse error fails the test but still returns the
// document, so the caller's own checks run on it.
HelpDocument Parsed(const std::string& source)
{
    HelpDocument document;
    std::string error;
    EXPECT_EQ(ParseHelpSource(source, HelpForWindows, &document, &error), 0) << error;
    return document;
}

}  // namespace

TEST(HelpSource, ReadsTopicsHeadingsListsAndBold)
{
    HelpDocument d = Parsed(SmallSource);
    EXPECT_EQ(d.title, "Small Help");
    ASSERT_EQ(d.topics.size(), 2u);
    EXPECT_EQ(d.topics[0].contextNumber, 1u);
    EXPECT_EQ(d.topics[0].contextName, "contents");
    EXPECT_EQ(d.topics[1].contextNumber, 100u);
    EXPECT_EQ(d.topics[1].title, "How to play");
    const std::vector<HelpBlock>& blocks = d.topics[0].blocks;
    ASSERT_EQ(blocks.size(), 4u);
    EXPECT_EQ(blocks[0].kind, HelpParagraph);
    // The bold word splits the paragraph into three spans, and the line break in the source
    // becomes one space inside the last of them.
    ASSERT_EQ(blocks[0].spans.size(), 3u);
    EXPECT_EQ(blocks[0].spans[0].text, "First ");
    EXPECT_EQ(blocks[0].spans[1].text, "bold");
    EXPECT_EQ(blocks[0].spans[1].bold, 1);
    EXPECT_EQ(blocks[0].spans[2].text, " words continue here.");
    EXPECT_EQ(blocks[1].kind, HelpHeading);
    EXPECT_EQ(blocks[2].kind, HelpListItem);
    EXPECT_EQ(blocks[2].spans[0].text, "one item goes on");
    EXPECT_EQ(blocks[3].kind, HelpListItem);
}

// One topic with every marker: what each audience reads, block by block, with the pointer a page block is for.
TEST(HelpSource, MarkersChooseTheLinesOfEachAudience)
{
    const char* const source = "@topic 1 contents Contents\n"
                               "Both read this.\n"
                               "[windows] ## The View menu\n"
                               "[page] ## The page\n"
                               "[mouse] Click a ball,\n"
                               "[mouse] then a cell.\n"
                               "[touch] Tap a ball, then a free cell.\n"
                               "- *Options...* (Ctrl+O)\n"
                               "[windows] - *Exit* (Alt+F4)\n"
                               "[page]  spaces after the marker stay out\n";
    struct Expected {
        int32_t kind;
        const char* text;
        int32_t pointer;
    };
    struct Case {
        int32_t audience;
        std::vector<Expected> blocks;
    };
    // The Windows help leaves out [page] and [touch] lines and takes [mouse] lines as plain text.
    // The page leaves out [windows] lines and keeps the mouse and touch texts as separate blocks,
    // even with no blank line between them.
    const Case cases[] = {
        {HelpForWindows,
         {{HelpParagraph, "Both read this.", HelpAnyPointer},
          {HelpHeading, "The View menu", HelpAnyPointer},
          {HelpParagraph, "Click a ball, then a cell.", HelpAnyPointer},
          {HelpListItem, "Options... (Ctrl+O)", HelpAnyPointer},
          {HelpListItem, "Exit (Alt+F4)", HelpAnyPointer}}},
        {HelpForPage,
         {{HelpParagraph, "Both read this.", HelpAnyPointer},
          {HelpHeading, "The page", HelpAnyPointer},
          {HelpParagraph, "Click a ball, then a cell.", HelpMousePointer},
          {HelpParagraph, "Tap a ball, then a free cell.", HelpTouchPointer},
          {HelpListItem, "Options... (Ctrl+O)", HelpAnyPointer},
          {HelpParagraph, "spaces after the marker stay out", HelpAnyPointer}}},
    };
    for (const Case& c : cases) {
        HelpDocument document;
        std::string error;
        ASSERT_EQ(ParseHelpSource(source, c.audience, &document, &error), 0) << error;
        ASSERT_EQ(document.topics.size(), 1u);
        const std::vector<HelpBlock>& blocks = document.topics[0].blocks;
        // ASSERT, since the loop below uses one index for both lists.
        ASSERT_EQ(blocks.size(), c.blocks.size()) << "audience " << c.audience;
        for (size_t i = 0; i < blocks.size(); ++i) {
            // The spans are joined first, so that bold parts such as "Options..." do not matter to
            // the comparison.
            std::string text;
            for (const HelpSpan& span : blocks[i].spans) {
                text += span.text;
            }
            EXPECT_EQ(blocks[i].kind, c.blocks[i].kind) << c.audience << " block " << i;
            EXPECT_EQ(text, c.blocks[i].text) << c.audience << " block " << i;
            EXPECT_EQ(blocks[i].pointer, c.blocks[i].pointer) << c.audience << " block " << i;
        }
    }
}

// The page's fragment: touch and mouse blocks carry their pointer, topics their anchors and links.
TEST(HelpFragment, MarksPointerBlocksAndLinksTheTopics)
{
    HelpDocument document;
    std::string error;
    ASSERT_EQ(
        ParseHelpSource("@topic 1 contents Contents\n[mouse] Click.\n[touch] Tap.\n@topic 100 how_to_play How to play\n"
                        "- one\n",
                        HelpForPage, &document, &error),
        0)
        << error;
    std::string fragment = WriteHelpFragment(document);
    // The ids here begin with help-, unlike the bare names of the full page. The section pattern
    // stops before its closing bracket, so further attributes may follow.
    for (const char* part :
         {"<p data-pointer=\"mouse\">Click.</p>", "<p data-pointer=\"touch\">Tap.</p>",
          "<section id=\"help-how_to_play\" data-topic=\"how_to_play\"",
          "<a href=\"#help-contents\" data-topic-link=\"contents\">Contents</a>", "<ul>\n<li>one</li>\n</ul>"}) {
        EXPECT_NE(fragment.find(part), std::string::npos) << part << " in " << fragment;
    }
    EXPECT_EQ(fragment.find("<html"), std::string::npos) << "a fragment, not a page";
}

TEST(HelpSource, RefusesMalformedSources)
{
    // In turn: text outside a topic, a topic without its number, one without its title, an unknown
    // @ line, a topic behind a marker, and an empty source.
    const char* const bad[] = {
        "text before any topic\n",
        "@topic contents Contents\n",
        "@topic 1 contents\n",
        "@topic 1 contents Contents\n@image x\n",
        "@topic 1 contents Contents\n[touch] @topic 2 x X\n",
        "",
    };
    for (const char* source : bad) {
        HelpDocument document;
        std::string error;
        EXPECT_EQ(ParseHelpSource(source, HelpForWindows, &document, &error), 1) << source;
        EXPECT_FALSE(error.empty());
    }
}

TEST(HelpFile, ContextHashesMatchTheViewers)
{
    // The file stores hashes in place of names, so these exact values are what a look-up by name
    // depends on.
    EXPECT_EQ(ContextHash("contents"), 0x25F4558Au);
    EXPECT_EQ(ContextHash("how_to_play"), 0x2BB12081u);
    EXPECT_EQ(ContextHash("orvanta_rules_page"), 0xBCD373ADu);
    EXPECT_EQ(ContextHash("CONTENTS"), ContextHash("contents"));
    EXPECT_EQ(ContextHash(""), 1u);
}

TEST(HelpFile, CompressedIntegersTakeTheirShortAndLongForms)
{
    struct Case {
        char kind;  // 'w' word, 's' short, 'l' long
        int32_t value;
        std::vector<uint8_t> bytes;
    };
    // The values stand on both sides of each limit between the forms. The long form doubles the
    // value, adds 1 and, for signed kinds, the shift: word 128 is 257 = 01 01, and long 16384 is
    // 0x80008001, stored low byte first.
    const Case cases[] = {
        {'w', 0, {0x00}},
        {'w', 127, {0xFE}},
        {'w', 128, {0x01, 0x01}},
        {'w', 4084, {0xE9, 0x1F}},
        {'s', 0, {0x80}},
        {'s', -64, {0x00}},
        {'s', 63, {0xFE}},
        {'s', 64, {0x81, 0x80}},
        {'s', -65, {0x7F, 0x7F}},
        {'l', 0, {0x00, 0x80}},
        {'l', -16384, {0x00, 0x00}},
        {'l', 16383, {0xFE, 0xFF}},
        {'l', 16384, {0x01, 0x80, 0x00, 0x80}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes;
        if (c.kind == 'w') PutCompressedWord(&bytes, static_cast<uint32_t>(c.value));
        if (c.kind == 's') PutCompressedShort(&bytes, c.value);
        if (c.kind == 'l') PutCompressedLong(&bytes, c.value);
        EXPECT_EQ(bytes, c.bytes) << c.kind << " " << c.value;
    }
}

TEST(HelpFile, WindowsLatinKeepsWhatTheViewerCanShow)
{
    // The multiplication sign and the en dash have their own bytes in Windows Latin, but the minus
    // sign has none and becomes a hyphen.
    EXPECT_EQ(ToWindowsLatin("n × (n − 4) – ok"), "n \xD7 (n - 4) \x96 ok");
    EXPECT_EQ(ToWindowsLatin("caf\xC3\xA9"), "caf\xE9");
    EXPECT_EQ(ToWindowsLatin("\xE2\x82\xAC 5"), "? 5");  // no euro sign in the fonts we name
    EXPECT_EQ(ToWindowsLatin("cut \xC3"), "cut ?");  // a truncated sequence
}

TEST(HelpFile, TopicsAndContextsReadBackAsTheViewerFindsThem)
{
    HelpDocument d = Parsed(SmallSource);
    std::vector<uint8_t> bytes = WriteHelpFile(d);
    ASSERT_FALSE(bytes.empty());
    ReadHelp help = ReadBack(bytes);

    // ReadBack looks up five internal files by name and at() throws if one is absent, so a count
    // of five means there are no others.
    EXPECT_EQ(help.files.size(), 5u);
    EXPECT_EQ(help.helpTitle, "Small Help");
    EXPECT_EQ(help.fontCount, static_cast<uint32_t>(HelpFontCount));
    ASSERT_EQ(help.topics.size(), 2u);
    EXPECT_EQ(help.topics[0].title, "Contents");
    // The title is written as the first paragraph of its topic, and each list item gets a bullet
    // byte and a space in front.
    EXPECT_EQ(help.topics[0].text,
              "Contents\nFirst bold words continue here.\nA heading\n\x95 one item goes on\n\x95 two \xD7 items\n");
    EXPECT_EQ(help.topics[1].text, "How to play\nPlay & win <well>.\n");
    EXPECT_EQ(help.topics[0].fonts[1], FontBody);
    EXPECT_EQ(help.topics[0].fonts[2], FontBold);
    EXPECT_EQ(help.topics[0].fonts[0], FontTitle);

    EXPECT_EQ(help.topics[0].textPosition, 0u);
    EXPECT_GT(help.topics[1].textPosition, 0u);
    // The context number, the hash of the context name and, for the first topic, the contents
    // entry must all lead to the same position.
    EXPECT_EQ(help.contextMap.at(1), help.topics[0].textPosition);
    EXPECT_EQ(help.contextMap.at(100), help.topics[1].textPosition);
    EXPECT_EQ(help.contextHashes.at(static_cast<int32_t>(0x25F4558A)), help.topics[0].textPosition);
    EXPECT_EQ(help.contextHashes.at(static_cast<int32_t>(0x2BB12081)), help.topics[1].textPosition);
    EXPECT_EQ(help.contentsPosition, help.topics[0].textPosition);
    EXPECT_EQ(help.brokenBackLinks, 0);
}

TEST(HelpFile, ManyParagraphsSpreadOverBlocksWithoutCrossingOne)
{
    std::string source = "@title Long\n@topic 1 contents Contents\n";
    // The two loops give over 12,000 characters, enough to need at least three blocks. The blank
    // line after each text keeps the paragraphs apart, while list items need none.
    for (int32_t i = 0; i < 60; ++i) {
        source += "Paragraph " + std::to_string(i) + " " + std::string(100, 'a') + "\n\n";
    }
    source += "@topic 100 how_to_play How to play\n";
    for (int32_t i = 0; i < 60; ++i) {
        source += "- Item " + std::to_string(i) + " " + std::string(90, 'b') + "\n";
    }
    std::vector<uint8_t> bytes = WriteHelpFile(Parsed(source));
    ASSERT_FALSE(bytes.empty());
    ReadHelp help = ReadBack(bytes);
    EXPECT_GE(U32(bytes, help.files.at("|TOPIC") + 4) / TopicBlockSize, 3u);
    EXPECT_EQ(help.recordsCrossingBlocks, 0);
    EXPECT_EQ(help.brokenBackLinks, 0);
    ASSERT_EQ(help.topics.size(), 2u);
    // Finding the last item shows that the links were followed through to the end.
    EXPECT_NE(help.topics[1].text.find("Item 59 "), std::string::npos);
    // The second topic starts in a later block: its position carries that block in the top bits.
    EXPECT_GE(help.topics[1].textPosition, 1u << 15);
    EXPECT_EQ(help.contextMap.at(100), help.topics[1].textPosition);
}

TEST(HelpFile, AParagraphTooLargeForABlockGivesNoFile)
{
    // The text alone is as long as a whole block, so with the headers it cannot fit. The writer
    // then gives an empty result instead of splitting the paragraph.
    std::string source = "@topic 1 contents Contents\n" + std::string(TopicBlockSize, 'x') + "\n";
    EXPECT_TRUE(WriteHelpFile(Parsed(source)).empty());
}

TEST(HelpHtml, OneSectionPerTopicWithEscapedText)
{
    std::string page = WriteHelpHtml(Parsed(SmallSource));
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("<section id=\"contents\">"), std::string::npos);
    EXPECT_NE(page.find("<section id=\"how_to_play\">"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"#how_to_play\">How to play</a>"), std::string::npos);
    EXPECT_NE(page.find("<p>First <strong>bold</strong> words continue here.</p>"), std::string::npos);
    // List items that follow each other share one list, and × stays as it is because the page is
    // UTF-8.
    EXPECT_NE(page.find("<h3>A heading</h3>\n<ul>\n<li>one item goes on</li>\n<li>two × items</li>\n</ul>"),
              std::string::npos);
    EXPECT_NE(page.find("<p>Play &amp; win &lt;well&gt;.</p>"), std::string::npos);
    EXPECT_EQ(page.find("<well>"), std::string::npos);
}
