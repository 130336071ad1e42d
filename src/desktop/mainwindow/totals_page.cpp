/*
 * Shows the market's totals as lines of caption, figure and formula, all described by constant
 * tables. Section builds the labels from a table, and ShowTotals and ClearTotals walk the same
 * tables and find each label by its object name. The workspace's signals drive the page: a check
 * of the totals fills it, a new model empties it, and a change of header alters its wording.
 * Refresh brings the model up to date and then asks for such a check.
 */
#include "desktop/mainwindow/totals_page.h"

#include <QGridLayout>

#include "desktop/platform/windows/forms.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

using Figure = double (*)(const MarketTotals&, const Model&);

// Makes a plain function out of a member of MarketTotals, so that the tables can hold it as a
// Figure and stay constexpr. std::invoke takes data members and member functions alike.
template <auto member>
double Total(const MarketTotals& totals, const Model&) {
  return std::invoke(member, totals);
}

// This count comes from the model and not from the totals, which is why a Figure receives both.
double SectorCount(const MarketTotals&, const Model& model) { return model.NumSec(); }

struct Text {
  const char* text = "";
  const char* name = "";
};

// The name must be unique on the page and match a label that exists, because LabelNamed
// dereferences what it finds without a test. A line that gives no mask shows whole numbers with
// thousands separators.
struct Line {
  Text caption;
  const char* name;
  Figure figure;
  const char16_t* mask = u"#,##0";
  Text formula = {};
};

using T = MarketTotals;

// clang-format off
constexpr Line kMarketLines[] = {
    {{"Market Population"}, "lblPop_1", Total<&T::MktCurPop>},
    {{"PCE"}, "lblhead_36", Total<&T::PerCapita>, u"##0.00", {"Market Potential / Market Population"}},
    {{"Market Potential"}, "lbltot_29", Total<&T::MktPotential>, u"#,##0", {"sum of pop*pce for each sector"}},
    {{"Facility Volume"}, "lbltot_27", Total<&T::MktVolume>, u"#,##0", {"sum of volume*draw for each facility", "lbltot_3"}},
    {{"Market Float", "lbltot_13"}, "lbltot_30", Total<&T::MktFloat>, u"#,##0",
     {"sum of pop*pce* float/100 for each sector", "lbltot_14"}},
    {{"Explained Float", "lbltot_19"}, "lbltot_28", Total<&T::ExplainedFloat>, u"#,##0",
     {"Market Potential - Facility Volume", "lbltot_20"}},
    {{"Percent Float", "lbltot_21"}, "lblPercentFlt", Total<&T::PercentFloat>, u"##0.00%",
     {"100*Explained Float /Market Potential", "lbltot_22"}},
};

// The last two captions are empty because they depend on the unit of area; FollowHeader fills them
// in by name.
constexpr Line kFacilityLines[] = {
    {{"Number of Facilities"}, "lblNumFacSec_0", Total<&T::OpenFacilities>, u"##0"},
    {{"Observed Volume"}, "lbltot_24", Total<&T::MktObsVolume>},
    {{"Sales Area"}, "lbltot_25", Total<&T::SalesArea>},
    {{"Total Area"}, "lbltot_26", Total<&T::TotalArea>},
    {{"", "lblVolPSq_1"}, "lblVolPSq_0", Total<&T::VolumePerSize>, u"#0.00"},
    {{"", "lblVolPSq_2"}, "lblhead_35", Total<&T::SizePerCapita>, u"#.#"},
};

// Current Population also stands in the market table. It needs a label name of its own there, or
// only one of the two would be filled.
constexpr Line kSectorLines[] = {
    {{"Number of Sectors"}, "lblNumFacSec_1", SectorCount, u"##0"},
    {{"Census Population"}, "lblPop_0", Total<&T::MktCensusPop>},
    {{"Field Date Population"}, "lblPop_4", Total<&T::MktBasePop>},
    {{"Current Population"}, "lblPop_5", Total<&T::MktCurPop>},
    {{"2nd Population"}, "lblPop_2", Total<&T::MktPop2>},
    {{"3rd Population"}, "lblPop_3", Total<&T::MktPop3>},
};
// clang-format on

