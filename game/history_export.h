// history_export.h: "Export statistics...": the history written as a CSV file the player chose.
#pragma once

#include <cstdint>

// Called by the Windows program's Statistics dialog once the player chose a file. The running history as
// CSV (records/history_statistics) into a new file at path, replaced whole; a failure is told.
// 0 = written; 1 = not written.
int32_t ExportHistory(const char* path);
