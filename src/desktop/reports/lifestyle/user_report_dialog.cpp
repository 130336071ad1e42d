/*
 * Lets the user choose columns of the sector grid and makes a report of them, either by sector or
 * gathered by lifestyle segment. Each report column has a ColumnChoice, whose rules stay hidden
 * until a lifestyle report picks a column past kLifestyle. Create collects the choices, prepares
 * the report again and builds it from the grid's cells. The dialog is modeless, is made anew for
 * each request and deletes itself when it finishes.
 */
#include "desktop/reports/lifestyle/user_report_dialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <algorithm>

#include "desktop/grids/keyed_grid.h"
#include "desktop/grids/sector_columns.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/reports/lifestyle/user_defined_report.h"

namespace tarvo {
namespace {

constexpr char kDialogName[] = "frmSecRpt";

// The first column of the report and of the grid is the key, so both the choices and their lists start at the second.
constexpr int kFirstOffered = 2;
// With the key in column 1, this leaves ten choices, for columns 2 to 11.
constexpr int kLastReportColumn = 11;
constexpr int kListedItems = 20;

// Columns of the sector grid, both ends included.
using ColumnSpan = std::pair<int, int>;
bool Holds(ColumnSpan span, int col) { return col >= span.first && col <= span.second; }

// Numbers whose sum means nothing.
constexpr ColumnSpan kNoAggregate{SecCol::kLongitude, SecCol::kLatitude};

// Rates, shares and the extra columns are averaged; the rest is summed.
Aggregation DefaultRule(int col) {
  constexpr ColumnSpan kAveraged[] = {
      {SecCol::kPCE, SecCol::kPCE},
      {SecCol::kFloatPct, SecCol::kFloatPct},
      {SecCol::kRadius, SecCol::kPopLimit},  // The census figures lie between.
      {SecCol::kLifestyle + 1, SecCol::kLifestyle + kExtraColumns},
  };
  const bool averaged = std::ranges::any_of(kAveraged, [col](ColumnSpan span) { return Holds(span, col); });
  return averaged ? Aggregation::WeightedByCurPop : Aggregation::Sum;
}

// The controls of one report column.
struct ColumnChoice {
  QComboBox* list;
  QWidget* options;
  QButtonGroup* rules;  // A button's id is its Aggregation.

  // Judged by the text, so a grid column with a blank heading also counts as no choice.
  bool IsMade() const { return !list->currentText().trimmed().isEmpty(); }
  // Item 0 is grid column 2. With nothing selected, index -1 gives 1, the key column, which no
  // list offers; RuleOf can therefore compare unmade choices without a false match.
  int Column() const { return list->currentIndex() + kFirstOffered; }
};

class FrmSecRpt : public Dialog {
 public:
  FrmSecRpt(Workspace& work, UserReportKind kind)
      : Dialog(
            kDialogName,
            kind == UserReportKind::BySector ? " User Defined Sector Report" : "User Defined Demographics by Lifestyle",
            &work.MainWindow()),
        work_(work),
        kind_(kind),
        title_(TextField("txtTitle")) {
    auto* rows = new QGridLayout;
    rows->addWidget(
        Label(BySector() ? "Column 1 is the sector map key" : "Column1 contains the Lifestyle Segment", "Label2"), 0, 0,
        1, -1);
    for (int column = kFirstOffered; column <= kLastReportColumn; ++column) AddChoice(*rows, column);
    rows->setColumnStretch(1, 1);

    SetFixedLayout(Stack(
        {Fields({{"Title", title_}}), Group("Columns", rows),
         Across({kStretch, DefaultButton("cmdCreateReport", "Create Report", [this] { Create(); }), CancelButton()})}));
    title_->setFocus();
    // Nobody holds on to a modeless dialog, so it removes itself. The deletion is deferred until
    // the code that closed it has returned.
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
    // The headings were copied from the grid when the dialog was built, so they may not fit the
    // sectors of another model.
    connect(&work, &Workspace::ModelReplaced, this, &QDialog::reject);
  }

 private:
  bool BySector() const { return kind_ == UserReportKind::BySector; }
  const Sheet& SectorCells() const { return work_.Grids().Sectors().View().Cells(); }

