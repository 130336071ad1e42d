/*
 * Holds the open model with its path, and joins the grids, menus and pages that work on it.
 * Commands go through Run, which lets in one at a time and puts the inputs back when memory runs
 * out. Calculations and reports first store pending edits through CheckLast, then check the totals
 * and recalculate in an order that depends on the mode. A new model comes in through Install,
 * which fills the grids, tells the pages and sets the path last. The pages hear of changes through
 * signals, and the menus follow the conditions in Holds.
 */
#include "desktop/mainwindow/workspace.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <new>
#include <optional>

#include "desktop/platform/windows/hourglass.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/free_memory.h"
#include "engine/base/paths.h"
#include "engine/calc/market.h"
#include "engine/calc/sister_bars.h"
#include "engine/calc/totals.h"
#include "engine/model/header_file.h"

namespace tarvo {
namespace {

constexpr DataTables kModelTables = DataTable::Facilities | DataTable::Sectors | DataTable::Barriers |
                                    DataTable::Overrides | DataTable::SisterPairs | DataTable::Groups |
                                    DataTable::Surveys | DataTable::Sites | DataTable::History;

}  // namespace

Workspace::Workspace(Window& window)
    : window_(window),
      feedback_(&window),
      grids_(model_, installation_, feedback_, window.Events()),
      menus_(window.menuBar()),
      recent_(menus_) {
  connect(&grids_, &DataGrids::PageWanted, this, &Workspace::PageWanted);
  connect(&grids_, &DataGrids::FieldWanted, this, &Workspace::FieldWanted);
  connect(&grids_, &DataGrids::RecordsStored, this, &Workspace::RecordsChanged);
  // A stored record can change which menu conditions hold, for example by making the model count
  // as loaded.
  connect(this, &Workspace::RecordsChanged, this, &Workspace::RefreshMenus);
}

// QObject deletes its children only after the members of this class are gone, which would be too
// late. Going from the last child to the first removes newer objects before older ones.
Workspace::~Workspace() {
  // The features' objects refer to the model, so they go while it still stands.
  while (!children().isEmpty()) delete children().last();
}

// A file that was opened counts even when it has no facilities or sectors.
bool Workspace::ModelLoaded() const { return opened_ || model_.HasFacilitiesOrSectors(); }

QString Workspace::ModelStem() const { return StripExt(modelPath_); }

QString Workspace::Caption() const { return "Tarvox  " + modelPath_; }

void Workspace::KeepCaptionOn(QWidget& window) const {
  window.setWindowTitle(Caption());
  connect(this, &Workspace::CaptionChanged, &window, &QWidget::setWindowTitle);
}

// The folder in the settings comes first, then the caller's, then the model's own; without a model
// path it is the samples folder.
QString Workspace::DefaultFolder(const QString& otherwise) const {
  const QString folder = AsFolder(installation_.SysSettings.DefaultFilePath);
  if (!folder.isEmpty()) return folder;
  if (!otherwise.isEmpty()) return otherwise;
  return modelPath_.isEmpty() ? installation_.SysDir() + "samples/" : FolderOf(modelPath_);
}

void Workspace::Bind(const QString& menuItem, Command command, const QString& context) {
  // The command and its context are held by value, because the menu item uses them long after Bind
  // has returned.
  menus_.Bind(menuItem, [this, command = std::move(command),
                         context = context.isEmpty() ? ClickContext(menuItem) : context] { Run(context, command); });
  RefreshMenus();
}

void Workspace::Run(const QString& context, const Command& command) {
  // A command may open a dialog that handles events, and a second command could start from there.
  // It is dropped, not queued.
  if (running_) return;
  const QScopedValueRollback running(running_, true);
  const Hourglass hourglass;
  const CurrentStages before = model_.Current();
  // A command changes inputs before it has all that it needs, such as the floats that a fit adjusts first.
  std::optional<Model> inputs;
  // Install raises this count, so a difference later shows that the command has put in another
  // model.
  const int installs = installs_;
  Guarded(context, [&] {
    try {
      // Copied inside the try, because the copy itself may run out of memory; `inputs` then stays
      // empty.
      inputs = model_.Inputs();
      command();
    } catch (const std::bad_alloc&) {
      // Without the copy, the command had not begun; a model read or made in place of that one stays with its path.
      bool givenBack = false;
      // If the count was 4 and the command opened a file, it is now 5. The old inputs must not go
      // over the new model, so only results are dropped.
      if (inputs && installs == installs_) {
        givenBack = model_.GiveBackSince(*std::move(inputs), before);
      } else {
        model_.DropResultsSince(before);
      }
      // The copy can be large, so it is freed before memory is handed back.
      inputs.reset();
      GiveBackFreedMemory();
      if (givenBack) {
        grids_.Reload(kModelTables);
        HeaderChanged();
        emit RecordsChanged();
      }
      // Passed on so that Guarded deals with the failure, after the grids and pages show the
      // restored inputs.
      throw;
    }
  });
  feedback_.EndProgress();
  RefreshMenus();
}

bool Workspace::CheckLast() {
  window_.Events().Flush();
  // Stops at the first check that refuses, and the grids then store nothing.
  if (!std::ranges::all_of(checks_, [](const auto& check) { return check(); })) return false;
  window_.Events().LeaveActive();
  return grids_.StorePending();
}

bool Workspace::MayQuit() const {
  return std::ranges::all_of(quitChecks_, [](const auto& check) { return check(); });
}

// In tactics mode the totals are checked only after the calculation. The last check does not alter
// the answer, but it refreshes the totals page.
bool Workspace::EnsureMktCalc() {
  if (!CheckLast()) return false;
  if (model_.IsCalculated()) return true;
  if (!model_.InTactics() && !CheckTotals()) return false;
  Recalculate();
  CheckTotals();
  return true;
}

bool Workspace::PrepareReport(const QString& code) {
  if (!CheckLast()) return false;
  // Balance is checked on observed volumes, before the work; Tactics on modelled ones, which must be current.
  if (!model_.InTactics() && !CheckTotals()) return false;
  if (!model_.IsCalculated()) Recalculate();
  if (model_.InTactics() && !CheckTotals()) return false;
  // Kept apart from reportCode_ until ShowReport, so a report that is prepared but not shown
  // leaves the code of the visible one alone.
  preparedCode_ = code;
  return true;
}

bool Workspace::CheckTotals() {
  // Sent before the check, so the page gets its chance to show the figures even when the market is
  // then refused.
  emit TotalsChecked();
  return CheckMarket(model_, feedback_);
}

void Workspace::ShowReport(Sheet report) {
  reportCode_ = preparedCode_;
  // The report page moves the sheet's contents out, so `report` must not be read after this.
  emit ReportReady(&report);
  ShowPage(Page::Report);
}

void Workspace::TablesChanged(DataTables tables, Stale stale) {
  // Marked before the reload and the signal, so that whoever responds already finds the results
  // stale.
  model_.MarkStale(stale);
  grids_.Reload(tables);
  emit RecordsChanged();
}

void Workspace::FacilitiesRecalculated() {
  grids_.ReloadFacilitiesWithResults();
  emit RecordsChanged();
}

void Workspace::HeaderChanged() {
  grids_.UpdateLayouts();
  emit HeaderEdited();
  RefreshMenus();
}

void Workspace::ReplaceModel(Model model, const QString& path) {
  // Set before Install, which refreshes the menus, and their conditions read this flag.
  opened_ = true;
  Install(std::move(model), path);
}

// Does not set opened_, so the defaults alone do not make the model count as loaded.
void Workspace::ShowDefaults() {
  Install(DefaultModel(installation_), {});
  grids_.Reload(DataTable::Forecasts);
}

void Workspace::Install(Model model, const QString& path) {
  ++installs_;
  model_ = std::move(model);
  // The grids are filled before the signal, so the receivers of ModelReplaced find them in step
  // with the model.
  grids_.LoadAllGrids();
  emit ModelReplaced();
  SetModelPath(path);
}

void Workspace::SetModelPath(const QString& path) {
  modelPath_ = path;
  savable_ = !path.isEmpty();
  // The code belonged to a report under the former path. Save As comes through here too.
  reportCode_.clear();
  emit CaptionChanged(Caption());
  RefreshMenus();
}

void Workspace::RefreshMenus() {
  menus_.Action("mnuGraphVolPer")
      .setText(model_.ModelHdr.InSquareFeet() ? "Chain &Volume/SqFt Bar Graph" : "Chain &Volume/SqMt Bar Graph");
  menus_.Refresh([this](When condition) { return Holds(condition); });
}

bool Workspace::Holds(When condition) const {
  switch (condition) {
    case When::Always: return true;
    case When::Loaded: return ModelLoaded();
    case When::Ready: return opened_ || model_.HasMarket();
    case When::Exportable: return !modelPath_.isEmpty() || model_.HasMarket();
    case When::HasFile: return savable_;
    case When::HasSurveys: return !model_.CorrelationSets.empty();
    case When::Balance: return !model_.InTactics();
    case When::LoadedBalance: return ModelLoaded() && !model_.InTactics();
    case When::Tactics: return model_.InTactics();
  }
  // Reached only by a value outside the enum.
  return false;
}

void Workspace::Calculate(const Calculation& calculation) {
  const bool hadDistances = model_.DistancesComputed;
  calculation(model_, feedback_);
  // Looks for a broken pair only when this calculation has made the distances, so later ones do
  // not keep pulling the user to that page.
  if (!hadDistances && model_.DistancesComputed && FirstBrokenPair(model_)) ShowPage(Page::SisterPairs);
}

void Workspace::Recalculate() {
  // Read beforehand, because the calculation may set the flag. The sectors are reloaded only when
  // their populations were still to be computed.
  const bool projectsPopulations = model_.InTactics() && !model_.CurPopComputed;
  Calculate(CalcMkt);
  if (projectsPopulations) grids_.Reload(DataTable::Sectors);
  grids_.PutFacResults();
}

}  // namespace tarvo
