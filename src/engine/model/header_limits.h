// The ranges that the values of the header file keep to, whether typed or read from a header file.
#pragma once

#include <QString>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/model/header.h"
#include "engine/model/installation.h"

namespace tarvo {

// No table may hold more records than a file can count.
inline constexpr std::int16_t kHighestMaximum = std::numeric_limits<std::int16_t>::max();

// How many records one table may hold.
struct MaximumRange {
  std::int16_t ModelHeader::*field;
  const char* records;     // A plural, such as "sectors".
  std::int16_t least = 0;  // Facilities and sectors, the sides of the matrices, need room for one.
};

inline constexpr MaximumRange kMaximumRanges[] = {
    {&ModelHeader::MaxFac, "facilities", 1},
    {&ModelHeader::MaxSec, "sectors", 1},
    {&ModelHeader::MaxBar, "barriers"},
    {&ModelHeader::MaxCorr, "correlations"},
    {&ModelHeader::MaxCurveOvr, "curve overrides"},
    {&ModelHeader::MaxImageOvr, "image overrides"},
    {&ModelHeader::MaxRadiusOvr, "radius overrides"},
    {&ModelHeader::MaxSister, "sister pairs"},
    {&ModelHeader::MaxSites, "site evaluations"},
};

constexpr std::int16_t LeastMaximum(std::int16_t ModelHeader::*field) {
  for (const MaximumRange& range : kMaximumRanges) {
    if (range.field == field) return range.least;
  }
  return 0;
}

// A single of the header file's records, whether typed or read: a finite number of at least `least` (above it unless
// `leastAllowed`) and at most `greatest`.
struct SingleRange {
  const char* name;  // As a reason names it, such as "upper image limit".
  float least = 0;
  bool leastAllowed = true;
  float greatest = std::numeric_limits<float>::max();

  constexpr bool Allows(float value) const {
    return (leastAllowed ? value >= least : value > least) && value <= greatest;
  }
  constexpr bool HasGreatest() const { return greatest < std::numeric_limits<float>::max(); }
  // Any finite number. A file's damaged one is set to 0, as a model file's is; only a range of its own is refused.
  constexpr bool AnyNumber() const { return least == std::numeric_limits<float>::lowest() && !HasGreatest(); }
};

constexpr SingleRange AnyNumber(const char* name) { return {name, std::numeric_limits<float>::lowest()}; }

// What a value must be, to follow a name: "must be above 0", "must be at least 0", "must be from 0.1 to 99.99".
QString RuleOf(const SingleRange& range);

// The radius of a facility that has none of its own, in the distance unit, as it is typed. Any radius above 0 computes
// soundly; one of 0 or below would give such a facility no pull anywhere.
inline constexpr float kLeastRadius = 0.1f, kGreatestRadius = 99.99f;
inline constexpr SingleRange kDefaultRadius{"default radius", kLeastRadius, true, kGreatestRadius};
inline constexpr SingleRange kSoundRadius{"default radius", 0, false};

constexpr bool IsDefaultRadius(float radius) { return kDefaultRadius.Allows(radius); }

// The image limits and the tolerance of the image fit must be above 0; the upper limit is not below the lower.
inline constexpr SingleRange kLowImage{"lower image limit", 0, false}, kHiImage{"upper image limit", 0, false};
inline constexpr SingleRange kFitTolerance{"fit tolerance", 0, false};

constexpr bool IsFitLimit(float value) { return kFitTolerance.Allows(value); }

// Why a fit limit that is not above 0 is not taken, to be followed by what takes its place: "Zero image is not
// allowed." for 0, "An image of -1 is not allowed." for what else was given. `what` is "image" or "tolerance".
QString FitLimitNotAllowed(float value, const QString& what);

// The one rule that binds the two image limits: the upper is not below the lower.
constexpr bool ImageLimitsInOrder(float low, float high) { return high >= low; }

// Why the two limits break it, to follow a file's name or a refused number: "the upper image limit, 2, may not be below
// the lower, 3".
QString ImageLimitsOutOfOrder(float low, float high);

// A year of the census: four digits, or 0 for none.
struct WholeRange {
  std::int16_t least, greatest;
  constexpr bool Allows(std::int16_t value) const { return value >= least && value <= greatest; }
};
inline constexpr WholeRange kCensusYear{0, 9999};

// What a whole number must be, to follow a name: "must be from 0 to 9,999".
QString RuleOf(const WholeRange& range);

// A map scale of 0 stands for 1.
inline constexpr SingleRange kMapScale{"map scale"}, kRegionPCE{"Region PCE"};
inline constexpr SingleRange kLowDraw{"Low Draw"}, kMSCutoff{"Market Share Cutoff"};

// A single's two ranges: what its field takes where it is typed (`range`), and what computes soundly (Sound), which
// may be wider. A file, the program's own or one that an earlier build wrote, may hold anything sound, and a reader
// changes only what is not, which would give a plainly wrong result: it says so, and takes `repair`, the sound value
// nearest to what such a value meant.
template <class Record>
struct SingleLimit {
  float Record::*field;
  SingleRange range;
  float repair = 0;
  std::optional<SingleRange> wider = {};  // Where what computes soundly is wider than what is typed.

