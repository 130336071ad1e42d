/*
 * Collects the reasons for which a facility or sector cannot be stored, each with the field it
 * concerns. The checks go on after a refusal, so one record can give several. Their order is that
 * of the list, whose first entry the store names, so moving a check can change the message shown.
 */
#include "engine/model/store_checks.h"

#include "engine/base/number_text.h"
#include "engine/model/terms.h"
#include "engine/sheet/value.h"

namespace tarvo {
namespace {

void CheckPosition(float lon, float lat, std::vector<StoreRefusal>& refusals) {
  if (lat == 0) refusals.push_back({CheckedField::Latitude, "zero latitude is not allowed - please change"});
  if (lon == 0) refusals.push_back({CheckedField::Longitude, "zero longitude is not allowed - please change"});
}

}  // namespace

QString KeyAsShown(MapKey key) {
  return Value(KeyNumber(key)).Shown(Format().With({.kind = CellKind::Number, .decimals = 2}));
}

bool SalesAreaTooLarge(const Facility& facility) {
  // A total area of 0 counts as not given: a sales area of 5000 passes with a total of 0, but not
  // with 4000.
  return facility.TotalArea > 0 && facility.SalesArea > facility.TotalArea;
}

QString SalesAreaText(const QString& word, const Facility& facility) {
  return word + ' ' + KeyAsShown(facility.Key) + " has a sales area greater than the total area - error";
}

std::vector<StoreRefusal> FacilityRefusals(const Facility& facility, SizeBasis sizeKey, Mode mode) {
  std::vector<StoreRefusal> refusals;
  CheckPosition(facility.Long, facility.Lat, refusals);
  const auto zero = [&](CheckedField field, const QString& words) {
    refusals.push_back({field, words + " - please change"});
  };
  if (facility.Draw == 0) zero(CheckedField::Draw, "Zero " + TermDrawLc + " is not allowed");
  if (facility.Curve == 0) zero(CheckedField::Curve, "Zero " + TermCurveLc + " is not allowed");
  if (mode == Mode::Tactics && facility.Image == 0) {
    zero(CheckedField::Image, "zero " + TermImageLc + " is not allowed in tactics");
  }
  // The size is whichever area `sizeKey` selects. With the total area as basis, a total of 0 is
  // refused here and not again by the comparison below.
  if (facility.*SizeField(sizeKey) == 0) zero(CheckedField::Size, "zero size is not allowed");
  if (SalesAreaTooLarge(facility)) {
    refusals.push_back({CheckedField::TotalArea, SalesAreaText("Facility", facility)});
  }
  return refusals;
}

std::vector<StoreRefusal> SectorRefusals(const Sector& sector) {
  std::vector<StoreRefusal> refusals;
  CheckPosition(sector.Lon, sector.Lat, refusals);
  return refusals;
}

}  // namespace tarvo
