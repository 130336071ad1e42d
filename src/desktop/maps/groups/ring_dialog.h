// The dialog that asks for the centre, the number and the width of rings.
#pragma once

#include "desktop/maps/groups/group_editor.h"
#include "engine/maps/group_rings.h"

namespace tarvo {

// The rings will fill the groups from the editor's on. Those that the user agrees to delete for them stay empty,
// even when the dialog is then cancelled.
std::optional<RingRequest> AskRings(GroupEditor& editor);

}  // namespace tarvo
