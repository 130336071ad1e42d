/*
 * Edits the pairs of sister facilities and rebuilds the sister bars whenever they are stored.
 * CheckEdit tests a facility id against the model as it is typed, and Check later tests the pairs
 * as a whole. Names answers from the grid's own rows, not from the model.
 */
#include "desktop/grids/sister_grid.h"

#include "engine/calc/sister_bars.h"

namespace tarvo {
namespace {

constexpr int kKeyCol = 1;
constexpr int kFirstFacilityCol = 2;
constexpr int kSecondFacilityCol = 3;

}  // namespace

SisterGrid::SisterGrid(Model& model, Feedback& feedback)
    : DataGrid({.name = "spSister", .loader = "LoadSisGrid", .subject = "sister grid", .rowEffect = Stale::Distances},
               model, feedback) {}

void SisterGrid::DefineColumns() {
  rows_.SetColumns({
      {"sister id", {}, {&SisterPair::Key, kHundredths}, Stale::Distances},
      {"facility 1", {}, {&SisterPair::Fac1, kHundredths}, Stale::Distances},
      {"facility 2", {}, {&SisterPair::Fac2, kHundredths}, Stale::Distances},
      {"strength 1", {}, &SisterPair::Strength1, Stale::Distances},
      {"strength 2", {}, &SisterPair::Strength2, Stale::Distances},
  });
}

bool SisterGrid::Names(MapKey facility) const {
  const auto names = [facility](const SisterPair& pair) { return pair.Fac1 == facility || pair.Fac2 == facility; };
  // A row not yet filled in has 0 as its facilities, so without the test for 0 a blank row would
  // count as naming facility 0.
  return facility != 0 && std::ranges::any_of(rows_.Records(), names);
}

std::optional<Rejection> SisterGrid::CheckEdit(const CellWrite& edit) const {
  // An emptied facility cell passes here. Check refuses the pair if it is still empty at the
  // store.
  const bool namesFacility = (edit.col == kFirstFacilityCol || edit.col == kSecondFacilityCol) && !edit.value.IsEmpty();
  if (!namesFacility || model_.FindFacility(KeyOf(edit.value))) return {};
  return Rejection{edit.value.Text() + " is not a valid facility id"};
}

std::optional<Refusal> SisterGrid::Check() {
  // Sorting comes first, so the row numbers in the refusals below fit the order the grid then has.
  rows_.Sort(kKeyCol);
  // In a model file, pair number 0 ends the list.
  for (const int row : rows_.Indexes()) {
    if (rows_[row].Key == 0) return Refusal{row, kKeyCol, kRequiredCellText};
  }
  if (const auto row = rows_.FirstRepeat()) return Refusal{*row, kKeyCol, "duplicate sister pair id - please change"};
  for (const int row : rows_.Indexes()) {
    const SisterPair& pair = rows_[row];
    if (pair.Fac1 != 0 && pair.Fac2 != 0 && pair.Fac1 != pair.Fac2) continue;
    // A pair of 0 and 7 points to facility 1, and so does 0 and 0. A pair of 7 and 7 points to
    // facility 2.
    return Refusal{row, pair.Fac1 == 0 ? kFirstFacilityCol : kSecondFacilityCol,
                   "Two DIFFERENT facilities are needed for a sister pair"};
  }
  return {};
}

void SisterGrid::WriteRecords() {
  // The pairs go in first because BuildSisterBars works from the model. If it fails, the grid is
  // brought into view and the pairs stay stored.
  model_.SisterPairs = rows_.Records();
  model_.MarkStale(Stale::Distances);
  if (!BuildSisterBars(model_, feedback_)) Reveal();
}

}  // namespace tarvo
