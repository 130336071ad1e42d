/*
 * Writes the model's facilities to a text file or a dBase table. Both commands stop if CheckLast
 * fails or the user gives no path, and report the path once the file is written. The table's path
 * comes from AskNewTable, which keeps asking until the shortened name is free or the user gives
 * up.
 */
#include "desktop/exchange/export_commands.h"

#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/save_as_question.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/exchange/facility_export.h"

namespace tarvo {
namespace {

constexpr int kTableNameLength = 8;

void ExportTabFile(Workspace& work) {
  if (!work.CheckLast()) return;
  if (work.Data().Facilities.empty()) return ShowMessage("You cannot create a tab file when there are no facilities");
  const auto path =
      AskSaveFile({.filter = "Text Files (*.txt)|*.txt| all files (*.*)|*.*", .folder = work.DefaultFolder()});
  if (!path) return;
  WriteFacilityTabFile(work.Data(), *path);
  ShowMessage("Facility tab file written to " + *path);
}

Answer AskToShortenName() {
  return AskYesNoCancel(
      "dBase table names have a maximum of 8 characters.  Your table name will be cutoff after 8 characters."
      " If you would like to choose a new file name click the no button",
      "Yes-shortened file ok   No-Chose new file  Cancel");
}

// The path of a table that does not exist yet: a table is never replaced.
std::optional<QString> AskNewTable(const QString& folder) {
  std::optional<QString> chosen;
  // The last choice goes back in as the suggestion, so the user can amend it rather than type it
  // again.
  while ((chosen = GetSaveAsFileName(ExportKind::DBase, folder, chosen.value_or(QString())))) {
    if (StripExt(*chosen) == *chosen) {
      ShowMessage("Error trying to parse the directory, filename and extension");
      break;
    }
    const QString name = FileNameOf(StripExt(*chosen));
    const Answer shorten = name.size() > kTableNameLength ? AskToShortenName() : Answer::Yes;
    if (shorten == Answer::Cancel) break;
    if (shorten == Answer::No) continue;

    // The name is cut before the test for an existing file, because different long names can end
    // up the same: "FACILITIES" and "FACILITIES2" both become "FACILITI.dbf". The folder must end
    // in its separator, as the name is joined straight to it.
    const QString table = name.left(kTableNameLength);
    const QString path = FolderOf(*chosen) + table + ".dbf";
    if (!FileExists(path)) return path;
    if (!AskYesNo("Table '" + table + "' already exists.  Would you like to try again?")) break;
  }
  return {};
}

void ExportTable(Workspace& work) {
  if (!work.CheckLast()) return;
  const auto path = AskNewTable(work.DefaultFolder());
  if (!path) return;
  WriteFacilityTable(work.Data(), *path);
  ShowMessage("The facility data has been written to " + *path);
}

}  // namespace

void BindExports(Workspace& work) {
  work.Bind("mnuFExFacTab", [&work] { ExportTabFile(work); });
  work.Bind(
      "mnuFExFaDbase", [&work] { ExportTable(work); }, " Export facilities to dBase - Error # ");
}

}  // namespace tarvo
