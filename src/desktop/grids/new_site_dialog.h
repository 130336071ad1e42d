// Asks for the identifier and the traffic count year of a new site evaluation.
#pragma once

#include <QLineEdit>
#include <functional>

#include "desktop/platform/windows/window.h"

namespace tarvo {

class FrmNewSite : public Dialog {
 public:
  static constexpr int kIdWidth = 8;
  static constexpr int kYearWidth = 4;

  // Returns whether the site was added; if not, the dialog stays open.
  using Add = std::function<bool(const QString& id, const QString& year)>;

  FrmNewSite(Add add, QWidget* parent);

  void Open();

 private:
  void Confirm();

  Add add_;
  QLineEdit* id_;
  QLineEdit* year_;
};

}  // namespace tarvo
