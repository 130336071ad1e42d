// Group add and group multiply: one operation on every number of the highlighted blocks.
#pragma once

#include <functional>

#include "desktop/grids/grid_editor.h"

namespace tarvo {

// An empty cell counts as 0, and a text that is no number is left alone. A cell in two blocks changes once.
void ChangeHighlighted(GridEditor& grid, const std::function<float(float)>& operation);

bool IsColumnHighlighted(const Grid& view, int col);

}  // namespace tarvo
