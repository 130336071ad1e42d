// The order in which the user has clicked the facilities, to give them new numbers.
// It goes by their present keys, and so survives whatever is done in the grids meanwhile.
#pragma once

#include <QPointF>
#include <vector>

#include "engine/model/model.h"

namespace tarvo {

class ClickOrder {
 public:
  // Gives the nearest facility the next number; false when it already has one. Facilities on one spot, such as a
  // store and its replacement, take a click each, in record order.
  bool Click(const Model& model, QPointF point);

  // For each facility its new number; 0 for one that has not been clicked.
  Table<int> NewFacNumbers(const Model& model) const;
  bool IsComplete(const Model& model) const;

  // Every facility, by new number, as Renumber takes them. The order must be complete.
  Members Records(const Model& model) const;

 private:
  std::vector<MapKey> keys_;
};

}  // namespace tarvo
