/*
 * Carries out the grid editing commands on the grid that has the focus, or on the visible one for
 * renumbering. Commands that change rows or calculate cells get their grid from one function,
 * which also finishes its open entry; they then ask their questions and leave the change to the
 * grid. The report has an editor of its own here, while the other grids come from the workspace.
 * Commands on keys and groups accept only the facility and sector grids.
 */
#include "desktop/mainwindow/edit_grid_commands.h"

#include <QMenu>

#include "desktop/grids/facility_grid.h"
#include "desktop/grids/group_arithmetic.h"
#include "desktop/grids/group_grid.h"
#include "desktop/grids/sector_columns.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/questions/designation_question.h"

namespace tarvo {
namespace {

// Renumbering looks for a visible grid in this order, facilities first.
constexpr GroupKind kKinds[] = {GroupKind::Facilities, GroupKind::Sectors};

// How a command calls itself when there is no grid for it, and when the grid is a group grid.
struct CommandWords {
  // Completes the sentence "click on a grid before requesting", hence the lower case.
  QString request;
  QString title;  // Empty when the group grids are allowed.
};

const CommandWords kDeleteWords{"delete row", "Delete row"};

struct Operation {
  CommandWords words;
  QString prompt;
  // The noun for the entered number in messages, as in "The addend must be a number".
  QString operand;
  // Takes the cell's old value first and the entered number second. As a plain function pointer it
  // accepts only lambdas that capture nothing.
  float (*apply)(float, float);
};

class EditGridCommands : public QObject {
 public:
  EditGridCommands(Workspace& work, Grid& report);

 private:
  void BindRowCommands();
  void BindValueCommands();
  void BindKeyCommands();

  QWidget* Focused() const { return work_.MainWindow().Events().ActiveControl(); }
  GridEditor* FocusedGrid();
  KeyedGrid* FocusedKeyedGrid() const;
  GridEditor* GridFor(const CommandWords& words);

  static void AddRows(GridEditor& grid, int row, int count);
  void AddManyRows();
  void DeleteRow();
  void DeleteHighlightedRows();
  void Sort(Qt::SortOrder direction);
  void Calculate(const Operation& operation);
  void SortGroupFirst(GroupKind kind);
  void CreateGroup();
  void Renumber();
  void CloseAndReplace();

