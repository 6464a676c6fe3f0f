// history_export.cpp: the history as a CSV file, and what the player is told when it cannot be written.
#include "game/history_export.h"

#include <string>

#include "game/program_seam.h"
#include "presentation/message_text.h"
#include "records/file_layer.h"
#include "records/game_history.h"
#include "records/history_statistics.h"
#include "texts/text_catalogue.h"

namespace {

constexpr const char* ExportFailedText = "message.statistics_not_exported";
constexpr const char* ExportFailedCaption = "message.export_statistics";

}  // namespace

int32_t ExportHistory(const char* path)
{
    if (path == nullptr) return 1;
    std::string text = HistoryCsv(gameHistory);
    if (FileReplace(path, text.data(), static_cast<int32_t>(text.size())) == 0) return 0;
    std::string message = TextFilled(ExportFailedText, {{"file", path}});
    ShowErrorMessage(message.c_str(), TextOf(ExportFailedCaption).c_str());
    return 1;
}
