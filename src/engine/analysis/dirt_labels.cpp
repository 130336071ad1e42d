#include "engine/analysis/dirt_labels.h"

#include <algorithm>
#include <cmath>

namespace tarvo {
namespace {

constexpr int kRings = 2;
constexpr std::size_t kMostMoved = 2;  // Neighbours that one label may move to make room for itself.
constexpr int kRounds = 3;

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

// Boxes filed by the cells of a coarse grid over the frame, so that a spot is weighed only against the boxes near it.
// A box beyond the frame is filed in the cells at its edge.
class Occupancy {
 public:
  Occupancy(const QRectF& frame, double cell, std::size_t ids)
      : frame_(frame),
        cell_(cell),
        across_(CellsOver(frame.width())),
        down_(CellsOver(frame.height())),
        cells_(across_ * down_),
        boxes_(ids) {}

  void Add(std::size_t id, const QRectF& box) {
    boxes_[id] = box;
    ForCells(box, [id](std::vector<std::size_t>& cell) { cell.push_back(id); });
  }
  void Remove(std::size_t id) {
    ForCells(boxes_[id], [id](std::vector<std::size_t>& cell) { std::erase(cell, id); });
  }

  // The boxes that it overlaps; touching is not overlapping.
  std::vector<std::size_t> Under(const QRectF& box) const {
    std::vector<std::size_t> under;
    ForCells(box, [&](const std::vector<std::size_t>& cell) {
      for (const std::size_t id : cell)
        if (boxes_[id].intersects(box) && std::ranges::find(under, id) == under.end()) under.push_back(id);
    });
    return under;
  }
  bool IsFree(const QRectF& box) const {
    bool free = true;
    ForCells(box, [&](const std::vector<std::size_t>& cell) {
      free = free && std::ranges::none_of(cell, [&](std::size_t id) { return boxes_[id].intersects(box); });
    });
    return free;
  }

 private:
  std::size_t CellsOver(double length) const { return std::max<std::size_t>(1, std::ceil(length / cell_)); }
  static std::size_t CellOf(double offset, double cell, std::size_t count) {
    return std::clamp<double>(std::floor(offset / cell), 0, count - 1);
  }
  template <typename Cells, typename Visit>
  static void ForCellsOf(Cells& self, const QRectF& box, Visit visit) {
    const std::size_t left = CellOf(box.left() - self.frame_.left(), self.cell_, self.across_);
    const std::size_t right = CellOf(box.right() - self.frame_.left(), self.cell_, self.across_);
    const std::size_t top = CellOf(box.top() - self.frame_.top(), self.cell_, self.down_);
    const std::size_t bottom = CellOf(box.bottom() - self.frame_.top(), self.cell_, self.down_);
    for (std::size_t row = top; row <= bottom; ++row)
      for (std::size_t col = left; col <= right; ++col) visit(self.cells_[row * self.across_ + col]);
  }
  template <typename Visit>
  void ForCells(const QRectF& box, Visit visit) {
    ForCellsOf(*this, box, visit);
  }
  template <typename Visit>
  void ForCells(const QRectF& box, Visit visit) const {
    ForCellsOf(*this, box, visit);
  }

