/*
 * Shows a modal form of three text fields and gives back a request that has passed
 * CheckBasisOfSales. OK runs the check on the texts as typed; a pass stores the answer and closes
 * the form, while a refusal either closes it as a cancel or returns the user to the field at
 * fault. The answer is thus filled in only when Ask succeeds, and AskBasisOfSales reads it in no
 * other case.
 */
#include "desktop/questions/basis_of_sales_question.h"

#include <QKeyEvent>

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/keys.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "engine/analysis/basis_of_sales_entries.h"
#include "engine/model/designation.h"

namespace tarvo {
namespace {

// Keeps a reference to the model for the check on OK, so the model has to outlive the dialog.
class FrmBasisOfSales : public Dialog {
 public:
  explicit FrmBasisOfSales(const Model& model) : Dialog("FrmBasisOfSales", "Basis of Sales"), model_(model) {
    HideControlBox(*this);
    related_->setToolTip("Please designate a facility group (ex. &FG1) or a group of facilities (ex. 1-4,7,9,12-14)");
    SetFixedLayout(Stack(
        {Fields({{"Facility ", facility_}, {"Replacement Facility", replacement_}, {"Related Facilities", related_}}),
         OkCancelRow([this] { Confirm(); })}));
    facility_->setFocus();
  }

  const BasisOfSalesAnswer& Result() const { return answer_; }

 protected:
  // Enter goes from field to field and on to OK; only there does it press a button.
  void keyPressEvent(QKeyEvent* event) override {
    if (!IsEnter(*event)) return Dialog::keyPressEvent(event);
    // The click goes to whichever button has the focus, so Enter on Cancel cancels and does not
    // confirm.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) return button->click();
    focusNextChild();
  }

 private:
  void Confirm() {
    // Without a facility OK does nothing: no message, and the form stays open.
    if (facility_->text().isEmpty()) return;
    const auto request = CheckBasisOfSales(model_, {facility_->text(), replacement_->text(), related_->text()});
    if (!request) return Refuse(request.error());
    // Stored before accept(), which ends Ask and lets the caller read it.
    answer_ = {*request, RelatedDesignation(related_->text())};
    accept();
  }

  // Up to two boxes in a row: the cause, if there is one, then the refusal with Retry or Cancel.
  // Cancel gives up the whole form; Retry empties only the refused field and leaves the other two
  // as typed.
  void Refuse(const BasisOfSalesRefusal& refusal) {
    if (!refusal.cause.isEmpty()) ShowMessage(refusal.cause, RefusalTitle(refusal.cause));
    if (!AskRetryCancel(refusal.text)) return reject();
    QLineEdit* field = FieldOf(refusal.entry);
    field->clear();
    field->setFocus();
  }

  // The refusal names its entry by a pointer to member, which is matched here to the field that
  // was read into it. Whatever is neither the facility nor the replacement counts as the related
  // facilities.
  QLineEdit* FieldOf(QString BasisOfSalesEntries::*entry) const {
    if (entry == &BasisOfSalesEntries::facility) return facility_;
    return entry == &BasisOfSalesEntries::replacement ? replacement_ : related_;
  }

  const Model& model_;
  QLineEdit* facility_ = TextField("txtFacil", 10);
  QLineEdit* replacement_ = TextField("txtReplace", 10);
  QLineEdit* related_ = TextField("txtRelate", 40);
  BasisOfSalesAnswer answer_;
};

}  // namespace

std::optional<BasisOfSalesAnswer> AskBasisOfSales(const Model& model) {
  FrmBasisOfSales dialog(model);
  if (!dialog.Ask()) return {};
  return dialog.Result();
}

}  // namespace tarvo
