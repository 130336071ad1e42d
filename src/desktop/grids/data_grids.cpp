#include "desktop/grids/data_grids.h"

namespace tarvo {

DataGrids::DataGrids(Model&, Installation&, Feedback&, WindowEvents&) {}

QWidget* DataGrids::PageWidget(Page) const { return new QWidget; }

void DataGrids::LoadAllGrids() {}

void DataGrids::Reload(DataTables) {}

void DataGrids::UpdateLayouts() {}

bool DataGrids::StorePending() { return true; }

void DataGrids::PutFacResults() {}

Members DataGrids::HighlightedFacilities() const { return {}; }

}  // namespace tarvo
