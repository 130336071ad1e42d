/*
 * Binds the File menu items to what they do with the workspace's model. Each path that replaces
 * the open model stops if OfferToSave returns false, before any file is read or new model set up.
 * The new model then goes to ReplaceModel together with its path, which is empty for a model that
 * has no file yet.
 */
#include "desktop/mainwindow/file_commands.h"

#include "desktop/mainwindow/new_model_dialog.h"
#include "desktop/mainwindow/save_model.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/model/header_file.h"
#include "engine/model/model_file.h"

namespace tarvo {
namespace {

constexpr auto kModelFilter = "All Files (*.*)|*.*| Balance files (*.bal)|*.bal| Tactic files (*.p*)|*.p*";

// The open model stays as it is unless the whole file can be read.
void ReadModelFile(Workspace& work, const QString& path) {
  work.User().Progress("Reading Model");
  std::optional<Model> model = ReadData(path, work.User());
  if (!model) return;
  work.User().Progress("Loading Grids");
  work.ReplaceModel(std::move(*model), path);
}

void ChooseTheModel(Workspace& work) {
  if (!work.CheckLast() || !OfferToSave(work)) return;
  const auto path = AskOpenFile({.filter = kModelFilter, .folder = work.DefaultFolder()});
  if (!path) return;
  // Listed before the read, so a file that turns out to be unreadable is among the recent ones
  // too.
  work.Recent().AddOpened(*path);
  ReadModelFile(work, *path);
}

void OpenRecent(Workspace& work, int index) {
  // Copied, so that the path does not depend on the list that MoveToTop rearranges.
  const QString path = work.Recent().Paths().at(index);
  if (!OfferToSave(work)) return;
  work.Recent().MoveToTop(index, path);
  ReadModelFile(work, path);
}

void CreateNewModel(Workspace& work) {
  if (!work.CheckLast() || !OfferToSave(work)) return;
  FrmNewModel dialog(work.Data().ModelHdr);
  if (!dialog.Ask()) return;
  work.ReplaceModel(SetupNewModel(work.Data(), work.System(), dialog.MaxFac(), dialog.MaxSec()), {});
  work.ShowPage(Page::HeaderInfo);
  work.FocusField("CmbFldMo");
}

}  // namespace

void BindFileCommands(Workspace& work) {
  work.Bind("mnuFNewModel", [&work] { CreateNewModel(work); });
  work.Bind(
      "mnuFOpenFile", [&work] { ChooseTheModel(work); }, " Error from sub ChooseTheModel - Error # ");
  work.Bind("mnuFSavMod", [&work] { SaveModelFile(work); });
  work.Bind("mnuFSaveAs", [&work] { SaveModelFileAs(work); });
  for (int index = 0; index < RecentFiles::kCapacity; ++index) {
    // The index is captured by value, since the loop variable is gone by the time an item is
    // chosen.
    work.Bind(RecentFiles::MenuItemName(index), [&work, index] { OpenRecent(work, index); });
  }
}

}  // namespace tarvo
