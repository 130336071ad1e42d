/*
 * Edits one customer survey at a time: its sectors with dot counts and dot values, and the volume
 * not included, which has a text field of its own. ReadChosen fills both from the chosen set,
 * Check tests the text field, and WriteRecords puts both back. The dot value commands work on the
 * model, not on the rows, so they are wrapped in a store before and a reload after. Commands that
 * add, delete or recalculate end with the Stored signal.
 */
#include "desktop/grids/survey_grid.h"

#include <cmath>
#include <stdexcept>

#include "desktop/grids/new_survey_dialog.h"
#include "desktop/platform/windows/forms.h"
#include "engine/model/surveys.h"
#include "engine/model/typed_entry.h"

namespace tarvo {
namespace {

constexpr int kSectorCol = 1;

// The survey gets what the cell shows, to 1 / `scale`: there is no such thing as 2.6 customers. What is typed has no
// more decimals than that, as the field's rule refuses more; a dot value that a command computed is kept as shown.
CellAccess<SurveyEntry> Rounded(float SurveyEntry::*field, int scale) {
  return CellAccess<SurveyEntry>::Writing(field, [=](SurveyEntry& entry, const Value& value) {
    // Scaled up, rounded and scaled back. With a scale of 1, 2.5 becomes 3, since std::round takes
    // halves away from zero.
    return WriteCell(entry, field, std::round(value.Number() * scale) / scale);
  });
}

}  // namespace

SurveyGrid::SurveyGrid(Model& model, Feedback& feedback)
    : ChosenRecordGrid({.name = "spcorr", .loader = "LoadCorr", .subject = "correlation grid"}, "CmbFac", model,
                       feedback),
      notIncluded_(TextField("txtNotInc", 12)) {
  notIncluded_->setAlignment(Qt::AlignRight);
  connect(notIncluded_, &QLineEdit::textEdited, this, &DataGrid::MarkChanged);
}

QWidget* SurveyGrid::MakePage() {
  // Both commands go through ChangeDotValues, which does nothing without a chosen survey or when
  // the store fails.
  const auto calculate = [this] { ChangeDotValues([this](int set) { CalcDotValue(model_, set, feedback_); }); };
  const auto adjust = [this] { ChangeDotValues([this](int set) { AdjustDotValue(model_, set, 0, feedback_); }); };
  return PageBeside(
      {
          Group("Customer Survey",
                Stack({Fields({{"Facility", List()}}),
                       Button("cmdNewCorr", "Add New Correlation", [this] { AskNewSurvey(); }),
                       Button("cmdDelCorr", "Delete current correlation", [this] { DeleteSurvey(); })})),
          Group("Dot Values", Stack({Fields({{"Volume not included", notIncluded_}}),
                                     Button("cmdCalcDotValue", "Calculate Dot Value", calculate),
                                     Button("cmdAdjustDotValue", "Adjust Dot Value", adjust)})),
      },
      *List());
}

void SurveyGrid::DefineColumns() {
  rows_.SetColumns({
      {"sector", {}, {&SurveyEntry::SecKey, kHundredths}},
      {"dot count", kWholeShownAsNumber, Rounded(&SurveyEntry::DotCount, 1)},
      {"dot value", {}, Rounded(&SurveyEntry::DotValue, kHundredths)},
  });
}

QStringList SurveyGrid::ListEntries() const {
  QStringList keys;
  for (const CorrelationSet& survey : model_.CorrelationSets) keys << KeyText(survey.FacKey);
  return keys;
}

void SurveyGrid::ReadChosen() {
  const bool any = Chosen() != 0;
  rows_.Load(any ? model_.CorrelationSets[Chosen()].Entries : Table<SurveyEntry>());
  // setText also clears the field's modified flag. WriteRecords relies on that: a volume the user
  // has not touched stays as stored and is not read back from its shown text.
  notIncluded_->setText(any ? ShortText(model_.CorrelationSets[Chosen()].VolNotIncluded) : QString());
  notIncluded_->setEnabled(any);
}

std::optional<Refusal> SurveyGrid::Check() {
  const QString text = notIncluded_->text();
  // A blank passes, as WriteRecords stores it as 0.
  if (text.trimmed().isEmpty()) return {};
  const auto volume = TypedEntry<float>(RuleOf<CorrelationSet>(&CorrelationSet::VolNotIncluded), text);
  if (volume) return {};
  if (volume.error().outside) return Refusal{.text = "Volume not included must be a number", .field = notIncluded_};
  return Refusal{.text = "Volume not included: " + volume.error().reason, .field = notIncluded_};
}

void SurveyGrid::WriteRecords() {
  if (Chosen() == 0) return;
  CorrelationSet& survey = model_.CorrelationSets[Chosen()];
  // Each store sets the kind to that of a freshly made set, whatever it was before.
  survey.SetKind = CorrelationSet().SetKind;
  survey.Entries = rows_.Records();
  // Check has refused what the door would not take; a blank stands for 0.
  if (notIncluded_->isModified()) {
    const QString text = notIncluded_->text();
    const Value given = text.trimmed().isEmpty() ? Value(0.0) : Value(text);
    if (const Written written = tarvo::Write(survey, &CorrelationSet::VolNotIncluded, given, WayIn::Typed); !written) {
      // Reached only if Write refuses a text that Check let through, so it signals a mismatch
      // between the two and not a typing error.
      throw std::logic_error("The volume not included was stored unchecked: " + written.error().toStdString());
    }
  }
}

std::optional<RowLimit> SurveyGrid::Limit() const {
  // Without a survey there is nothing to limit. The limit is on the rows of one survey, while
  // HasRoom limits the number of surveys.
  if (Chosen() == 0) return {};
  return RowLimit{kMaxSurveyEntries,
                  "That action would bring you above the current maximum number of survey sectors - " +
                      ShortText(kMaxSurveyEntries) + " (MAXCOR).  Contact programming staff to raise limit."};
}

std::optional<Rejection> SurveyGrid::CheckEdit(const CellWrite& edit) const {
  // Emptying the sector cell is allowed. Any other entry has to be the key of a sector in the
  // model.
  if (edit.col != kSectorCol || edit.value.IsEmpty() || model_.FindSector(KeyOf(edit.value))) return {};
  return Rejection{edit.value.Text() + " is not a valid sector id"};
}

void SurveyGrid::Append(CorrelationSet survey) {
  model_.CorrelationSets.Append(std::move(survey));
  // Renews the list from the model, which now has one more survey, without choosing the new one.
  // AddSurvey does that itself.
  Reload();
  emit Stored();
}

void SurveyGrid::AskNewSurvey() {
  if (!HasRoom()) return;
  // The dialog is made once and reused. It hands its answer to AddSurvey through the callback.
  if (!newSurvey_) {
    const auto add = [this](MapKey facility, int sectors) { return AddSurvey(facility, sectors); };
    newSurvey_ = new FrmNewCorr(model_, add, View().window());
  }
  newSurvey_->Open();
}

bool SurveyGrid::AddSurvey(MapKey facility, int sectors) {
  // Pending edits are stored first, because Show below replaces the rows with those of the new
  // survey.
  if (!HasRoom() || !StoreChanges()) return false;
  // The survey starts with as many blank entries as the user asked for sectors.
  Append({.FacKey = facility, .Entries = Table<SurveyEntry>(sectors)});
  // The new survey is the last, and numbering starts at 1, so the size is its number: 4 after
  // adding to 3.
  Show(model_.CorrelationSets.size());
  Reveal();
  return true;
}

void SurveyGrid::DeleteSurvey() {
  if (Chosen() == 0) return feedback_.Message("There are no correlations to delete.");
  if (!feedback_.Confirm("Are you sure you want to delete the current correlation set?")) return;
  model_.CorrelationSets.Remove(Chosen());
  // Shows the survey that moved up into the freed number, if there is one.
  Show(Chosen());
  emit Stored();
}

void SurveyGrid::ChangeDotValues(const std::function<void(int set)>& change) {
  // The change reads the model, so counts that are typed but not stored would be missed without
  // this store.
  if (Chosen() == 0 || !StoreChanges()) return;
  change(Chosen());
  // Brings the new dot values into the rows. Otherwise the next store would write the old ones
  // over them.
  Reload();
  emit Stored();
}

}  // namespace tarvo
