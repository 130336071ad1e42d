// The header of a model: its maxima, units, dates and parameters. The header file holds one too, as the
// defaults of new models.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

#include "engine/base/table.h"

namespace tarvo {

inline constexpr std::int16_t ProgVersion = 2;
inline constexpr std::int16_t ProgRelease = 4;

inline constexpr int kPathWidth = 66;  // The characters that a file keeps of a path.

// Bytes that mean nothing to this program and pass unchanged through a read and a save.
template <int N>
using Reserved = std::array<std::uint8_t, N>;

enum class DistanceUnit : std::int16_t { Kilometres = 0, Miles = 1 };
enum class AreaUnit : std::int16_t { SquareMetres = 0, SquareFeet = 1 };
enum class Coordinates : std::int16_t { Plane = 0, LatLong = 1 };

// Which of a facility's two areas is its size in the model.
enum class SizeBasis : std::int16_t { TotalArea = 0, SalesArea = 1 };

// How a store's total volume is formed from its trade-area volume.
enum class VolumeKind : std::int16_t { Unset = 0, Standard = 1, Market = 2, Special = 3 };

// Segment codes run A1 to O8 or 00 to 89; "On" means that the facilities' weights act on their pull.
enum class LifestyleCoding : std::int16_t { LettersOff = 0, LettersOn = 1, DigitsOff = 2, DigitsOn = 3 };

// Where a file keeps its sections and how many records each has. Only the file codecs look at it:
// in memory a table's length is its count.
struct FileLayout {
  std::int16_t NumFac = 0, NumSec = 0, NumBar = 0, NumCurveOvr = 0, NumImageOvr = 0, NumRadiusOvr = 0;
  std::int16_t NumCorr = 0, NumSister = 0, NumSites = 0, NumFacGroups = 0, NumSecGroups = 0;
  std::int32_t FacPos = 0, SecPos = 0, BarPos = 0, CurveOvrPos = 0, ImageOvrPos = 0, RadiusOvrPos = 0, CorrPos = 0;
  std::int32_t FacGrpPos = 0, SecGrpPos = 0, GenGrpPos = 0, SpareLinesPos = 0, FacVolPos = 0, DistPos = 0;
  std::int32_t HistoryPos = 0, SisterPos = 0, TradeAreaPos = 0, FacExtraPos = 0, SitePos = 0;
  bool DistCurrent = false;

  bool operator==(const FileLayout&) const = default;
};

struct ModelHeader {
  // Who wrote the file.
  QString Signature;
  std::int16_t Version = ProgVersion;
  std::int16_t Release = ProgRelease;
  QString ProgName, ProgDate, SaveDate, Tag;

  // How many records each table may hold.
  std::int16_t MaxFac = 1, MaxSec = 1, MaxBar = 0, MaxCurveOvr = 0, MaxImageOvr = 0, MaxRadiusOvr = 0;
  std::int16_t MaxCorr = 0, MaxSister = 0, MaxSites = 0;

  // The project.
  QString ProjNumber, StudyLocation, Analyst, ClientDesc;

  // Dates.
  std::int16_t FieldMonth = 0;  // 0 is January in a model; the header file counts from 1.
  std::int16_t FieldYear = 0;
  std::int16_t CensusYear = 0;
  std::int16_t Pop2Years = 1;     // From the field date to Sector::Pop2.
  std::int16_t Pop3Years = 3;     // From the field date to Sector::Pop3.
  std::int16_t MarketMonths = 0;  // From the field date to the market date; 0 in Balance mode.

  // Units.
  Coordinates CoordSystem = Coordinates::LatLong;
  DistanceUnit DistUnit = DistanceUnit::Miles;
  AreaUnit SizeUnit = AreaUnit::SquareFeet;
  SizeBasis SizeKey = SizeBasis::TotalArea;
  float DistFactor = 1;  // Miles to the distance unit: 1 or 0.625.
  float AreaFactor = 1;  // Square feet to the area unit: 1 or 10.76391.
  float MapScale = 1;    // Applied to every distance.

  // Parameters of the calculation.
  float DefRadius = 1;  // For a facility without a radius of its own.
  float Inflation = 0;  // Percent a year.
  float LowImage = 0, HiImage = 0;
  float FitTolerance = 0.005f;
  std::int16_t MaxDist = 0;  // The farthest that demand travels; 0 means 100.
  float RegionPCE = 0, RegionHHSize = 0, RegionHHIncome = 0;
  float PCEOver65 = 1;
  std::int16_t PriceAdjust = 100;
  Slots<std::int16_t, 5> IPAWeight = Slots<std::int16_t, 5>::Filled(20);
  VolumeKind NewFacVolMode = VolumeKind::Standard;
  std::int32_t SavedMktVolume = 0;

  // Lifestyles and extra columns.
  LifestyleCoding LifestyleMode = LifestyleCoding::LettersOff;
  std::int16_t LifestyleRows = 15, LifestyleCols = 8;
  std::int16_t NumExtraCols = 0;

  // Street maps.
  QString MapPath;
  Slots<bool, 7> MapLayerOn;
  Slots<QString, 7> MapLayerFile;
  Slots<std::int16_t, 4> MapMarket;

  std::int16_t ReportStyle = 2;  // 1 in the oldest files, whose tract forecast has a heading of its own.

  // Kept for the file; nothing depends on them.
  std::int16_t TermMode = 1;
  std::int16_t Flag464 = 0;

  FileLayout Layout;

  // Named after their offsets in the file.
  Reserved<2> Reserved232{}, Reserved242{};
  Reserved<8> Reserved308{};
  Reserved<4> Reserved334{};
  Reserved<18> Reserved380{};
  Reserved<4> Reserved476{};
  Reserved<38> Reserved986{};

  bool InMiles() const { return DistUnit == DistanceUnit::Miles; }
  bool InSquareFeet() const { return SizeUnit == AreaUnit::SquareFeet; }
  bool InLatLong() const { return CoordSystem == Coordinates::LatLong; }
  int CoordDecimals() const { return InLatLong() ? 6 : 2; }
  int MaxDistUsed() const { return MaxDist == 0 ? 100 : MaxDist; }

  bool operator==(const ModelHeader&) const = default;
};

}  // namespace tarvo
