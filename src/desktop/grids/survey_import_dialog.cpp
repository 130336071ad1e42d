/*
 * Takes a facility and a text file from the user, reads the file into survey entries and adds them
 * to the survey grid as one set for that facility. The import checks for room, the facility and
 * the file name before it has the grid store its changes, and it appends only after the file has
 * been read. A full model closes the dialog; after any other refusal it stays open with what was
 * typed.
 */
#include "desktop/grids/survey_import_dialog.h"

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/model/surveys.h"

namespace tarvo {

FrmImpCor::FrmImpCor(const Model& model, const SystemSettings& settings, SurveyGrid& surveys, Feedback& feedback)
    : Dialog("frmImpCor", "Import Correlation Information", surveys.View().window()),
      model_(model),
      settings_(settings),
      surveys_(surveys),
      feedback_(feedback),
      facility_(TextField("txtID", 10)),
      file_(TextField("txtFile", 48)) {
  const auto findFile = [this] { Guarded(" Error from sub cmdFindFile - Error # ", [this] { FindFile(); }); };
  const auto import = [this] {
    Guarded(
        " FrmImpCor cmdImpCor - Error # ", [this] { Import(); }, "Error in  FrmImpCor Sub cmdImpCor ");
  };
  setLayout(Stack({
      Fields(
          {{"Facility ID", facility_}, {"FIle Name", Across({file_, Button("cmdFindFile", "Find File", findFile)})}}),
      Across({kStretch, DefaultButton("cmdImpCor", "Import correlation ", import), CancelButton()}),
  }));
}

void FrmImpCor::FindFile() {
  const auto path = AskSaveFile({.title = "Choose the directory you want and click on save",
                                 .filter = "Text Files (*.txt)|*.txt| all files (*.*)|*.*",
                                 .folder = settings_.DefaultFilePath.trimmed()});
  // Without a path the field keeps its earlier text.
  if (path) file_->setText(*path);
}

void FrmImpCor::Import() {
  const int maximum = model_.ModelHdr.MaxCorr;
  // With a maximum of 20, a model of 19 sets takes one more and a model of 20 takes none. No other
  // input would help, so the dialog closes.
  if (model_.CorrelationSets.size() >= maximum) {
    feedback_.Message("Adding another customer survey set would exceed the maximum of " + ShortText(maximum));
    return reject();
  }
  // A lookup of the survey's facility, which must already stand in the model.
  const auto facility = ParseKey(facility_->text());
  if (!facility || !model_.FindFacility(*facility)) return feedback_.Message("Invalid facility ID");
  const QString path = file_->text().trimmed();
  if (path.isEmpty()) return feedback_.Message("You must have a file name");
  if (!surveys_.StoreChanges()) return;

  const auto entries = ReadSurveyFile(path, model_, feedback_);
  // A failed read ends here, before the grid has been given anything.
  if (!entries) return;
  surveys_.Append({.FacKey = *facility, .Entries = *entries});
  feedback_.Message(ShortText(entries->size()) + " sectors were imported for facility " + facility_->text());
  accept();
}

}  // namespace tarvo
