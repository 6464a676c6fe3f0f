// ini_fixture.cpp: settings files for the cases, on top of the program's own byte layout of the file.
#include "tests/e2e/driver/ini_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "records/settings_file.h"

namespace {

// Makes, edits and reads back settings files for the cases. A SettingsImage is held with plain
// scores and names; they are masked by XOR only on the way into bytes, and since the same XOR
// applied twice restores the value, this one helper serves both directions. ResetIniFixture or
// DecodeIniFile must fill the image first, then fields are changed or read by name and board rows
// as text, and EncodeIniFixture turns the result into a file. The setters and getters share their
// field names, so a renamed field must change in both.
void ScrambleImage(SettingsImage* image)
{
    image->slotScore = static_cast<int32_t>(static_cast<uint32_t>(image->slotScore) ^ ScoreWordMask);
    for (auto& table : image->tables) {
        for (HighScoreEntry& row : table) {
            row.score = static_cast<int32_t>(static_cast<uint32_t>(row.score) ^ ScoreWordMask);
            // The whole array is masked, the bytes after the terminator included.
            for (char& c : row.name) c = static_cast<char>(static_cast<uint8_t>(c) ^ ScoreByteMask);
        }
    }
}

// Reads the entire text as one number and leaves value alone on failure. Base 0 accepts prefixes,
// so "0x10" gives 16 and "010" gives 8.
bool ParseInt(const std::string& text, int32_t* value)
{
    // Without this, strtoll would stop at once on the terminator and an empty text would pass as
    // 0.
    if (text.empty()) return false;
    char* end = nullptr;
    long long v = std::strtoll(text.c_str(), &end, 0);
    if (*end != '\0') return false;
    *value = static_cast<int32_t>(v);
    return true;
}

// "color,col,row" as a packed next ball.
bool ParseNext(const std::string& text, int32_t* value)
{
    int color = 0, col = 0, row = 0;
    char extra = 0;
    // The extra %c catches anything after the third number: "3,4,5x" converts four items and is
    // refused. "3,4,5" packs to 3 + 40 + 450 = 493; the numbers' ranges are not checked.
    if (std::sscanf(text.c_str(), "%d,%d,%d%c", &color, &col, &row, &extra) != 3) return false;
    *value = color + 10 * col + 90 * row;
    return true;
}

// "table.T.R.part" names one part of one high-score row; false when the name is no such thing.
bool ParseTableRow(const std::string& name, int32_t* table, int32_t* row, std::string* part)
{
    int t = -1, r = -1;
    char tail[16] = {};
    // The width of 15 leaves room for the terminator in tail. The part's name is not judged here,
    // so callers must handle an unknown one.
    if (std::sscanf(name.c_str(), "table.%d.%d.%15s", &t, &r, tail) != 3) return false;
    // Callers index the tables with these numbers unchecked, so the bounds have to hold here.
    if (t < 0 || t >= GameTypeCount || r < 0 || r >= HighScoreRows) return false;
    *table = t;
    *row = r;
    *part = tail;
    return true;
}

}  // namespace

// Clears everything first, so fields not set below are 0 and text is followed by zero bytes.
void ResetIniFixture(SettingsImage* image)
{
    std::memset(image, 0, sizeof *image);
    image->formatByte = 10;
    image->windowX = DefaultWindowPosition;
    image->windowY = DefaultWindowPosition;
    image->hintWord = 3;
    image->slotNext[0] = 0;
    // Packed as color + 10 * col + 90 * row: 30 is color 0 at column 3, row 0.
    image->slotNext[1] = 30;
    image->slotNext[2] = 40;
    for (int32_t& cell : image->slotBoard) cell = EmptyCell;
    for (auto& table : image->tables) {
        for (HighScoreEntry& row : table) {
            row.score = 100;
            std::strcpy(row.name, "brimlode");
            row.seconds = 60;
        }
    }
    // JumpTimerPeriod uses the magnitude, so this gives a 60 ms timer.
    image->jumpDelay = -60;
    image->appearDelay = 20;
    image->moveDelay = 10;
    image->explodeDelay = 30;
    image->reservedWord = 1218;
    std::strcpy(image->skinPath, "orvanta.skn");
}

