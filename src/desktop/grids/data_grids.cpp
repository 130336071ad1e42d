/*
 * Builds the data grids, gives each a page and a table, and passes their signals on. Install makes
 * a grid's page, has the grid stored when one of its controls is left, and loads it. The list that
 * Install fills then serves lookups by page, reloads by table and the storing of changed grids.
 * Storing asks the grid in use first and stops at the first refusal. When one grid's action alters
 * records that others show, its signal reloads the grids of those tables.
 */
#include "desktop/grids/data_grids.h"

#include "desktop/grids/barrier_grid.h"
#include "desktop/grids/facility_grid.h"
#include "desktop/grids/forecast_grid.h"
#include "desktop/grids/group_grid.h"
#include "desktop/grids/history_grid.h"
#include "desktop/grids/override_grid.h"
#include "desktop/grids/sector_grid.h"
#include "desktop/grids/sister_grid.h"
#include "desktop/grids/site_grid.h"
#include "desktop/grids/survey_import_dialog.h"

namespace tarvo {

// The three references stand before the grids, whose initialisers use them: members are
// initialised in the order of their declaration.
struct DataGrids::AllGrids {
  Model& model;
  Installation& installation;
  Feedback& feedback;

  FacilityGrid facilities{model, feedback};
  SectorGrid sectors{model, feedback};
  BarrierGrid barriers{model, feedback};
  OverrideGrid curveOverrides{OverrideKind::Curve(), model, feedback};
  OverrideGrid imageOverrides{OverrideKind::Image(), model, feedback};
  OverrideGrid radiusOverrides{OverrideKind::Radius(), model, feedback};
  SisterGrid sisterPairs{model, feedback};
  GroupGrid facilityGroups{GroupKind::Facilities, model, feedback};
  GroupGrid sectorGroups{GroupKind::Sectors, model, feedback};
  SurveyGrid surveys{model, feedback};
  SiteGrid sites{model, feedback};
  HistoryGrid history{model, feedback};
  ForecastGrid forecasts{installation.ForecastStrategies, model, feedback};

