#include "engine/analysis/dirt_labels.h"

#include <gmock/gmock.h>

#include <numbers>

namespace tarvo {
namespace {

constexpr double kClearance = 5, kDotRadius = 2;
const QRectF kFrame(0, 0, 400, 300);
const std::vector<QSizeF> kForms = {{100, 14}, {60, 14}, {30, 14}, {16, 14}};  // The last is the key alone.

double DistanceTo(const QRectF& box, QPointF point) {
  const double dx = std::max({box.left() - point.x(), 0.0, point.x() - box.right()});
  const double dy = std::max({box.top() - point.y(), 0.0, point.y() - box.bottom()});
  return std::hypot(dx, dy);
}

struct Crowd {
  const char* name;
  std::vector<QPointF> dots;
  QList<QRectF> words;
};

std::vector<QPointF> Grid(QPointF first, int across, int down, QPointF spacing) {
  std::vector<QPointF> dots;
  for (int row = 0; row < down; ++row)
    for (int col = 0; col < across; ++col) dots.push_back(first + QPointF(col * spacing.x(), row * spacing.y()));
  return dots;
}

std::vector<QPointF> Ring(QPointF centre, double radius, int count) {
  std::vector<QPointF> dots;
  for (int k = 0; k < count; ++k) {
    const double angle = 2 * std::numbers::pi * k / count;
    dots.push_back(centre + radius * QPointF(std::cos(angle), std::sin(angle)));
  }
  return dots;
}

TEST(DirtLabels, EachStaysBesideItsDotInsideTheFrameAndOffEverythingElse) {
  const Crowd crowds[] = {
      {"at the right edge", {{395, 150}, {398, 10}, {396, 295}}, {}},
      {"in a row", Grid({100, 150}, 6, 1, {15, 0}), {}},
      {"in a column", Grid({200, 40}, 1, 12, {0, 8}), {}},
      {"thirty chains in a cluster", Grid({60, 40}, 6, 5, {55, 45}), {}},
      {"thirty chains packed tight", Grid({40, 60}, 5, 6, {70, 30}), {}},
      {"by the words in the corners",
       {{8, 20}, {392, 20}, {8, 280}, {392, 280}, {150, 8}},
       {{0, 0, 80, 14}, {320, 0, 80, 14}, {0, 286, 80, 14}, {320, 286, 80, 14}}},
      {"four on one spot", {{200, 150}, {200, 150}, {200, 150}, {200, 150}}, {}},
      {"twenty in a ring", Ring({200, 150}, 40, 20), {}},
      {"along the bottom edge", Grid({10, 296}, 20, 1, {20, 0}), {}},
  };
  for (const auto& [name, dots, words] : crowds) {
    LabelRoom room{.frame = kFrame, .taken = words, .clearance = kClearance};
    std::vector<DirtLabel> labels;
    for (const QPointF dot : dots) {
      room.taken << QRectF(dot, QSizeF()).adjusted(-kDotRadius, -kDotRadius, kDotRadius, kDotRadius);
      labels.push_back({dot, kForms});
    }
    const std::vector<std::optional<PlacedLabel>> placed = PlaceDirtLabels(labels, room);
    ASSERT_EQ(placed.size(), dots.size()) << name;
    for (std::size_t i = 0; i < placed.size(); ++i) {
      ASSERT_TRUE(placed[i]) << name << ' ' << i;
      const QRectF& box = placed[i]->box;
      EXPECT_EQ(box.size(), kForms[placed[i]->form]) << name << ' ' << i;
      EXPECT_TRUE(kFrame.contains(box)) << name << ' ' << i;
      EXPECT_LE(DistanceTo(box, dots[i]), std::max(kClearance, box.height() / 2) + 2 * box.height())
          << name << ' ' << i;
      for (const QRectF& other : room.taken) EXPECT_FALSE(box.intersects(other)) << name << ' ' << i;
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(box.intersects(placed[j]->box)) << name << ' ' << i << ' ' << j;
    }
  }
}

TEST(DirtLabels, AreShortenedOnlyWhereNoSideOfTheDotHoldsThemWhole) {
  // Two dots 20 pixels apart, with labels 100 wide.
  const LabelRoom room{.frame = kFrame, .clearance = kClearance};
  const std::vector<std::optional<PlacedLabel>> apart =
      PlaceDirtLabels({{{150, 150}, kForms}, {{170, 150}, kForms}}, room);
  EXPECT_EQ(apart[0]->box, QRectF(155, 143, 100, 14));
  EXPECT_EQ(apart[1]->box, QRectF(120, 129, 100, 14)) << "Above, as both sides are taken";
  EXPECT_EQ(apart[1]->form, 0u);

  // In a frame of 130 by 24, a dot in the middle has no room for a whole label on any side.
  const LabelRoom narrow{.frame = QRectF(0, 0, 130, 24), .clearance = kClearance};
  const std::vector<std::optional<PlacedLabel>> cut = PlaceDirtLabels({{{65, 12}, kForms}}, narrow);
  EXPECT_EQ(cut[0]->form, 1u);
  EXPECT_EQ(cut[0]->box, QRectF(70, 5, 60, 14));

  // Words hem in a dot at 200, 150 on either side and leave a hole above: the key alone would fit on its right.
  const LabelRoom hemmed{.frame = kFrame, .taken = {{0, 130, 194, 40}, {222, 130, 178, 40}}, .clearance = kClearance};
  const std::vector<std::optional<PlacedLabel>> out = PlaceDirtLabels({{{200, 150}, kForms}}, hemmed);
  EXPECT_EQ(out[0]->form, 0u) << "A line further out, whole, before the key alone beside the dot";
  EXPECT_EQ(out[0]->box, QRectF(150, 115, 100, 14));
}

TEST(DirtLabels, AreLeftOutWhereNoFormFitsBesideTheirDot) {
  // In a frame of 130 by 24 only the sides of a dot in the middle hold a label, and no side holds the whole one.
  const LabelRoom narrow{.frame = QRectF(0, 0, 130, 24), .clearance = kClearance};
  const std::vector<std::optional<PlacedLabel>> placed =
      PlaceDirtLabels({{{65, 12}, kForms}, {{65, 12}, kForms}, {{65, 12}, kForms}}, narrow);
  ASSERT_TRUE(placed[0] && placed[1]);
  EXPECT_EQ(placed[0]->box, QRectF(70, 5, 60, 14));
  EXPECT_EQ(placed[1]->box, QRectF(0, 5, 60, 14));
  EXPECT_FALSE(placed[2]);
}

TEST(DirtLabels, MakeRoomForOneAnotherAndKeepTheirSpacing) {
  // Dots at 2 and 64 in a strip 130 by 24 hold labels on their right only. The first takes the whole strip, then gives
  // way to the second, 60 wide at 69, with the longest form that ends short of it by the spacing.
  for (const auto& [spacing, first] : {std::pair(0.0, QRectF(7, 5, 60, 14)), {4.0, QRectF(7, 5, 30, 14)}}) {
    const LabelRoom strip{.frame = QRectF(0, 0, 130, 24), .clearance = kClearance, .spacing = spacing};
    const std::vector<std::optional<PlacedLabel>> placed =
        PlaceDirtLabels({{{2, 12}, kForms}, {{64, 12}, kForms}}, strip);
    ASSERT_TRUE(placed[0] && placed[1]) << spacing;
    EXPECT_EQ(placed[0]->box, first) << spacing;
    EXPECT_EQ(placed[1]->box, QRectF(69, 5, 60, 14)) << spacing;
  }
}

}  // namespace
}  // namespace tarvo
