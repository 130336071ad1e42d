/*
 * Mends a header in place, on two paths. SetHeaderDefaults treats the header file's record without
 * messages and gives back what the reader should name; RepairModelHeader treats a model's header
 * and tells the user through the feedback. Both go through RepairChoices, which settles units,
 * choices and lifestyle coding. Later steps read what earlier ones have mended, so their order
 * matters.
 */
#include "engine/model/header_repairs.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "engine/base/number_text.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/model/field_door.h"
#include "engine/model/header_limits.h"
#include "engine/model/lifestyle.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

// `value` becomes `fallback` unless it lies from `low` to `high`.
template <class T>
void KeepWithin(T& value, std::type_identity_t<T> low, std::type_identity_t<T> high, std::type_identity_t<T> fallback) {
  // Both bounds belong to the range, and the fallback may lie outside it: a MaxDist of 4, below
  // its least of 5, becomes 0 and not 5.
  if (value < low || value > high) value = fallback;
}

// Runs before RepairHeaderSingles, so that a lower image limit or tolerance not above 0 is told in
// these words and is sound by the time the general check sees it.
void RepairFitLimits(ModelHeader& header, Feedback& feedback) {
  if (!IsFitLimit(header.LowImage)) {
    feedback.Message(FitLimitNotAllowed(header.LowImage, "image") + "  It is being set to 1. ");
    header.LowImage = 1;
  }
  if (!IsFitLimit(header.FitTolerance)) {
    feedback.Message(FitLimitNotAllowed(header.FitTolerance, "tolerance") +
                     "  A default of .005 is being substituted. ");
    header.FitTolerance = 0.005f;
  }
}

// What the header file would refuse, a model's header holds only once it is repaired, so that Save Header Info can
// keep what a model holds. The order of the image limits is judged on the limits as repaired.
void RepairHeaderSingles(ModelHeader& header, Feedback& feedback) {
  const auto repair = [&](const SingleFault<ModelHeader>& fault) {
    feedback.Message("The header of this model cannot be kept as it is: " + fault.reason + ".  It is being set to " +
                     ShortText(fault.repair) + ".");
    header.*fault.field = fault.repair;
  };
  // Damaged numbers in fields that take any number are passed over here. The order comes second
  // because a repair can upset it: with limits of 500 and 0, the upper first becomes 400, then
  // 500, with a message for each.
  for (const auto& fault : SingleFaults(header, kHeaderSingles, true)) repair(fault);
  if (const auto order = ImageOrderFault(header)) repair(*order);
}

void DropLifestyles(ModelHeader& header) {
  header.LifestyleMode = LifestyleCoding::LettersOff;
  header.NumExtraCols = 0;
}

void SupplyWhatOlderFilesLack(ModelHeader& header, const FileVintage& vintage, const QDateTime& modified) {
  if (vintage.Year() == 0) {
    header.ReportStyle = 1;
    header.Release = 0;
    header.MaxDist = 0;
  }
  if (!vintage.HasProgramStamp()) {
    header.SaveDate = FieldText(modified.toString(u"M/d/yyyy"), 8);
    header.ProgDate = "Unknown";
    header.ProgName = vintage.Year() == 0 ? "Unknown" : ShortText(vintage.Year()) + "Tarvo";
  }
  if (!vintage.HasMapLayers()) {
    header.MapLayerOn = {};
    header.MapLayerFile.items.fill("");
  }
  // Keeps the one market at index 1 and sets the other three to 0.
  if (!vintage.HasSeveralMapMarkets()) header.MapMarket = {header.MapMarket[1], 0, 0, 0};
  // Done before RepairModelHeader adds up the weights, so its warning judges the defaults and not
  // what the file held there.
  if (!vintage.HasAlignmentWeights()) header.IPAWeight = ModelHeader().IPAWeight;
  if (!vintage.HasLifestyles()) DropLifestyles(header);
}

// The choices and ranges that every header is read into. What the units do not set, a rule of the header's fields may
// mend (a map scale of 0 is 1, where the units leave the scale to the file): those mends it gives back.
HeaderMends RepairChoices(ModelHeader& header) {
  if (!header.InMiles()) header.DistUnit = DistanceUnit::Kilometres;
  if (!header.InSquareFeet()) header.SizeUnit = AreaUnit::SquareMetres;
  if (!header.InLatLong()) header.CoordSystem = Coordinates::Plane;
  if (header.SizeKey != SizeBasis::TotalArea) header.SizeKey = SizeBasis::SalesArea;
  SetUnitFactors(header);
  // Comes after SetUnitFactors: in kilometres on latitude and longitude a scale of 0 has by then
  // become 1.6, and is not given back as a mend.
  HeaderMends mended = MendRead(header);

  KeepWithin(header.NewFacVolMode, VolumeKind::Unset, VolumeKind::Special, VolumeKind::Standard);
  KeepWithin(header.MaxDist, 5, 1000, 0);
  KeepWithin(header.PriceAdjust, 10, 100, 100);
  KeepWithin(header.NumExtraCols, 0, kExtraColumns, 0);

  // An unknown mode keeps its coding, since that decides how many weights the file holds.
  const SegmentScheme scheme(header);
  KeepWithin(header.LifestyleMode, LifestyleCoding::LettersOff, LifestyleCoding::DigitsOn,
             scheme.UsesDigits() ? LifestyleCoding::DigitsOff : LifestyleCoding::LettersOff);
  // Must follow the repair of the mode, since the rows and columns are taken from the coding that
  // the mode selects.
  SetSegmentCounts(header);
  return mended;
}

}  // namespace

