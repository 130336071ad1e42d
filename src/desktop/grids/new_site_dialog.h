// Asks for the identifier and the traffic count year of a new site evaluation.
#pragma once

#include <QLineEdit>
#include <functional>

#include "desktop/platform/windows/window.h"
#include "engine/model/record_fields.h"

namespace tarvo {

class FrmNewSite : public Dialog {
 public:
  // As the site's record keeps them.
  static inline const int kIdWidth = TextWidth<SiteEvaluation>(&SiteEvaluation::SiteId);
  static inline const int kYearWidth = TextWidth<SiteEvaluation>(&SiteEvaluation::TrafficYear);

  // Returns whether the site was added; if not, the dialog stays open. The site holds the id and the year as its fields
  // keep them, and nothing else.
  using Add = std::function<bool(SiteEvaluation site)>;

  FrmNewSite(Add add, QWidget* parent);

  void Open();

 private:
  void Confirm();

  Add add_;
  QLineEdit* id_;
  QLineEdit* year_;
};

}  // namespace tarvo
