// The Header Info page: the mode, the model's file, its units, parameters and maxima, and its history.
#pragma once

#include "desktop/mainwindow/bound_fields.h"

namespace tarvo {

class HeaderPage : public QWidget {
 public:
  explicit HeaderPage(Workspace& work);

  // The multiplier for people over 65, as its field holds it.
  std::optional<float> TypedMultiplier() const;
  void ReturnToMultiplier() const { fields_.ReturnTo(multiplier_); }

 private:
  QLayout* ModelBanner();
  QGroupBox* FieldDateGroup();
  QGroupBox* UnitsGroup();
  QGroupBox* PotentialGroup();
  QGroupBox* CalculationGroup();

  QLineEdit* InflationField();
  QLineEdit* MultiplierField();
  void Inflate();
  void ShowModelState();

  Workspace& work_;
  Model& model_;
  ModelHeader& header_;
  BoundFields& fields_;
  QPushButton* mode_;
  QLabel* version_;
  QLabel* file_;
  QLineEdit* multiplier_ = nullptr;
};

}  // namespace tarvo
