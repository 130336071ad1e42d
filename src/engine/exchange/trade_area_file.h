// The map-link trade-area file: a paged report in fixed columns that gives sectors their census figures.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/base/table.h"
#include "engine/exchange/import_review.h"
#include "engine/model/field_door.h"
#include "engine/model/records.h"

namespace tarvo {

// Columns of a line, counted from 1, both ends included.
struct TextColumns {
  int first, last;

  QString Of(const QString& line) const { return line.mid(first - 1, last - first + 1); }
};

// The sector's key stands in these columns of each line.
inline constexpr TextColumns kTradeAreaKey{11, 17};

// The figures of a line, each at the right of its columns: `visit(columns, path)` for the field of the sector that
// it fills. The reader takes each figure by this table.
inline void ForEachTradeAreaFigure(auto visit) {
  const auto census = [](auto field) { return Inside(&Sector::Demographics, field); };
  visit(TextColumns{55, 61}, census(&SectorDemographics::CensusPop));
  visit(TextColumns{82, 88}, &Sector::PctCollege);
  visit(TextColumns{91, 97}, &Sector::PctMilitary);
  visit(TextColumns{100, 106}, census(&SectorDemographics::PctWhite));
  visit(TextColumns{109, 115}, census(&SectorDemographics::PctBlack));
  visit(TextColumns{118, 124}, census(&SectorDemographics::PctHispanic));
  visit(TextColumns{127, 133}, census(&SectorDemographics::PctAsian));
  visit(TextColumns{136, 142}, census(&SectorDemographics::PctUnder18));
  visit(TextColumns{145, 151}, census(&SectorDemographics::PctOver65));
  visit(TextColumns{18, 26}, &Sector::Tract);
  visit(TextColumns{154, 159}, census(&SectorDemographics::AvgHHSize));
  visit(TextColumns{162, 169}, census(&SectorDemographics::MedHHInc));
}

// Writes each line's figures into the sector with its key; a figure that is not numeric leaves the old one.
// False after a refusal or a failure, which it has reported: after a refusal the lines before it have been stored,
// each whole, after a failure none. Nothing is stored when the analyst cancels at the `review`.
bool ReadTAML(const QString& path, Table<Sector>& sectors, Feedback& feedback, const ImportReview& review);

}  // namespace tarvo
