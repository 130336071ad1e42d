#include "desktop/questions/what_if_question.h"

#include "desktop/platform/spreadsheet/grid.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "engine/base/numbers.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

// The look of a value's column. Its cells take what is typed as the facility's field does (TacticValues).
struct ValueColumn {
  QString heading;
  CellKind kind;
  int decimals = 0;
};

constexpr int kFootnoteColumn = 6;

Slots<ValueColumn, kFootnoteColumn - 1> ValueColumns() {
  return {{{{"Size", CellKind::Whole},
            {TermDraw, CellKind::Whole},
            {TermImage, CellKind::Number},
            {TermCurve, CellKind::Number, 2},
            {"Radius", CellKind::Number, 2}}}};
}

Sheet TacticSheet(const ModelHeader& header, int rows = 0, const Tactic& preset = {}) {
  Sheet sheet(rows, kFootnoteColumn);
  const auto values = TacticValues(header);
  for (int col = 0; const ValueColumn& column : ValueColumns()) {
    const TacticValue& value = values[col++];
    sheet.ColumnAt(col) = {column.heading, 9};
    Style style = CellStyle(value.rule);
    style.kind = column.kind;
    style.decimals = column.decimals;
    sheet.ApplyToColumn(col, style);
    // The cell may show fewer decimals than the facility has; it holds them all, so an untouched tactic is the base.
    for (const int row : OneTo(rows)) sheet.Set(row, col, preset.*value.member);
  }
  sheet.ColumnAt(kFootnoteColumn) = {"Footnotes", 37};
  sheet.ApplyToColumn(kFootnoteColumn, {.kind = CellKind::Text});
  return sheet;
}

// A cell of a tactic that cannot be taken, and why.
struct TacticFault {
  CellPos cell;
  QString reason;
};

// The values that the cells hold, preset or typed, each as the facility's field would keep it; or else the first cell
// that has none, or that holds what the facility's own cell refuses.
std::expected<Table<Tactic>, TacticFault> TacticsOf(const ModelHeader& header, const Sheet& sheet) {
  const auto values = TacticValues(header);
  Table<Tactic> tactics(sheet.Rows());
  for (const int row : tactics.Indexes()) {
    for (int col = 0; const TacticValue& value : values) {
      const Value given = sheet.At(row, ++col);
      if (!given.IsNumber()) return std::unexpected(TacticFault{{row, col}, kIncompleteTactic});
      const auto kept = AdmitTacticValue(value, given, row);
      if (!kept) return std::unexpected(TacticFault{{row, col}, kept.error()});
      tactics[row].*value.member = *kept;
    }
    tactics[row].footnote = sheet.Text(row, kFootnoteColumn).trimmed();
  }
  return tactics;
}

// What the dialog held when it was last closed.
struct Draft : QObject {
  QString key = " ";
  QString count = " ";
  std::optional<Sheet> tactics;  // Nothing before the first showing.
};

Draft& DraftOf(QObject& keeper) {
  for (QObject* child : keeper.children()) {
    if (auto* draft = dynamic_cast<Draft*>(child)) return *draft;
  }
  auto* draft = new Draft;
  draft->setParent(&keeper);
  return *draft;
}

class FrmWhatIf : public Dialog {
 public:
  FrmWhatIf(const Model& model, const Draft& draft, const QString& runCaption)
      : Dialog("FrmWhatIf", "Tarvo  - What if"),
        model_(model),
        key_(TextField("txtFacility", 9, draft.key)),
        count_(TextField("txtNumOfTac", 4, draft.count)),
        grid_(new Grid("spWhatIf")) {
    HideControlBox(*this);
    key_->setAlignment(Qt::AlignRight);
    grid_->SetSheet(draft.tactics.value_or(TacticSheet(model.ModelHdr)));
    QPushButton* run = Button("cmdRunReport", runCaption, [this] { Run(); });
    connect(run, &QPushButton::pressed, this, [this] { refused_ = false; });
    QPushButton* cancel = CancelButton();
    cancel->setFocusPolicy(Qt::TabFocus);  // A click must not have the half-filled field refused first.
    setLayout(Stack(
        {Across({Label("Facility Map Key", "Label1"), key_, Label("Number of Tactics", "Label2"), count_, kStretch}),
         Group("Tactic", Stack({grid_})), Across({kStretch, run, cancel})}));
    resize(760, 380);

    Events().OnLeave(key_, [this] { LeaveKey(); });
    Events().OnLeave(count_, [this] { LeaveCount(); });
    for (QLineEdit* field : {key_, count_}) connect(field, &QLineEdit::returnPressed, this, &FrmWhatIf::focusNextChild);
    OfferToRetype(*key_);
  }

  const WhatIfRequest& Request() const { return request_; }

  void KeepIn(Draft& draft) const {
    draft.key = key_->text();
    draft.count = count_->text();
    draft.tactics = grid_->Cells();
  }

 private:
  void Refuse(QLineEdit& field, const QString& reason) {
    refused_ = true;
    ShowMessage(field.text() + reason);
    field.clear();
    field.setFocus();
  }

  std::optional<int> ReadFacility() {
    // A lookup of the tactic's facility.
    const auto key = ParseKey(key_->text());
    const auto fac = key ? model_.FindFacility(*key) : std::nullopt;
    if (!fac) Refuse(*key_, " is not a valid facillity map key");
    return fac;
  }

  void LeaveKey() {
    if (key_->text().trimmed().isEmpty()) return;
    if (const auto fac = ReadFacility()) Accept(TacticFac, *fac);
  }

  void LeaveCount() {
    if (count_->text().isEmpty()) return;
    // The number of rows of tactics, which the model does not keep: rounded, halves to even.
    const int count = ParseInt16(count_->text()).value_or(0);
    if (count < 1 || count > kMaxTactics) return Refuse(*count_, " is not a valid number of tactics (1-99).");
    Accept(TacticCount, count);
  }

  // Merely passing through a field again does not undo the edits in the grid.
  void Accept(std::optional<int>& input, int value) {
    const bool changed = std::exchange(input, value) != value;
    if (changed && TacticFac && TacticCount)
      grid_->SetSheet(TacticSheet(model_.ModelHdr, *TacticCount, TacticOf(model_, *TacticFac)));
  }

  void Run() {
    if (refused_ || !grid_->CommitEdit()) return;
    const auto fac = ReadFacility();
    if (!fac) return;
    const auto tactics = TacticsOf(model_.ModelHdr, grid_->Cells());
    if (!tactics) {
      ShowMessage(tactics.error().reason);
      grid_->SetActive(tactics.error().cell.row, tactics.error().cell.col);
      grid_->setFocus();
      return;
    }
    request_ = {*fac, *tactics};
    accept();
  }

  const Model& model_;
  QLineEdit* key_;
  QLineEdit* count_;
  Grid* grid_;
  std::optional<int> TacticFac, TacticCount;  // As accepted during this showing.
  bool refused_ = false;  // The field that was left for the run button was refused: that click is spent.
  WhatIfRequest request_;
};

}  // namespace

std::optional<WhatIfRequest> AskWhatIf(const Model& model, QObject& keeper, const QString& runCaption) {
  Draft& draft = DraftOf(keeper);
  FrmWhatIf dialog(model, draft, runCaption);
  const bool run = dialog.Ask();
  dialog.KeepIn(draft);
  if (!run) return {};
  return dialog.Request();
}

}  // namespace tarvo
