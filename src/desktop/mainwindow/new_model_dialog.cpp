/*
 * Checks both maxima against the header's own field rules, once when OK is pressed and again when
 * the caller reads them. Confirm accepts the dialog only after both fields pass, which is why
 * MaxFac and MaxSec unwrap the result untested; on a refused text value() would throw.
 */
#include "desktop/mainwindow/new_model_dialog.h"

#include "desktop/mainwindow/maxima_fields.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/model/typed_entry.h"

namespace tarvo {
namespace {

constexpr int kNoteWidth = 340;

// The maximum as the header keeps it, or why not: out of range in the dialog's words, else in the door's.
std::expected<std::int16_t, QString> Maximum(const QLineEdit& field, std::int16_t ModelHeader::*limit,
                                             const QString& records) {
  const auto number = TypedEntry<std::int16_t>(RuleOf<ModelHeader>(limit), field.text());
  if (number) return *number;
  if (!number.error().outside) return std::unexpected(" Maximum number of " + records + ": " + number.error().reason);
  // The rule has already refused the number, so one comparison tells which side it lies on: a
  // refused 0 is told that it must be > 0, while a refused number above 1 is called too high.
  const bool tooHigh = ParseNumber(field.text()) > 1;  // For the words only.
  return std::unexpected(tooHigh ? MaximumTooHigh(records) : " Maximum number of " + records + " must be > 0");
}

bool AcceptMaximum(QLineEdit& field, std::int16_t ModelHeader::*limit, const QString& records) {
  const auto maximum = Maximum(field, limit, records);
  if (maximum) return true;
  ShowMessage(maximum.error());
  OfferToRetype(field);
  return false;
}

}  // namespace

FrmNewModel::FrmNewModel(const ModelHeader& header)
    : Dialog("FrmNewModel", "New Model"),
      facilities_(TextField("txtFacMax", BoundFields::kNumberWidth, ShortText(header.MaxFac))),
      sectors_(TextField("txtSecMax", BoundFields::kNumberWidth, ShortText(header.MaxSec))) {
  HideControlBox(*this);
  QLabel* note = WrappedLabel(
      "Please check all the information on the Header Info and Project Info sheets before entering the facility and "
      "sector information.      The other infomation should be entered after the facilities and sectors.  ");
  note->setMinimumWidth(kNoteWidth);
  setLayout(Stack({Group("Maximum number", Fields({{"Facilities", facilities_}, {"Sectors", sectors_}})),
                   Group("Note", Stack({note})), OkCancelRow([this] { Confirm(); })}));
  // The proposed number is selected, so that typing replaces it.
  facilities_->selectAll();
}

std::int16_t FrmNewModel::MaxFac() const { return Maximum(*facilities_, &ModelHeader::MaxFac, "facilities").value(); }

std::int16_t FrmNewModel::MaxSec() const { return Maximum(*sectors_, &ModelHeader::MaxSec, "sectors").value(); }

void FrmNewModel::Confirm() {
  // Stops at the first refusal, so the user gets one message at a time and the sectors wait until
  // the facilities pass.
  if (AcceptMaximum(*facilities_, &ModelHeader::MaxFac, "facilities") &&
      AcceptMaximum(*sectors_, &ModelHeader::MaxSec, "sectors")) {
    accept();
  }
}

}  // namespace tarvo
