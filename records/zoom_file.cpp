// zoom_file.cpp: the zoom level's text, read strictly and written whole.
#include "records/zoom_file.h"

#include <cstdio>

#include "records/file_layer.h"

namespace {

bool IsBlank(uint8_t c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

int32_t DecodeZoomFile(const uint8_t* bytes, int32_t size)
{
    if (bytes == nullptr || size <= 0 || size > ZoomFileMaxSize) {
        return 0;
    }
    int32_t at = 0;
    while (at < size && IsBlank(bytes[at])) {
        ++at;
    }
    int32_t percent = 0;
    int32_t digits = 0;
    // Four digits at most: enough for any level, and no overflow whatever the file holds.
    while (at < size && bytes[at] >= '0' && bytes[at] <= '9' && digits < 4) {
        percent = percent * 10 + (bytes[at] - '0');
        ++digits;
        ++at;
    }
    int32_t beforeSign = at;
    while (at < size && (bytes[at] == ' ' || bytes[at] == '\t')) {
        ++at;
    }
    if (at < size && bytes[at] == '%') {
        ++at;
    } else {
        at = beforeSign;
    }
    while (at < size && IsBlank(bytes[at])) {
        ++at;
    }
    if (digits == 0 || at != size || percent % ZoomPercentPerLevel != 0) {
        return 0;
    }
    int32_t level = percent / ZoomPercentPerLevel;
    return level >= 1 && level <= MaxKeptZoomLevel ? level : 0;
}

int32_t EncodeZoomFile(int32_t level, char* out)
{
    if (level < 1 || level > MaxKeptZoomLevel) {
        return 0;
    }
    int written = std::snprintf(out, ZoomFileMaxSize, "%d\r\n", static_cast<int>(level * ZoomPercentPerLevel));
    return written > 0 && written < ZoomFileMaxSize ? written : 0;
}

int32_t ReadZoomFile(const char* path)
{
    FileHandle file;
    if (FileOpenRead(path, &file) != 0) {
        return 0;
    }
    // One byte more than a file may hold tells a longer file from one of the largest size.
    uint8_t bytes[ZoomFileMaxSize + 1];
    int32_t size = FileRead(&file, bytes, sizeof bytes);
    FileClose(&file);
    return DecodeZoomFile(bytes, size);
}

int32_t WriteZoomFile(const char* path, int32_t level)
{
    char text[ZoomFileMaxSize];
    int32_t length = EncodeZoomFile(level, text);
    if (path == nullptr || length == 0) {
        return 1;
    }
    return FileReplace(path, text, length);
}
