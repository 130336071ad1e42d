// The market profile: population, potential and facilities in words, then the chains or a page for each store.
#pragma once

#include "engine/model/model.h"
#include "engine/sheet/sheet.h"

namespace tarvo {

enum class ProfileKind { Chains, Stores };

Sheet RptMktProfile(const Model& model, ProfileKind kind);

}  // namespace tarvo
