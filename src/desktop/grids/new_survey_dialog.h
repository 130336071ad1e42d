// Asks for the facility and the length of a new customer survey.
#pragma once

#include <QLineEdit>
#include <functional>

#include "desktop/platform/window.h"
#include "engine/model/model.h"

namespace tarvo {

class FrmNewCorr : public Dialog {
 public:
  // Returns whether the survey was added; if not, the dialog stays open.
  using Add = std::function<bool(MapKey facility, int sectors)>;

  FrmNewCorr(const Model& model, Add add, QWidget* parent);

  void Open();

 private:
  void Confirm();
  std::optional<MapKey> EnteredFacility();
  std::optional<int> EnteredSectors();

  const Model& model_;
  Add add_;
  QLineEdit* facility_;
  QLineEdit* sectors_;
};

}  // namespace tarvo
