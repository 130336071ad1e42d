/*
 * Ties the columns of a grid to the fields of Barrier, checks the rows and stores them in the
 * model. Check goes from required cells to duplicate keys to crosspoints, and stops at the first
 * refusal, which names the cell at fault. WriteRecords then replaces the model's barriers as a
 * whole. The column numbers used in refusals depend on the order in which DefineColumns lists the
 * columns.
 */
#include "desktop/grids/barrier_grid.h"

#include "engine/model/barrier_weights.h"

namespace tarvo {
namespace {

// Columns count from 1. These numbers must change along with any column that DefineColumns adds,
// drops or moves.
constexpr int kKeyCol = 1;
constexpr int kLastEndCol = 5;
constexpr int kWeight1Col = 8;
constexpr int kWeight2Col = 9;
constexpr int kCountCol = 10;

// Points count from 1 and take two columns each: point 1 has its longitude in 11 and latitude in
// 12, point 2 starts at 13.
constexpr int XptLonCol(int point) { return kCountCol + 2 * point - 1; }

}  // namespace

BarrierGrid::BarrierGrid(Model& model, Feedback& feedback)
    : DataGrid({.name = "spbarr",
                .loader = "LoadBarGrid",
                .subject = "barrier grid",
                .rowEffect = Stale::Distances,
                .frozenColumns = 1},
               model, feedback) {}

void BarrierGrid::DefineColumns() {
  const Style longitude = CoordinateCell(model_.ModelHdr);
  const Style& latitude = longitude;
  ColumnTable<Barrier> columns{
      {"map key", {}, {&Barrier::Key, kHundredths}},
      {"longitude", longitude, &Barrier::Lon1},
      {"latitude", latitude, &Barrier::Lat1},
      {"2nd long", longitude, &Barrier::Lon2},
      {"2nd lat", latitude, &Barrier::Lat2},
      {"side long", longitude, &Barrier::SideLon},
      {"side lat", latitude, &Barrier::SideLat},
      {"wt 1", {}, &Barrier::Weight1},
      {"wt 2", {}, &Barrier::Weight2},
      {"# crosspts", {}, &Barrier::NumXpts},
  };
  // Each longitude must come directly before its latitude, as XptLonCol relies on these pairs.
  for (const int point : OneTo(kMaxCrosspoints)) {
    columns.Append({"Xpt" + ShortText(point) + " long", longitude, Slot(&Barrier::XptLon, point)});
    columns.Append({"Xpt" + ShortText(point) + " lat", latitude, Slot(&Barrier::XptLat, point)});
  }
  columns.Append({"comment", {}, &Barrier::Comment});
  rows_.SetColumns(std::move(columns));
}

std::optional<Refusal> BarrierGrid::Check() {
  for (const int row : rows_.Indexes()) {
    if (auto refusal = CheckEnds(row)) return refusal;
  }
  // Sorting renumbers the rows, so the refusals from here on refer to the sorted order.
  rows_.Sort(kKeyCol);
  if (const auto row = rows_.FirstRepeat()) return Refusal{*row, kKeyCol, "Duplicate barrier number - please change"};
  for (const int row : rows_.Indexes()) {
    if (auto refusal = CheckCrossing(row)) return refusal;
  }
  return {};
}

std::optional<Refusal> BarrierGrid::CheckEnds(int row) {
  for (const int col : OneTo(kLastEndCol)) {
    const Value value = rows_.At(row, col);
    if (value.IsEmpty()) return Refusal{row, col, kRequiredCellText};
    // A zero coordinate only brings a warning and the check goes on, whereas an empty cell is
    // refused. The key is exempt from the warning.
    if (col != kKeyCol && value.Number() == 0) {
      feedback_.Message("Warning - Barrier " + KeyAsShown(rows_[row].Key) +
                        " has a zero latitude or longitude. This may affect your Display options.");
    }
  }
  return {};
}

std::optional<Refusal> BarrierGrid::CheckCrossing(int row) const {
  const Barrier& barrier = rows_[row];
  // This limit comes first, because the loop below uses the count to index the crosspoints.
  if (barrier.NumXpts > kMaxCrosspoints) return Refusal{row, kCountCol, "10 is the maximum number of crosspoints"};
  // A weight of 0 is none; a barrier without crosspoints needs two.
  const auto least = static_cast<float>(GivenWeights().min);
  if (barrier.NumXpts == 0 && std::min(barrier.Weight1, barrier.Weight2) < least) {
    // Weights of 0.5 and 0 point to the second weight's column; when both are too small, the first
    // is named.
    return Refusal{row, barrier.Weight1 < least ? kWeight1Col : kWeight2Col,
                   "Each barrier must have crosspts or 2 weights greater than or equal to .01"};
  }
  // Only as many points as the count states are checked; values entered beyond it are not looked
  // at.
  for (const int point : OneTo(barrier.NumXpts)) {
    const QString fault =
        ShortText(point) + " crosspoint is 0.  The number of crosspoints is " + ShortText(barrier.NumXpts) + ". ";
    if (barrier.XptLon[point] == 0) return Refusal{row, XptLonCol(point), " long " + fault};
    if (barrier.XptLat[point] == 0) return Refusal{row, XptLonCol(point) + 1, " lat " + fault};
  }
  return {};
}

void BarrierGrid::WriteRecords() {
  model_.Barriers = rows_.Records();
  // Distances worked out with the former barriers no longer hold, so they are marked for renewal.
  model_.MarkStale(Stale::Distances);
}

}  // namespace tarvo
