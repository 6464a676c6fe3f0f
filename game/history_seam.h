// history_seam.h: the front end's part in reading and writing the history file.
//
// Called by the history writes (game/history_writes) around every read and write of the history file.
// Supplied by the front end: the Windows program has nothing to do (copies of it share the file itself);
// the browser keeps the file in its storage, under a key of its own, beside the settings record.
#pragma once

// Before the file at path is read: the browser puts there what other tabs stored since this tab last
// read or wrote it.
void FetchStoredHistory(const char* path);
// After the file at path was read or written: the browser stores a file written anew at once, and a
// damaged one set aside under asidePath ("" when none was) under a key of its own.
void KeepHistory(const char* path, const char* asidePath);
