// fuzz_corpus_tests.cpp: the crafted skins of the fuzzer's corpus, each parsed natively and loaded, with the
// result its name announces ("ok-", "msg2-", "msg3-").
#include <gtest/gtest.h>

#include <dirent.h>

#include <string>
#include <vector>

#include "memory/memory_surface.h"
#include "presentation/skin_format.h"
#include "presentation/skin_loader.h"
#include "tests/presentation/test_skin.h"

// Collects the names of the crafted skins first, then puts each through the parser alone for its
// exact result code and through the full loader for its return value and message.
TEST(FuzzCorpus, EachCraftedSkinGivesTheResultItsNameSays)
{
    std::string dir = ORVANTA_SKIN_CORPUS;
    DIR* folder = opendir(dir.c_str());
    ASSERT_NE(folder, nullptr) << dir;
    std::vector<std::string> names;
    while (dirent* entry = readdir(folder)) {
        std::string name = entry->d_name;
        // The length test keeps the subtraction from wrapping on short entries such as "." and
        // "..".
        if (name.size() > 4 && name.compare(name.size() - 4, 4, ".skn") == 0) {
            names.push_back(name);
        }
    }
    closedir(folder);
    // With no names the loop below would check nothing and the test would pass.
    ASSERT_FALSE(names.empty()) << "no crafted skins in " << dir;
    for (const std::string& name : names) {
        // Searching backwards from position 0 can match only at the very start of the name.
        int32_t expected = name.rfind("ok-", 0) == 0     ? 0
                           : name.rfind("msg2-", 0) == 0 ? 2
                           : name.rfind("msg3-", 0) == 0 ? 3
                                                         : -1;
        ASSERT_NE(expected, -1) << name << " names no result";
        std::string path = dir + "/" + name;
        std::vector<uint8_t> bytes;
        ASSERT_EQ(ReadSkinFile(path.c_str(), &bytes), 0) << name;
        ParsedSkin skin;
        EXPECT_EQ(ParseSkin(bytes.data(), bytes.size(), &skin), expected) << name;

        ResetPresentation();
        // The loader returns 1 for either refusal, so 2 and 3 are told apart only by the message
        // text.
        EXPECT_EQ(LoadSkin(path.c_str()), expected == 0 ? 0 : 1) << name;
        EXPECT_EQ(memorySurface.lastMessageText, SkinMessageText(expected, path.c_str())) << name;
    }
}
