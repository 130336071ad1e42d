/*
 * Samples pulling power at evenly spaced distances to draw a curve. The parameters come from a
 * facility through CurveParamsOf or from text through ParseCurveParams, and DecayCurve hands them
 * to PullAt for each point.
 */
#include "engine/analysis/decay_curve.h"

#include <algorithm>

#include "engine/base/numbers.h"
#include "engine/calc/pulls.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr int kPointsPerUnit = 10;

float PullAt(const ModelHeader& header, const CurveParams& params, float distance) {
  const float radius = EffectiveRadius(header, params.radius);
  // Also keeps a radius of 0 or less out of the decay phase.
  if (distance > header.MaxDistUsed() || radius <= 0) return 0;
  const float pull = Attraction(header, params.size, params.image) * Decay(DecayPhase(params.curve, distance, radius));
  // An infinite or undefined result becomes 0, so each point has a finite height.
  return std::isfinite(pull) ? pull : 0;
}

}  // namespace

CurveParams CurveParamsOf(const Model& model, int fac) {
  const Facility& facility = model.Facilities[fac];
  return {model.FacSize(facility), facility.Image, facility.Curve, facility.Radius};
}

// The parameters of a curve to draw, which no facility keeps.
std::expected<CurveParams, QString> ParseCurveParams(const QString& text) {
  const QStringList names{"size", TermImageLc, TermCurveLc, "radius"};
  std::vector<float> values;
  qsizetype start = 0;
  for (const QString& name : names) {
    const bool isLast = name == names.last();
    // The very first character is never taken for a comma.
    const qsizetype end = isLast ? text.size() : text.indexOf(u',', std::max<qsizetype>(start, 1));
    // Catches a missing comma, where end is -1, and an empty field as in "5,,1,2", where end
    // equals start. The last field takes all the remaining text, further commas included.
    if (!isLast && end <= start) return std::unexpected("Invalid format");
    const auto value = ParseSingle(text.sliced(start, end - start));
    if (!value) return std::unexpected("non numeric " + name);
    values.push_back(*value);
    start = end + 1;
  }
  // Runs after all four fields have parsed, so a field that is not a number is reported before a
  // zero.
  if (std::ranges::count(values, 0.0f) > 0)
    return std::unexpected("Zero size, " + TermImageLc + ", " + TermCurveLc + " or radius not allowed");
  return CurveParams{values[0], values[1], values[2], values[3]};
}

QList<QPointF> DecayCurve(const ModelHeader& header, const CurveParams& params) {
  QList<QPointF> points;
  for (const int point : OneTo(kCurveReach * kPointsPerUnit)) {
    // Derived from the whole number each time, so rounding errors do not pile up. Point 25 lies at
    // 2.5.
    const float distance = static_cast<float>(point) / kPointsPerUnit;
    points.append({distance, PullAt(header, params, distance)});
  }
  return points;
}

}  // namespace tarvo
