// main.cpp: orvanta_helpgen <source.txt> <out.hlp> <out.html> <out-page.html> [language tag]: the Windows help
// file and its HTML page, and the browser page's help fragment, from one source; the page's lang is the tag
// (English without one).
#include <cstdio>
#include <string>
#include <vector>

#include "tools/helpgen/help_file.h"
#include "tools/helpgen/help_html.h"
#include "tools/helpgen/help_source.h"

namespace {

// Builds three help outputs from one source text. The source is read whole and parsed twice: the
// Windows reading gives the help file and the full HTML page, the page reading gives the fragment.
// All three are built in memory before the first write, so a parse error or an oversized paragraph
// leaves existing outputs untouched. The exit code is 2 for a wrong argument count and 1 for any
// other failure.
int32_t ReadWholeFile(const char* path, std::string* text)
{
    std::FILE* file = std::fopen(path, "rb");
    if (!file) {
        return 1;
    }
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        text->append(buffer, got);
    }
    // fread returns 0 both at the end and on an error, so the error flag tells them apart; it has
    // to be read before the file is closed.
    int32_t failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed;
}

int32_t WriteWholeFile(const char* path, const void* data, size_t size)
{
    std::FILE* file = std::fopen(path, "wb");
    if (!file) {
        return 1;
    }
    size_t written = std::fwrite(data, 1, size, file);
    // Closing flushes buffered bytes, so a full disk may show only here. The file is closed even
    // after a short write.
    int closed = std::fclose(file);
    return written != size || closed != 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 5 && argc != 6) {
        std::fprintf(stderr,
                     "usage: orvanta_helpgen <source.txt> <out.hlp> <out.html> <out-page.html> [language tag]\n");
        return 2;
    }
    std::string source;
    if (ReadWholeFile(argv[1], &source) != 0) {
        std::fprintf(stderr, "orvanta_helpgen: cannot read %s\n", argv[1]);
        return 1;
    }
    HelpDocument document;
    HelpDocument pageDocument;
    std::string error;
    if (ParseHelpSource(source, HelpForWindows, &document, &error) != 0 ||
        ParseHelpSource(source, HelpForPage, &pageDocument, &error) != 0) {
        // The message already begins with the line number, so the path in front completes the
        // position.
        std::fprintf(stderr, "%s:%s\n", argv[1], error.c_str());
        return 1;
    }
    std::vector<uint8_t> help = WriteHelpFile(document);
    if (help.empty()) {
        std::fprintf(stderr, "orvanta_helpgen: a paragraph is too long for one topic block\n");
        return 1;
    }
    std::string html = WriteHelpHtml(document);
    std::string fragment = WriteHelpFragment(pageDocument);
    const std::string englishLang = "<html lang=\"en\">";
    // Only the full page has this tag; the fragment carries no language.
    const size_t lang = html.find(englishLang);
    if (argc == 6 && lang != std::string::npos)
        html.replace(lang, englishLang.size(), "<html lang=\"" + std::string(argv[5]) + "\">");
    // Writing stops at the first failure, and files written before it stay in place.
    if (WriteWholeFile(argv[2], help.data(), help.size()) != 0 ||
        WriteWholeFile(argv[3], html.data(), html.size()) != 0 ||
        WriteWholeFile(argv[4], fragment.data(), fragment.size()) != 0) {
        std::fprintf(stderr, "orvanta_helpgen: cannot write the output\n");
        return 1;
    }
    return 0;
}
