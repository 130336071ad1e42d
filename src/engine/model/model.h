// A market: its header, its tables, and what has been calculated from them.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "engine/base/matrix.h"
#include "engine/base/table.h"
#include "engine/model/header.h"
#include "engine/model/records.h"

namespace tarvo {

// Balance calibrates the present market on observed volumes; Tactics forecasts changes to it.
enum class Mode { Balance, Tactics };

// How far back an edit reaches. Each stage makes those listed before it stale too, but Populations only Results.
enum class Stale { Nothing, Results, Pulls, Distances, Populations };

// Which stages' results are current, as a command finds them.
struct CurrentStages {
  bool distances = false, pulls = false, results = false;
};

struct MonthYear {
  int month = 1;  // 1 to 12
  int year = 0;

  bool operator==(const MonthYear&) const = default;
};

constexpr int MonthsBetween(MonthYear from, MonthYear to) { return (to.year - from.year) * 12 + to.month - from.month; }

// Record indexes, in the order in which a designation names them. A record named twice is listed twice.
using Members = std::vector<int>;

inline constexpr int kGroupSlots = 50;
inline constexpr int kGroupTextWidth = 500;
using GroupSlots = Slots<QString, kGroupSlots>;

struct Model {
  ModelHeader ModelHdr;
  Mode ModelMode = Mode::Balance;

  // A table is as long as it has records; the header's maxima only limit how far it may grow.
  Table<Facility> Facilities;
  Table<Sector> Sectors;
  Table<Barrier> Barriers;
  Table<OverrideEntry> CurveOverrides, ImageOverrides, RadiusOverrides;
  Table<SisterPair> SisterPairs;
  Table<CorrelationSet> CorrelationSets;
  Table<SiteEvaluation> SiteEvaluations;
  GroupSlots FacilityGroups, SectorGroups;
  Slots<QString, 32> ModelHistory;   // 64 characters each
  Slots<QString, 5> SpareTextLines;  // 62 characters each
  Slots<QString, kExtraColumns> ExtraColumnNames;

  // Calculated. Matrices are facility by sector. Each is sized by the stage that fills it, and has the
  // tables' present size only while that stage's flag is set.
  Matrix DistanceMatrix;
  bool DistancesComputed = false;

  Matrix PullMatrix;
  Table<float> SectorPullSum;
  bool PullsComputed = false;

  // A file may bring FacVolume and this flag alone: the rest is current only when PullsComputed is set too.
  Matrix ShareMatrix;  // Percent of the sector's potential.
  Matrix VolumeMatrix;
  Table<float> SectorDemand;
  Table<float> FacVolume;
  bool ModelComputed = false;

  bool CurPopComputed = true;  // Tactics: the sectors' CurPop is that of the market date.

  int NumFac() const { return Facilities.size(); }
  int NumSec() const { return Sectors.size(); }
  bool HasFacilitiesOrSectors() const { return NumFac() > 0 || NumSec() > 0; }
  bool HasMarket() const { return NumFac() > 0 && NumSec() > 0; }
  bool HasOverrides() const { return !CurveOverrides.empty() || !ImageOverrides.empty() || !RadiusOverrides.empty(); }
  bool InTactics() const { return ModelMode == Mode::Tactics; }
  bool FacClosed(int fac) const { return Facilities[fac].Closed; }

  // The sales area or the total area, as the header's size key says.
  float FacSize(const Facility& facility) const;
  float FacSize(int fac) const { return FacSize(Facilities[fac]); }

  // The first record with that key. A loop that looks up many keys should build a KeyIndex instead.
  std::optional<int> FindFacility(MapKey key) const;
  std::optional<int> FindSector(MapKey key) const;

  MonthYear FieldDate() const;
  MonthYear MarketDate() const;  // The field date in Balance mode.

  void MarkStale(Stale stage);
  bool IsCalculated() const;

  CurrentStages Current() const { return {DistancesComputed, PullsComputed, ModelComputed}; }
  // For a command refused for want of memory: the results that it made, or left half made, are dropped and their
  // memory freed, so that it ends holding no more than it began with. Those that were current `before` it stay.
  void DropResultsSince(CurrentStages before);

  // A copy without the calculated stages: what a command finds and may change, such as the floats that a fit
  // adjusts first. It holds none of the results' memory.
  Model Inputs() const;
  // For a command refused for want of memory: the inputs come back as they were when it began (`inputs`, taken then
  // by Inputs), and its results are dropped as DropResultsSince drops them. Where it had changed an input, every
  // result goes, for the results were made from that input. Returns whether an input came back.
  bool GiveBackSince(Model inputs, CurrentStages before);

  bool operator==(const Model&) const = default;
};

}  // namespace tarvo
