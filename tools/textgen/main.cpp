// main.cpp: orvanta_textgen, the build's check of the catalogue of texts against itself and the code, and
// the writer of what each front end takes from it: the resource script of the menus and dialogs in every
// language (from the templates of resources/, whose texts are written "@name@"), and the page's module of
// the catalogues.
// Usage: orvanta_textgen <catalogue folder> <template folder> <output folder> <source folder>...
// Fails (exit 1, each fault a line) on: a line that is no entry; an entry no code names; a name the code
// asks for that English lacks; a translation whose places differ from English's; a plural entry without
// a category its language has, or with one it has not. Lists (exit 0) what
// each language still lacks: those texts show in English.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "texts/catalogue_format.h"
#include "texts/plural_rules.h"

namespace fs = std::filesystem;

namespace {

int faults = 0;

void Fault(const std::string& where, const std::string& why)
{
    std::printf("%s: %s\n", where.c_str(), why.c_str());
    faults++;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsNameChar(char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_'; }

// What the code says of the texts: every quoted token that could be a name (a name in a table counts as
// used), and the names it asks for by a look-up (which the catalogue must hold).
struct CodeNames {
    std::set<std::string> quoted;
    std::map<std::string, std::string> asked;  // name -> where
};

// The look-ups whose first argument is a name: C++'s, the page's module's, the page's HTML's and the
// resource scripts' templates.
const char* const LookUps[] = {"TextOf(\"",     "TextFilled(\"", "PluralOf(\"",     "PluralFilled(\"",
                               "text('",        "plural('",      "filled('",        "data-text=\"",
                               "data-label=\"", "data-title=\"", "data-content=\"", "@"};

void ScanFile(const fs::path& path, CodeNames* names)
{
    const std::string text = ReadAll(path);
    for (size_t i = 0; i + 1 < text.size(); i++) {
        const char open = text[i];
        if (open != '"' && open != '\'' && open != '`' && open != '@') continue;
        size_t end = i + 1;
        while (end < text.size() && IsNameChar(text[end])) end++;
        if (end == i + 1 || end >= text.size() || text[end] != (open == '@' ? '@' : open)) continue;
        const std::string token = text.substr(i + 1, end - i - 1);
        if (token.find('.') == std::string::npos) continue;
        names->quoted.insert(token);
        for (const char* lookUp : LookUps) {
            const size_t length = std::char_traits<char>::length(lookUp);
            if (i + 1 >= length && text.compare(i + 1 - length, length, lookUp) == 0) {
                const size_t line = static_cast<size_t>(std::count(text.begin(), text.begin() + i, '\n')) + 1;
                names->asked.emplace(token, path.string() + ":" + std::to_string(line));
            }
        }
    }
}

void ScanFolder(const fs::path& folder, CodeNames* names)
{
    static const std::set<std::string> extensions = {".cpp", ".h", ".js", ".html", ".rc", ".cmake"};
    for (const auto& item : fs::recursive_directory_iterator(folder)) {
        if (item.is_regular_file() && extensions.count(item.path().extension().string())) ScanFile(item.path(), names);
    }
}

struct LanguageFile {
    int32_t language;
    std::string file;
    Catalogue catalogue;
};

// A text as a resource script's string holds it: quotes doubled, a backslash and control characters escaped.
std::string ResourceString(const std::string& text)
{
    std::string out;
    for (char c : text) {
        if (c == '"')
            out += "\"\"";
        else if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else
            out += c;
    }
    return out;
}

// The LANGUAGE statement of each language's resources, as numbers (the resource compiler's headers lack
// some of the names): en-US, ru-RU, de-DE, fr-FR, es (modern sort), pt-BR, zh-CN (Simplified), vi-VN.
const char* const LanguageStatements[LanguageCount] = {"0x09, 0x01", "0x19, 0x01", "0x07, 0x01", "0x0C, 0x01",
                                                       "0x0A, 0x03", "0x16, 0x01", "0x04, 0x02", "0x2A, 0x01"};

// The templates, in the order the script holds them; each names its texts "@name@".
const char* const ResourceTemplates[] = {"main_menu.rc",    "game_over_dialogs.rc", "options_dialog.rc",
                                         "about_dialog.rc", "game_code_dialog.rc",  "statistics_dialog.rc"};

std::map<std::string, std::string> TextsOf(const LanguageFile& file)
{
    std::map<std::string, std::string> texts;
    for (const CatalogueEntry& entry : file.catalogue.entries) texts[EntryKey(entry)] = entry.text;
    return texts;
}

int WriteResourceScript(const std::vector<LanguageFile>& files, const fs::path& templates, const fs::path& path)
{
    std::string script =
        "// orvanta_texts.rc: written by the build from texts/catalogue/ and the templates of resources/;\n"
        "// edit those, not this. UTF-8: every language's menus and dialogs.\n"
        "#pragma code_page(65001)\n#include <windows.h>\n#include \"game/ids.h\"\n#include \"resource.h\"\n";
    const std::map<std::string, std::string> english = TextsOf(files[0]);
    for (const LanguageFile& file : files) {
        const std::map<std::string, std::string> texts = TextsOf(file);
        script += "\nLANGUAGE " + std::string(LanguageStatements[file.language]) + "\n";
        for (const char* name : ResourceTemplates) {
            const fs::path templatePath = templates / name;
            if (!fs::exists(templatePath)) {
                Fault(templatePath.string(), "no such template");
                continue;
            }
            std::istringstream lines(ReadAll(templatePath));
            std::string line;
            while (std::getline(lines, line)) {
                if (line.rfind("#include", 0) == 0) continue;
                std::string filled;
                for (size_t i = 0; i < line.size(); i++) {
                    size_t close = line[i] == '@' ? line.find('@', i + 1) : std::string::npos;
                    if (close == std::string::npos) {
                        filled += line[i];
                        continue;
                    }
                    const std::string key = line.substr(i + 1, close - i - 1);
                    auto text = texts.find(key);
                    if (text == texts.end()) text = english.find(key);
                    if (text == english.end()) {
                        filled += line[i];
                        continue;
                    }
                    filled += ResourceString(text->second);
                    i = close;
                }
                script += filled + "\n";
            }
        }
    }
    if (faults > 0) return 1;
    std::ofstream(path, std::ios::binary) << script;
    return 0;
}

// A text as a JavaScript string holds it.
std::string ScriptString(const std::string& text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '<')
            out += "\\u003c";
        else
            out += c;
    }
    return out + "\"";
}

// The languages whose help the site has (help/orvanta-help.<tag>.txt beside the catalogue's folder, which
// is texts/catalogue/), as the page opens orvanta.<tag>.html for them.
std::string HelpLanguages(const std::vector<LanguageFile>& files, const fs::path& catalogueFolder)
{
    std::string list;
    const fs::path help = catalogueFolder / ".." / ".." / "help";
    for (const LanguageFile& file : files) {
        const std::string tag = LanguageTags[file.language];
        if (file.language != LangEn && fs::exists(help / ("orvanta-help." + tag + ".txt")))
            list += (list.empty() ? "" : ", ") + ScriptString(tag);
    }
    return list;
}

int WritePageModule(const std::vector<LanguageFile>& files, const fs::path& path, const std::string& helpLanguages)
{
    std::string module = "// catalogue.js: written by the build from texts/catalogue/; edit those files, not this.\n"
                         "// Each language's texts by name; a plural entry's forms as \"name[category]\".\n"
                         "export const catalogues = {\n";
    for (const LanguageFile& file : files) {
        module += "  " + ScriptString(LanguageTags[file.language]) + ": {\n";
        for (const CatalogueEntry& entry : file.catalogue.entries)
            module += "    " + ScriptString(EntryKey(entry)) + ": " + ScriptString(entry.text) + ",\n";
        module += "  },\n";
    }
    module += "};\n// The languages whose help page the site has (orvanta.<tag>.html).\n";
    module += "export const helpLanguages = [" + helpLanguages + "];\n";
    std::ofstream(path, std::ios::binary) << module;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5) {
        std::fprintf(stderr, "usage: orvanta_textgen <catalogue folder> <template folder> <output folder> "
                             "<source folder>...\n");
        return 2;
    }
    const fs::path folder = argv[1];
    std::vector<LanguageFile> files;
    for (int32_t language = 0; language < LanguageCount; language++) {
        const fs::path path = folder / (std::string(LanguageTags[language]) + ".txt");
        if (!fs::exists(path)) continue;
        const std::string bytes = ReadAll(path);
        files.push_back({language, path.string(), ParseCatalogue(bytes.data(), bytes.size())});
        for (const CatalogueFault& fault : files.back().catalogue.faults)
            Fault(path.string() + ":" + std::to_string(fault.line), fault.why);
    }
    if (files.empty() || files[0].language != LangEn) {
        Fault(folder.string(), "no en.txt");
        return 1;
    }
    CodeNames code;
    for (int i = 4; i < argc; i++) ScanFolder(argv[i], &code);

