// The dialog that divides lifestyle weights into three coloured groups.
#pragma once

#include <optional>

#include "engine/maps/lifestyle_profile.h"

namespace tarvo {

// Nothing when cancelled. `texts` follows the typing, so that it is there at the next showing however this one ends.
std::optional<LSProfileLimits> AskProfileLimits(LSProfileTexts& texts);

}  // namespace tarvo
