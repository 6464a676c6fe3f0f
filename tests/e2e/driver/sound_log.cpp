// sound_log.cpp: reading the sound requests out of Wine's winmm trace of the game.
#include "tests/e2e/driver/sound_log.h"

#include <cctype>
#include <cstdlib>

namespace {

// Wine's play thread names each file it is handed on a line such as
//   4930.562:0300:0338:trace:winmm:proc_PlaySound SoundName=L"Z:\\game\\sound\\jump.wav" !
// (time stamp, process, thread, class, channel, function, then the name as an escaped string).
constexpr char RequestMarker[] = "trace:winmm:proc_PlaySound SoundName=L\"";
constexpr char WaveSuffix[] = ".wav";

// The leading "seconds.milliseconds:" time stamp of a trace line, or -1.
int64_t LineStamp(const std::string& line)
{
    size_t colon = line.find(':');
    size_t dot = line.find('.');
    if (colon == std::string::npos || dot == std::string::npos || dot > colon || dot == 0) return -1;
    for (size_t i = 0; i < colon; ++i)
        if (i != dot && !std::isdigit(static_cast<unsigned char>(line[i]))) return -1;
    int64_t seconds = std::strtoll(line.substr(0, dot).c_str(), nullptr, 10);
    std::string fraction = line.substr(dot + 1, colon - dot - 1);
    fraction.resize(3, '0');
    return seconds * 1000 + std::strtoll(fraction.c_str(), nullptr, 10);
}

// Undoes the trace's escapes (\\ and \"); the path ends at the first unescaped quote.
bool UnescapePath(const std::string& line, size_t from, std::string* path)
{
    for (size_t i = from; i < line.size(); ++i) {
        char c = line[i];
        if (c == '"') return true;
        if (c == '\\' && i + 1 < line.size()) c = line[++i];
        *path += c;
    }
    return false;
}

bool SameText(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Runs of backslashes after the first character as one: "R:\\sound" (a drive root as the start directory
// joined with a separator) names the same folder as "R:\sound", and the platform opens either.
std::string CollapseSeparators(const std::string& path)
{
    std::string out;
    for (size_t i = 0; i < path.size(); ++i)
        if (!(i > 1 && path[i] == '\\' && out.back() == '\\')) out += path[i];
    return out;
}

}  // namespace

std::vector<SoundRequest> ParseSoundRequests(const std::string& log)
{
    std::vector<SoundRequest> requests;
    size_t start = 0;
    for (size_t end = log.find('\n'); end != std::string::npos; start = end + 1, end = log.find('\n', start)) {
        std::string line = log.substr(start, end - start);
        size_t at = line.find(RequestMarker);
        if (at == std::string::npos) continue;
        SoundRequest request{"", LineStamp(line)};
        if (UnescapePath(line, at + sizeof RequestMarker - 1, &request.path)) requests.push_back(request);
    }
    return requests;
}

std::string SoundEffectOf(const std::string& fullPath, const std::string& fullFolder)
{
    std::string path = CollapseSeparators(fullPath);
    std::string folder = CollapseSeparators(fullFolder);
    size_t suffix = sizeof WaveSuffix - 1;
    if (path.size() <= folder.size() + 1 + suffix || !SameText(path.substr(0, folder.size()), folder) ||
        path[folder.size()] != '\\' || !SameText(path.substr(path.size() - suffix), WaveSuffix))
        return "";
    std::string name = path.substr(folder.size() + 1, path.size() - folder.size() - 1 - suffix);
    if (name.find('\\') != std::string::npos) return "";
    return name;
}
