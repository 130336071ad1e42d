/*
 * Moves the model's sectors into grid rows, judges edits, and puts the rows back as a whole table.
 * Single edits go through CheckEdit, while Check looks over all rows for repeated keys and refused
 * coordinates. WriteRecords fills in base values on a copy, and AfterStore then reads the model
 * again so the rows show what was stored.
 */
#include "desktop/grids/sector_grid.h"

#include "engine/model/lifestyle.h"
#include "engine/model/store_checks.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr Style kGroupMemberLook{.background = 0xD2FFFF};
constexpr double kLeastPCE = 0.0001;

}  // namespace

SectorGrid::SectorGrid(Model& model, Feedback& feedback)
    : KeyedGrid({.name = "spsector1",
                 .loader = "LoadSecGrid",
                 .subject = "sector grid",
                 .rowEffect = Stale::Distances,
                 .frozenColumns = 1},
                model, feedback) {}

void SectorGrid::ReadRecords() {
  rows_.Load(model_.Sectors);
  RestoreOrder();
}

std::optional<Refusal> SectorGrid::Check() {
  if (auto refusal = CheckKeys("Duplicate sector number - please change")) return refusal;
  for (const int row : rows_.Indexes()) {
    const std::vector<StoreRefusal> refusals = SectorRefusals(rows_[row]);
    if (refusals.empty()) continue;
    // Only the first refusal of the first faulty row is reported. A fault in any field but
    // latitude points to the longitude cell.
    const int col = refusals.front().field == CheckedField::Latitude ? SecCol::kLatitude : SecCol::kLongitude;
    return Refusal{row, col, refusals.front().text};
  }
  return {};
}

RowRefusals SectorGrid::RefusalsAfter(int newRows, const std::vector<CellWrite>& cells) const {
  return TrialRefusals(
      rows_, newRows, cells, [this](int /*row*/) { return NewRow(); }, SectorRefusals);
}

void SectorGrid::WriteRecords() {
  BeforeWriting();
  Table<Sector> sectors = rows_.Records();
  for (Sector& sector : sectors) {
    // A sector added in Tactics has no balanced values. It takes the typed ones, however many stores that needs.
    if (model_.InTactics() && sector.BasePCE != 0) continue;
    // Outside Tactics the base values follow the typed ones at each store. In Tactics a sector
    // with BasePCE 12 keeps 12 when its PCE is changed to 14, while one with BasePCE 0 takes the
    // 14.
    sector.BasePCE = sector.PCE;
    sector.BaseFloat = sector.FloatPct;
  }
  CheckLifestyleSegs(sectors, SegmentScheme(model_.ModelHdr), feedback_);
  model_.Sectors = std::move(sectors);
}

bool SectorGrid::AfterStore() {
  // WriteRecords changed a copy, so without this the rows would still hold the old base values.
  ReadRecords();
  return true;
}

Sector SectorGrid::NewRow() const { return {.Lifestyle = SegmentScheme(model_.ModelHdr).DefaultSegment()}; }

void SectorGrid::InsertNewRow(int row) { rows_.Insert(row, NewRow()); }

std::optional<Rejection> SectorGrid::CheckEdit(const CellWrite& edit) const {
  // The bound itself is refused: 0.0001 fails and 0.0002 passes. The rejection carries the cell's
  // present value.
  if (edit.col == SecCol::kPCE && edit.value.Number() <= kLeastPCE) {
    return Rejection{TermPCS + " cannot be zero", rows_.At(edit.row, edit.col)};
  }
  if (edit.col != SecCol::kLifestyle) return {};
  const SegmentScheme scheme(model_.ModelHdr);
  const auto fault = SegmentCodeFault(edit.value.Text(), scheme);
  if (!fault) return {};
  return Rejection{.reason = *fault, .instead = scheme.DefaultSegment(), .holdsCursor = true};
}

void SectorGrid::StyleRow(Sheet& sheet, int row) const {
  sheet.Set(row, SecCol::kRecord, RecordOf(row));
  // Members are marked only while the group leaves some sector out. With 10 sectors and all 10 in
  // the group, no key is coloured.
  if (GroupKeys().contains(rows_[row].Key) && std::ssize(GroupKeys()) < rows_.Count()) {
    sheet.Apply({row, SecCol::kKey, row, SecCol::kKey}, kGroupMemberLook);
  }
}

}  // namespace tarvo
