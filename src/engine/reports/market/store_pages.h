// A page of facts and ratings for every facility, closed ones included, in two layouts.
#pragma once

#include "engine/model/model.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

// The competition section of the market profile.
void AppendStorePages(Sheet& sheet, const Model& model);

// Framed blocks without a title, meant to be saved as a spreadsheet.
Sheet RptStoreSheets(const Model& model);

}  // namespace tarvo