  void AddChoice(QGridLayout& rows, int column) {
    QComboBox* list = Choice(Element("cmbCol", column), {});
    // Every grid column from the second on gets an item, even one that cannot be aggregated.
    // Leaving one out would break the step from item to column in ColumnChoice.
    for (int col = kFirstOffered; col <= SectorCells().Columns(); ++col)
      list->addItem(SectorCells().ColumnAt(col).heading);
    // Qt selects the first item added to an empty list, which would count as a choice.
    list->setCurrentIndex(-1);
    list->setMaxVisibleItems(kListedItems);
    list->setMinimumWidth(FieldWidth(*list, BySector() ? 40 : 24));

    auto* rules = new QButtonGroup(this);
    QBoxLayout* options = Across({});
    options->setContentsMargins({});
    // The ids run 0, 1, 2 in the order of the captions and are later cast to Aggregation, so the
    // captions must follow the order of its values.
    for (int id = 0; const char* caption : {"Sum", "Average", "Average weighted by cur pop"}) {
      // Numbers the buttons in one run over all columns: column 2 gets 1 to 3, and column 11 gets
      // 28 to 30.
      QRadioButton* option = Option(Element("Opt1", 3 * column - 5 + id), caption);
      options->addWidget(option);
      rules->addButton(option, id++);
    }
    rules->button(static_cast<int>(Aggregation::WeightedByCurPop))->setChecked(true);

    const ColumnChoice choice{list, Panel(options), rules};
    // The room is kept, or the dialog would grow under the mouse.
    QSizePolicy policy = choice.options->sizePolicy();
    policy.setRetainSizeWhenHidden(!BySector());
    choice.options->setSizePolicy(policy);
    choice.options->hide();

    rows.addWidget(Label("Column " + ShortText(column)), column - 1, 0);
    rows.addWidget(list, column - 1, 1);
    rows.addWidget(choice.options, column - 1, 2);
    // The signal `activated` comes only from the user, so the reset in Judge does not call Judge
    // again. The choice is copied because choices_ can move its elements as it grows.
    if (!BySector()) connect(list, &QComboBox::activated, this, [this, choice] { Judge(choice); });
    choices_.push_back(choice);
  }

  void Judge(const ColumnChoice& choice) {
    if (!choice.IsMade()) return;
    const int col = choice.Column();
    const CellKind kind = SectorCells().ColumnFormat(col).kind;
    // Only numbers can be gathered by segment. Any other column is taken back, whereas one in
    // kNoAggregate brings a message and stays chosen.
    if (kind != CellKind::Number && kind != CellKind::Whole) {
      ShowMessage("You have chosen a non-numeric item - lifestyle values cannot be calculated");
      choice.list->setCurrentIndex(-1);
      choice.list->setFocus();
    } else if (col > SecCol::kLifestyle) {
      choice.options->show();
    } else if (Holds(kNoAggregate, col)) {
      ShowMessage("Unable to aggregate this information to a lifestyle segment number");
    }
  }

  // A column that is chosen twice has one rule: the last that shows its options decides.
  Aggregation RuleOf(int col) const {
    // The default holds unless a choice of this column shows its options. If columns 4 and 7 both
    // pick the same extra column, with Sum and Average, both are averaged.
    Aggregation rule = DefaultRule(col);
    for (const ColumnChoice& choice : choices_) {
      if (choice.Column() == col && !choice.options->isHidden()) rule = Aggregation(choice.rules->checkedId());
    }
    return rule;
  }

  UserReport Chosen() const {
    UserReport report{.title = title_->text().trimmed()};
    // The first empty choice ends the report: with columns 2, 3 and 5 chosen and 4 left empty,
    // only 2 and 3 are included.
    for (const ColumnChoice& choice : choices_ | std::views::take_while(&ColumnChoice::IsMade)) {
      report.columns.push_back({choice.Column(), RuleOf(choice.Column())});
    }
    return report;
  }

  void Create() {
    const UserReport report = Chosen();
    // Leaving column 2 empty is enough to get here, whatever the later columns hold, and it closes
    // the dialog.
    if (report.columns.empty()) {
      ShowMessage(" The column heads must be chosen to create the report");
      return reject();
    }
    // The lambda refers to the local report, so it has to run before Create returns.
    work_.Run(ClickContext("cmdCreateReport"), [&] {
      // Again, because the sectors can be edited and other reports run while the dialog is open.
      if (!work_.PrepareReport(ReportCodeOf(kind_))) return;
      const Members shown = work_.Grids().Sectors().RecordsOnScreen();
      work_.ShowReport(BySector() ? SecRptBySector(SectorCells(), report)
                                  : SecRptByLifestyle(work_.Data(), SectorCells(), shown, report));
      accept();
    });
  }

  Workspace& work_;
  UserReportKind kind_;
  QLineEdit* title_;
  std::vector<ColumnChoice> choices_;
};

}  // namespace

void ShowUserReportDialog(Workspace& work, UserReportKind kind) {
  // Both kinds of report use the same dialog name, so opening one closes the other as well as an
  // earlier one of its own kind. The search works because the dialogs are children of the main
  // window.
  for (QDialog* open : work.MainWindow().findChildren<QDialog*>(kDialogName)) open->reject();
  (new FrmSecRpt(work, kind))->Present();
}

}  // namespace tarvo
