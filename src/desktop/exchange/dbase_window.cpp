/*
 * Lets the user match the fields of a dBase table with the columns of the sector or facility grid,
 * and merges the records into that grid. Open takes the table and fills the two lists and the grid
 * of records; clicks or a template then change the pairing, and ShowPairing redraws both lists
 * from it. AddRecords works out the whole merge, puts its notes to the user and only then writes.
 * The same window serves both kinds of import, so what differs between them is read through kind_,
 * which Open sets.
 */
#include "desktop/exchange/dbase_window.h"

#include "desktop/exchange/import_list.h"
#include "desktop/grids/keyed_grid.h"
#include "desktop/platform/windows/forms.h"
#include "engine/base/number_text.h"
#include "engine/exchange/import_text.h"
#include "engine/exchange/imports.h"

namespace tarvo {
namespace {

constexpr int kOwnName = 1;  // The columns of both lists.
constexpr int kPartner = 2;

QLabel* Title(const QString& text, const QString& name) {
  QLabel* label = Label(text, name);
  QFont font = label->font();
  font.setPointSize(12);
  font.setBold(true);
  label->setFont(font);
  return label;
}

// Columns count from 1 but the headings from 0, so column 1 takes headings[0]. There must be a
// heading for each column.
Sheet LockedSheet(Sheet sheet, const QStringList& headings) {
  for (const int col : OneTo(sheet.Columns())) {
    sheet.ColumnAt(col).heading = headings[col - 1];
    sheet.ApplyToColumn(col, kLocked);
  }
  return sheet;
}

Sheet ListSheet(int rows, const QStringList& headings) {
  constexpr int kNameWidth = 24;
  Sheet sheet = LockedSheet(Sheet(rows, static_cast<int>(headings.size())), headings);
  sheet.ColumnAt(kOwnName).width = sheet.ColumnAt(kPartner).width = kNameWidth;
  return sheet;
}

// The records stay in the table, which the grid asks for the values that it shows: held as cells, they would take a
// hundred times the table's bytes.
Sheet RecordSheet(const DbaseTable& table) {
  QStringList names;
  for (const DbaseField& field : table.fields) names << field.name;
  // The function captures the records by value, so the sheet does not depend on the table that it
  // was made from. A row of the sheet is a record and a column is a field.
  const auto value = [records = table.records](int record, int field) -> Value { return records.Value(record, field); };
  Sheet sheet = LockedSheet(Sheet(table.records.size(), table.fields.size(), value), names);
  for (const int field : table.fields.Indexes()) {
    if (table.fields[field].type != DbaseType::Text) sheet.ApplyToColumn(field, kRight);
  }
  return sheet;
}

}  // namespace

FrmDB::FrmDB(Workspace& work)
    : Window("frmDB", &work),
      work_(work),
      modelTitle_(Title("model", "lblModel")),
      fieldList_(new Grid("spDbase")),
      columnList_(new Grid("spModel")),
      records_(new Grid("spDB")) {
  setWindowTitle("Tarvo - Import dBase");
  QBoxLayout* lists = Across({Stack({Title("dBase", "Label1"), fieldList_}), Stack({modelTitle_, columnList_})});
  QBoxLayout* grids = Stack({lists, records_});
  grids->setStretchFactor(lists, 5);
  grids->setStretchFactor(records_, 3);
  QLabel* advice = Title("Click in the dbase grid and then the model grid to match up the information", "Label3");
  setCentralWidget(Panel(Stack({advice, Across({grids, MakeButtons()})})));
  resize(1000, 660);

  // A click on a field only remembers it. A second click before a column is chosen replaces the
  // first.
  connect(fieldList_, &Grid::clicked, this, [this](const QModelIndex& cell) { chosenField_ = Grid::PosOf(cell).row; });
  connect(columnList_, &Grid::clicked, this, [this](const QModelIndex& cell) { PairWith(Grid::PosOf(cell).row); });
  // The window is used again for later tables, so what rangeCheck_ has counted is dropped when the
  // window is activated.
  Events().OnActivated([this] { rangeCheck_.Reset(); });
}

// modelTitle_ must exist before this runs, because its height sets the gap above the first button.
QLayout* FrmDB::MakeButtons() {
  QBoxLayout* buttons = Stack({Button("cmdUpdate", "Add dBase data to the model",
                                      [this] { work_.Run(ClickContext("cmdUpdate"), [this] { AddRecords(); }); }),
                               Button("cmdExit", "Exit without adding dBase data to the model", [this] { close(); }),
                               Button("cmdSaveT", "Save Template", [this] { SaveTemplate(); }),
                               Button("cmdLoadT", "Load Template", [this] { LoadTemplate(); }), kStretch});
  buttons->insertSpacing(0, modelTitle_->sizeHint().height() + 6);  // Level with the lists.
  return buttons;
}

// The order matters: ListColumns reads kind_, the pairing takes its size from table_ and
// headings_, and ShowPairing fills cells that SetSheet must have made. Only the address of `kind`
// is kept, so it must outlive its use here.
void FrmDB::Open(const ImportKind& kind, DbaseTable table, const QString& folder) {
  kind_ = &kind;
  table_ = std::move(table);
  tableFolder_ = folder;
  modelTitle_->setText("model - " + kind.name);
  ListColumns();
  // Sized by all the headings and not by the listed columns, because the pairing holds column
  // numbers of the model grid.
  pairing_ = FieldPairing(table_.fields.size(), headings_.size());
  // A field chosen in the previous table means nothing in this one, and its number may lie beyond
  // the new fields.
  chosenField_.reset();

  fieldList_->SetSheet(ListSheet(table_.fields.size(), {"dBase head", "Model head"}));
  columnList_->SetSheet(ListSheet(listed_.size(), {"Model head", "dBase head"}));
  ShowPairing();
  records_->SetSheet(RecordSheet(table_));
  records_->FitColumns();

  PresentMaximized();
}

// The sheet in records_ holds records of its own, so both it and table_ are emptied. After this,
// nothing may count on table_ until Open fills it again; kind_ stays set.
void FrmDB::closeEvent(QCloseEvent* event) {
  Window::closeEvent(event);
  table_ = {};
  records_->SetSheet({});
  work_.MainWindow().Present();
}

KeyedGrid& FrmDB::Target() const {
  return work_.Grids().Rows(kind_->isSector ? GroupKind::Sectors : GroupKind::Facilities);
}

// headings_ takes an entry for each column that is visited, so its index is the column number;
// listed_ takes only those that the user may pair. With columns 1 to 4 and column 2 hidden,
// listed_ holds 1, 3, 4, and row 2 of the list stands for column 3.
void FrmDB::ListColumns() {
  const Sheet& grid = Target().View().Cells();
  headings_.Clear();
  listed_.Clear();
  for (const int col : OneTo(kind_->isSector ? grid.Columns() : kind_->DbModelRows)) {
    // A heading of nothing but spaces or line breaks becomes empty here, which keeps its column
    // off the list.
    headings_.Append(grid.ColumnAt(col).heading.simplified());
    const bool computed = std::ranges::count(kind_->computedColumns, col) > 0;
    if (!computed && !headings_[col].isEmpty() && !grid.ColumnAt(col).hidden) listed_.Append(col);
  }
}

void FrmDB::ShowPairing() {
  fieldList_->Edit([this](Sheet& sheet) {
    for (const int field : table_.fields.Indexes()) {
      const int col = pairing_.Columns()[field];
      // Column 0 means that the field is unpaired and shows as blank. A column without an entry in
      // headings_ shows as its number.
      const QString unlisted = col == 0 ? QString() : ShortText(col);
      sheet.Set(field, kOwnName, table_.fields[field].name);
      sheet.Set(field, kPartner, headings_.Has(col) ? headings_[col] : unlisted);
    }
  });
  columnList_->Edit([this](Sheet& sheet) {
    for (const int row : listed_.Indexes()) {
      const int field = pairing_.FieldOf(listed_[row]);
      sheet.SetRowHeading(row, ShortText(listed_[row]));
      sheet.Set(row, kOwnName, headings_[listed_[row]]);
      sheet.Set(row, kPartner, field == 0 ? QString() : table_.fields[field].name);
    }
  });
}

// Taking the chosen field also clears it, so one click on a field serves one click on a column;
// without a chosen field the click does nothing. The row must be turned into a column number
// through listed_, as the two differ once a column is left out.
void FrmDB::PairWith(int listRow) {
  if (!chosenField_) return;
  pairing_.Pair(*std::exchange(chosenField_, {}), listed_[listRow]);
  ShowPairing();
}

FileQuery FrmDB::TemplateQuery(const QString& title, const QString& name) const {
  const QString pattern = "*." + kind_->templateExtension;
  return {title, kind_->title + " Import Template (" + pattern + ")|" + pattern, work_.DefaultFolder(tableFolder_),
          name};
}

void FrmDB::SaveTemplate() {
  const auto path = AskSaveFile(
      TemplateQuery("Choose the directory you want and click on save", "Template1." + kind_->templateExtension));
  if (path) Guarded(" Error in sub cmdSaveT in frmDB - Error # ", [&] { pairing_.SaveTemplate(*path); });
}

void FrmDB::LoadTemplate() {
  const auto path = AskOpenFile(TemplateQuery("Choose the " + kind_->title + " Import Template"));
  if (path) ApplyTemplate(*path);
}

void FrmDB::ApplyTemplate(const QString& path) {
  Guarded(" Error in sub cmdLoadT in frmDB - Error # ", [&] { pairing_.LoadTemplate(path); });
  // Redrawn after the load, so that both lists show what pairing_ then holds.
  ShowPairing();
}

void FrmDB::AddRecords() {
  // One member pointer picks the same limit from the model's header and from the system's
  // defaults.
  const auto maximumIn = kind_->isSector ? &ModelHeader::MaxSec : &ModelHeader::MaxFac;
  const int maximum = ImportMaximum(work_.Data().ModelHdr.*maximumIn, work_.System().SysHeader.*maximumIn);
  const auto ask = [](const QString& question) { return AskOkCancel(question); };
  const KeyedGrid& grid = Target();
  const auto rules = [&grid](int col) { return grid.ColumnRule(col); };
  const GridMerge merge = MergeTable(table_, pairing_.Columns(), {*kind_, grid.View().Cells(), maximum, ask, rules},
                                     rangeCheck_, work_.User());
  // An incomplete merge may still hold cells. Those are offered to the user and written like the
  // others, but the window then stays open.
  if (!merge.complete && merge.cells.empty()) return;
  if (!MayGoOn(WithStoreRefusals(merge), AskToGoOnWith)) return;

  if (merge.complete) close();  // First, so that a cell that the grid refuses can be seen.
  // When the merge is complete, closing has already emptied table_, so the writing works from the
  // merge alone.
  WriteToGrid(merge, maximum);
  if (!merge.complete) return;
  work_.ShowPage(kind_->isSector ? Page::Sectors : Page::Facilities);
  if (const int errors = rangeCheck_.ErrorCount(); kind_->isSector && errors > RangeCheck::kReported) {
    ShowMessage("There were " + ShortText(errors) + " numbers changed to 1.");
  }
}

// The merge's notes, and the records that the grid's store will refuse once they are written, each named by its first
// row that the store refuses.
ImportNotes FrmDB::WithStoreRefusals(const GridMerge& merge) const {
  std::vector<CellWrite> cells;
  std::map<int, int> recordOfRow;  // The last record that writes a row.
  for (const auto& [row, col, value, record] : merge.cells) {
    cells.push_back({row, col, value});
    // A later record overwrites an earlier one in the same row, so a refusal is laid to the last.
    recordOfRow[row] = record;
  }
  std::map<int, std::vector<StoreRefusal>> byRecord;
  for (auto& [row, refusals] : Target().RefusalsAfter(merge.newRows, cells)) {
    // Keeps the first refused row of a record and passes over the rest: if record 5 writes rows 3
    // and 8 and both are refused, only the first one met is noted.
    byRecord.try_emplace(recordOfRow[row], std::move(refusals));
  }
  ImportNotes notes = merge.notes;
  for (const auto& [record, refusals] : byRecord) NoteStoreRefusals(notes, "Row " + ShortText(record), refusals, "row");
  return notes;
}

// A grid that refuses its rows keeps them, and stops every command until they are put right.
void FrmDB::WriteToGrid(const GridMerge& merge, int maximum) {
  Model& model = work_.Data();
  KeyedGrid& grid = Target();
  // Counted before the new rows are appended, hence the sum. The limit only grows from `maximum`:
  // 40 rows and 15 new ones raise a maximum of 50 to 55, while 5 new ones leave it at 50.
  const int rows = grid.View().Cells().Rows() + merge.newRows;
  (kind_->isSector ? model.ModelHdr.MaxSec : model.ModelHdr.MaxFac) =
      static_cast<std::int16_t>(std::max(maximum, rows));
  work_.HeaderChanged();

  std::vector<CellWrite> cells;
  for (const auto& [row, col, value, record] : merge.cells) cells.push_back({row, col, value});
  // The rows must be there before the cells are written, since cells can lie in the new rows.
  grid.AppendRows(merge.newRows);
  grid.Write(cells);
  grid.RefreshLayout();
  // Marked before the grid stores its rows, so the marks stand however that ends.
  model.MarkStale(Stale::Distances);
  if (kind_->isSector) model.MarkStale(Stale::Populations);
  grid.Store();
}

}  // namespace tarvo
