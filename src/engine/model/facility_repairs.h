// Puts right the facility values that files and imports may leave outside what can be typed.
#pragma once

#include "engine/model/model.h"

namespace tarvo {

void RepairFacilities(Model& model);

}  // namespace tarvo
