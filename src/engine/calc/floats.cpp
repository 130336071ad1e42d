/*
 * Sets or rescales each sector's float percentage so that the floats together match the potential
 * that the volumes leave unexplained. The even variant computes that percentage directly. The
 * other two build a shape from distance or pull, which ShapeFloats turns into proportions and
 * FloatScaler brings to the right level, holding sectors below 100 % where it can. AdjustFloat
 * keeps the existing proportions among the unmarked sectors and scales them in one step, without a
 * cap.
 */
#include "engine/calc/floats.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "engine/base/number_text.h"
#include "engine/calc/market.h"
#include "engine/calc/totals.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr int kCappingPasses = 10;
constexpr int kLeakagesNamed = 4;
constexpr float kLeastFloatToScale = 0.01f;
constexpr float kLeastUnexplained = 0.1f;

void ReportLeakage(const Sector& sector, Feedback& feedback) {
  feedback.Message(" Sector " + KeyText(sector.Key) + " has leakage >100");
}

double FloatAmount(const Sector& sector) { return sector.BasePop * double{sector.PCE} * (sector.FloatPct / 100.0); }

// Scales the floats to the market's level. A float that would pass 100 % is capped, and the rest make up for it.
class FloatScaler {
 public:
  // Keeps pointers into the model's sectors, so the sector table must not grow or move while the
  // scaler is in use.
  FloatScaler(Model& model, const MarketTotals& totals)
      : unexplained_(totals.MktPotential - totals.MktVolume), freeAmount_(totals.MktFloat) {
    for (Sector& sector : model.Sectors) free_.push_back(&sector);
  }

  // Each pass scales the sectors that are still free and stops once none is capped; the cap falls
  // from 99.99 to 99.9 over ten passes. Say 150 is unexplained and two sectors of 100 have floats
  // of 50 % and 10 %. The ratio 150 / 60 = 2.5 gives 125 % and 25 %, the first is cut to 99.99 %,
  // and the next pass lifts the second to 50.01 %.
  void Run(Feedback& feedback) {
    bool capped = true;
    for (int pass = 1; pass <= kCappingPasses && capped && freeAmount_ > 0; ++pass)
      capped = ScaleUpTo(100 - pass * 0.01);
    // The passes ran out while sectors were still being capped, so the rest take what is left,
    // even beyond 100 %.
    if (capped && freeAmount_ > 0.01) ScaleWithoutCap(feedback);
  }

 private:
  // Divides by the free amount, which both paths from Run have checked to be above 0.
  void Scale() {
    const double ratio = (unexplained_ - cappedAmount_) / freeAmount_;
    for (Sector* sector : free_) sector->FloatPct *= ratio;
  }

  // Whether any sector reached the cap.
  bool ScaleUpTo(float cap) {
    Scale();
    // Cleared only after Scale has used the old amount, then built up again from the sectors that
    // stay free.
    freeAmount_ = 0;
    std::vector<Sector*> stillFree;
    for (Sector* sector : free_) {
      if (sector->FloatPct > cap) {
        sector->FloatPct = cap;
        cappedAmount_ += FloatAmount(*sector);
      } else {
        freeAmount_ += FloatAmount(*sector);
        stillFree.push_back(sector);
      }
    }
    free_.swap(stillFree);
    // After the swap `stillFree` holds the former list, so a difference in size means that a
    // sector was capped.
    return free_.size() != stillFree.size();
  }

  void ScaleWithoutCap(Feedback& feedback) {
    Scale();
    int leaking = 0;
    for (const Sector* sector : free_) {
      // Counts every leaking sector but names only the first four. Six of them give four messages
      // and then a total of 6.
      if (sector->FloatPct > 100 && ++leaking <= kLeakagesNamed) ReportLeakage(*sector, feedback);
    }
    if (leaking > kLeakagesNamed) feedback.Message(QString("A total of %1 have leakage>100").arg(leaking));
  }

  double unexplained_;
  double freeAmount_;
  float cappedAmount_ = 0;
  std::vector<Sector*> free_;
};

void CheckLeakage(Model& model, Feedback& feedback) { FloatScaler(model, CalcMktTotals(model)).Run(feedback); }

// Gives the floats the proportions of `shape`, at the market's level.
void ShapeFloats(Model& model, const Table<float>& shape, Feedback& feedback) {
  if (!CheckMarket(model, feedback)) return;
  const float total = std::accumulate(shape.begin(), shape.end(), 0.0f);
  // Shares of 1 and 3 become 25 % and 75 %. These are only proportions; CheckLeakage then sets the
  // level. A shape without a positive total leaves the floats' proportions as they were.
  if (total > 0) {
    for (const int sec : model.Sectors.Indexes()) model.Sectors[sec].FloatPct = double{shape[sec]} / total * 100;
  }
  CheckLeakage(model, feedback);
}

