// Asks how the facilities of a sub-model are to be chosen.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <optional>

#include "desktop/platform/windows/window.h"

namespace tarvo {

// In the order of the dialog's options.
enum class SubModRule { All, Selected, ShareCutoff, VolumeCutoff };

struct SubModChoice {
  SubModRule rule = SubModRule::All;
  QString designation;  // For Selected; trimmed.
  float cutoff = 0;
};

class FrmSubModFac : public Dialog {
 public:
  FrmSubModFac();

  // Nothing when cancelled.
  std::optional<SubModChoice> AskChoice();

 private:
  void Choose(SubModRule rule);
  void Next();

  QLabel* caption_;
  QLineEdit* text_;
  std::optional<SubModRule> rule_;
};

}  // namespace tarvo
