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
// level with the dot. Each further ring stands one line further out, above and below.
std::vector<QRectF> SpotsBeside(QPointF dot, QSizeF size, double clearance, int ring) {
  const double right = clearance, left = -clearance - size.width(), centred = -size.width() / 2;
  const double level = -size.height() / 2, above = -size.height();
  const double clear = std::max(clearance, size.height() / 2) + (ring - 1) * size.height();
  std::vector<QPointF> offsets;
  if (ring == 1) offsets = {{right, level}, {left, level}, {right, above}, {right, 0}, {left, above}, {left, 0}};
  for (const double down : {above - clear, clear})
    for (const double across : {centred, 0.0, -size.width()}) offsets.emplace_back(across, down);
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

}  // namespace

std::vector<PlacedLabel> PlaceDirtLabels(const std::vector<DirtLabel>& labels, const LabelRoom& room) {
  QList<QRectF> taken = room.taken;
  std::vector<PlacedLabel> placed;
  for (const DirtLabel& label : labels) {
    const auto covered = [&](const QRectF& box) {
      double area = 0;
      for (const QRectF& other : taken) area += CommonArea(box, other);
      return area;
    };
    PlacedLabel best;
    double bestCovered = std::numeric_limits<double>::infinity();
    for (int ring = 1; ring <= kRings && bestCovered > 0; ++ring) {
      for (std::size_t form = 0; form < label.forms.size() && bestCovered > 0; ++form) {
        for (const QRectF& spot : SpotsBeside(label.dot, label.forms[form], room.clearance, ring)) {
          if (!room.frame.contains(spot)) continue;
          if (const double area = covered(spot); area < bestCovered) {
            best = {spot, form};
            bestCovered = area;
            if (area == 0) break;
          }
        }
      }
    }
    if (bestCovered == std::numeric_limits<double>::infinity()) {
      // No side of the dot has room inside the frame: the shortest form, pushed in from the right.
      best.form = label.forms.size() - 1;
      best.box = Inside(SpotsBeside(label.dot, label.forms[best.form], room.clearance, 1).front(), room.frame);
    }
    taken << best.box;
    placed.push_back(best);
  }
  return placed;
}

}  // namespace tarvo