Table<float> NearestFacilityDistances(const Model& model) {
  Table<float> nearest(model.NumSec(), std::numeric_limits<float>::max());
  for (const int fac : model.Facilities.Indexes()) {
    // Takes the magnitude, so a negative entry in the matrix counts as its distance.
    std::ranges::transform(nearest, model.DistanceMatrix.Row(fac), nearest.begin(),
                           [](float least, float distance) { return std::min(least, std::abs(distance)); });
  }
  return nearest;
}

// A sector marked with any other value than 1 keeps its float but is left out of the fixed amount.
float FixedFloatAmount(const Model& model) {
  float amount = 0;
  for (const Sector& sector : model.Sectors) {
    if (sector.FixFloat == 1) amount += sector.FloatPct / 100.0 * (sector.BasePop * double{sector.BasePCE});
  }
  return amount;
}

}  // namespace

void CalcFloatEven(Model& model, Feedback& feedback) {
  model.MarkStale(Stale::Results);
  if (!CheckMarket(model, feedback)) return;
  const MarketTotals totals = CalcMktTotals(model);
  // A potential of 200 with a volume of 150 gives each sector 25 %. No scaling follows, since one
  // percentage everywhere already meets the level.
  for (Sector& sector : model.Sectors)
    sector.FloatPct = (totals.MktPotential - totals.MktVolume) * 100 / totals.MktPotential;
  model.MarkStale(Stale::Pulls);
}

void CalcFloatMod(Model& model, Feedback& feedback) {
  model.MarkStale(Stale::Results);
  const ModelHeader& header = model.ModelHdr;
  // The radius is a divisor below, and without facilities every nearest distance would stay at the
  // largest float.
  if (model.Facilities.empty() || model.Sectors.empty() || header.DefRadius <= 0) return;
  if (!model.DistancesComputed) CalcDistances(model, feedback);
  Table<float> shape;
  // The 4 keeps the logarithm well above 0 at distance 0, where it is about 1.39. The logarithm
  // also flattens the shape: an argument of 16 gives only twice as much as 4.
  for (const float distance : NearestFacilityDistances(model))
    shape.Append(std::log(double{header.MapScale} / header.DefRadius * (distance * 20.0) + 4));
  ShapeFloats(model, shape, feedback);
}

void CalcFloatLog(Model& model, Feedback& feedback) {
  CalcPullPowers(model, feedback);
  model.MarkStale(Stale::Results);
  float weakest = std::numeric_limits<float>::max();
  for (const int sec : model.Sectors.Indexes()) {
    // Written as a negation so that a sum that is not a number is refused too. No float has
    // changed at this point.
    if (!(model.SectorPullSum[sec] > 0)) return feedback.Message(NoDemandText(model.Sectors[sec]));
    weakest = std::min(weakest, model.SectorPullSum[sec]);
  }
  // Sets the weakest sector's strength at 2.5 + 2 = 4.5, which gives 1 / ln 9, about 0.46. A
  // sector pulled ten times as hard has 27, which gives 1 / ln 54, about 0.25.
  const float unit = weakest / 2.5;
  Table<float> shape;
  for (const float pullSum : model.SectorPullSum) {
    const float strength = double{pullSum} / unit + 2;
    shape.Append(1 / std::log(2.0 * strength));
  }
  ShapeFloats(model, shape, feedback);
}

// True also covers the cases where too little is explained or free to scale, and the floats then
// stay as they are.
bool AdjustFloat(Model& model, Feedback& feedback) {
  if (!CheckMarket(model, feedback)) return false;
  const MarketTotals totals = CalcMktTotals(model);
  if (totals.ExplainedFloat() <= kLeastUnexplained) return true;
  model.MarkStale(Stale::Results);
  const float fixedAmount = FixedFloatAmount(model);
  const float freeAmount = totals.MktFloat - fixedAmount;
  if (freeAmount <= kLeastFloatToScale) return true;
  // The free floats must fill what the fixed ones leave. With 100 to reach, 40 fixed and 30 free,
  // the ratio is 60 / 30 = 2.
  const float ratio = (double{totals.ExplainedFloat()} - fixedAmount) / freeAmount;
  for (Sector& sector : model.Sectors) {
    if (sector.FixFloat != 0) continue;
    sector.FloatPct *= ratio;
    if (sector.FloatPct > 100) ReportLeakage(sector, feedback);
  }
  return true;
}

// Ends without a full stop, because Fit appends its advice directly to this text.
QString NoDemandText(const Sector& sector) {
  return "sector " + KeyText(sector.Key) + " has no demand allocated to area stores." +
         "  Check location, current population, " + TermPCS + " and " + TermFloatLc;
}

}  // namespace tarvo
