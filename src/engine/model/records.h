// The records of a model. Texts are held without their padding; the comments give their widths in the file.
#pragma once

#include <QString>
#include <cstdint>

#include "engine/base/table.h"
#include "engine/model/header.h"

namespace tarvo {

// Map keys are held in hundredths: key 12.5 is 1250.
using MapKey = std::int32_t;
inline constexpr MapKey kKeyStep = 100;  // From one whole key to the next.

// In characters.
inline constexpr int kNameWidth = 16;    // Of a store or a chain.
inline constexpr int kRemarkWidth = 32;  // Of a store's cross street, hours or adjacent retail.
inline constexpr int kColumnNameWidth = 12;

inline constexpr int kMaxSegments = 120;
inline constexpr int kExtraColumns = 10;
inline constexpr int kMaxCrosspoints = 10;
inline constexpr int kMaxSurveyEntries = 500;
inline constexpr std::int16_t kNeutralWeight = 100;
inline constexpr float kNeutralImage = 100;
inline constexpr float kLowestCurve = 1;
inline constexpr float kHighestCurve = 99.99f;

// A facility's weight for each lifestyle segment, in the order of the segment codes.
using SegmentWeights = Slots<std::int16_t, kMaxSegments>;

// A facility's address and classification.
struct FacilityExtra {
  QString Address;   // 30
  QString Quadrant;  // 2
  QString City;      // 25
  QString State;     // 2
  QString Zipcode;   // 10
  QString Phone;     // 12
  QString ShopCtr;   // 25
  QString Supplier;  // 20
  QString Chain;     // 16
  QString FacType;   // 5
  QString LocType;   // 5
  std::int16_t FacAge = 0;
  std::int16_t RemodYr = 0;
  QString QzcId;  // 10

  bool operator==(const FacilityExtra&) const = default;
};

// A store. Everything that belongs to it is in this record, so that it moves whole.
struct Facility {
  MapKey Key = 0;
  QString Name;  // 16
  float Long = 0, Lat = 0;
  bool Closed = false;

  // What the model calculates with.
  std::int32_t SalesArea = 0, TotalArea = 0;
  float ObsVol = 0;   // Observed scripts a year.
  float Draw = 0;     // Percent of the store's volume that comes from the modelled market.
  float BalDraw = 0;  // Draw as it stood in the balanced model.
  float Image = 0;
  float Curve = 0;
  float Radius = 0;
  VolumeKind VolumeMode = VolumeKind::Unset;
  SegmentWeights LifestyleWeights = SegmentWeights::Filled(kNeutralWeight);

  // Ranks from the image performance alignment.
  QString IpaRank;  // 6
  std::int16_t ImageRank = 0;

  // Ratings, 0 to 5.
  float Operation = 0, ExtCond = 0, OTC = 0, HBC = 0, Cosmetics = 0, RxRating = 0, GenMerch = 0;
  std::int16_t IntCond = 0, Seasonal = 0, Snack = 0, Grocery = 0;

  // Facts from the field work.
  QString XStreet;    // 32; the file holds it in two pieces.
  QString Hours;      // 32
  QString RxHours;    // 32
  QString AdjRetail;  // 32
  QString Comment;    // 8
  std::int16_t Parking = 0, Checkouts = 0, Pharmacists = 0, ScriptCnt = 0, DriveThru = 0;
  float AvgScript = 0;
  FacilityExtra Extra;

  std::int16_t Spare1 = 0, Spare3 = 0, Spare4 = 0;
  Reserved<4> Spare2{};

  bool operator==(const Facility&) const = default;
};

// The area that is a facility's size in the model.
constexpr auto SizeField(SizeBasis basis) {
  return basis == SizeBasis::SalesArea ? &Facility::SalesArea : &Facility::TotalArea;
}

// Census figures. Shares are in tenths of a percent.
struct SectorDemographics {
  std::int16_t CensusPop = 0;
  std::int16_t PctWhite = 0, PctBlack = 0, PctAsian = 0, PctHispanic = 0;
  std::int16_t AvgHHSize = 0;  // In hundredths.
  std::int16_t PctUnder18 = 0, PctOver65 = 0;
  std::int32_t MedHHInc = 0;

  bool operator==(const SectorDemographics&) const = default;
};

using SectorExtraValues = Slots<float, kExtraColumns>;

// A small area where people live.
struct Sector {
  MapKey Key = 0;
  float Lon = 0, Lat = 0;

  std::int16_t BasePop = 0;  // At the field date.
  std::int16_t CurPop = 0;   // At the date the model is calculated for.
  std::int16_t Pop2 = 0, Pop3 = 0;
  std::int16_t PopLimit = 0;

  float PCE = 0, BasePCE = 0;         // Scripts a year per person.
  float FloatPct = 0, BaseFloat = 0;  // Percent of the potential that no facility explains.
  // Any value but 0 keeps the float as it is when the floats are adjusted; only 1 counts it in the fixed amount.
  std::int16_t FixFloat = 0;
  float Radius = 0;
  float Area = 0;
  float Tract = 0;
  QString Lifestyle;  // 2
  QString Comment;    // 20

  std::int16_t PctOther = 0, PctCollege = 0, PctMilitary = 0;  // In tenths of a percent.
  float NatFoodProp = 0;
  SectorDemographics Demographics;
  SectorExtraValues ExtraValues;

  std::int16_t Spare1 = 0, Spare2 = 0, Spare3 = 0;
  Reserved<2> Spare4{};

  bool operator==(const Sector&) const = default;
};

// A line that trips cross at its crosspoints, or anywhere at a weight.
struct Barrier {
  MapKey Key = 0;
  float Lon1 = 0, Lat1 = 0, Lon2 = 0, Lat2 = 0;
  float SideLon = 0, SideLat = 0;  // A point on side 1.
  float Weight1 = 0, Weight2 = 0;  // For trips from side 1 and from side 2.
  Slots<float, kMaxCrosspoints> XptLon, XptLat;
  std::int16_t NumXpts = 0;
  QString Comment;  // 32

  bool operator==(const Barrier&) const = default;
};

// Two facilities of one owner, with a bar between them that weights the trips crossing it.
struct SisterPair {
  MapKey Key = 0;
  MapKey Fac1 = 0, Fac2 = 0;
  float Strength1 = 0, Strength2 = 0;
  Barrier SisterBarrier;  // Built with the distances. Its NumXpts is 1 while either facility is closed.

  bool operator==(const SisterPair&) const = default;
};

// Replaces a facility's curve, image or radius in one sector. A value below 0.001 is no override.
struct OverrideEntry {
  MapKey FacKey = 0;
  MapKey SecKey = 0;
  float Value = 0;

  bool operator==(const OverrideEntry&) const = default;
};

struct SurveyEntry {
  MapKey SecKey = 0;
  float DotCount = 0;
  float DotValue = 0;

  bool operator==(const SurveyEntry&) const = default;
};

// A customer survey of one facility.
struct CorrelationSet {
  MapKey FacKey = 0;
  std::int16_t SetKind = 3;  // 3 for a set in use.
  float VolNotIncluded = 0;
  Table<SurveyEntry> Entries;  // At most kMaxSurveyEntries.

  bool operator==(const CorrelationSet&) const = default;
};

// The evaluation sheet of a candidate site.
struct SiteEvaluation {
  QString SiteId;            // 8
  QString TrafficYear;       // 4
  Slots<QString, 18> Items;  // 64 each
  QString Analysis;          // 1000
  QString Spare;             // 64

  bool operator==(const SiteEvaluation&) const = default;
};

}  // namespace tarvo
