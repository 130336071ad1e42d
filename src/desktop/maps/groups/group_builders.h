// The commands that build whole groups from a few answers, and store them at once.
#pragma once

#include "desktop/maps/groups/group_editor.h"

namespace tarvo {

// One group for each ring around a facility, from the group being edited on.
void CreateRingGrps(GroupEditor& editor);

// The facility group being edited and the facilities near its members, as another group.
void CreateExtendedGroup(GroupEditor& editor);

// The sector group being edited becomes the sectors that meet a condition.
void CreateGroupByParameter(GroupEditor& editor);

}  // namespace tarvo
