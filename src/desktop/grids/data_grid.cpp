#include "desktop/grids/data_grid.h"

#include <QScopedValueRollback>
#include <stdexcept>

#include "desktop/platform/windows/forms.h"
#include "engine/base/failure.h"
#include "engine/base/numbers.h"
#include "engine/base/row_workers.h"
#include "engine/sheet/typing.h"

namespace tarvo {
namespace {

// A column that is fitted to its heading alone would cut off the first name typed into it.
void LeaveRoomToType(Sheet& sheet) {
  constexpr int kTextRoom = 16;
  for (const int col : OneTo(sheet.Columns())) {
    double& width = sheet.ColumnAt(col).width;
    width = std::max<double>(width, std::min(sheet.ColumnFormat(col).maxLength, kTextRoom));
  }
}

QString RejectionText(const std::vector<Rejection>& rejections) {
  const QString& first = rejections.front().reason;
  return rejections.size() == 1 ? first
                                : first + "\n\n" + ShortText(std::ssize(rejections)) + " values were refused in all.";
}

}  // namespace

RowLimit RowLimit::Of(int maximum, const QString& things) {
  return {maximum, "That action would bring you above the current maximum number of " + things +
                       ".  Increase the maximum if you want more " + things};
}

DataGrid::DataGrid(GridTraits traits, Model& model, Feedback& feedback)
    : model_(model), feedback_(feedback), traits_(std::move(traits)), view_(new Grid(traits_.name)) {
  justRefused_.setSingleShot(true);
  view_->OnLeaveCell([this](CellPos, CellPos) { return !std::exchange(holdsCursor_, false); });
  view_->TakeTypingBy([this](CellPos cell, const QString& text, const Value& held) { return Typed(cell, text, held); });
  connect(view_, &Grid::CellsChanged, this, &DataGrid::TakeEdits);
}

QWidget* DataGrid::MakePage() {
  QWidget* page = Panel(Stack({view_}));
  page->setFocusProxy(view_);
  return page;
}

void DataGrid::ShowRecords(bool afresh) {
  try {
    view_->AbandonEdit();
    ReadRecords();
    changed_ = holdsCursor_ = false;
    unstored_.clear();
    if (afresh) {
      view_->SetSheet({});
      fitted_.clear();
    }
    LayOut();
  } catch (const std::exception& error) {
    feedback_.Message(FailureText(" Load " + traits_.subject + "  - Error # ", error),
                      " Error in Sub " + traits_.loader + ' ');
  }
}

void DataGrid::CatchUp() {
  if (!changed_) RereadRecords();
}

void DataGrid::MarkChanged() {
  CatchUp();
  MarkStale(Stale::Nothing);
}

void DataGrid::RefreshLayout() {
  CatchUp();
  LayOut();
}

// A column whose cells are as they were when it was last fitted keeps its width: fitting measures every cell.
void DataGrid::LayOut() {
  Sheet sheet = LaidOut();
  if (!traits_.fitsColumns) return view_->Edit([&](Sheet& shown) { shown = std::move(sheet); });
  const std::vector<std::uint64_t> digests = sheet.ColumnDigests();
  std::vector<int> unfitted;
  for (const int col : OneTo(sheet.Columns())) {
    const bool known = fitted_.size() == digests.size() && fitted_[col - 1].digest == digests[col - 1];
    if (known) sheet.ColumnAt(col).width = fitted_[col - 1].width;
    if (!known) unfitted.push_back(col);
  }
  view_->Edit([&](Sheet& shown) { shown = std::move(sheet); });
  for (auto first = unfitted.begin(); first != unfitted.end();) {
    auto last = first;
    while (std::next(last) != unfitted.end() && *std::next(last) == *last + 1) ++last;
    view_->FitColumns(*first, *last);
    first = std::next(last);
  }
  // Kept widths were fitted to the same cells, and fitting measures more than widening would.
  view_->EditFitted(LeaveRoomToType);
  fitted_.clear();
  for (const int col : OneTo(view_->Cells().Columns()))
    fitted_.push_back({digests[col - 1], view_->Cells().ColumnAt(col).width});
}

Sheet DataGrid::LaidOut() {
  DefineColumns();
  const GridRows& rows = Rows();
  // The rows come once the columns are styled, which then need not pass over them.
  Sheet sheet(0, rows.Columns());
  sheet.look.frozenColumns = traits_.frozenColumns;
  for (const int col : OneTo(rows.Columns())) {
    const ColumnLook& look = rows.Look(col);
    sheet.ColumnAt(col) = {.heading = look.heading, .hidden = look.hidden};
    sheet.ApplyToColumn(col, look.style);
  }
  sheet.SetRows(rows.Count());
  StyleSheet(sheet);
  ShowRows(sheet, 1, rows.Count());
  return sheet;
}

void DataGrid::ShowRows(int firstRow) {
  view_->Edit([&](Sheet& sheet) {
    sheet.SetRows(Rows().Count());
    ShowRows(sheet, firstRow, sheet.Rows());
  });
}

// A row's values come from its record alone and go into its own cells, so a large grid reads them on every core.
// Its styles are formats that the whole sheet shares, and are applied row after row on this thread.
void DataGrid::ShowRows(Sheet& sheet, int firstRow, int lastRow) const {
  const GridRows& rows = Rows();
  const int count = std::max(lastRow - firstRow + 1, 0);
  ForEachLightRow(count, rows.Columns(), [&](int at) {
    const int row = firstRow + at - 1;
    for (const int col : OneTo(rows.Columns())) sheet.Set(row, col, rows.At(row, col));
  });
  for (int row = firstRow; row <= lastRow; ++row) {
    sheet.ResetFormats({row, 1, row, sheet.Columns()});
    StyleRow(sheet, row);
  }
}

void DataGrid::ShowRow(Sheet& sheet, int row) const { ShowRows(sheet, row, row); }

void DataGrid::ShowValues(int row) {
  for (const int col : OneTo(Rows().Columns())) {
    const Value value = Rows().At(row, col);
    if (!Rows().Look(col).hidden && value != view_->Cells().At(row, col)) view_->Set(row, col, value);
  }
}

// However many cells a paste gets wrong, it earns one message.
void DataGrid::TakeEdits(std::vector<CellWrite> edits) {
  std::vector<Rejection> rejections;
  for (CellWrite& edit : edits) {
    const auto rejection = CheckEdit(edit);
    if (!rejection) continue;
    edit.value = rejection->instead;
    rejections.push_back(*rejection);
  }
  Write(edits);
  holdsCursor_ = !rejections.empty() && rejections.front().holdsCursor;
  if (!rejections.empty()) feedback_.Message(RejectionText(rejections));
  AfterEdits(edits);
}

bool DataGrid::TakeEntry(Occasion occasion) {
  if (view_->CommitEdit()) return true;
  Reveal();
  if (occasion == Occasion::Command) feedback_.Message(view_->Refusal());
  return false;
}

bool DataGrid::StoreChanges(Occasion occasion) { return TakeEntry(occasion) && (!changed_ || StoreRows(occasion)); }

bool DataGrid::StoreRows(Occasion occasion) {
  // A refusal turns the page and moves the focus, which is one more leaving of this grid.
  if (storing_ || justRefused_.isActive()) return false;
  const QScopedValueRollback guard(storing_, true);
  CatchUp();
  if (const auto refusal = Check()) {
    Refuse(*refusal, occasion);
  } else {
    WriteRecords();
    for (const Stale stage : std::exchange(unstored_, {})) model_.MarkStale(stage);
    Rows().MarkStored();
    changed_ = !AfterStore();
    ShowRows();
    emit Stored();
  }
  if (changed_) justRefused_.start();
  return !changed_;
}

void DataGrid::Refuse(const Refusal& refusal, Occasion occasion) {
  changed_ = true;
  ShowRows();
  if (occasion == Occasion::Command || !refusal.curedElsewhere) Reveal();
  if (refusal.field) {
    refusal.field->setFocus();
  } else {
    view_->SetActive(refusal.row, refusal.col);
  }
  feedback_.Message(refusal.text, refusal.title);
}

void DataGrid::Reveal() {
  emit PageWanted();
  view_->setFocus();
}

bool DataGrid::InsertRows(int row, int count) {
  const auto limit = Limit();
  if (!limit) return false;
  if (count > limit->maximum - Rows().Count()) {
    feedback_.Message(limit->refusal);
    return false;
  }
  CatchUp();
  for (int added = 0; added < count; ++added) InsertNewRow(row + added);
  MarkStale(traits_.rowEffect);
  ShowRows(row);
  return true;
}

void DataGrid::DeleteRows(const RowSet& rows) {
  CatchUp();
  RowOrder kept;
  std::ranges::set_difference(Rows().Indexes(), rows, std::back_inserter(kept));
  Rows().Arrange(kept);
  MarkStale(traits_.rowEffect);
  ShowRows();
}

void DataGrid::SortRows(int col, Qt::SortOrder direction, int firstRow, int lastRow) {
  Rows().Sort(col, direction, firstRow, lastRow);
  ShowRows();
}

std::optional<ColumnArithmetic> DataGrid::Arithmetic(int col) const {
  const ColumnLook& look = Rows().Look(col);
  if (look.hidden || !Rows().IsWritable(col)) return {};
  return ColumnArithmetic{look.rule.value_or(CellRule(look.heading, Format().With(look.style))), look.arithmeticRange};
}

// A cell over a field takes what is typed or pasted as the door does, the typed way; it takes again a number that it
// holds, as every cell does, for a file may hold what typing would not make.
std::expected<Value, QString> DataGrid::Typed(CellPos cell, const QString& text, const Value& held) const {
  const ColumnLook& look = Rows().Look(cell.col);
  if (!look.rule) return RetypedValue(text, view_->Cells().FormatAt(cell.row, cell.col), held);
  if (held.IsNumber() && ParseNumber(text) == held.Number()) return held;
  auto admitted = Admit(*look.rule, text, WayIn::Typed);
  if (!admitted) return std::unexpected(std::move(admitted.error()));
  return std::move(admitted->value);
}

void DataGrid::Write(const std::vector<CellWrite>& cells) {
  CatchUp();
  RowSet touched;
  for (const auto& [row, col, value] : cells) {
    const ColumnLook& look = Rows().Look(col);
    // Every value that reaches a cell has passed the door and fits: one that does not is a fault of the code that
    // wrote it, which is told rather than cut to fit.
    if (const int width = look.style.maxLength.value_or(0); width > 0 && value.Text().size() > width)
      throw std::logic_error("A text longer than its cell was written to " + look.heading.toStdString());
    if (const Written written = Rows().Put(row, col, value); !written) {
      throw std::logic_error("A value that its field refuses was written to " + look.heading.toStdString() + ": " +
                             written.error().toStdString());
    }
    MarkStale(look.stale);
    touched.insert(row);
  }
  // A typed cell need not wait for the whole sheet to be laid out.
  if (cells.size() == 1 && !Rows().Look(cells.front().col).restylesRow) return ShowValues(cells.front().row);
  view_->Edit([&](Sheet& sheet) {
    for (const int row : touched) ShowRow(sheet, row);
  });
}

void DataGrid::MarkStale(Stale stage) {
  changed_ = true;
  justRefused_.stop();
  unstored_.insert(stage);
  model_.MarkStale(stage);
}

}  // namespace tarvo
