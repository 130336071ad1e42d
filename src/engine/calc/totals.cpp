/*
 * Adds up the market from its sectors and open facilities and judges whether the sums can be
 * calculated with. All sectors count, but closed facilities are left out of each total. In Tactics
 * the volumes are the modelled ones, in the other modes the observed ones. The fault is found
 * last, from the finished sums, and CheckMarket turns it into a message.
 */
#include "engine/calc/totals.h"

#include "engine/base/numbers.h"
#include "engine/calc/store_volume.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr double kRoundingOfVolumes = 1e-4;  // Relative: they are long sums of singles.

void AddSector(MarketTotals& totals, const Sector& sector) {
  totals.MktPotential += Potential(sector);
  // FloatPct is a percent: a potential of 2000 with a float of 5 adds 100.
  totals.MktFloat += Potential(sector) * (sector.FloatPct / 100.0);
  totals.MktCurPop += sector.CurPop;
  totals.MktCensusPop += sector.Demographics.CensusPop;
  totals.MktBasePop += sector.BasePop;
  totals.MktPop2 += sector.Pop2;
  totals.MktPop3 += sector.Pop3;
}

void AddFacility(MarketTotals& totals, const Model& model, int fac) {
  const Facility& facility = model.Facilities[fac];
  ++totals.OpenFacilities;
  totals.MktObsVolume += facility.ObsVol;
  totals.Size += model.FacSize(facility);
  totals.SalesArea += facility.SalesArea;
  totals.TotalArea += facility.TotalArea;
  // Outside Tactics the observed volume already is the whole store's, so only a modelled volume
  // needs StoreVolume to scale it up.
  if (!model.InTactics()) {
    totals.MktVolume += ObservedTradeAreaVolume(facility);
    totals.StoreVolume += facility.ObsVol;
  } else if (model.FacVolume.Has(fac)) {  // A facility added since the last calculation has no volume yet.
    totals.MktVolume += model.FacVolume[fac];
    totals.StoreVolume += StoreVolume(facility, model.FacVolume[fac]);
  }
}

// The order decides which fault is told: in Balance, a market with neither volume nor potential
// reports the volume. Other modes do not need volume.
MarketFault FaultOf(const MarketTotals& totals, Mode mode) {
  if (mode == Mode::Balance && totals.MktVolume < 1) return MarketFault::NoVolume;
  if (totals.MktPotential < 1) return MarketFault::NoPotential;
  // Without float the modelled volumes add up to the whole potential, give or take their rounding.
  const double slack = mode == Mode::Tactics ? totals.MktPotential * kRoundingOfVolumes : 0;
  // In Tactics a potential of 5,000,000 allows a shortfall of 500. In the other modes there is no
  // slack.
  return totals.ExplainedFloat() < -slack ? MarketFault::PotentialBelowVolume : MarketFault::None;
}

// The last text needs no test: CheckMarket returns before this when there is no fault.
QString FaultText(MarketFault fault) {
  if (fault == MarketFault::NoVolume) return "You do not have market volume.  You must have stores with volumes.";
  if (fault == MarketFault::NoPotential)
    return "You do not have market potential.  Your must have sectors with population and per capita scripts.";
  return "The market potential is less than the market volume. Either the store volumes*" + TermDrawLc +
         " are too high, or the sectors have too low  population or per capita scripts ";
}

}  // namespace

// A fraction, despite the name: 50 of 1000 gives 0.05.
double MarketTotals::PercentFloat() const { return Ratio(ExplainedFloat(), MktPotential); }
double MarketTotals::PerCapita() const { return Ratio(MktPotential, MktCurPop); }
double MarketTotals::VolumePerSize() const { return PerUnitOfSize(StoreVolume, Size); }
// A population of 1 or less gives 0, which also avoids dividing by 0.
double MarketTotals::SizePerCapita() const { return MktCurPop > 1 ? Size / MktCurPop : 0; }

MarketTotals CalcMktTotals(const Model& model) {
  MarketTotals totals;
  for (const Sector& sector : model.Sectors) AddSector(totals, sector);
  for (const int fac : model.Facilities.Indexes()) {
    if (!model.FacClosed(fac)) AddFacility(totals, model, fac);
  }
  // Needs the complete sums, so it stays after both loops.
  totals.Fault = FaultOf(totals, model.ModelMode);
  return totals;
}

bool CheckMarket(Model& model, Feedback& feedback) {
  const MarketTotals totals = CalcMktTotals(model);
  // A result of the calculation, kept with the model, not a value given.
  if (!model.InTactics()) model.ModelHdr.SavedMktVolume = ClampToInt32(totals.MktVolume);
  if (totals.Fault == MarketFault::None) return true;
  feedback.Message(FaultText(totals.Fault));
  return false;
}

}  // namespace tarvo
