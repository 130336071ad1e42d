// Asks how many facilities and sectors a new model may hold.
#pragma once

#include <QLineEdit>
#include <cstdint>

#include "desktop/platform/windows/window.h"
#include "engine/model/header.h"

namespace tarvo {

class FrmNewModel : public Dialog {
 public:
  // Proposes the maxima of `header`.
  explicit FrmNewModel(const ModelHeader& header);

  // Once the dialog is accepted.
  std::int16_t MaxFac() const;
  std::int16_t MaxSec() const;

 private:
  void Confirm();

  QLineEdit* facilities_;
  QLineEdit* sectors_;
};

}  // namespace tarvo