    // English: each name once (a plural once per category), with the categories English has.
    const LanguageFile& english = files[0];
    std::map<std::string, const CatalogueEntry*> englishTexts;  // full key -> entry
    std::map<std::string, uint32_t> englishPlurals;  // plural name -> categories given
    std::set<std::string> englishNames;
    for (const CatalogueEntry& entry : english.catalogue.entries) {
        if (!englishTexts.emplace(EntryKey(entry), &entry).second)
            Fault(english.file + ":" + std::to_string(entry.line), "\"" + EntryKey(entry) + "\" given twice");
        englishNames.insert(entry.name);
        if (entry.category != PluralCount) englishPlurals[entry.name] |= 1u << entry.category;
    }
    for (const std::string& name : englishNames) {
        if (!code.quoted.count(name)) Fault(english.file, "\"" + name + "\" is named by no code");
    }
    for (const auto& [name, where] : code.asked) {
        if (!englishNames.count(name)) Fault(where, "\"" + name + "\" is not in " + english.file);
    }

    for (const LanguageFile& file : files) {
        const uint32_t wanted = PluralCategoriesOf(file.language);
        std::map<std::string, uint32_t> plurals;
        std::set<std::string> given;
        for (const CatalogueEntry& entry : file.catalogue.entries) {
            const std::string where = file.file + ":" + std::to_string(entry.line);
            given.insert(entry.name);
            // A name English no longer has is left out of the program, and told.
            if (!englishNames.count(entry.name)) {
                std::printf("%s: \"%s\" is not in %s: left out\n", where.c_str(), entry.name.c_str(),
                            english.file.c_str());
                continue;
            }
            const bool englishPlural = englishPlurals.count(entry.name) > 0;
            if ((entry.category != PluralCount) != englishPlural) {
                Fault(where,
                      "\"" + entry.name + "\" is " + (englishPlural ? "" : "not ") + "a plural entry in English");
                continue;
            }
            if (entry.category != PluralCount) plurals[entry.name] |= 1u << entry.category;
            // The places of English's text of the name (any of its forms: English's forms share them).
            const auto englishEntry = englishTexts.find(englishPlural ? entry.name + "[other]" : entry.name);
            if (englishEntry == englishTexts.end()) continue;
            if (PlacesOf(entry.text) != PlacesOf(englishEntry->second->text))
                Fault(where, "\"" + EntryKey(entry) + "\" has other places than English's");
        }
        for (const auto& [name, categories] : plurals) {
            for (int32_t category = 0; category < PluralCount; category++) {
                const uint32_t bit = 1u << category;
                if ((wanted & bit) && !(categories & bit))
                    Fault(file.file, "\"" + name + "\" lacks its [" + PluralCategoryNames[category] + "] form");
                if (!(wanted & bit) && (categories & bit))
                    Fault(file.file, "\"" + name + "\" has a [" + PluralCategoryNames[category] + "] form " +
                                         LanguageTags[file.language] + " has not");
            }
        }
        if (file.language == LangEn) continue;
        int32_t missing = 0;
        for (const std::string& name : englishNames) {
            if (given.count(name)) continue;
            if (missing++ == 0) std::printf("%s: shown in English for want of a translation:", file.file.c_str());
            std::printf(" %s", name.c_str());
        }
        if (missing > 0) std::printf(" (%d)\n", missing);
    }
    if (faults > 0) {
        std::printf("orvanta_textgen: %d fault(s) in the catalogue of texts\n", faults);
        return 1;
    }
    const fs::path out = argv[3];
    if (WriteResourceScript(files, argv[2], out / "orvanta_texts.rc") != 0 ||
        WritePageModule(files, out / "catalogue.js", HelpLanguages(files, folder)) != 0)
        return 1;
    std::printf("orvanta_textgen: the catalogue of texts is whole\n");
    return 0;
}
