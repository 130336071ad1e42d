#include "engine/calc/pulls.h"

#include <algorithm>

#include "engine/base/row_workers.h"
#include "engine/model/lifestyle.h"

namespace tarvo {

PullSource PullSourceOf(const Model& model, int fac) {
  const Facility& facility = model.Facilities[fac];
  return {.key = facility.Key,
          .size = model.FacSize(facility),
          .image = facility.Image,
          .curve = facility.Curve,
          .radius = facility.Radius,
          .weights = facility.LifestyleWeights};
}

PullCalculator::PullCalculator(const Model& model)
    : header_(model.ModelHdr),
      images_(model.ImageOverrides, model.Sectors),
      curves_(model.CurveOverrides, model.Sectors),
      radii_(model.RadiusOverrides, model.Sectors) {
  const SegmentScheme scheme(header_);
  for (const Sector& sector : model.Sectors) {
    sectorRadii_.Append(sector.Radius);
    if (scheme.WeightingOn()) sectorSegments_.Append(scheme.SegmentOf(sector));
  }
}

inline PullCalculator::Terms PullCalculator::OwnTerms(const PullSource& source, int sec) const {
  return {.image = source.image < kLeastGiven ? 1 : source.image,
          .curve = source.curve,
          .radius = sectorRadii_[sec] < kLeastGiven ? EffectiveRadius(header_, source.radius) : sectorRadii_[sec]};
}

PullCalculator::Terms PullCalculator::OverriddenTerms(const PullSource& source, int sec) const {
  const Terms own = OwnTerms(source, sec);
  return {.image = images_.InForce(*source.key, sec).value_or(own.image),
          .curve = curves_.InForce(*source.key, sec).value_or(own.curve),
          .radius = radii_.InForce(*source.key, sec).value_or(own.radius)};
}

inline float PullCalculator::Pull(const PullSource& source, int sec, Terms terms, float distance) const {
  const float miles = double{header_.MapScale} * distance * header_.DistFactor;
  if (miles > header_.MaxDistUsed() || terms.radius <= 0) return 0;
  const double decay = Decay(DecayPhase(terms.curve, miles, terms.radius));
  if (decay == 0) return 0;
  const float lifestyle = sectorSegments_.empty() ? 1 : source.weights[sectorSegments_[sec]] / 100.0;
  return double{lifestyle} * Attraction(header_, source.size, terms.image) * decay;
}

void PullCalculator::Fill(const PullSource& source, std::span<const float> distances, std::span<float> pulls) const {
  for (const int sec : sectorRadii_.Indexes())
    pulls[sec - 1] = Pull(source, sec, OwnTerms(source, sec), distances[sec - 1]);
  if (!source.key) return;
  for (const OverrideIndex* overrides : {&images_, &curves_, &radii_}) {
    for (const auto [sec, value] : overrides->Of(*source.key))
      pulls[sec - 1] = Pull(source, sec, OverriddenTerms(source, sec), distances[sec - 1]);
  }
}

void PullCalculator::FillReaches(const PullSource& source, std::span<float> reaches) const {
  Q_ASSERT(!source.key);
  const double farthest = header_.MaxDistUsed();
  const double radiiToTheEnd = kDecayEnd / DecayPhase(source.curve, 1, 1);
  const double unitsPerMile = 1 / (double{header_.MapScale} * header_.DistFactor);
  for (const int sec : sectorRadii_.Indexes()) {
    const double miles = source.curve > 0 ? std::min(radiiToTheEnd * OwnTerms(source, sec).radius, farthest) : farthest;
    reaches[sec - 1] = miles * unitsPerMile;
  }
}

void RecalcPullPowers(Model& model, Feedback& feedback) {
  model.MarkStale(Stale::Pulls);
  const PullCalculator calculator(model);
  model.PullMatrix.Reshape(model.NumFac(), model.NumSec());
  const Matrix::RowEditor pulls = model.PullMatrix.EditRows();
  ForEachRow(
      model.NumFac(),
      [&](int fac) { calculator.Fill(PullSourceOf(model, fac), model.DistanceMatrix.Row(fac), pulls[fac]); },
      [&](int done) { feedback.Progress(QString("Calculating pulling powers  %1/%2").arg(done).arg(model.NumFac())); });
  SumPulls(model);
  model.PullsComputed = true;
}

void SumPulls(Model& model) {
  Table<float>& sums = model.SectorPullSum = Table<float>(model.NumSec());
  for (const int fac : model.Facilities.Indexes()) {
    if (!model.FacClosed(fac)) std::ranges::transform(model.PullMatrix.Row(fac), sums, sums.begin(), std::plus());
  }
}

}  // namespace tarvo
