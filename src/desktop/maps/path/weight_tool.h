// "Add bar wt": one click sets the chosen barrier's side point and asks for its two weights.
#pragma once

#include "desktop/maps/path/path_tool.h"
#include "engine/maps/record_mark.h"

namespace tarvo {

class WeightTool : public PathTool {
 public:
  using PathTool::PathTool;

 private:
  bool Prepare() override;
  void Begin(QPointF point) override;

  double AskWeight(const QString& ordinal) const;

  RecordMark barrier_;
};

}  // namespace tarvo
