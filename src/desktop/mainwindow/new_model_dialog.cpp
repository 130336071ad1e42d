#include "desktop/mainwindow/new_model_dialog.h"

#include "desktop/mainwindow/maxima_fields.h"
#include "desktop/platform/windows/prompts.h"

namespace tarvo {
namespace {

constexpr int kNoteWidth = 340;

bool AcceptMaximum(QLineEdit& field, const QString& records) {
  if (ParseInt16(field.text()) > 0) return true;
  const bool tooHigh = ParseNumber(field.text()) > 1;
  ShowMessage(tooHigh ? MaximumTooHigh(records) : " Maximum number of " + records + " must be > 0");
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
  facilities_->selectAll();
}

std::int16_t FrmNewModel::MaxFac() const { return ParseInt16(facilities_->text()).value(); }

std::int16_t FrmNewModel::MaxSec() const { return ParseInt16(sectors_->text()).value(); }

void FrmNewModel::Confirm() {
  if (AcceptMaximum(*facilities_, "facilities") && AcceptMaximum(*sectors_, "sectors")) accept();
}

}  // namespace tarvo
