// skintool_main.cpp: orvanta_skintool: pack, unpack, check and measure skin files from the command line.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/skintool/skin_measure.h"
#include "tools/skintool/skin_tool.h"

namespace {

// Turns the command line into a single pack, unpack, check or measure run, and its outcome into an
// exit code. A command is matched by name and exact argument count together, so a known name with
// the wrong count falls through to the usage text and exit code 2. Otherwise 0 means success and 1
// means a failure or problems found. Errors of pack and unpack go to stderr, while the findings of
// check and measure go to stdout.
void PrintUsage()
{
    std::fprintf(stderr,
                 "usage:\n"
                 "  orvanta_skintool pack <out.skn> <layout.txt> <background> <balls> <scoredigits> <nextcolors>"
                 " <clockdigits> <gametypes>\n"
                 "      pictures are PNG or 24-bit BMP files; \"-\" leaves a record absent\n"
                 "  orvanta_skintool unpack <in.skn> <outdir>\n"
                 "  orvanta_skintool check <in.skn>\n"
                 "  orvanta_skintool measure <in.skn>\n"
                 "      how far apart the balls' colours are in normal and colour-blind vision, and their emblems\n");
}

}  // namespace

int main(int argc, char** argv)
{
    std::string command = argc > 1 ? argv[1] : "";
    std::string error;
    // Four arguments precede the pictures (program, command, output, layout), so six records need
    // argc to be 10 and the pictures start at argv[4].
    if (command == "pack" && argc == 3 + 1 + SkinRecordCount) {
        const char* pictures[SkinRecordCount];
        for (int32_t i = 0; i < SkinRecordCount; ++i) {
            pictures[i] = argv[4 + i];
        }
        if (PackSkin(argv[2], argv[3], pictures, &error) != 0) {
            std::fprintf(stderr, "orvanta_skintool: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (command == "unpack" && argc == 4) {
        if (UnpackSkin(argv[2], argv[3], &error) != 0) {
            std::fprintf(stderr, "orvanta_skintool: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (command == "check" && argc == 3) {
        std::vector<std::string> problems;
        // The list, not the returned count, decides both the printed lines and the exit code.
        CheckSkinFile(argv[2], &problems);
        for (const std::string& problem : problems) {
            std::printf("%s: %s\n", argv[2], problem.c_str());
        }
        if (problems.empty()) {
            std::printf("%s: clean\n", argv[2]);
            return 0;
        }
        std::printf("%s: %zu problem%s to fix\n", argv[2], problems.size(), problems.size() == 1 ? "" : "s");
        return 1;
    }
    if (command == "measure" && argc == 3) {
        std::string report;
        int32_t result = MeasureSkinFile(argv[2], &report);
        // Printed whatever the result, since the report also carries the reason for a failure.
        std::fputs(report.c_str(), stdout);
        return result;
    }
    PrintUsage();
    return 2;
}
