// Gives facilities or sectors new map keys without losing what refers to them.
#pragma once

#include <unordered_map>

#include "engine/model/designation.h"
#include "engine/model/model.h"

namespace tarvo {

// The new key of each old one.
using KeyChanges = std::unordered_map<MapKey, MapKey>;

// Re-keys the overrides, sister pairs and surveys, and puts the overrides back in key order. A key that
// `changes` lacks stays, and so do the texts of the groups. The records themselves are the caller's.
void RekeyReferences(Model& model, GroupKind kind, const KeyChanges& changes);

// Moves the records into `order`, which names each once, and keys them 1, 2, 3... References follow.
void Renumber(Model& model, GroupKind kind, const Members& order);

}  // namespace tarvo
