// Asks for one facility by its map key.
#pragma once

#include <QString>
#include <optional>

#include "engine/model/model.h"

namespace tarvo {

// What a command asks of the facility beyond being there.
enum class FacilityNeed {
  None,
  Open,
  Surveyed,  // A survey set names it.
  Spotted,   // One of its survey sets names a sector of the model.
  ShortKey,  // Its key is below 99999.99.
};

// The facility's index. Every refusal offers Retry; nothing when the user gives up.
std::optional<int> AskFacility(const Model& model, const QString& title, FacilityNeed need = FacilityNeed::None);

}  // namespace tarvo