// Masks a copy, so the caller's image stays plain and can be edited and encoded again.
std::vector<uint8_t> EncodeIniFixture(const SettingsImage& image, bool tamper)
{
    SettingsImage scrambled = image;
    ScrambleImage(&scrambled);
    // The sum is taken over the masked values, so it must follow ScrambleImage. With tamper it is
    // one too high and no longer matches the scores.
    scrambled.storedSum = SettingsScoreSum(scrambled.slotScore, scrambled.tables) + (tamper ? 1 : 0);
    std::vector<uint8_t> bytes(SettingsFileMaxSize);
    int32_t length = EncodeSettings(scrambled, bytes.data());
    // The buffer starts at the largest size because the encoded length is known only afterwards.
    bytes.resize(static_cast<size_t>(length));
    return bytes;
}

// On a size outside the limits the image is left holding the ResetIniFixture values. The stored
// sum is not compared here, so a tampered file decodes too.
bool DecodeIniFile(const std::vector<uint8_t>& bytes, SettingsImage* image)
{
    ResetIniFixture(image);
    const size_t size = bytes.size();
    if (size < static_cast<size_t>(SettingsFixedSize) || size > static_cast<size_t>(SettingsFileMaxSize)) return false;
    DecodeSettingsFixed(bytes.data(), static_cast<int32_t>(bytes.size()), image);
    DecodeSettingsSkinPath(bytes.data(), static_cast<int32_t>(bytes.size()), image);
    ScrambleImage(image);
    return true;
}

// Tries table rows and the fields that are not a single number before the plain numbers. A false
// result leaves the image unchanged.
bool SetIniField(SettingsImage* image, const std::string& name, const std::string& value)
{
    int32_t v = 0;
    int32_t t = 0, r = 0;
    std::string part;
    if (ParseTableRow(name, &t, &r, &part)) {
        HighScoreEntry* row = &image->tables[t][r];
        if (part == "name") {
            std::memset(row->name, 0, sizeof row->name);
            // Copies one byte less than the array holds; the cleared last byte ends a name that
            // had to be cut.
            std::strncpy(row->name, value.c_str(), sizeof row->name - 1);
            return true;
        }
        if (!ParseInt(value, &v)) return false;
        if (part == "score")
            row->score = v;
        else if (part == "seconds")
            row->seconds = v;
        else
            return false;
        return true;
    }
    if (name == "skin") {
        std::snprintf(image->skinPath, sizeof image->skinPath, "%s", value.c_str());
        return true;
    }
    if (name == "next0" || name == "next1" || name == "next2") {
        int32_t i = name[4] - '0';
        if (!ParseNext(value, &v)) return false;
        // The first next ball also carries the game type in its thousands, which must survive:
        // 1030 set to "2,4,0" becomes 1000 + 42 = 1042.
        image->slotNext[i] = (i == 0 ? image->slotNext[0] / 1000 * 1000 : 0) + v;
        return true;
    }
    if (!ParseInt(value, &v)) return false;
    // hintWord holds two fields, type * 1000 + hint, so "hint" and "type" each keep the other's
    // share: 1003 with hint 5 becomes 1005.
    if (name == "format")
        image->formatByte = static_cast<uint8_t>(v);
    else if (name == "windowx")
        image->windowX = v;
    else if (name == "windowy")
        image->windowY = v;
    else if (name == "hintword")
        image->hintWord = v;
    else if (name == "hint")
        image->hintWord = image->hintWord / 1000 * 1000 + v;
    else if (name == "type")
        image->hintWord = image->hintWord % 1000 + 1000 * v;
    else if (name == "slotscore")
        image->slotScore = v;
    else if (name == "autosave")
        image->autoSave = v;
    else if (name == "autoload")
        image->autoLoad = v;
    else if (name == "slotseconds")
        image->slotSeconds = static_cast<uint32_t>(v);
    else if (name == "slottype")
        image->slotNext[0] = image->slotNext[0] % 1000 + 1000 * v;
    else if (name == "jump")
        image->jumpDelay = static_cast<int16_t>(v);
    else if (name == "appear")
        image->appearDelay = static_cast<int16_t>(v);
    else if (name == "move")
        image->moveDelay = static_cast<int16_t>(v);
    else if (name == "explode")
        image->explodeDelay = static_cast<int16_t>(v);
    else if (name == "reserved")
        image->reservedWord = v;
    else if (name == "idle")
        image->idleSeconds = v;
    else
        return false;
    return true;
}

