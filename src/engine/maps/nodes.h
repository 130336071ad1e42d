// Facilities and sectors as points of a map, and picking the one nearest to the pointer.
#pragma once

#include <QPointF>
#include <functional>
#include <optional>

#include "engine/calc/geography.h"
#include "engine/model/designation.h"

namespace tarvo {

inline QPointF AsPoint(MapPoint point) { return {point.x, point.y}; }
inline QPointF NodeOf(const Facility& facility) { return AsPoint(LocationOf(facility)); }
inline QPointF NodeOf(const Sector& sector) { return AsPoint(LocationOf(sector)); }
inline QPointF NodeOf(QPointF node) { return node; }

// Where the facilities or the sectors stand, by record.
inline Table<QPointF> NodesOf(const Model& model, GroupKind kind) {
  const auto nodesOf = [](const auto& records) {
    Table<QPointF> nodes;
    for (const auto& record : records) nodes.Append(NodeOf(record));
    return nodes;
  };
  return kind == GroupKind::Facilities ? nodesOf(model.Facilities) : nodesOf(model.Sectors);
}

// Which of several equally near records is picked.
enum class Tie { LowestRecord, HighestRecord };

// Takes a record index.
using NodeFilter = std::function<bool(int)>;

// The index of the nearest record that the filter, if any, admits, however far away it is. Distance is
// measured in plain coordinates: longitude and latitude are not scaled against each other.
template <class Node>
std::optional<int> NearestNode(const Table<Node>& nodes, QPointF point, Tie tie, const NodeFilter& admits = {}) {
  std::optional<int> nearest;
  double least = 0;
  for (const int index : nodes.Indexes()) {
    if (admits && !admits(index)) continue;
    const QPointF offset = NodeOf(nodes[index]) - point;
    const double squared = QPointF::dotProduct(offset, offset);
    if (!nearest || squared < least || (squared == least && tie == Tie::HighestRecord)) {
      nearest = index;
      least = squared;
    }
  }
  return nearest;
}

}  // namespace tarvo
