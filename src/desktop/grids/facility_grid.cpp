/*
 * Holds the facilities as rows that are edited apart from the model and written back as a whole.
 * Reading mends the model's records first and then copies them into rows. On a store, Check can
 * refuse, WriteRecords replaces the model's table, and AfterStore brings the rows into line and
 * looks at the sister pairs. Calculated figures live in the rows alone and are matched to them by
 * record number, as the rows may stand in another order. mendedOnStore_ carries news from
 * WriteRecords to AfterStore, and readsResults_ tells ReadRecords to fill in the figures too.
 */
#include "desktop/grids/facility_grid.h"

#include <QScopedValueRollback>
#include <utility>

#include "desktop/platform/windows/forms.h"
#include "engine/calc/sister_bars.h"
#include "engine/model/field_door.h"
#include "engine/model/key_index.h"
#include "engine/model/lifestyle.h"
#include "engine/model/replacement.h"
#include "engine/model/sister_pairs.h"
#include "engine/model/store_checks.h"
#include "engine/model/surveys.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

const QString kDuplicateText = QStringLiteral("duplicate facility number - please change");

constexpr Style kClosedLook{.foreground = 0xA0A0A0, .background = 0xD2D2D2};
constexpr Style kGroupMemberLook{.background = 0x64FFFF};

// A facility with less has no volume to fit its image to.
constexpr float kLeastObservedVolume = 0.1f;

}  // namespace

FacilityGrid::FacilityGrid(Model& model, Feedback& feedback)
    : KeyedGrid({.name = "spfacil1",
                 .loader = "LoadFacGrid",
                 .subject = "facility grid",
                 .rowEffect = Stale::Distances,
                 .frozenColumns = 2},
                model, feedback),
      radius_(Label({}, "lblRadius")) {}

QWidget* FacilityGrid::MakePage() {
  QWidget* page = DataGrid::MakePage();
  // The layout makes the page the label's Qt parent. The label itself exists from the constructor
  // on, so DefineColumns can set its text at any time.
  page->layout()->addWidget(radius_);
  return page;
}

void FacilityGrid::DefineColumns() {
  rows_.SetColumns(FacilityColumns(model_));
  // The radius comes from the header, so it is refreshed together with the columns, which depend
  // on the header as well.
  radius_->setText("Default Radius " + ShortText(model_.ModelHdr.DefRadius));
}

// What a store's record holds that the rules of its fields take otherwise (a draw below 1 is 1, a blank chain is the
// store's name), as the model has always read it: each is mended, and told where `tell`. Whether any was.
bool FacilityGrid::MendRecords(bool tell) {
  constexpr int kMostTold = 12;
  const int segments = SegmentScheme(model_.ModelHdr).Count();
  QStringList told;
  int mended = 0;
  for (Facility& facility : model_.Facilities) {
    for (const auto& [field, change] : MendRead(facility, segments)) {
      // The count goes on past the lines that are told: with 15 changes the message lists 12 and
      // ends with "and 3 more."
      if (++mended <= kMostTold) told << "Facility " + KeyAsShown(facility.Key) + ": " + field + ' ' + change;
    }
  }
  if (mended == 0 || !tell) return mended > 0;
  if (mended > kMostTold) told << "and " + ShortText(mended - kMostTold) + " more.";
  feedback_.Message("These values of the facilities are taken as the model reads them:\n" + told.join(u'\n'));
  return true;
}

void FacilityGrid::ReadRecords() {
  // Mending changes the model's own records, so it has to come before the copying, or the rows
  // would show the values as they were.
  MendRecords(true);
  Table<FacilityRow> records;
  for (const Facility& facility : model_.Facilities) records.Append({facility});
  rows_.Load(std::move(records));
  RestoreOrder();
  // Freshly loaded rows have no figures. They are taken after the order is restored, and just when
  // a caller has raised readsResults_; otherwise the calculated cells stay empty.
  if (readsResults_) TakeResults();
}

void FacilityGrid::PutFacResults() {
  CatchUp();
  TakeResults();
  ShowRows();
}

void FacilityGrid::ReloadWithResults() {
  // The flag falls back to its former value when the scope ends, even by an exception, so later
  // plain reloads do not take results.
  const QScopedValueRollback withResults(readsResults_, true);
  Reload();
}

void FacilityGrid::TakeResults() {
  const Table<FacilityResult> results = FacilityResults(model_);
  for (const int row : rows_.Indexes()) {
    // Results are numbered by record and not by row: if row 1 shows record 7, it takes result 7. A
    // row without a result gets an empty one, which clears figures left from an earlier run.
    rows_[row].result = results.Has(RecordOf(row)) ? results[RecordOf(row)] : FacilityResult();
  }
}

