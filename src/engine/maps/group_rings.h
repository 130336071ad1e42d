// Groups by distance: rings around one facility, and the facilities near those of a group.
//
// Distances are raw: miles, or plane units without the map scale. Those to sectors are routed around the barriers,
// as the model's are; those between facilities are straight.
#pragma once

#include <expected>

#include "engine/base/feedback.h"
#include "engine/model/designation.h"

namespace tarvo {

struct RingRequest {
  int RingCentreFac = 0;
  int RingCount = 0;
  float RingInterval = 0;
};

// Holds what lies beyond `inner` and not beyond `outer`. The first ring also holds what lies at the centre.
struct GroupRing {
  float inner = 0, outer = 0;
  Members members;
};

// From the centre outwards. For sectors it brings the model's distances up to date.
Table<GroupRing> RingsAround(Model& model, GroupKind kind, const RingRequest& request, Feedback& feedback);

QString EmptyRingText(const Model& model, GroupKind kind, const RingRequest& request, const GroupRing& ring);

// The other facilities, open or closed, that are no farther than `reach` from one of the seeds.
Members Extension(const Model& model, const Members& seeds, float reach);

// The entries as typed; each gives its value or the message that refuses it.
std::expected<int, QString> ReadRingCount(const QString& text, int firstGroup);
std::expected<int, QString> ReadRingCentre(const Model& model, const QString& text);
std::expected<float, QString> ReadRingInterval(const QString& text, int rings);
std::expected<float, QString> ReadExtensionReach(const QString& text);
std::expected<int, QString> ReadGroupToReplace(const QString& text);

}  // namespace tarvo
