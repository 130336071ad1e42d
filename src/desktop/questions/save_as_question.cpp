/*
 * Asks for a path to write and settles whether an existing file may be replaced. The two overloads
 * for exports and model files only build a query with the fitting filter; the one that takes a
 * query shows the dialog and checks the result. Nothing is written to the chosen path here.
 */
#include "desktop/questions/save_as_question.h"

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/model/model_file.h"

namespace tarvo {
namespace {

// Gives CheckForFile a way to show its messages as boxes; the rest of the feedback stays as
// NoFeedback has it.
struct MessageBoxes : NoFeedback {
  void Message(const QString& text, const QString& title = {}) override { ShowMessage(text, title); }
};

// A missing file needs no question and an existing one needs a Yes. Any other outcome of the check
// counts as a no.
bool MayWrite(const QString& path) {
  MessageBoxes boxes;
  const FileCheck check = CheckForFile(path, boxes);
  return check == FileCheck::Missing ||
         (check == FileCheck::Exists && AskYesNo("File already exists.  Replace?", "Caution"));
}

QString FilterOf(ExportKind kind) {
  switch (kind) {
    case ExportKind::Tab: return "Tab files (*.tab)|*.tab";
    case ExportKind::Spreadsheet: return "Excel Files (*.xls)|*.xls";
    case ExportKind::DBase: return "dBase Table (*.dbf)|*.dbf";
  }
  return {};
}

}  // namespace

std::optional<QString> GetSaveAsFileName(const FileQuery& query) {
  const auto chosen = AskSaveFile(query);
  if (!chosen) return {};
  // Only the file name is trimmed; spaces in the folder's name are part of it and stay.
  const QString path = FolderOf(*chosen) + FileNameOf(*chosen).trimmed();
  return MayWrite(path) ? std::optional(path) : std::nullopt;
}

std::optional<QString> GetSaveAsFileName(ExportKind kind, const QString& folder, const QString& proposed) {
  return GetSaveAsFileName({.filter = FilterOf(kind), .folder = folder, .name = proposed});
}

std::optional<QString> GetSaveAsFileName(Model& model, const QString& folder) {
  if (!model.InTactics()) CopyBaseValues(model);
  const QString modelFiles = model.InTactics() ? "Tactic files (*.p*)|*.p*" : "Balance files (*.bal)|*.bal";
  return GetSaveAsFileName({.filter = modelFiles + "|All Files (*.*)|*.*", .folder = folder});
}

}  // namespace tarvo