  constexpr const SingleRange& Sound() const { return wider ? *wider : range; }
};

// The upper image limit of the header file that comes with the program.
inline constexpr float kRepairedHiImage = 400;

// Every single of the header record, on reading and on saving. The unit factors follow from the units as they are
// read, but a damaged one is told of all the same. A header file that is not sound is refused; a model's header is
// repaired, with a message, as a lower image limit or a tolerance not above 0 always was. The one command that uses
// the Region PCE refuses it below 1 itself.
inline constexpr SingleLimit<ModelHeader> kHeaderSingles[] = {
    {&ModelHeader::DefRadius, kDefaultRadius, 1, kSoundRadius},
    {&ModelHeader::LowImage, kLowImage, 1},
    {&ModelHeader::HiImage, kHiImage, kRepairedHiImage},
    {&ModelHeader::FitTolerance, kFitTolerance, 0.005f},
    {&ModelHeader::MapScale, kMapScale, 1},
    {&ModelHeader::RegionPCE, kRegionPCE, 0, AnyNumber("Region PCE")},
    {&ModelHeader::RegionHHSize, AnyNumber("Region HH Siz")},
    {&ModelHeader::RegionHHIncome, AnyNumber("Region HH Inc")},
    {&ModelHeader::Inflation, AnyNumber("inflation")},
    {&ModelHeader::PCEOver65, AnyNumber("PCE multiplier for people over 65")},
    {&ModelHeader::DistFactor, AnyNumber("distance factor")},
    {&ModelHeader::AreaFactor, AnyNumber("area factor")},
};

inline constexpr SingleLimit<SystemSettings> kSettingsSingles[] = {
    {&SystemSettings::LowDraw, kLowDraw},
    {&SystemSettings::MSCutoff, kMSCutoff},
};

// A single of a record that breaks its rule, in the words that refuse a header file and repair a model's header.
template <class Record>
struct SingleFault {
  float Record::*field;
  QString reason;  // "its default radius is 0, and it must be from 0.1 to 99.99"
  float repair;
};

// "is 0", "is not a number", "is infinite".
QString ValueText(float value);

// The singles of `record` that are not sound. Where `damagedAllowed`, a damaged number that any number may replace is
// none: a reader sets it to 0 and says so.
template <class Record, std::size_t N>
std::vector<SingleFault<Record>> SingleFaults(const Record& record, const SingleLimit<Record> (&limits)[N],
                                              bool damagedAllowed) {
  std::vector<SingleFault<Record>> faults;
  for (const SingleLimit<Record>& limit : limits) {
    const SingleRange& sound = limit.Sound();
    const float value = record.*limit.field;
    if (sound.Allows(value) || (damagedAllowed && sound.AnyNumber())) continue;
    faults.push_back(
        {limit.field, QString("its %1 %2, and it %3").arg(sound.name, ValueText(value), RuleOf(sound)), limit.repair});
  }
  return faults;
}

// The image limits out of order, judged only where each is sound itself; a model's header takes the greater of the
// lower limit and the usual upper one.
std::optional<SingleFault<ModelHeader>> ImageOrderFault(const ModelHeader& header);

// Every fault of the header record's singles, the image limits' order among them.
std::vector<SingleFault<ModelHeader>> HeaderSingleFaults(const ModelHeader& header, bool damagedAllowed);

}  // namespace tarvo
