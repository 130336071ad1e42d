// The month and year that a Tactics model forecasts. The model holds them as months after its field date.
#pragma once

#include "desktop/mainwindow/bound_fields.h"

namespace tarvo {

// Hidden in Balance mode, and blank after the switch to Tactics until the user fills them in.
class MarketDateFields : public QGroupBox {
 public:
  MarketDateFields(Workspace& work, BoundFields& page);

 private:
  void ShowStored();
  void FollowHeader();
  void KeepMarketDate();
  void CheckMonth();
  void CheckYear();
  void Store(MonthYear date);
  void Refuse(const QString& message, QWidget* control);

  Workspace& work_;
  Model& model_;
  BoundFields& page_;
  QComboBox* month_;
  QLineEdit* year_;
  QString checkedYear_;  // The text last shown, accepted or refused: it is not judged twice.
  MonthYear fieldDate_;  // As it was when the header last changed.
};

}  // namespace tarvo