// Gives an empty text for an unknown name, which looks the same as an empty name or skin path.
std::string IniFieldText(const SettingsImage& image, const std::string& name)
{
    int32_t t = 0, r = 0;
    std::string part;
    if (ParseTableRow(name, &t, &r, &part)) {
        const HighScoreEntry* row = &image.tables[t][r];
        // strnlen stops at the array's end, as a name decoded from a file may have no terminator.
        if (part == "name") return std::string(row->name, strnlen(row->name, sizeof row->name));
        if (part == "score") return std::to_string(row->score);
        if (part == "seconds") return std::to_string(row->seconds);
        return std::string();
    }
    if (name == "skin") return std::string(image.skinPath, strnlen(image.skinPath, sizeof image.skinPath));
    if (name == "next0" || name == "next1" || name == "next2") {
        // Drops the game type from the first ball, then undoes the packing: 493 gives "3,4,5".
        int32_t v = image.slotNext[name[4] - '0'] % 1000;
        return std::to_string(v % 10) + "," + std::to_string(v / 10 % 9) + "," + std::to_string(v / 90);
    }
    if (name == "slotballs") {
        int32_t balls = 0;
        for (int32_t cell : image.slotBoard) balls += cell != EmptyCell;
        return std::to_string(balls);
    }
    struct Field {
        const char* name;
        // 64 bits hold both the signed fields and the unsigned slotSeconds without changing a
        // value.
        int64_t value;
    };
    const Field fields[] = {
        {"format", image.formatByte},
        {"windowx", image.windowX},
        {"windowy", image.windowY},
        {"hintword", image.hintWord},
        {"hint", image.hintWord % 1000},
        {"type", image.hintWord / 1000},
        {"slotscore", image.slotScore},
        {"autosave", image.autoSave},
        {"autoload", image.autoLoad},
        {"slotseconds", image.slotSeconds},
        {"slottype", image.slotNext[0] / 1000},
        {"jump", image.jumpDelay},
        {"appear", image.appearDelay},
        {"move", image.moveDelay},
        {"explode", image.explodeDelay},
        {"reserved", image.reservedWord},
        {"idle", image.idleSeconds},
    };
    for (const Field& f : fields)
        if (name == f.name) return std::to_string(f.value);
    return std::string();
}

std::string SlotRowText(const SettingsImage& image, int32_t row)
{
    std::string text;
    for (int32_t col = 0; col < BoardSize; ++col) {
        int32_t cell = image.slotBoard[CellIndex(col, row)];
        // A cell that is neither empty nor a known color shows as '?', so the row keeps its width.
        text += cell == EmptyCell ? '.' : (cell >= 0 && cell < ColorCount ? static_cast<char>('0' + cell) : '?');
    }
    return text;
}

// Takes SlotRowText's form, but refuses '?'. Cells before a refused character have already been
// written.
bool SetSlotRow(SettingsImage* image, int32_t row, const std::string& text)
{
    if (row < 0 || row >= BoardSize || text.size() != static_cast<size_t>(BoardSize)) return false;
    for (int32_t col = 0; col < BoardSize; ++col) {
        char c = text[static_cast<size_t>(col)];
        if (c == '.')
            image->slotBoard[CellIndex(col, row)] = EmptyCell;
        else if (c >= '0' && c < '0' + ColorCount)
            image->slotBoard[CellIndex(col, row)] = c - '0';
        else
            return false;
    }
    return true;
}
