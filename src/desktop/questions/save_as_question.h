// Asks for the name of a file to write.
#pragma once

#include <QString>
#include <optional>

#include "desktop/platform/windows/prompts.h"
#include "engine/model/model.h"

namespace tarvo {

// The chosen path, trimmed. Nothing when the dialog is cancelled, the name is unusable, or the file exists
// and the user will not have it replaced.
std::optional<QString> GetSaveAsFileName(const FileQuery& query);

enum class ExportKind { Tab, Spreadsheet, DBase };
std::optional<QString> GetSaveAsFileName(ExportKind kind, const QString& folder, const QString& proposed = {});

// For a model file. A Balance model first gets its base values, which stand even after Cancel.
std::optional<QString> GetSaveAsFileName(Model& model, const QString& folder);

}  // namespace tarvo
