/*
 * Settles which barrier a tool is to work on and returns its index, counted from 1. An empty model
 * gets only a message, a sole barrier is taken without the list, and two or more open a dialog.
 * Both routes run the same room check, so a full barrier is not returned for crosspoints.
 */
#include "desktop/maps/path/barrier_chooser.h"

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "engine/base/number_text.h"
#include "engine/maps/barrier_edits.h"

namespace tarvo {
namespace {

constexpr int kDialogWidth = 300;

struct Wording {
  const char* heading;
  const char* withoutBarriers;
};

// By use.
constexpr Wording kWordings[] = {{"Add CrossPoint to Barrier", "There are no barriers for crosspoints"},
                                 {"Add weights to Barrier", "There are no barriers for weights"},
                                 {"Delete Barrier", "There are no barriers to delete"}};

bool CheckFit(const Model& model, int bar, BarrierUse use) {
  if (use != BarrierUse::Crosspoints || HasRoomForCrosspoint(model.Barriers[bar])) return true;
  ShowMessage(
      QString("Barrier %1 already has the maximum number of crosspoints.  Choose another barrier or cancel.").arg(bar));
  return false;
}

class FrmBarID : public Dialog {
 public:
  FrmBarID(const Model& model, BarrierUse use) : Dialog("FrmBarID", "tarvo select barrier") {
    HideControlBox(*this);
    QStringList keys;
    for (const Barrier& barrier : model.Barriers) keys << KeyText(barrier.Key);
    list_ = Choice("cmbBarID", keys);
    // A refused barrier leaves the dialog open after the message, so that another can be picked.
    const auto confirm = [this, &model, use] {
      if (CheckFit(model, Chosen(), use)) accept();
    };
    setLayout(Stack({Across({Label(kWordings[int(use)].heading, "Label1"), list_}), OkCancelRow(confirm)}));
    setMinimumWidth(kDialogWidth);
  }

  // Rows of the list count from 0 and barriers from 1: the first row, 0, gives barrier 1.
  int Chosen() const { return list_->currentIndex() + 1; }

 private:
  QComboBox* list_;
};

}  // namespace

std::optional<int> AskBarrier(const Model& model, BarrierUse use) {
  // The use's number picks the row, so kWordings must keep the order of BarrierUse: Deletion is 2
  // and reads the third row.
  const Wording& wording = kWordings[int(use)];
  if (model.Barriers.empty()) {
    ShowMessage(wording.withoutBarriers);
    return std::nullopt;
  }
  if (model.Barriers.size() == 1) {
    const bool taken =
        use == BarrierUse::Deletion ? AskYesNo("Are you sure?", wording.heading) : CheckFit(model, 1, use);
    return taken ? std::optional(1) : std::nullopt;
  }
  FrmBarID chooser(model, use);
  return chooser.Ask() ? std::optional(chooser.Chosen()) : std::nullopt;
}

}  // namespace tarvo
