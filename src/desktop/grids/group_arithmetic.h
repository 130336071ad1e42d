// Group add and group multiply: one operation on every number of the highlighted blocks.
#pragma once

#include <functional>

#include "desktop/grids/grid_editor.h"

namespace tarvo {

// An empty number cell counts as 0; a text that is blank or no number is left alone. A cell in two blocks changes once.
// Every result passes the door of its cell's field first: where one cannot be kept, nothing changes, and the refusal
// says why ("Row 2, checkouts: The resulting number is 4.5.  Enter a whole number from 0 to 100."). A column that holds
// its results within a range (draw and curve, within 1 to 99) holds them before the door, and the message names each
// count held at a bound ("3 draws were held at 99."). Nothing when every result was kept as computed.
std::optional<QString> ChangeHighlighted(GridEditor& grid, const std::function<float(float)>& operation);

bool IsColumnHighlighted(const Grid& view, int col);

}  // namespace tarvo