std::optional<Refusal> FacilityGrid::Check() {
  // Keys are checked across the whole grid before the rows are checked one by one, and the first
  // refusal found ends the check.
  if (auto refusal = CheckKeys(kDuplicateText)) return refusal;
  for (const int row : rows_.Indexes()) {
    if (auto refusal = CheckRow(row)) return refusal;
  }
  return {};
}

int FacilityGrid::ColumnOf(CheckedField field) const {
  switch (field) {
    case CheckedField::Latitude: return FacCol::kLatitude;
    case CheckedField::Longitude: return FacCol::kLongitude;
    case CheckedField::Draw: return FacCol::kDraw;
    case CheckedField::Curve: return FacCol::kCurve;
    case CheckedField::Image: return FacCol::kImage;
    case CheckedField::Size:
      // The size column is locked to typing, so the refusal points to the area that supplies the
      // size, where the user can mend it.
      return model_.ModelHdr.SizeKey == SizeBasis::SalesArea ? FacCol::kSalesArea : FacCol::kTotalArea;
    case CheckedField::TotalArea: return FacCol::kTotalArea;
  }
  throw std::logic_error("A checked field without a column");
}

std::vector<StoreRefusal> FacilityGrid::RefusalsOf(const FacilityRow& row) const {
  return FacilityRefusals(row, model_.ModelHdr.SizeKey, model_.ModelMode);
}

std::optional<Refusal> FacilityGrid::CheckRow(int row) const {
  const std::vector<StoreRefusal> refusals = RefusalsOf(rows_[row]);
  if (refusals.empty()) return {};
  return Refusal{row, ColumnOf(refusals.front().field), refusals.front().text};
}

// Tries the writes and new rows without changing rows_. Rows that do not exist yet start from
// NewRow, so they are judged with the same defaults that an insert would give them.
RowRefusals FacilityGrid::RefusalsAfter(int newRows, const std::vector<CellWrite>& cells) const {
  return TrialRefusals(
      rows_, newRows, cells, [this](int row) { return NewRow(row); },
      [this](const FacilityRow& row) { return RefusalsOf(row); });
}

void FacilityGrid::WriteRecords() {
  BeforeWriting();
  model_.Facilities.Clear();
  // Copying as Facility drops the row's result and heldSize, which belong to the grid and not to
  // the model.
  for (const Facility& facility : rows_.Records()) model_.Facilities.Append(facility);
  // What is stored is what a read would give: a chain left blank is the store's name now, not after a save and a read.
  // What is typed, pasted or imported has passed the door, so that is all a store can mend; the rows then show it.
  mendedOnStore_ = MendRecords(false);
}

bool FacilityGrid::AfterStore() {
  // Reads the flag and clears it at once, so one mended store causes one reload. That reload takes
  // the results too, since loading empties the calculated cells.
  if (std::exchange(mendedOnStore_, false)) {
    const QScopedValueRollback withResults(readsResults_, true);
    ReadRecords();
  } else {
    RestoreOrder();
  }
  // The check may change both the pairs and DistancesComputed. If the pairs come out equal to this
  // copy, the flag gets its old value back, so that a store which left them alone does not cost
  // the distances.
  const Table<SisterPair> before = model_.SisterPairs;
  const bool hadDistances = model_.DistancesComputed;
  CheckSisPairs(model_, feedback_);
  if (model_.SisterPairs == before) model_.DistancesComputed = hadDistances;

  // The records are already in the model by now; false reports the broken pair and does not take
  // the store back.
  if (!FirstBrokenPair(model_)) return true;
  emit SisterPairBroken();
  return false;
}

FacilityRow FacilityGrid::NewRow(int row) const {
  FacilityRow facility;
  facility.VolumeMode = model_.ModelHdr.NewFacVolMode;
  if (model_.InTactics()) {
    facility.Key = KeyBesideNeighbour(row);
    facility.Closed = true;
  }
  return facility;
}

void FacilityGrid::InsertNewRow(int row) { rows_.Insert(row, NewRow(row)); }

// `row` is the place the new row will take, so its neighbour is the row above or, for row 1, the
// present first row. A first key smaller than the step gives 0 and not a negative key. Whether the
// key is free is not looked at here; CheckKeys does that.
MapKey FacilityGrid::KeyBesideNeighbour(int row) const {
  if (row > 1) return rows_[row - 1].Key + kNeighbourKeyStep;
  return rows_.Count() == 0 ? kHundredths : std::max(rows_[1].Key - kNeighbourKeyStep, 0);
}

