// file_layer.h: the few file operations the records need.
//
// Called by the records (and the skin reader). Supplied per platform: windows/file_layer_win32.cpp for
// the Windows program, posix/file_layer_posix.cpp for the native build and the browser.
#pragma once

#include <cstdint>
#include <string>

struct FileHandle {
    void* handle;
};

// 0 = open for reading, 1 = the file cannot be opened (file->handle is then null).
int32_t FileOpenRead(const char* path, FileHandle* file);
// Reads up to count bytes into buffer; the number of bytes delivered (0 at the end or on an error).
int32_t FileRead(FileHandle* file, void* buffer, int32_t count);
void FileClose(FileHandle* file);

// Writes length bytes to a new file beside path and moves it over path only once every byte is on
// disk, so a failed write leaves the old file whole. 0 = replaced, 1 = the old file (if any) stays.
int32_t FileReplace(const char* path, const void* data, int32_t length);

// Reads the file at path into *bytes, at most limit + 1 bytes (so a longer file shows as longer than limit).
// 0 = read (an error on the way ends the bytes early); 1 = it cannot be opened, *bytes empty.
int32_t FileReadUpTo(const char* path, int32_t limit, std::string* bytes);

// The platform's part of FileReplace (records/file_replace.cpp holds the rest, once for every platform).
// 0 = done, 1 = failed. FileCreateNew creates or empties a file for writing; FileWrite writes all of
// count bytes or fails; FileCommit puts the bytes on disk and closes the file (closed either way);
// FileMoveOver moves from over to, replacing it; FileDelete removes a file if it is there.
int32_t FileCreateNew(const char* path, FileHandle* file);
int32_t FileWrite(FileHandle* file, const void* data, int32_t count);
int32_t FileCommit(FileHandle* file);
int32_t FileMoveOver(const char* from, const char* to);
void FileDelete(const char* path);

// Bytes per write call of FileReplace.
constexpr int32_t FileWriteChunk = 512;
// Test seam of the POSIX file layer (posix/): from now on the FileWrite call with this number (counted
// from 1, over every FileReplace) fails as a full disk would; 0 = no write fails.
void SetFailingWrite(int32_t number);