  FrmImpCor* surveyImport = nullptr;
};

DataGrids::DataGrids(Model& model, Installation& installation, Feedback& feedback, WindowEvents& events)
    : events_(events), grids_(new AllGrids{model, installation, feedback}) {
  // The order of these calls is the order in which the grids are later loaded, reloaded and
  // stored.
  Install(Page::HeaderInfo, DataTable::History, grids_->history);
  Install(Page::Facilities, DataTable::Facilities, grids_->facilities);
  Install(Page::Sectors, DataTable::Sectors, grids_->sectors);
  Install(Page::Barriers, DataTable::Barriers, grids_->barriers);
  Install(Page::CurveOverride, DataTable::Overrides, grids_->curveOverrides);
  Install(Page::ImageOverride, DataTable::Overrides, grids_->imageOverrides);
  Install(Page::RadiusOverride, DataTable::Overrides, grids_->radiusOverrides);
  Install(Page::SisterPairs, DataTable::SisterPairs, grids_->sisterPairs);
  Install(Page::FacilityGroups, DataTable::Groups, grids_->facilityGroups);
  Install(Page::SectorGroups, DataTable::Groups, grids_->sectorGroups);
  Install(Page::Correlation, DataTable::Surveys, grids_->surveys);
  Install(Page::SiteEvaluation, DataTable::Sites, grids_->sites);
  Install(Page::Forecast, DataTable::Forecasts, grids_->forecasts);
  // Comes after the first loads, so that none of them can set off a reload of another grid.
  ConnectGrids();
}

DataGrids::~DataGrids() = default;

void DataGrids::Install(Page page, DataTable table, DataGrid& grid) {
  placed_.push_back({page, table, &grid, grid.MakePage()});
  // The grid is captured by reference, so it must live as long as events_ may call this. Leave
  // stores the grid's changes, and a refusal there may bring its page back.
  for (QWidget* control : grid.Controls()) events_.OnLeave(control, [&grid] { grid.Leave(); });
  connect(&grid, &DataGrid::PageWanted, this, [this, page] { emit PageWanted(page); });
  connect(&grid, &DataGrid::Stored, this, &DataGrids::RecordsStored);
  if (table != DataTable::History && table != DataTable::Sites) {
    connect(&grid.View(), &Grid::MenuRequested, this, &DataGrids::EditMenuWanted);
  }
  grid.Load();
}

void DataGrids::ConnectGrids() {
  // Makes a slot that reloads the grids of the given tables. The tables are captured by value,
  // since the slot outlives this call. Overrides alone reaches three grids: curve, image and
  // radius.
  const auto reloading = [this](DataTables tables) { return [this, tables] { Reload(tables); }; };
  FacilityGrid* facilities = &grids_->facilities;
  facilities->SetSisterTest([this](MapKey key) { return grids_->sisterPairs.Names(key); });
  connect(facilities, &FacilityGrid::SisterPairBroken, &grids_->sisterPairs, &DataGrid::Reveal);
  connect(facilities, &FacilityGrid::SurveyAdjusted, this, reloading(DataTable::Surveys));
  connect(facilities, &FacilityGrid::OverridesCopied, this, reloading(DataTable::Overrides));
  connect(facilities, &FacilityGrid::SisterPairsCopied, this, reloading(DataTable::SisterPairs));
  for (const GroupKind kind : {GroupKind::Facilities, GroupKind::Sectors}) {
    // Overrides, sister pairs and surveys are read from the model again after a renumbering, five
    // grids in all.
    connect(&Rows(kind), &KeyedGrid::Renumbered, this,
            reloading(DataTable::Overrides | DataTable::SisterPairs | DataTable::Surveys));
  }
  const auto showHeader = [this] { emit PageWanted(Page::HeaderInfo); };
  connect(&grids_->surveys, &SurveyGrid::HeaderPageWanted, this, showHeader);
  connect(&grids_->sites, &SiteGrid::HeaderPageWanted, this, showHeader);
  connect(&grids_->sites, &SiteGrid::MaximumWanted, this, [this] { emit FieldWanted("txtMaxSite"); });
}

QWidget* DataGrids::PageWidget(Page page) const {
  const auto found = std::ranges::find(placed_, page, &Placed::page);
  return found == placed_.end() ? nullptr : found->widget;
}

// Loading drops the edits that a grid has not stored. The forecast grid is asked to store first;
// for the others, a caller that wants to keep edits must store them before this call.
void DataGrids::LoadAllGrids() {
  // The strategies outlast the model, and so does what was typed into them.
  grids_->forecasts.Leave();
  for (const Placed& placed : placed_) placed.grid->Load();
  // A sector designation with a blank in it is refused, so the texts are kept as the grids show them.
  for (const GroupKind kind : {GroupKind::Facilities, GroupKind::Sectors}) Groups(kind).TrimGroups();
}

// A reloaded grid keeps the user's place but loses its unstored edits.
void DataGrids::Reload(DataTables tables) {
  for (const Placed& placed : placed_) {
    if (tables.testFlag(placed.table)) placed.grid->Reload();
  }
}

// Unstored edits survive this: a grid rereads its records here only while it has no changes.
void DataGrids::UpdateLayouts() {
  grids_->facilities.RefreshLayout();
  grids_->sectors.RefreshLayout();
  grids_->barriers.RefreshLayout();
}

bool DataGrids::StorePending() { return StoreChanged(nullptr); }

bool DataGrids::StoreAllBut(const DataGrid& spared) { return StoreChanged(&spared); }

bool DataGrids::StoreChanged(const DataGrid* spared) {
  // The grid in use comes first: its edits may be the cure for what another was refused for.
  DataGrid* active = GridShownBy(events_.ActiveControl());
  // No grid, the spared grid and a grid without changes all count as stored.
  const auto store = [spared](DataGrid* grid) { return !grid || grid == spared || grid->StoreChanges(); };
  // The pass over all grids meets the active one again, which costs little, as its changes are
  // stored by then. After a refusal, the grids stored before it stay stored and the later ones are
  // not asked.
  return store(active) && std::ranges::all_of(placed_, store, &Placed::grid);
}

// Checks and writes the page's grid even when nothing in it has changed, unlike StoreChanged. A
// page without a grid counts as stored.
bool DataGrids::Store(Page page) {
  DataGrid* grid = GridOf(page);
  return !grid || grid->Store();
}

void DataGrids::PutFacResults() { grids_->facilities.PutFacResults(); }

void DataGrids::ReloadFacilitiesWithResults() { grids_->facilities.ReloadWithResults(); }

// Null for a page that was not installed, which the callers here test for.
DataGrid* DataGrids::GridOf(Page page) const {
  const auto found = std::ranges::find(placed_, page, &Placed::page);
  return found == placed_.end() ? nullptr : found->grid;
}

Grid* DataGrids::ViewOf(Page page) const {
  const DataGrid* grid = GridOf(page);
  return grid ? &grid->View() : nullptr;
}

KeyedGrid& DataGrids::Rows(GroupKind kind) const {
  if (kind == GroupKind::Facilities) return grids_->facilities;
  return grids_->sectors;
}

FacilityGrid& DataGrids::Facilities() const { return grids_->facilities; }

GroupGrid& DataGrids::Groups(GroupKind kind) const {
  return kind == GroupKind::Facilities ? grids_->facilityGroups : grids_->sectorGroups;
}

// Compares with the views alone, so another control on a grid's page, such as the list above a
// survey, gives null. StoreChanged then simply follows the order of installation.
DataGrid* DataGrids::GridShownBy(const QWidget* control) const {
  const auto found =
      std::ranges::find(placed_, control, [](const Placed& placed) -> QWidget* { return &placed.grid->View(); });
  return found == placed_.end() ? nullptr : found->grid;
}

void DataGrids::ShowSurveyImport() {
  AllGrids& all = *grids_;
  // The dialog is built at the first call, and later calls present the same one.
  if (!all.surveyImport) {
    all.surveyImport = new FrmImpCor(all.model, all.installation.SysSettings, all.surveys, all.feedback);
  }
  all.surveyImport->Present();
}

}  // namespace tarvo
