/*
 * Asks for the rings' centre, number and interval, and clears the groups they will fill. The
 * answers gather in one request, which AskRings hands back only when the dialog was accepted.
 */
#include "desktop/maps/groups/ring_dialog.h"

#include "desktop/platform/windows/prompts.h"

namespace tarvo {
namespace {

constexpr int kEntryCharacters = 10;

class frmRingGroup : public Dialog {
 public:
  explicit frmRingGroup(GroupEditor& editor) : Dialog("frmRingGroup", "Ring Group Parameteres"), editor_(editor) {
    QLabel* note = WrappedLabel(
        "Note: All groups will be automatically saved. Only the innermost group wil be displayed.", "Label4");
    QFormLayout* fields = Fields({{"Facility at the center of the ring(s):", centre_},
                                  {"Number of rings:", count_},
                                  {"Interval size (radius for first ring):", interval_}});
    fields->setLabelAlignment(Qt::AlignRight);
    setLayout(Stack({fields, OkCancelRow([this] { Confirm(); }), note}));
  }

  const RingRequest& Request() const { return request_; }

 private:
  // The order matters, since the chain stops at the first failure. The count comes first because
  // MakeRoom needs it to know which groups to clear, and the interval is checked against it.
  void Confirm() {
    const Model& model = editor_.Host().Data();
    if (Take(*count_, ReadRingCount(count_->text(), editor_.Draft().CurGrp), request_.RingCount) && MakeRoom() &&
        Take(*centre_, ReadRingCentre(model, centre_->text()), request_.RingCentreFac) &&
        Take(*interval_, ReadRingInterval(interval_->text(), request_.RingCount), request_.RingInterval))
      accept();
  }

  // Stores a valid entry in the request; otherwise shows the reason and returns to the field.
  template <class Value>
  static bool Take(QLineEdit& field, const std::expected<Value, QString>& entry, Value& value) {
    if (entry) {
      value = *entry;
    } else {
      ShowMessage(entry.error());
      OfferToRetype(field);
    }
    return entry.has_value();
  }

  // Keeping a sector group ends the dialog; keeping a facility group leaves it open.
  bool MakeRoom() {
    const GroupDraft& draft = editor_.Draft();
    for (const int ring : OneTo(request_.RingCount)) {
      // The first ring uses the current group itself: from group 5, three rings need groups 5, 6
      // and 7. Groups already emptied stay so if a later one is kept.
      if (editor_.MakeRoom(draft.CurGrp + ring - 1)) continue;
      if (draft.kind == GroupKind::Sectors) reject();
      return false;
    }
    return true;
  }

  GroupEditor& editor_;
  RingRequest request_;
  QLineEdit* centre_ = TextField("txtFacil", kEntryCharacters);
  QLineEdit* count_ = TextField("txtRingCnt", kEntryCharacters);
  QLineEdit* interval_ = TextField("txtInterval", kEntryCharacters);
};

}  // namespace

std::optional<RingRequest> AskRings(GroupEditor& editor) {
  frmRingGroup dialog(editor);
  // The request is copied out, as the dialog ends with this function.
  return dialog.Ask() ? std::optional(dialog.Request()) : std::nullopt;
}

}  // namespace tarvo
