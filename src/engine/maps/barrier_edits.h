// Drawing, weighting and deleting barriers on a map. Each edit marks the distances stale; a refusal is a message.
#pragma once

#include <QLineF>
#include <QString>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/model/model.h"

namespace tarvo {

std::optional<QString> NewBarrierRefusal(const Model& model);

// Returns its index. Its key is one more than the largest.
int AddBarrier(Model& model, QLineF line);
void DeleteBarrier(Model& model, int bar);

inline bool HasRoomForCrosspoint(const Barrier& barrier) { return barrier.NumXpts < kMaxCrosspoints; }

// The barrier must have room for it.
void AddCrosspoint(Model& model, int bar, QPointF place);

// Why no crosspoint at all could be deleted.
std::optional<QString> CrosspointDeletionRefusal(const Model& model);

// The only crosspoint of a barrier without weights stays, and no other is tried in its place.
std::optional<QString> DeleteNearestCrosspoint(Model& model, QPointF place);

// The weight that a typed answer stands for. Anything but a number from .01 to 10 gets a message and a substitute.
double ReadWeight(const QString& answer, Feedback& feedback);

// `side` lies on the side of the first weight.
void WeightBarrier(Model& model, int bar, QPointF side, double weight1, double weight2);

// Whether it has neither a crosspoint nor both weights, and so no way across.
bool IsUnfinished(const Barrier& barrier);

}  // namespace tarvo