  QRectF frame_;
  double cell_;
  std::size_t across_, down_;
  std::vector<std::vector<std::size_t>> cells_;
  std::vector<QRectF> boxes_;
};

double CellSize(const std::vector<DirtLabel>& labels) {
  double height = 8;
  for (const DirtLabel& label : labels)
    for (const QSizeF form : label.forms) height = std::max(height, form.height());
  return 2 * height;
}

// Of every form, the spots inside the frame that cover none of the words and dots, best first. The shortest form,
// which may say too little to read on its own, comes last.
std::vector<PlacedLabel> SpotsFor(const DirtLabel& label, const LabelRoom& room, const Occupancy& words) {
  std::vector<PlacedLabel> spots;
  const auto addSpots = [&](int ring, std::size_t form) {
    for (const QRectF& spot : SpotsBeside(label.dot, label.forms[form], room.clearance, ring))
      if (room.frame.contains(spot) && words.IsFree(spot)) spots.push_back({spot, form});
  };
  const std::size_t shortest = label.forms.size() - 1;
  for (int ring = 1; ring <= kRings; ++ring)
    for (std::size_t form = 0; form < shortest; ++form) addSpots(ring, form);
  for (int ring = 1; ring <= kRings; ++ring) addSpots(ring, shortest);
  return spots;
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

// Which spot each label stands on, none while it is left out.
class Layout {
 public:
  Layout(std::vector<std::vector<PlacedLabel>> spots, Occupancy labels, double spacing)
      : spots_(std::move(spots)), chosen_(spots_.size()), labels_(std::move(labels)), spacing_(spacing) {}

  bool IsOut(std::size_t label) const { return !chosen_[label]; }

  // On the best free spot; false when there is none.
  bool Place(std::size_t label) {
    const auto free = FirstFree(label);
    if (free) Put(label, *free);
    return free.has_value();
  }

  // On the best spot from which the labels in the way can move to free spots of their own.
  bool MakeRoom(std::size_t label) {
    for (std::size_t spot = 0; spot < spots_[label].size(); ++spot) {
      const std::vector<std::size_t> inTheWay = labels_.Under(Spaced(label, spot));
      if (inTheWay.size() > kMostMoved) continue;
      std::vector<std::size_t> were;
      for (const std::size_t other : inTheWay) were.push_back(*chosen_[other]), Lift(other);
      Put(label, spot);
      if (std::ranges::all_of(inTheWay, [&](std::size_t other) { return Place(other); })) return true;
      Lift(label);
      for (std::size_t k = 0; k < inTheWay.size(); ++k) {
        if (chosen_[inTheWay[k]]) Lift(inTheWay[k]);
        Put(inTheWay[k], were[k]);
      }
    }
    return false;
  }

  // On a better spot where one has come free; true when it moved.
  bool Improve(std::size_t label) {
    const std::size_t was = *chosen_[label];
    Lift(label);
    Place(label);
    return *chosen_[label] != was;
  }

  std::vector<std::optional<PlacedLabel>> Placed() const {
    std::vector<std::optional<PlacedLabel>> placed(spots_.size());
    for (std::size_t label = 0; label < spots_.size(); ++label)
      if (chosen_[label]) placed[label] = spots_[label][*chosen_[label]];
    return placed;
  }

 private:
  std::optional<std::size_t> FirstFree(std::size_t label) const {
    for (std::size_t spot = 0; spot < spots_[label].size(); ++spot)
      if (labels_.IsFree(Spaced(label, spot))) return spot;
    return std::nullopt;
  }
  void Put(std::size_t label, std::size_t spot) {
    chosen_[label] = spot;
    labels_.Add(label, Spaced(label, spot));
  }
  // Half the spacing on either side, so that two of these apart by less than that overlap.
  QRectF Spaced(std::size_t label, std::size_t spot) const {
    return spots_[label][spot].box.adjusted(-spacing_ / 2, 0, spacing_ / 2, 0);
  }
  void Lift(std::size_t label) {
    labels_.Remove(label);
    chosen_[label].reset();
  }

  std::vector<std::vector<PlacedLabel>> spots_;
  std::vector<std::optional<std::size_t>> chosen_;
  Occupancy labels_;
  double spacing_;
};

}  // namespace

std::vector<std::optional<PlacedLabel>> PlaceDirtLabels(const std::vector<DirtLabel>& labels, const LabelRoom& room) {
  const double cell = CellSize(labels);
  Occupancy words(room.frame, cell, room.taken.size());
  for (qsizetype k = 0; k < room.taken.size(); ++k) words.Add(k, room.taken[k]);
  std::vector<std::vector<PlacedLabel>> spots;
  for (const DirtLabel& label : labels) spots.push_back(SpotsFor(label, room, words));

  Layout layout(std::move(spots), Occupancy(room.frame, cell, labels.size()), room.spacing);
  const std::vector<std::size_t> order = MostCrowdedFirst(labels);
  for (const std::size_t label : order) layout.Place(label);
  // Moving one label can free a better spot for another, or make room for one left out.
  for (int round = 0; round < kRounds; ++round) {
    bool changed = false;
    for (const std::size_t label : order)
      if (layout.IsOut(label)) changed = (layout.Place(label) || layout.MakeRoom(label)) || changed;
    for (const std::size_t label : order)
      if (!layout.IsOut(label)) changed = layout.Improve(label) || changed;
    if (!changed) break;
  }
  return layout.Placed();
}

}  // namespace tarvo
