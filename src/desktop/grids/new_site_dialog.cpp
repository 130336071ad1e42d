/*
 * Collects a site ID and a traffic count year, checks both by the rules of the site's record and
 * hands the finished site to the add_ callback. Open clears the fields for each new use. Confirm
 * leaves the dialog open at the first fault.
 */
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
  // Filled apart from the model, so a year refused after the id was accepted leaves nothing half
  // added.
  SiteEvaluation site;
  const std::pair<QLineEdit*, QString SiteEvaluation::*> fields[] = {{id_, &SiteEvaluation::SiteId},
                                                                     {year_, &SiteEvaluation::TrafficYear}};
  // The id goes first, and the first refusal ends the check, so one message appears at a time.
  for (const auto& [field, member] : fields) {
    const FieldRule rule = RuleOf<SiteEvaluation>(member);
    if (const Written written = WriteField(rule, site.*member, field->text().trimmed(), WayIn::Typed); !written) {
      ShowMessage(rule.name + ": " + written.error());
      return OfferToRetype(*field);
    }
  }
  if (add_(std::move(site))) accept();
}

}  // namespace tarvo
