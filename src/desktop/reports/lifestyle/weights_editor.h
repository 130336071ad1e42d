// The window in which a facility's lifestyle weights are edited.
#pragma once

#include <QString>
#include <optional>

#include "engine/model/lifestyle.h"

namespace tarvo {

// The weights to apply; nothing after Cancel. `whose` heads the window, and file dialogs start in `folder`.
std::optional<SegmentWeights> EditWeights(const QString& whose, const SegmentScheme& scheme,
                                          const SegmentWeights& weights, const QString& folder);

}  // namespace tarvo
