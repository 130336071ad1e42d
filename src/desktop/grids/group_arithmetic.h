// Group add and group multiply: one operation on every number of the highlighted blocks.
#pragma once

#include <functional>

#include "desktop/grids/grid_editor.h"

namespace tarvo {

// An empty number cell counts as 0; a text that is blank or no number is left alone. A cell in two blocks changes once.
void ChangeHighlighted(GridEditor& grid, const std::function<float(float)>& operation);

bool IsColumnHighlighted(const Grid& view, int col);

}  // namespace tarvo
