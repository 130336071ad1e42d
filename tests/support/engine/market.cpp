/*
 * Supplies the models that tests calculate with, built record by record or read from a sample.
 * Market's constructor fills only the header; Store and Area then append records with plain round
 * figures and return a reference to the record in its table. Calculated takes a model from either
 * source and works out its results.
 */
#include "support/engine/market.h"

#include "engine/calc/market.h"
#include "engine/model/model_file.h"
#include "support/engine/project_files.h"

namespace tarvo {

Market::Market() {
  ModelHdr = {.MaxFac = 100,
              .MaxSec = 100,
              .MaxBar = 10,
              .MaxCurveOvr = 100,
              .MaxImageOvr = 100,
              .MaxRadiusOvr = 100,
              .MaxCorr = 10,
              .MaxSister = 10,
              .MaxSites = 10,
              .FieldMonth = 2,
              .FieldYear = 2009,
              .CensusYear = 2000,
              .CoordSystem = Coordinates::Plane,
              .DefRadius = 2,
              .LowImage = 10,
              .HiImage = 400};
}

Facility& Market::Store(float x, float y, const QString& chain) {
  // The key is worked out before Append adds the record, so the first store gets 100 and the
  // second 200, which are shown as keys 1 and 2. Append's result is the new record's index.
  return Facilities[Facilities.Append({.Key = (NumFac() + 1) * 100,
                                       .Name = chain,
                                       .Long = x,
                                       .Lat = y,
                                       .SalesArea = 1000,
                                       .TotalArea = 1000,
                                       .ObsVol = 10000,
                                       .Draw = 100,
                                       .BalDraw = 100,
                                       .Image = 100,
                                       .Curve = 50,
                                       .VolumeMode = VolumeKind::Standard,
                                       .Extra = {.Chain = chain}})];
}

// The population is a 16-bit number, so one sector holds at most 32,767 people; a larger market
// needs more sectors.
Sector& Market::Area(float x, float y, std::int16_t population) {
  return Sectors[Sectors.Append({.Key = (NumSec() + 1) * 100,
                                 .Lon = x,
                                 .Lat = y,
                                 .BasePop = population,
                                 .CurPop = population,
                                 .Pop2 = population,
                                 .Pop3 = population,
                                 .PCE = 10,
                                 .BasePCE = 10,
                                 .Lifestyle = "O8",
                                 .Demographics = {.CensusPop = population}})];
}

Model SampleModel(const QString& name) {
  NoFeedback silent;
  // The result is unwrapped without a check, so `name` must be a sample that can be read.
  return ReadData(ProjectFile("data/samples/" + name), silent).value();
}

Model Calculated(Model model) {
  NoFeedback silent;
  // The mark must come before CalcMkt, so that the distances, and what rests on them, are not
  // taken as current from the model passed in. That model is a copy, and the caller's stays as it
  // was.
  model.MarkStale(Stale::Distances);
  CalcMkt(model, silent);
  return model;
}

}  // namespace tarvo
