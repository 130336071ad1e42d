/*
 * Works out how strongly each facility pulls on each sector, from size, image, distance decay and
 * lifestyle weight, and adds the pulls up by sector. RecalcPullPowers fills one matrix row for
 * each facility through PullCalculator::Fill, which also returns the span that holds the row's
 * nonzero pulls. SumPulls needs all rows finished, since it then goes through them by blocks of
 * sectors and uses the spans to pass over the zeros.
 */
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
  // Segments are gathered only while weighting is on; Pull takes an empty table to mean a
  // lifestyle factor of 1.
  const SegmentScheme scheme(header_);
  for (const Sector& sector : model.Sectors) {
    sectorRadii_.Append(sector.Radius);
    if (scheme.WeightingOn()) sectorSegments_.Append(scheme.SegmentOf(sector));
  }
}

inline PullCalculator::Terms PullCalculator::OwnTerms(const PullSource& source, int sec) const {
  // An image that is not given counts as 1, so it does not wipe out the pull. A radius given for
  // the sector goes before the facility's.
  return {.image = source.image < kLeastGiven ? 1 : source.image,
          .curve = source.curve,
          .radius = sectorRadii_[sec] < kLeastGiven ? EffectiveRadius(header_, source.radius) : sectorRadii_[sec]};
}

PullCalculator::Terms PullCalculator::OverriddenTerms(const PullSource& source, int sec) const {
  const Terms own = OwnTerms(source, sec);
  // An override in force goes before both, even before the sector's own radius. The source must
  // have a key here.
  return {.image = images_.InForce(*source.key, sec).value_or(own.image),
          .curve = curves_.InForce(*source.key, sec).value_or(own.curve),
          .radius = radii_.InForce(*source.key, sec).value_or(own.radius)};
}

inline float PullCalculator::Pull(const PullSource& source, int sec, Terms terms, float distance) const {
  // Distances are in map units; scale and factor turn them into the miles that the limit and the
  // radius are measured in.
  const float miles = double{header_.MapScale} * distance * header_.DistFactor;
  if (miles > header_.MaxDistUsed() || terms.radius <= 0) return 0;
  const double decay = Decay(DecayPhase(terms.curve, miles, terms.radius));
  if (decay == 0) return 0;
  // The weights are percentages: 150 makes the pull half as great again, and 0 removes it.
  const float lifestyle = sectorSegments_.empty() ? 1 : source.weights[sectorSegments_[sec]] / 100.0;
  return double{lifestyle} * Attraction(header_, source.size, terms.image) * decay;
}

PullSpan PullCalculator::Fill(const PullSource& source, std::span<const float> distances,
                              std::span<float> pulls) const {
  // Starts as an empty span turned inside out, which the first nonzero pull sets right. Pulls in
  // sectors 3 and 7 alone give first 2 and last 6, a span of 5 from index 2.
  int first = sectorRadii_.size(), last = -1;  // Indexes of the spans.
  const auto put = [&](int sec, float pull) {
    pulls[sec - 1] = pull;
    if (pull == 0) return;
    first = std::min(first, sec - 1);
    last = std::max(last, sec - 1);
  };
  for (const int sec : sectorRadii_.Indexes()) put(sec, Pull(source, sec, OwnTerms(source, sec), distances[sec - 1]));
  if (source.key) {
    // Only pairs with an override are figured again, over the value from the first round. A pair
    // in several tables is done more than once with the same result, as OverriddenTerms looks in
    // all three. The span never shrinks, so a pull that an override turns to 0 may stay inside it,
    // which changes no sum.
    for (const OverrideIndex* overrides : {&images_, &curves_, &radii_}) {
      for (const auto [sec, value] : overrides->Of(*source.key))
        put(sec, Pull(source, sec, OverriddenTerms(source, sec), distances[sec - 1]));
    }
  }
  return last < first ? PullSpan() : PullSpan{first, last - first + 1};
}

void PullCalculator::FillReaches(const PullSource& source, std::span<float> reaches) const {
  // Overrides are not looked up here, so a source with a key could get reaches that differ from
  // the pulls Fill gives it.
  Q_ASSERT(!source.key);
  const double farthest = header_.MaxDistUsed();
  // The decay's end expressed in radii, which the loop multiplies by each sector's radius. With a
  // curve of 0 or less it goes unused and the distance limit alone counts.
  const double radiiToTheEnd = kDecayEnd / DecayPhase(source.curve, 1, 1);
  const double unitsPerMile = 1 / (double{header_.MapScale} * header_.DistFactor);
  for (const int sec : sectorRadii_.Indexes()) {
    const double miles = source.curve > 0 ? std::min(radiiToTheEnd * OwnTerms(source, sec).radius, farthest) : farthest;
    // The way back from Pull's conversion, so the reach compares directly with the distances in
    // map units.
    reaches[sec - 1] = miles * unitsPerMile;
  }
}

namespace {

// Each sector adds its open facilities' pulls in their order, whichever thread takes its block of sectors. A pull
// of 0 changes no sum, so only each row's span is read.
void SumPulls(Model& model, const std::vector<PullSpan>& spans) {
  constexpr int kSectorsInBlock = 128;
  // A new table starts every sector at 0, and the reference is to the model's own, so the blocks
  // add straight into it.
  Table<float>& sums = model.SectorPullSum = Table<float>(model.NumSec());
  std::vector<int> open;
  for (const int fac : model.Facilities.Indexes()) {
    if (!model.FacClosed(fac)) open.push_back(fac);
  }
  // Rounded up so that the last sectors get a block too: 300 sectors make 3 blocks, the last of
  // 44.
  const int blocks = (model.NumSec() + kSectorsInBlock - 1) / kSectorsInBlock;
  ForEachLightRow(blocks, kSectorsInBlock * static_cast<int>(open.size()), [&](int block) {
    const int start = (block - 1) * kSectorsInBlock;
    const int end = std::min(start + kSectorsInBlock, model.NumSec());
    const std::span<float> all(sums.begin(), sums.end());
    for (const int fac : open) {
      const PullSpan& span = spans[fac - 1];
      // The overlap of block and span. Each block writes only to its own sectors, so no two
      // threads add to the same sum.
      const int first = std::max(start, span.first), last = std::min(end, span.first + span.count);
      if (first >= last) continue;
      const auto part = all.subspan(first, last - first);
      std::ranges::transform(model.PullMatrix.Row(fac).subspan(first, last - first), part, part.begin(), std::plus());
    }
  });
}

}  // namespace

void RecalcPullPowers(Model& model, Feedback& feedback) {
  model.MarkStale(Stale::Pulls);
  const PullCalculator calculator(model);
  model.PullMatrix.Reshape(model.NumFac(), model.NumSec());
  const Matrix::RowEditor pulls = model.PullMatrix.EditRows();
  std::vector<PullSpan> spans(model.NumFac());
  ForEachRow(
      model.NumFac(),
      [&](int fac) {
        spans[fac - 1] = calculator.Fill(PullSourceOf(model, fac), model.DistanceMatrix.Row(fac), pulls[fac]);
      },
      [&](int done) { feedback.Progress(QString("Calculating pulling powers  %1/%2").arg(done).arg(model.NumFac())); });
  SumPulls(model, spans);
  model.PullsComputed = true;
}

// No spans are at hand here, so each covers its whole row; the zeros are read too, and the sums
// come out the same.
void SumPulls(Model& model) { SumPulls(model, std::vector(model.NumFac(), PullSpan{0, model.NumSec()})); }

}  // namespace tarvo
