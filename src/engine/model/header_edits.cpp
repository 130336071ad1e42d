/*
 * Edits the open model's header in place: each setter stores its value, adjusts what depends on
 * it, and marks distances, pulls or results stale rather than working them out again.
 */
#include "engine/model/header_edits.h"

#include "engine/model/header_repairs.h"
#include "engine/model/lifestyle.h"
#include "engine/model/model_file.h"
#include "engine/model/signature.h"

namespace tarvo {

void SetCoordSystem(Model& model, Coordinates system) {
  model.ModelHdr.CoordSystem = system;
  model.MarkStale(Stale::Distances);
}

void SetDistanceUnit(Model& model, DistanceUnit unit) {
  ModelHeader& header = model.ModelHdr;
  header.DistUnit = unit;
  if (header.InLatLong()) header.MapScale = 1;
  SetUnitFactors(header);
  model.MarkStale(Stale::Pulls);
}

void SetAreaUnit(Model& model, AreaUnit unit) {
  ModelHeader& header = model.ModelHdr;
  const float typedScale = header.MapScale;
  header.SizeUnit = unit;
  SetUnitFactors(header);
  // SetUnitFactors works on the whole header, so the scale saved above is put back: a new area
  // unit must not alter distances.
  header.MapScale = typedScale;
  model.MarkStale(Stale::Pulls);
}

bool ChangesSegments(LifestyleCoding from, LifestyleCoding to) {
  return SegmentScheme(from).UsesDigits() != SegmentScheme(to).UsesDigits();
}

void SetLifestyleCoding(Model& model, LifestyleCoding coding) {
  ModelHeader& header = model.ModelHdr;
  model.MarkStale(Stale::Pulls);
  // The exchange stores the new coding and hands back the old. From LettersOff to LettersOn the
  // segments stay, so weights and sectors are kept, though pulls are already stale.
  if (!ChangesSegments(std::exchange(header.LifestyleMode, coding), coding)) return;

  const SegmentScheme scheme(coding);
  SetSegmentCounts(header);
  for (Facility& facility : model.Facilities) facility.LifestyleWeights = SegmentWeights::Filled(kNeutralWeight);
  for (Sector& sector : model.Sectors) sector.Lifestyle = scheme.DefaultSegment();
}

void SwitchToTactics(Model& model) {
  CopyBaseValues(model);
  model.ModelMode = Mode::Tactics;
  // Months count from the field date, so forecasting starts there.
  model.ModelHdr.MarketMonths = 0;
  StampSignature(model.ModelHdr, Mode::Tactics);
  model.MarkStale(Stale::Results);
}

}  // namespace tarvo
