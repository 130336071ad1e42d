#include "desktop/grids/new_site_dialog.h"

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/paste_guard.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/model/field_door.h"

namespace tarvo {

FrmNewSite::FrmNewSite(Add add, QWidget* parent)
    : Dialog("FrmNewSite", "Add New Site Evaluation Information", parent),
      add_(std::move(add)),
      id_(TextField("txtSite", 24)),
      year_(TextField("txtYear", 24)) {
  id_->setMaxLength(kIdWidth);
  year_->setMaxLength(kYearWidth);
  GuardPastes(id_, "Site ID");
  GuardPastes(year_, "Traffic Count Year");
  setLayout(Stack({Fields({{"Site ID", id_}, {"Traffic Count Year", year_}}), OkCancelRow([this] { Confirm(); })}));
}

void FrmNewSite::Open() {
  id_->clear();
  year_->clear();
  id_->setFocus();
  Present();
}

void FrmNewSite::Confirm() {
  const QString id = id_->text().trimmed();
  const QString year = year_->text().trimmed();
  if (id.isEmpty() || year.isEmpty()) {
    return ShowMessage(" You must provide a site ID and the traffic count year before pressing OK.");
  }
  const std::pair<QLineEdit*, FieldRule> fields[] = {{id_, RuleOf<SiteEvaluation>(&SiteEvaluation::SiteId)},
                                                     {year_, RuleOf<SiteEvaluation>(&SiteEvaluation::TrafficYear)}};
  for (const auto& [field, rule] : fields) {
    if (const auto admitted = Admit(rule, field->text().trimmed(), WayIn::Typed); !admitted) {
      ShowMessage(rule.name + ": " + admitted.error());
      return OfferToRetype(*field);
    }
  }
  if (add_(id, year)) accept();
}

}  // namespace tarvo
