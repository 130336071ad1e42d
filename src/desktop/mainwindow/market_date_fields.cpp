/*
 * Takes a market month and year from the user and keeps them as MarketMonths, a count of months
 * from the field date. Leaving either control checks both values against the field date, and a
 * date that passes goes to Store, which recalculates the model and tells the workspace. ShowStored
 * goes the other way, from the model to the controls. When the field date moves, the date shown is
 * held where possible and its month count worked out again.
 */
#include "desktop/mainwindow/market_date_fields.h"

#include "desktop/platform/windows/prompts.h"
#include "engine/calc/population.h"

namespace tarvo {

MarketDateFields::MarketDateFields(Workspace& work, BoundFields& page)
    : QGroupBox("Market Date"),
      work_(work),
      model_(work.Data()),
      page_(page),
      month_(AsWideAsNumbers(Choice("CmbMktMonth", MonthItems()))),
      year_(TextField("txtMktYear", BoundFields::kNumberWidth)) {
  auto* form = new QFormLayout(this);
  form->addRow(Label("Market Month", "lblMktMonth"), month_);
  form->addRow(Label("Market Year", "lblMktYear"), year_);

  work.MainWindow().Events().OnLeave(month_, [this] { CheckMonth(); });
  work.MainWindow().Events().OnLeave(year_, [this] { CheckYear(); });
  connect(&work, &Workspace::ModelReplaced, this, &MarketDateFields::ShowStored);
  connect(&work, &Workspace::HeaderEdited, this, &MarketDateFields::FollowHeader);
}

std::expected<std::int16_t, EntryRefusal> MarketDateFields::TypedYear() const {
  return TypedEntry<std::int16_t>(RuleOf<ModelHeader>(&ModelHeader::FieldYear), year_->text());
}

// A month's index in the list is its number, and 0 stands for no month. checkedYear_ takes the
// same text as the field, so merely leaving it starts no check.
void MarketDateFields::ShowStored() {
  const MonthYear date = model_.InTactics() ? model_.MarketDate() : MonthYear{.month = 0, .year = 0};
  fieldDate_ = model_.FieldDate();
  checkedYear_ = date.year == 0 ? QString() : ShortText(date.year);
  month_->setCurrentIndex(date.month);
  year_->setText(checkedYear_);
  setVisible(model_.InTactics());
}

void MarketDateFields::FollowHeader() {
  if (!model_.InTactics()) return ShowStored();
  show();
  if (std::exchange(fieldDate_, model_.FieldDate()) != model_.FieldDate()) KeepMarketDate();
}

// The field date has moved. The market date stays where it is, unless it has been overtaken.
void MarketDateFields::KeepMarketDate() {
  const auto year = TypedYear();
  // The typed date is used because the stored one counts from the field date and has moved with
  // it. With June 2021 shown, a field date moved from March to May 2020 makes CheckMonth store 13
  // months in place of 15.
  if (!year || *year >= fieldDate_.year) return CheckMonth();
  Store(fieldDate_);
  ShowStored();
  Refuse("Error - market year precedes field year", year_);
}

void MarketDateFields::CheckMonth() {
  const MonthYear field = model_.FieldDate();
  const auto year = TypedYear();
  if (month_->currentIndex() < 1 || !year || *year < field.year) return;
  if (*year == field.year && month_->currentIndex() < field.month) {
    Refuse("Error - market date precedes field date\rChange month", month_);
    month_->setCurrentIndex(field.month);
  }
  // Reached after the refusal above too: the month has then been raised to the field month, so 0
  // months are stored.
  Store({month_->currentIndex(), *year});
}

void MarketDateFields::CheckYear() {
  if (std::exchange(checkedYear_, year_->text()) == year_->text()) return;
  const MonthYear field = model_.FieldDate();
  const int month = month_->currentIndex();
  const auto year = TypedYear();
  if (!year && !year.error().outside) return RefuseYear("Market Year: " + year.error().reason);
  // MarketMonths has 16 bits, so a year whose distance in months does not fit them is refused as
  // well.
  if (!year || !RoundToInt16(MonthsBetween(field, {month, *year}))) return RefuseYear("Invalid Market Year");
  if (*year < field.year) return RefuseYear("Error - market year precedes field year");
  if (*year == field.year && month < field.month) {
    return RefuseYear("Error - market date precedes field date. Please change YEAR");
  }
  // The year stays as typed, and CheckMonth stores the two together once a month is chosen.
  if (month < 1) return Refuse("Invalid Market Month", month_);
  Store({month, *year});
}

void MarketDateFields::Store(MonthYear date) {
  const auto months = RoundToInt16(MonthsBetween(model_.FieldDate(), date));
  // Leaving a control with the date unchanged costs no recalculation.
  if (!months || *months == model_.ModelHdr.MarketMonths) return;
  model_.ModelHdr.MarketMonths = *months;
  CalcCurPop(model_, work_.User());
  ApplyInflation(model_);
  work_.HeaderChanged();
  work_.TablesChanged(DataTable::Sectors);
}

// The field shows the market date in force again, and the user is brought back to it.
void MarketDateFields::RefuseYear(const QString& message) {
  ShowStored();
  Refuse(message, year_);
}

void MarketDateFields::Refuse(const QString& message, QWidget* control) {
  ShowMessage(message);
  page_.ReturnTo(control);
}

}  // namespace tarvo