  Workspace& work_;
  DataGrids& grids_;
  SheetEditor report_;
};

EditGridCommands::EditGridCommands(Workspace& work, Grid& report)
    : QObject(&work), work_(work), grids_(work.Grids()), report_(report) {
  BindRowCommands();
  BindValueCommands();
  BindKeyCommands();
  work.Bind("mnuFImpCor", [this] { grids_.ShowSurveyImport(); });

  const auto popUp = [this](const QPoint& position) {
    const QAction& menu = work_.MenuAction("mnuEdit");
    // The pop-up is the Edit menu itself, so it stays shut whenever that menu is disabled.
    if (menu.isEnabled()) menu.menu()->popup(position);
  };
  connect(&grids_, &DataGrids::EditMenuWanted, this, popUp);
}

void EditGridCommands::BindRowCommands() {
  work_.Bind("mnuEGAppendRow", [this] {
    // One past the last row: a grid of 12 rows gets its new row at 13.
    if (GridEditor* grid = GridFor({"append row", "Append row"})) AddRows(*grid, grid->View().Cells().Rows() + 1, 1);
  });
  // The new row goes in at the active row. An active row of 0 is raised to 1, the first row of
  // data.
  work_.Bind("mnuEGInsertRow", [this] {
    if (GridEditor* grid = GridFor({"insert row", "Insert Row"}))
      AddRows(*grid, std::max(grid->View().Active().row, 1), 1);
  });
  work_.Bind("mnuEGaddx", [this] { AddManyRows(); });
  work_.Bind("mnuEGDeleteRow", [this] { DeleteRow(); });
  work_.Bind("mnuEGDelx", [this] { DeleteHighlightedRows(); });
  work_.Bind("mnuEGSortA", [this] { Sort(Qt::AscendingOrder); });
  work_.Bind("mnuEGSortD", [this] { Sort(Qt::DescendingOrder); });
}

void EditGridCommands::BindValueCommands() {
  work_.Bind("mnuEGCopy", [this] {
    if (GridEditor* grid = FocusedGrid()) grid->View().Copy();
  });
  work_.Bind("mnuEGPaste", [this] {
    if (GridEditor* grid = FocusedGrid()) grid->View().Paste();
  });
  work_.Bind("mnuEGGrpAdd", [this] {
    Calculate({{"group add", "Group add"},
               "The number you enter below will  \rbe added to each cell chosen.",
               "addend",
               [](float old, float x) { return old + x; }});
  });
  work_.Bind("mnuEGGrpMultiply", [this] {
    Calculate({{"group multiply", "Group multiply"},
               "Each cell chosen will be multiplied \rby the number you enter below.",
               "multiplier",
               [](float old, float x) { return old * x; }});
  });
}

void EditGridCommands::BindKeyCommands() {
  work_.Bind("mnuEGFacGroupSort", [this] { SortGroupFirst(GroupKind::Facilities); });
  work_.Bind("mnuEGSecGroupSort", [this] { SortGroupFirst(GroupKind::Sectors); });
  work_.Bind("mnuEGCreateGroup", [this] { CreateGroup(); });
  work_.Bind("mnuEGRenumber", [this] { Renumber(); });
  work_.Bind("mnuEGCloseOpen", [this] { CloseAndReplace(); });
}

GridEditor* EditGridCommands::FocusedGrid() {
  // The report is tested first because its editor is held here and not among the data grids.
  if (Focused() == &report_.View()) return &report_;
  return grids_.GridShownBy(Focused());
}

KeyedGrid* EditGridCommands::FocusedKeyedGrid() const {
  // The cast gives null both when no data grid has the focus and when the focused one has no keyed
  // records, so callers need a single test.
  return qobject_cast<KeyedGrid*>(grids_.GridShownBy(Focused()));
}

// With its open entry finished, since rows must not move under it.
GridEditor* EditGridCommands::GridFor(const CommandWords& words) {
  GridEditor* grid = FocusedGrid();
  if (!grid) {
    ShowMessage("click on a grid before requesting " + words.request);
    return nullptr;
  }
  // Sorting passes no title, and so it alone of the commands that come through here may work on a
  // group grid.
  if (!words.title.isEmpty() && dynamic_cast<GroupGrid*>(grid)) {
    ShowMessage(words.title + " is not available to facility and sector groups");
    return nullptr;
  }
  // Null covers three cases: no grid, a grid the command does not serve, and an entry that could
  // not be finished. The first two have been explained to the user by now, so callers just stop.
  return grid->View().CommitEdit() ? grid : nullptr;
}

void EditGridCommands::AddRows(GridEditor& grid, int row, int count) {
  // The cursor goes to the first of the new rows, and stays where it was if none could be
  // inserted.
  if (grid.InsertRows(row, count)) grid.View().SetActive(row, 1);
}

void EditGridCommands::AddManyRows() {
  GridEditor* grid = GridFor({"add x rows", "Add X rows"});
  // Without a grid the question is not asked, and the next line ends the command just as it does
  // for a cancelled question.
  const auto answer = grid ? AskText("How many rows do you wish to add?") : std::nullopt;
  if (!answer) return;
  // A count of rows to add, which the model does not keep.
  const auto number = ParseNumber(*answer);
  if (!number) return ShowMessage("Please try again with a valid number");
  // The count is held to the 16-bit range, so 40000 asks for 32767 rows. Zero or less adds
  // nothing.
  if (const int count = ClampToInt16(*number); count > 0) AddRows(*grid, grid->View().Cells().Rows() + 1, count);
}

void EditGridCommands::DeleteRow() {
  GridEditor* grid = GridFor(kDeleteWords);
  // Row 0 stands for both a missing grid and no active row.
  const int row = grid ? grid->View().Active().row : 0;
  // The grid's consent comes before the question, so the user is not asked to confirm a deletion
  // that the grid refuses.
  if (row > 0 && grid->MayDelete(row) && AskYesNo("Are you sure you wish to delete?", "Delete Row"))
    grid->DeleteRows({row});
}

void EditGridCommands::DeleteHighlightedRows() {
  GridEditor* grid = GridFor(kDeleteWords);
  if (!grid || !AskYesNo("Are you sure you wish to delete?", "Delete Rows?")) return;
  const RowSet rows = HighlightedRows(grid->View());
  if (rows.empty()) return ShowMessage("No rows were selected - no rows were deleted");
  // Every row is tested before the first is deleted, so one refusal keeps the whole set.
  if (!std::ranges::all_of(rows, [grid](int row) { return grid->MayDelete(row); })) return;
  grid->DeleteRows(rows);
  // The highlighted row numbers would now point at other records.
  grid->View().clearSelection();
}

void EditGridCommands::Sort(Qt::SortOrder direction) {
  GridEditor* grid = GridFor({"sort"});
  // An empty grid has no range of rows to sort.
  if (!grid || grid->View().Cells().All().IsEmpty()) return;
  const Grid& view = grid->View();
  const auto block = view.LastBlock();
  // The last highlighted block limits the sort only if it spans more than one row. A block over
  // rows 4 to 9 sorts those six, while a single highlighted cell in row 4 sorts the whole grid.
  // The column is that of the active cell in both cases.
  const Block rows = block && block->row2 > block->row ? *block : view.Cells().All();
  grid->SortRows(view.Active().col, direction, rows.row, rows.row2);
}

void EditGridCommands::Calculate(const Operation& operation) {
  GridEditor* grid = GridFor(operation.words);
  const auto answer = grid ? AskText(operation.prompt) : std::nullopt;
  if (!answer) return;
  // The operand only; each result passes the door before any cell changes.
  const auto operand = ParseTypedSingle(*answer);
  if (!operand) {
    // A number that a single cannot hold is a number all the same, and is told why it cannot be used.
    const auto number = ParseNumber(*answer);
    // For example, 1e-50 is a number but lies below the smallest value a single can hold.
    if (number && IsTooNearZero(*number)) return ShowMessage(TooNearZero(*answer));
    return ShowMessage(" The " + operation.operand + " must be a number");
  }
  if (grid->View().SelectedBlocks().empty()) {
    return ShowMessage("You must first select target area for " + operation.words.request);
  }
  if (grid == &grids_.Rows(GroupKind::Sectors) && IsColumnHighlighted(grid->View(), SecCol::kCurPop)) {
    ShowMessage("You may not change current pop ");
  }
  // The operand is fixed while each cell's old value is passed in: with a multiplier of 2, a cell
  // of 15 gives 30.
  if (const auto said = ChangeHighlighted(*grid, [&](float old) { return operation.apply(old, *operand); })) {
    ShowMessage(*said);
  }
}

void EditGridCommands::SortGroupFirst(GroupKind kind) {
  if (!work_.CheckLast()) return;
  const QString word = KindWord(kind);
  KeyedGrid& grid = grids_.Rows(kind);
  // The focus must be on the very grid that the menu item names; the other keyed grid will not do.
  if (FocusedKeyedGrid() != &grid)
    return ShowMessage("you must click on the " + word + " grid for the " + word + " sort");
  const bool ofFacilities = kind == GroupKind::Facilities;
  const auto group =
      AskDesignation(work_.Data(), {.kind = kind,
                                    .prompt = "Please designate a " + word + " group (ex. " + GroupName(kind, 1) +
                                              ") or a group of " + KindPlural(kind) + " (ex. 1-4,7,9,12-14)",
                                    .title = ofFacilities ? "Facility Group Sort" : "Sector Group Sort",
                                    .preset = ""});
  if (!group) return;
  grid.SortMembersFirst(group->members);
  // The sort has moved the facility rows, so computed results are put in again to match the new
  // order.
  if (ofFacilities && work_.Data().ModelComputed) grids_.PutFacResults();
}

void EditGridCommands::CreateGroup() {
  // Tested apart from the keyed grid below, so that a user on no grid and a user on an unsuitable
  // one get different advice.
  if (!FocusedGrid()) return ShowMessage("Highlight sector or facilities on a grid before requesting Create Group");
  const KeyedGrid* grid = FocusedKeyedGrid();
  if (!grid) {
    return ShowMessage("Create Group is only available for facilities and sectors.",
                       "Highlight the facilities or sectors you want in a group");
  }
  // Column 1 holds the id. All highlighted ids must be numeric before the grid is asked which
  // records they stand for.
  for (const int row : HighlightedRows(grid->View())) {
    if (!grid->View().Cells().At(row, 1).IsNumber()) return ShowMessage("non numeric id - check data");
  }
  const Members members = grid->HighlightedRecords();
  if (members.empty()) return ShowMessage("You must first highlight facilities/sectors you want in the group ");
  // The source grid's kind picks the group grid, so highlighted sectors cannot end up among the
  // facility groups.
  grids_.Groups(grid->Kind()).CreateGroup(members);
}

void EditGridCommands::Renumber() {
  if (!AskYesNo("Are you certain you want to renumber the map keys in the current order?")) return;
  for (const GroupKind kind : kKinds) {
    KeyedGrid& grid = grids_.Rows(kind);
    // What counts is which grid is visible, not which has the focus. The first visible one ends
    // the search even if its entry cannot be finished or the other grids cannot be stored, so the
    // message after the loop appears only when neither is visible.
    if (!grid.View().isVisible()) continue;
    // The other grids are stored while the old keys still hold, since their records can refer to a
    // facility by its key.
    if (grid.View().CommitEdit() && grids_.StoreAllBut(grid)) grid.Renumber();
    return;
  }
  ShowMessage("This renumber function is available only for the facility and sector grids");
}

void EditGridCommands::CloseAndReplace() {
  FacilityGrid& grid = grids_.Facilities();
  if (FocusedKeyedGrid() != &grid) return ShowMessage("click on a facility before requesting to close facility");
  // The entry is finished first, then the other grids are stored, and a failure of either leaves
  // the facility as it is. The active row is read only after both.
  if (grid.View().CommitEdit() && grids_.StoreAllBut(grid)) grid.CloseAndReplace(grid.View().Active().row);
}

}  // namespace

// The constructor makes the workspace the parent, so Qt deletes the object along with it. Until
// then the object must stay alive, because the bindings call back into it.
void BindEditGridCommands(Workspace& work, Grid& report) { new EditGridCommands(work, report); }

}  // namespace tarvo
