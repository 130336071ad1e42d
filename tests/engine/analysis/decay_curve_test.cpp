/*
 * Checks the curve of pull against distance and the parsing of its four parameters. DecayCurve
 * samples the pull at every tenth of a mile, and header values take part in its height, reach and
 * fallback radius.
 */
#include "engine/analysis/decay_curve.h"

#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

double PullAt(const QList<QPointF>& curve, double distance) {
  // The first point lies at 0.1, so distance 3 is index 29. Past the end, value() gives a point at
  // 0, which the check of x reports.
  const QPointF point = curve.value(qRound(distance * 10) - 1);
  EXPECT_NEAR(point.x(), distance, 1e-6);
  return point.y();
}

// The attraction is 40,500, and the angle grows by 30 degrees a mile.
TEST(DecayCurve, IsHalfACosineWaveAndThenNothing) {
  const QList<QPointF> curve = DecayCurve(Market().ModelHdr, {45000, 90, 50, 2});
  EXPECT_EQ(curve.size(), 100);
  const std::pair<double, double> pulls[] = {{0.1, 80944.5}, {1, 75574.0}, {3, 40500}, {5.9, 55.5}, {6, 0}, {10, 0}};
  for (const auto& [distance, pull] : pulls) EXPECT_NEAR(PullAt(curve, distance), pull, 0.1) << distance;
}

TEST(DecayCurve, FollowsTheHeader) {
  ModelHeader header = Market().ModelHdr;
  // A radius this small gives way to the header's default, with the same pull as a radius of 2.
  EXPECT_NEAR(PullAt(DecayCurve(header, {45000, 90, 50, 0.005f}), 3), 40500, 0.1);

  header.AreaFactor = 10;
  header.MaxDist = 5;
  const QList<QPointF> cut = DecayCurve(header, {100, 100, 30, 2});
  // The angle is 90 degrees at 5 miles, where the cosine is 0 and the attraction of 1,000 is left.
  // MaxDist then cuts the wave off midway.
  EXPECT_NEAR(PullAt(cut, 5), 1000, 0.1);
  EXPECT_EQ(PullAt(cut, 5.1), 0);

  header.DefRadius = 0;
  EXPECT_EQ(PullAt(DecayCurve(header, {45000, 90, 50, 0}), 0.1), 0);
}

TEST(CurveParameters, AreFourNumbers) {
  EXPECT_EQ(ParseCurveParams("45000, -90,50,2.5").value(), CurveParams(45000, -90, 50, 2.5));
  // The order of checks shows where two faults meet: a bad size is reported before the empty image
  // after it.
  const std::pair<QString, QString> refusals[] = {
      {"", "Invalid format"},
      {"45000", "Invalid format"},
      {"45000,90,50", "Invalid format"},
      {"45000,,50,2", "Invalid format"},
      {"x,,50,2", "non numeric size"},
      {"45000,x,50,2", "non numeric image"},
      {"45000,90,x,2", "non numeric curve"},
      {"45000,90,50,", "non numeric radius"},
      {"0,90,50,2", "Zero size, image, curve or radius not allowed"},
      {"45000,90,50,0", "Zero size, image, curve or radius not allowed"},
  };
  for (const auto& [text, refusal] : refusals) EXPECT_EQ(ParseCurveParams(text), std::unexpected(refusal));
}

}  // namespace
}  // namespace tarvo