constexpr std::span<const Line> kSections[] = {kMarketLines, kFacilityLines, kSectorLines};
// The caption, figure and formula of the Explained Float line, which FollowHeader hides in tactics
// mode.
constexpr const char* kBalanceOnly[] = {"lbltot_19", "lbltot_28", "lbltot_20"};
constexpr int kCaptionWidth = 200, kFigureWidth = 110, kLineSpacing = 10;

QGroupBox* Section(const QString& title, std::span<const Line> lines) {
  auto* grid = new QGridLayout;
  grid->setColumnMinimumWidth(0, kCaptionWidth);
  grid->setColumnMinimumWidth(1, kFigureWidth);
  // The formula column takes the spare width, so the captions and figures stay together at the
  // left.
  grid->setColumnStretch(2, 1);
  grid->setHorizontalSpacing(2 * kLineSpacing);
  grid->setVerticalSpacing(kLineSpacing);
  for (int row = 0; const Line& line : lines) {
    QLabel* formula = Label(line.formula.text, line.formula.name);
    formula->setForegroundRole(QPalette::Shadow);
    grid->addWidget(Label(line.caption.text, line.caption.name), row, 0);
    grid->addWidget(Bold(Label({}, line.name)), row, 1, Qt::AlignRight);
    // The row advances only with the last widget of the line, so all three share one row.
    grid->addWidget(formula, row++, 2);
  }
  return Group(title, grid);
}

}  // namespace

TotalsPage::TotalsPage(Workspace& work) : work_(work), date_(Bold(Label({}, "lblhead_34"))) {
  QBoxLayout* form = Stack({Fields({{"Model Date :", date_}}), Section("Market", kMarketLines),
                            Across({Section("Facilities", kFacilityLines), Section("Sectors", kSectorLines)})});
  form->setSpacing(kLineSpacing);
  setLayout(Stack({Across({form, kStretch}), kStretch}));

  connect(&work, &Workspace::TotalsChecked, this, &TotalsPage::ShowTotals);
  connect(&work, &Workspace::ModelReplaced, this, &TotalsPage::ClearTotals);
  // A new model brings its own header, so the wording must follow here as well as after an edit.
  connect(&work, &Workspace::ModelReplaced, this, &TotalsPage::FollowHeader);
  connect(&work, &Workspace::HeaderEdited, this, &TotalsPage::FollowHeader);
}

void TotalsPage::Refresh(Page from) {
  // A refused edit ends the refresh, and the page keeps the figures it had.
  if (!work_.CheckLast()) return;
  // These two are checked even when unedited: a file or an import may have brought values that they refuse.
  if ((from == Page::Facilities || from == Page::Sectors) && !work_.Grids().Store(from)) return;
  // Must come before the check, which would otherwise show figures from stale results.
  if (work_.Data().InTactics() && !work_.Data().IsCalculated()) work_.Recalculate();
  // Has the workspace emit TotalsChecked, and that signal calls ShowTotals; nothing here fills the
  // labels directly.
  work_.CheckTotals();
}

void TotalsPage::ShowTotals() {
  const Model& model = work_.Data();
  const MarketTotals totals = CalcMktTotals(model);
  // Leaves before a label is touched, so the previous figures stay, or the blanks after a new
  // model. With other faults the figures are still shown.
  if (totals.Fault == MarketFault::NoVolume || totals.Fault == MarketFault::NoPotential) return;
  for (const Line& line : std::views::join(kSections)) {
    LabelNamed(line.name).setText(Masked(line.figure(totals, model), line.mask));
  }
  const MonthYear date = model.MarketDate();
  date_->setText(MonthNames(date.month) + u' ' + Masked(date.year, u"0000"));
}

void TotalsPage::ClearTotals() {
  // Only the figures are emptied; captions and formulas stand.
  for (const Line& line : std::views::join(kSections)) LabelNamed(line.name).clear();
  date_->clear();
}

void TotalsPage::FollowHeader() {
  const bool feet = work_.Data().ModelHdr.InSquareFeet();
  LabelNamed("lblVolPSq_1").setText(feet ? "Average Volume Per Sq Foot" : "Average Volume Per Sq Meter");
  LabelNamed("lblVolPSq_2").setText(feet ? "Sq Ft per capita" : "Sq Mt per capita");
  // The line has no widget of its own to hide, so each of its labels is hidden separately.
  for (const char* name : kBalanceOnly) LabelNamed(name).setVisible(!work_.Data().InTactics());
}

}  // namespace tarvo
