// Setting a parameter of all members of a group, or adding a number to it.
#pragma once

#include "engine/model/designation.h"

namespace tarvo {

enum class GroupParameter { Curve, Draw, FacRadius, Float, PerCapita, SecRadius };
enum class ParameterOperation { Set, Adjust };

struct ParameterChange {
  GroupParameter parameter;
  ParameterOperation operation;

  GroupKind Kind() const;

  QString Prompt() const;
  QString NotNumericText() const;
  QString DoneText(int group, const QString& typed) const;

  // Changes every member and marks the results stale; no range is enforced. Returns false, with nothing changed,
  // when the text is no number, or when it or one of the sums is too large for a single.
  bool Apply(Model& model, const Members& members, const QString& typed) const;
};

// A facility's curve, draw or radius as it is printed beside the node.
QString FacParameterText(const Model& model, int fac, GroupParameter parameter);

}  // namespace tarvo