bool FacilityGrid::MayDelete(int row) {
  const Facility& facility = rows_[row];
  if (model_.InTactics() && facility.ObsVol > 0) {
    feedback_.Message("You may not delete a store that was in the balance model");
    return false;
  }
  // SetSisterTest must have been called before a row is deleted, as calling an empty std::function
  // throws.
  if (hasSister_(facility.Key)) {
    feedback_.Message("You must delete all sister pairs with facility ID " + KeyText(facility.Key) +
                      " before deleting this row.");
    return false;
  }
  return true;
}

void FacilityGrid::AfterEdits(const std::vector<CellWrite>& edits) {
  for (const CellWrite& edit : edits) {
    if (edit.col == FacCol::kDraw) OfferDotAdjustment(rows_[edit.row]);
  }
  // Only the first clash among the edits is told, so a paste over many rows brings one message.
  // The refused area stays in its row.
  const auto clash = std::ranges::find_if(edits, [this](const CellWrite& edit) {
    return (edit.col == FacCol::kSalesArea || edit.col == FacCol::kTotalArea) && SalesAreaTooLarge(rows_[edit.row]);
  });
  if (clash == edits.end()) return;
  HoldCursor();
  feedback_.Message(SalesAreaText(clash->col == FacCol::kSalesArea ? "facility" : "Facility", rows_[clash->row]));
}

void FacilityGrid::OfferDotAdjustment(const Facility& facility) {
  for (const int set : model_.CorrelationSets.Indexes()) {
    if (model_.CorrelationSets[set].FacKey != facility.Key) continue;
    if (feedback_.Confirm("Would you like the survey data dot value to be recalcuated for the new draw?")) {
      // The draw is handed over from the edited row, because the model's record may still have the
      // old one. The first set with this key ends the search, whether the user agrees or not.
      AdjustDotValue(model_, set, facility.Draw, feedback_);
      emit SurveyAdjusted();
    }
    return;
  }
}

void FacilityGrid::StyleRow(Sheet& sheet, int row) const {
  const Facility& facility = rows_[row];
  sheet.Set(row, FacCol::kRecord, RecordOf(row));
  // The image column is locked by its own style and opened here row by row: a volume of 0.05 opens
  // it, one of 0.1 does not unless the model is in tactics.
  if (model_.InTactics() || facility.ObsVol < kLeastObservedVolume) {
    sheet.Apply({row, FacCol::kImage, row, FacCol::kImage}, {.locked = false});
  }
  // This look starts after the key and the next one covers the key alone, so a closed group member
  // shows both.
  if (facility.Closed) sheet.Apply({row, FacCol::kKey + 1, row, sheet.Columns()}, kClosedLook);
  if (GroupKeys().contains(facility.Key)) sheet.Apply({row, FacCol::kKey, row, FacCol::kKey}, kGroupMemberLook);
}

void FacilityGrid::CloseAndReplace(int row) {
  if (!rows_.Records().Has(row)) return;
  // Both keys are kept by value, since the store below may reorder or reload the rows, after which
  // `row` may stand for another facility.
  const MapKey oldKey = rows_[row].Key;
  const MapKey newKey = oldKey + kNeighbourKeyStep;
  if (rows_.Count() >= model_.ModelHdr.MaxFac) {
    return feedback_.Message(
        "You already have the maximum number of facilities.  Increase the maximum if you want more facilities");
  }
  if (KeyIndex(rows_.Records()).Find(newKey)) return feedback_.Message(kDuplicateText);

  CatchUp();
  // The replacement is made before the old row is closed, so it copies the row as it was. It goes
  // in below, which leaves `row` pointing at the old facility for the next line.
  rows_.Insert(row + 1, {ReplacementOf(rows_[row])});
  rows_[row].Closed = true;
  MarkStale(Stale::Distances);
  ShowRows();
  View().SetActive(row, FacCol::kKey);
  // A refused store keeps the new row for the next one, so what it inherits is copied either way.
  Store();
  if (CopyOverrides(model_, oldKey, newKey, feedback_)) {
    emit OverridesCopied();
    feedback_.Message("Overrides have been created");
  }
  if (CopySisPairs(model_, oldKey, newKey, feedback_)) {
    // The bars are built again from the copied pairs before the signal tells others of them.
    BuildSisterBars(model_, feedback_);
    emit SisterPairsCopied();
    feedback_.Message("Sister pairs have been created");
  }
}

}  // namespace tarvo
