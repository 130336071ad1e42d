/*
 * Takes a facility ID and a number of sectors and passes them to add_ once both stand. A field is
 * tested on leaving, for text that is no number, and again on OK, for its range and meaning too.
 * The flag refused_ links the two: while it is set, Confirm does nothing. A field refused on OK is
 * cleared and gets the cursor.
 */
#include "desktop/grids/new_survey_dialog.h"

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/typed_entry.h"

namespace tarvo {
namespace {

const QString kIncompleteText =
    QStringLiteral(" You must provide a valid facility ID and number of sectors before pressing OK.");

// The returned nullopt fits either optional type, so a caller can refuse and leave in one
// statement.
std::nullopt_t RefuseField(QLineEdit& field, const QString& reason) {
  ShowMessage(reason);
  field.clear();
  field.setFocus();
  return std::nullopt;
}

}  // namespace

FrmNewCorr::FrmNewCorr(const Model& model, Add add, QWidget* parent)
    : Dialog("FrmNewCorr", "Add New Survey Information", parent),
      model_(model),
      add_(std::move(add)),
      facility_(TextField("txtFacID")),
      sectors_(TextField("txtNumSec")) {
  HideControlBox(*this);
  setLayout(Stack(
      {Fields({{"Facility ID", facility_}, {"Number of Sectors", sectors_}}), OkCancelRow([this] { Confirm(); })}));
  connect(findChild<QPushButton*>("cmdOK"), &QPushButton::pressed, this, [this] { refused_ = false; });
  for (QLineEdit* field : {facility_, sectors_}) {
    Events().OnLeave(field, [this, field] {
      // An empty field may be left without a word; Confirm asks for it.
      if (!HoldsNoNumber(*field)) return;
      refused_ = true;
      ShowMessage(Reminder(*field));
    });
  }
}

void FrmNewCorr::Open() {
  facility_->clear();
  sectors_->clear();
  facility_->setFocus();
  Present();
}

// Only for the words of a refusal: what is kept passes through the door.
bool FrmNewCorr::HoldsNoNumber(const QLineEdit& field) { return !field.text().isEmpty() && !ParseNumber(field.text()); }

QString FrmNewCorr::Reminder(const QLineEdit& field) const {
  if (&field == facility_) return " Please enter a valid id";
  return " Please enter the number of sectors with customer survey info (1-" + ShortText(kMaxSurveyEntries) + ')';
}

void FrmNewCorr::Confirm() {
  // The field that was left for the button has spoken first. When it refused what it holds, the click is spent.
  if (refused_) return;
  const auto facility = EnteredFacility();
  // The sectors are looked at only when the facility stands, so one click brings at most one
  // refusal from these two.
  const auto sectors = facility ? EnteredSectors() : std::nullopt;
  if (sectors && add_(*facility, *sectors)) accept();
}

FieldRule FrmNewCorr::SectorsRule() {
  return CellRule("Number of Sectors", {.kind = CellKind::Whole, .range = {1, kMaxSurveyEntries}});
}

std::optional<MapKey> FrmNewCorr::EnteredFacility() {
  const QString text = facility_->text();
  if (HoldsNoNumber(*facility_)) return RefuseField(*facility_, Reminder(*facility_));
  // An empty field counts as 0 and so ends here, as do 0 and negative numbers.
  if (ParseNumber(text).value_or(0) <= 0) return RefuseField(*facility_, kIncompleteText);  // The dialog's words.
  const auto key = TypedEntry<MapKey>(RuleOf<CorrelationSet>(&CorrelationSet::FacKey), text);
  // An error marked as outside falls through to the next line, where it gets the same words as a
  // key that no facility has.
  if (!key && !key.error().outside) return RefuseField(*facility_, "Facility ID: " + key.error().reason);
  if (!key || !model_.FindFacility(*key)) return RefuseField(*facility_, text + " is not a facility in this model");
  return *key;
}

std::optional<int> FrmNewCorr::EnteredSectors() {
  if (HoldsNoNumber(*sectors_)) return RefuseField(*sectors_, Reminder(*sectors_));
  const double typed = ParseNumber(sectors_->text()).value_or(0);  // For the dialog's words; the door takes the count.
  // An empty field and 0.5 both end here; 1.5 gets past this test and is left to the whole-number
  // rule below.
  if (typed < 1) return RefuseField(*sectors_, kIncompleteText);
  if (typed > kMaxSurveyEntries) {
    return RefuseField(*sectors_, " The maximum number of sectors is " + ShortText(kMaxSurveyEntries));
  }
  const FieldRule rule = SectorsRule();
  const auto count = TypedEntry<int>(rule, sectors_->text());
  if (!count) return RefuseField(*sectors_, rule.name + ": " + count.error().reason);
  return *count;
}

}  // namespace tarvo
