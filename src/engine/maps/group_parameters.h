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

  // Why a number cannot be taken though a single holds it and its sums: a curve below 0 would have a pull that rises
  // again with distance, and is refused with the words of the curve's cells, naming the first facility. Nothing where
  // every new value computes soundly, whatever range the cells keep to.
  std::optional<QString> Refusal(const Model& model, const Members& members, const QString& typed) const;

  // Changes every member and marks the results stale; no range is enforced but that of Refusal. Returns false, with
  // nothing changed, when the text is no number, when it or one of the sums is too large for a single, or when
  // Refusal refuses it.
  bool Apply(Model& model, const Members& members, const QString& typed) const;

 private:
  // Each member's new value, in the order of `members`; nothing where Apply changes nothing.
  std::optional<std::vector<float>> NewValues(const Model& model, const Members& members, const QString& typed) const;
};

// A facility's curve, draw or radius as it is printed beside the node.
QString FacParameterText(const Model& model, int fac, GroupParameter parameter);

}  // namespace tarvo
