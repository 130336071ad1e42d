// Asks for the facility and the length of a new customer survey.
#pragma once

#include <QLineEdit>
#include <functional>

#include "desktop/platform/windows/window.h"
#include "engine/model/field_door.h"
#include "engine/model/model.h"

namespace tarvo {

class FrmNewCorr : public Dialog {
 public:
  // Returns whether the survey was added; if not, the dialog stays open.
  using Add = std::function<bool(MapKey facility, int sectors)>;

  FrmNewCorr(const Model& model, Add add, QWidget* parent);

  void Open();

  // The rule of the number of sectors: a survey has one entry for each sector, so the count is a whole number.
  static FieldRule SectorsRule();

 private:
  static bool HoldsNoNumber(const QLineEdit& field);
  QString Reminder(const QLineEdit& field) const;  // What a field says when it holds no number.
  void Confirm();
  std::optional<MapKey> EnteredFacility();
  std::optional<int> EnteredSectors();

  const Model& model_;
  Add add_;
  QLineEdit* facility_;
  QLineEdit* sectors_;
  bool refused_ = false;  // Since OK was pressed, a field that was left refused what it holds.
};

}  // namespace tarvo
