#include "engine/analysis/dirt_labels.h"

#include <algorithm>
#include <limits>

namespace tarvo {
namespace {

constexpr int kRings = 3;

double CommonArea(const QRectF& a, const QRectF& b) {
  return std::max(0.0, std::min(a.right(), b.right()) - std::max(a.left(), b.left())) *
         std::max(0.0, std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()));
}

// The spots round a dot in the order they are tried: right, left, then above and below, where they clear a label
// level with the dot. Each further ring stands one line further out.
std::vector<QRectF> SpotsBeside(QPointF dot, QSizeF size, double clearance, int ring) {
  const double width = size.width(), height = size.height();
  const double right = clearance, left = -clearance - width, level = -height / 2, out = (ring - 1) * height;
  const double clear = std::max(clearance, height / 2) + out;
  std::vector<QPointF> offsets;
  if (ring == 1) {
    offsets = {{right, level}, {left, level}, {right, -height}, {right, 0}, {left, -height}, {left, 0}};
  } else {
    for (const double side : {right, left})
      for (const double down : {level - out, level + out}) offsets.emplace_back(side, down);
  }
  for (const double down : {-height - clear, clear})
    for (const double across : {0.5, 0.0, 1.0, 0.25, 0.75}) offsets.emplace_back(-across * width, down);
  std::vector<QRectF> spots;
  for (const QPointF offset : offsets) spots.emplace_back(dot + offset, size);
  return spots;
}

// Moved the least that puts it inside the frame; a box larger than the frame keeps its top left inside.
QRectF Inside(QRectF box, const QRectF& frame) {
  box.moveLeft(std::max(frame.left(), std::min(box.left(), frame.right() - box.width())));
  box.moveTop(std::max(frame.top(), std::min(box.top(), frame.bottom() - box.height())));
  return box;
}

// The first free spot beside the dot, or the one that covers least of what is taken.
PlacedLabel PlaceOne(const DirtLabel& label, const LabelRoom& room, const QList<QRectF>& taken, double& covered) {
  const auto coveredBy = [&](const QRectF& box) {
    double area = 0;
    for (const QRectF& other : taken) area += CommonArea(box, other);
    return area;
  };
  PlacedLabel best;
  covered = std::numeric_limits<double>::infinity();
  for (int ring = 1; ring <= kRings && covered > 0; ++ring) {
    for (std::size_t form = 0; form < label.forms.size() && covered > 0; ++form) {
      for (const QRectF& spot : SpotsBeside(label.dot, label.forms[form], room.clearance, ring)) {
        if (!room.frame.contains(spot)) continue;
        if (const double area = coveredBy(spot); area < covered) {
          best = {spot, form};
          covered = area;
          if (area == 0) break;
        }
      }
    }
  }
  if (covered == std::numeric_limits<double>::infinity()) {
    // No side of the dot has room inside the frame: the shortest form, pushed in from the right.
    best.form = label.forms.size() - 1;
    best.box = Inside(SpotsBeside(label.dot, label.forms[best.form], room.clearance, 1).front(), room.frame);
    covered = coveredBy(best.box);
  }
  return best;
}

// The labels with the most dots about them go first, while there is still room round those dots.
std::vector<std::size_t> MostCrowdedFirst(const std::vector<DirtLabel>& labels) {
  std::vector<int> neighbours(labels.size());
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const QSizeF& whole = labels[i].forms.front();
    for (const DirtLabel& other : labels) {
      const QPointF apart = other.dot - labels[i].dot;
      neighbours[i] += std::abs(apart.x()) < whole.width() && std::abs(apart.y()) < 2 * whole.height();
    }
  }
  std::vector<std::size_t> order(labels.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::stable_sort(order, std::greater(), [&](std::size_t i) { return neighbours[i]; });
  return order;
}

}  // namespace

std::vector<PlacedLabel> PlaceDirtLabels(const std::vector<DirtLabel>& labels, const LabelRoom& room) {
  constexpr int kRepairs = 2;
  std::vector<PlacedLabel> placed(labels.size());
  std::vector<double> covered(labels.size());
  const auto takenBesides = [&](std::size_t label, std::size_t count, const std::vector<std::size_t>& order) {
    QList<QRectF> taken = room.taken;
    for (std::size_t k = 0; k < count; ++k)
      if (order[k] != label) taken << placed[order[k]].box;
    return taken;
  };
  const std::vector<std::size_t> order = MostCrowdedFirst(labels);
  for (std::size_t k = 0; k < order.size(); ++k)
    placed[order[k]] = PlaceOne(labels[order[k]], room, takenBesides(order[k], k, order), covered[order[k]]);
  // A label that still covers something looks again, now that it knows where all the others stand.
  for (int repair = 0; repair < kRepairs; ++repair) {
    for (const std::size_t label : order) {
      if (covered[label] == 0) continue;
      double now = 0;
      const PlacedLabel again = PlaceOne(labels[label], room, takenBesides(label, order.size(), order), now);
      if (now < covered[label]) placed[label] = again, covered[label] = now;
    }
  }
  return placed;
}

}  // namespace tarvo
