/*
 * Edits one table of overrides, where a line gives a value to a facility and a sector, each named
 * by a key or a group. OverrideKind holds pointers to the table and its maximum, so one class
 * serves curve, image and radius. Show turns entries into text lines; Check expands the lines into
 * single pairs and shows those, and WriteRecords turns them back into entries. Check has to come
 * first, since WriteRecords allows no more entries than there are rows.
 */
#include "desktop/grids/override_grid.h"

#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr int kFacilityCol = 1;
constexpr int kSectorCol = 2;
constexpr int kValueCol = 3;

// A key is shown as a number, so that keys sort and line up as numbers do.
// Only for the display: the line keeps its text.
CellAccess<OverrideLine> KeyOrGroup(QString OverrideLine::*side) {
  return {[side](const OverrideLine& line) {
            const auto key = ParseKey(line.*side);
            // The double divisor keeps the part after the point. Text that is no key, such as a
            // group, is shown as it stands.
            return key ? Value(*key / double{kHundredths}) : Value(line.*side);
          },
          [side](OverrideLine& line, const Value& value) {
            return WriteCell(TypeRule<QString>(), line.*side, value.Text().trimmed());
          }};
}

}  // namespace

OverrideKind OverrideKind::Curve() {
  return {"spCurOvr",
          TermCurve + " Override",
          TermCurveLc,
          OverrideRule(OverrideOf::Curve),
          &Model::CurveOverrides,
          &ModelHeader::MaxCurveOvr};
}

OverrideKind OverrideKind::Image() {
  return {"spImgOvr",
          TermImage + " Override",
          TermImageLc,
          OverrideRule(OverrideOf::Image),
          &Model::ImageOverrides,
          &ModelHeader::MaxImageOvr};
}

OverrideKind OverrideKind::Radius() {
  return {"spRadOvr",
          "radius override",
          "radius",
          OverrideRule(OverrideOf::Radius),
          &Model::RadiusOverrides,
          &ModelHeader::MaxRadiusOvr};
}

OverrideGrid::OverrideGrid(OverrideKind kind, Model& model, Feedback& feedback)
    : DataGrid(
          {.name = kind.gridName, .loader = "LoadOverGrid", .subject = "override grids", .rowEffect = Stale::Pulls},
          model, feedback),
      kind_(std::move(kind)) {}

void OverrideGrid::DefineColumns() {
  rows_.SetColumns({
      {"facility id", TextCell() | kRight, KeyOrGroup(&OverrideLine::facility), Stale::Pulls},
      {"sector id", TextCell() | kRight, KeyOrGroup(&OverrideLine::sector), Stale::Pulls},
      GridColumn<OverrideLine>(kind_.heading, {}, &OverrideLine::value, Stale::Pulls).Under(kind_.rule),
  });
}

void OverrideGrid::ReadRecords() { Show(model_.*kind_.table); }

void OverrideGrid::Show(const Table<OverrideEntry>& entries) {
  Table<OverrideLine> lines;
  for (const OverrideEntry& entry : entries) lines.Append({KeyText(entry.FacKey), KeyText(entry.SecKey), entry.Value});
  rows_.Load(std::move(lines));
}

std::optional<RowLimit> OverrideGrid::Limit() const {
  return RowLimit::Of(model_.ModelHdr.*kind_.maximum, kind_.word + " overrides");
}

std::optional<Rejection> OverrideGrid::CheckEdit(const CellWrite& edit) const {
  // An empty id passes during editing; Check refuses it later.
  if (edit.col == kValueCol || edit.value.IsEmpty()) return {};
  const GroupKind side = edit.col == kFacilityCol ? GroupKind::Facilities : GroupKind::Sectors;
  const auto fault = OverrideTargetFault(model_, side, edit.value.Text());
  if (!fault) return {};
  return Rejection{.reason = *fault, .holdsCursor = true};
}

std::optional<Refusal> OverrideGrid::Check() {
  for (const int row : rows_.Indexes()) {
    // The value column is the last, so this covers all three.
    for (const int col : OneTo(kValueCol)) {
      if (rows_.At(row, col).IsEmpty()) return Refusal{row, col, kRequiredCellText};
    }
  }
  const RowLimit limit = *Limit();
  const auto entries = ExpandOverrides(model_, rows_.Records(), limit.maximum);
  if (!entries) {
    const auto& [line, side, text] = entries.error();
    return Refusal{.row = line,
                   .col = side == GroupKind::Facilities ? kFacilityCol : kSectorCol,
                   .text = text.value_or(limit.refusal),
                   .title = RefusalTitle(text.value_or(QString())),
                   .curedElsewhere = true};
  }
  // From here the rows are the expanded pairs: a refusal below counts in them, and the grid goes
  // on showing them after it.
  Show(*entries);
  // The number of the sector column doubles as the count of key columns, 2. Only neighbours are
  // compared, so equal pairs have to come out of the expansion side by side.
  if (const auto row = rows_.FirstRepeat(kSectorCol)) {
    return Refusal{*row, kSectorCol, "duplicate facility sector pair - please change"};
  }
  return {};
}

void OverrideGrid::WriteRecords() {
  // After Check each line is a single pair, so the row count is limit enough: 5 rows, 5 entries.
  // An error here would make value() throw.
  model_.*kind_.table = ExpandOverrides(model_, rows_.Records(), rows_.Count()).value();
  model_.MarkStale(Stale::Pulls);
}

}  // namespace tarvo
