/*
 * Writes the open model to its own file or to one the user picks, and asks about saving before
 * work could be lost. Both ways of saving store pending edits first, check the name in tactics
 * mode, and then meet in Write. OfferToSave and ConfirmQuit put their questions and call one of
 * the two.
 */
#include "desktop/mainwindow/save_model.h"

#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/save_as_question.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/model/model_file.h"

namespace tarvo {
namespace {

constexpr auto kBalanceExtensionRefused = "When in tactics mode the first letter of the extension should not be b.";

// Such a name would pass for that of a balanced model.
bool IsBalanceExtension(const QString& extension) { return extension.startsWith(u'b', Qt::CaseInsensitive); }

// Returns false in each case, so that a caller can refuse and leave in one statement.
bool RefuseName(Workspace& work, const QString& message) {
  ShowMessage(message);
  work.ForbidSave();
  return false;
}

// Here the extension starts at the name's first period.
bool AcceptTacticsName(Workspace& work, const QString& name) {
  if (!name.contains(u'.')) {
    return RefuseName(work,
                      "All tactics file names should have a file extension (example - myfile.p1).  File not saved.");
  }
  // "town.b2.p1" gives "b2.p1" here and is refused, although its last part starts with p.
  if (IsBalanceExtension(name.section(u'.', 1))) {
    return RefuseName(work, kBalanceExtensionRefused + QString(" File is not saved."));
  }
  return true;
}

bool Write(Workspace& work, const QString& path) {
  // Asked before SaveModel runs, so a refused model leaves the file on disk as it was.
  if (const auto refusal = SaveRefusal(work.Data())) {
    ShowMessage(*refusal + "  The model was not saved.");
    return false;
  }
  work.User().Progress("Saving Model");
  // A failed write returns here, before NoteSaved, so the model is not noted as saved.
  if (!Guarded(" Sub WriteData - Error # ", [&] { SaveModel(work.Data(), path); })) return false;
  work.NoteSaved();
  return true;
}

// A first row that is still being typed counts, even when its grid refuses it.
bool HasWorkToLose(Workspace& work) {
  const Model& model = work.Data();
  // The first test is repeated because CheckLast may store the row being typed, and so give an
  // empty model its first record.
  return model.HasFacilitiesOrSectors() || !work.CheckLast() || model.HasFacilitiesOrSectors();
}

}  // namespace

bool SaveModelFile(Workspace& work) {
  if (!work.CheckLast()) return false;
  const QString path = work.ModelPath();
  if (path.isEmpty()) {
    ShowMessage(" There is no current file. Use Save As to save file");
    return false;
  }
  if (work.Data().InTactics() && IsBalanceExtension(ExtensionOf(path))) {
    return RefuseName(work, kBalanceExtensionRefused);
  }
  return Write(work, path);
}

bool SaveModelFileAs(Workspace& work) {
  if (!work.CheckLast()) return false;
  const std::optional<QString> path = GetSaveAsFileName(work.Data(), work.DefaultFolder());
  if (!path) return false;
  // The dialog has asked once already; a user who replaces a file is asked twice, on purpose.
  if (FileExists(*path) && !AskYesNo("Do you want to replace the existing file?")) return false;
  if (work.Data().InTactics() && !AcceptTacticsName(work, FileNameOf(*path))) return false;
  // The path and the recent list change only after a successful write; a failed one leaves the
  // model under its old name.
  if (!Write(work, *path)) return false;
  work.Recent().Add(*path);
  work.SetModelPath(*path);
  return true;
}

bool OfferToSave(Workspace& work, const QString& question) {
  if (!work.ModelLoaded()) return true;
  const Answer answer = AskYesNoCancel(question);
  // No lets the caller go on without saving, and Cancel stops it.
  if (answer != Answer::Yes) return answer == Answer::No;
  return work.Savable() ? SaveModelFile(work) : SaveModelFileAs(work);
}

bool ConfirmQuit(Workspace& work) {
  if (HasWorkToLose(work)) {
    const Answer answer = AskYesNoCancel("Do you want to save the model before exiting tarvo?");
    if (answer == Answer::Cancel) return false;
    if (answer == Answer::Yes && !(work.ModelPath().isEmpty() ? SaveModelFileAs(work) : SaveModelFile(work))) {
      return false;
    }
    work.Recent().Save();
    // No leaves at once, while a Yes that has saved is followed by one more question. The recent
    // files are stored by then, even if the user decides to stay.
    return answer == Answer::No || AskYesNo("Do you wish to exit tarvo?");
  }
  if (!AskYesNo("Do you wish to exit tarvo?")) return false;
  work.Recent().Save();
  return true;
}

}  // namespace tarvo
