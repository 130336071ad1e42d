// Adds a customer survey from a text file. It keeps the facility and the file of its last use.
#pragma once

#include <QLineEdit>

#include "desktop/grids/survey_grid.h"
#include "desktop/platform/windows/window.h"
#include "engine/model/installation.h"

namespace tarvo {

class FrmImpCor : public Dialog {
 public:
  FrmImpCor(const Model& model, const SystemSettings& settings, SurveyGrid& surveys, Feedback& feedback);

 private:
  void FindFile();
  void Import();

  const Model& model_;
  const SystemSettings& settings_;
  SurveyGrid& surveys_;
  Feedback& feedback_;
  QLineEdit* facility_;
  QLineEdit* file_;
};

}  // namespace tarvo
