// The month and year that a Tactics model forecasts. The model holds them as months after its field date.
#pragma once

#include "desktop/mainwindow/bound_fields.h"

namespace tarvo {

// Hidden in Balance mode, and blank after the switch to Tactics until the user fills them in.
class MarketDateFields : public QGroupBox {
 public:
  MarketDateFields(Workspace& work, BoundFields& page);

 private:
  // The year typed, taken as the field year is.
  std::expected<std::int16_t, EntryRefusal> TypedYear() const;
  void ShowStored();
  void FollowHeader();
  void KeepMarketDate();
  void CheckMonth();
  void CheckYear();
  void Store(MonthYear date);
  void RefuseYear(const QString& message);
  void Refuse(const QString& message, QWidget* control);

  Workspace& work_;
  Model& model_;
  BoundFields& page_;
  QComboBox* month_;
  QLineEdit* year_;
  // The text last shown or judged: it is not judged twice, unless it was refused, so that the field is never left
  // holding a year that is not in force.
  QString checkedYear_;
  MonthYear fieldDate_;  // As it was when the header last changed.
};

}  // namespace tarvo