void SetUnitFactors(ModelHeader& header) {
  header.DistFactor = header.InMiles() ? 1.0f : 0.625f;
  header.AreaFactor = header.InSquareFeet() ? 1.0f : 10.76391f;
  if (header.InLatLong() && !header.InMiles()) header.MapScale = 1.6f;
}

bool IPAWeightsAddUp(const ModelHeader& header) {
  // The sum starts from an int 0, so 16-bit weights are added without overflow; only exactly 100
  // passes.
  return std::accumulate(header.IPAWeight.begin(), header.IPAWeight.end(), 0) == 100;
}

void RepairPopulationYears(ModelHeader& header, Feedback& feedback) {
  // Each year is first brought into its own range without a message. Ranges alone still allow 5
  // and 4, or 5 and 5, so the order is checked afterwards, and a failure resets both years.
  KeepWithin(header.Pop2Years, 1, 10, 1);
  KeepWithin(header.Pop3Years, 2, 11, 3);
  if (header.Pop2Years >= header.Pop3Years) {
    feedback.Message("Population dates of " + ShortText(header.Pop2Years) + " and " + ShortText(header.Pop3Years) +
                     " are invalid and being changed to 1 &3");
    header.Pop2Years = 1;
    header.Pop3Years = 3;
  }
}

HeaderMends SetHeaderDefaults(ModelHeader& header) {
  if (!MarksCurrentLayout(header.Signature)) {
    header.ReportStyle = 1;
    header.Release = 0;
  }
  // Done before RepairChoices, so that the segment counts set there follow the mode chosen here.
  if (header.Version < ProgVersion) DropLifestyles(header);
  HeaderMends mended;
  if (!IPAWeightsAddUp(header)) {
    // The old weights are put into words before they are replaced, since the mend has to name
    // them.
    QStringList weights;
    for (const std::int16_t weight : header.IPAWeight) weights << ShortText(weight);
    mended.emplace_back("IPA weights", weights.join(", ") + ", which do not add up to 100, are taken as 20 each");
    header.IPAWeight = ModelHeader().IPAWeight;
  }
  header.TermMode = 1;
  // Here 12 is a valid month; a model's header counts from 0 and ends at 11.
  KeepWithin(header.FieldMonth, 0, 12, 0);
  NoFeedback silent;
  RepairPopulationYears(header, silent);
  std::ranges::move(RepairChoices(header), std::back_inserter(mended));
  // A negative maximum becomes 0. The least value of each range is not applied here.
  for (const MaximumRange& range : kMaximumRanges) KeepWithin(header.*range.field, 0, kHighestMaximum, 0);
  return mended;
}

void RepairModelHeader(ModelHeader& header, const FileVintage& vintage, const QDateTime& modified, Feedback& feedback) {
  RepairFitLimits(header, feedback);
  RepairHeaderSingles(header, feedback);
  SupplyWhatOlderFilesLack(header, vintage, modified);
  // Only a warning: the weights stay as they are, unlike in SetHeaderDefaults, which replaces
  // them.
  if (!IPAWeightsAddUp(header)) {
    feedback.Message(TermImage + " Performance Alignment variables (Proj Info tab) do not add to 100 - Warning");
  }
  if (header.FieldMonth < 0 || header.FieldMonth > 11) {
    feedback.Message("Field date month is not between 1 and 12. It is being set to 1.");
    // Months count from 0 here, so this is the month that the message calls 1.
    header.FieldMonth = 0;
  }
  RepairPopulationYears(header, feedback);
  // A map scale of 0 passes the range check in RepairHeaderSingles, so its mend is first told
  // here.
  for (const auto& [field, change] : RepairChoices(header)) {
    feedback.Message("The header of this model cannot be kept as it is: its " + field + " " + change + ".");
  }
  KeepWithin(header.Flag464, 0, 1, 0);
  if (!header.MapPath.isEmpty()) header.MapPath = AsFolder(header.MapPath);
}

}  // namespace tarvo
