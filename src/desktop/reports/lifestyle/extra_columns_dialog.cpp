/*
 * Edits the number and names of the extra sector columns, which can be kept in the current model,
 * in the header file or in both. Fill loads the controls from one of these sources. Each save
 * button hands its Destination to Save, which checks the input, writes the file before the model
 * and closes the dialog. While the dialog exists it listens to the workspace: a replaced model
 * closes it, and changed records set the buttons again.
 */
#include "desktop/reports/lifestyle/extra_columns_dialog.h"

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/lazy_window.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/model/extra_columns.h"

namespace tarvo {
namespace {

// What a save button asks for. It is not the last word on the model, which Save also updates when
// none is loaded.
struct Destination {
  bool model = false;
  bool headerFile = false;
};

class FrmXtraSecCol : public Dialog {
 public:
  explicit FrmXtraSecCol(Workspace& work)
      : Dialog("frmXtraSecCol", "Extra Sector Columns", &work.MainWindow()),
        work_(work),
        count_(TextField("txtXColCnt", 4)),
        toModel_(SaveButton("cmdSaveCurrentOnly", "Apply to current model only", {.model = true})),
        toBoth_(SaveButton("cmdSaveBoth", "Apply to current model and save to current .Sys",
                           {.model = true, .headerFile = true})) {
    std::vector<FieldRow> rows{{"Column ", Label("Column Name (1 to 12 characters)")}};
    for (const int column : names_.Indexes()) {
      names_[column] = TextField(Element("txtColName", column));
      rows.emplace_back(ShortText(column), names_[column]);
    }
    SetFixedLayout(
        Stack({Across({Label("Number of extra sector columns"), count_, Label("(0 to 10 allowed)"), kStretch}),
               Group("Names", Fields(rows)), Label("Note that all extra sector columns hold numeric information only"),
               toModel_, toBoth_, SaveButton("cmdSaveTarvoOnly", "Save to current .Sys only", {.headerFile = true}),
               CancelButton()}));

    // The fields would be those of another model; and an import can make a model where there was none.
    connect(&work, &Workspace::ModelReplaced, this, &QDialog::reject);
    connect(&work, &Workspace::RecordsChanged, this, [this] { EnableButtons(); });
  }

  void Fill() {
    const Model& model = work_.Data();
    const Installation& system = work_.System();
    // The model's own columns come first: with 2 in the model and 3 in the header file, the 2 are
    // shown. The user is asked only when a loaded model has none and the header file has some.
    const int defaultCount = system.SysHeader.NumExtraCols;
    if (!work_.ModelLoaded()) {
      Show(ShortText(defaultCount), model.ExtraColumnNames);
    } else if (model.ModelHdr.NumExtraCols > 0 || defaultCount <= 0) {
      Show(ShortText(model.ModelHdr.NumExtraCols), model.ExtraColumnNames);
    } else if (AskYesNo("There are no extra sector columns for the current model.  Would you like to use the the "
                        "tarvo.sys values?")) {
      Show(ShortText(defaultCount), system.SysSettings.XColNames);
    } else {
      Show(count_->text(), {});
    }
    EnableButtons();
    count_->setFocus();
  }

 private:
  QPushButton* SaveButton(const QString& name, const QString& caption, Destination destination) {
    // Both lambdas copy what they use, because the name and the destination are gone by the time
    // the button is clicked.
    return Button(name, caption, [=, this] { work_.Run(ClickContext(name), [=, this] { Save(destination); }); });
  }

  void Show(const QString& count, const ExtraNames& names) {
    count_->setText(count);
    for (const int column : names_.Indexes()) names_[column]->setText(names[column].trimmed());
  }

  // The button that saves to the header file alone is left out, since it can be used without a
  // model.
  void EnableButtons() {
    for (QPushButton* button : {toModel_, toBoth_}) button->setEnabled(work_.ModelLoaded());
  }

  void Save(Destination destination) {
    ExtraNames typed;
    for (const int column : names_.Indexes()) typed[column] = names_[column]->text();
    const auto columns = CheckXtraCols(count_->text(), typed, work_.User());
    if (!columns) return;

    // While no model is loaded, the empty one that stands in shows the header file's columns.
    const bool toModel = destination.model || !work_.ModelLoaded();
    // Asked before anything is written, so a refusal leaves both the file and the model as they
    // were.
    if (toModel && !work_.CheckLast()) return;
    // The file goes first because saving it can fail. The return then leaves the model unchanged
    // and the dialog open with its text.
    if (destination.headerFile) {
      if (const auto saved = SaveXtraCols(work_.System(), *columns); !saved) return ShowMessage(saved.error());
    }
    if (toModel) {
      ApplyXtraCols(work_.Data(), *columns);
      // Announced after the change, so that whatever redraws the sectors or the header finds the
      // new columns.
      work_.TablesChanged(DataTable::Sectors);
      work_.HeaderChanged();
    }
    accept();
  }

  Workspace& work_;
  QLineEdit* count_;
  Slots<QLineEdit*, kExtraColumns> names_;
  QPushButton* toModel_;
  QPushButton* toBoth_;
};

}  // namespace

void BindExtraColumnsCommand(Workspace& work) {
  work.Bind("mnuFXtraSecxCol", [dialog = Lazy<FrmXtraSecCol>(work)] {
    // A dialog that is already open is only presented again; filling it would overwrite what is
    // being typed.
    if (!dialog->isVisible()) dialog->Fill();
    dialog->Present();
  });
}

}  // namespace tarvo
