/*
 * Gives facilities their chain's colour, either dealt afresh from a palette or carried on for
 * facilities added at the end of the model.
 */
#include "engine/maps/map_colors.h"

#include <algorithm>

#include "engine/analysis/chains.h"
#include "engine/analysis/selections.h"

namespace tarvo {

Table<Rgb> ChainColorsByFacility(const Model& model, const ChainPalette& palette) {
  const ChainTable table = GroupByChain(model, AllFacilities(model));
  const Table<int> marks = DealMarks(table, std::ssize(palette));
  Table<Rgb> colors;
  // Marks count from 1 but the palette from 0; mark 0 means black.
  for (const int chain : table.FacChain) colors.Append(marks[chain] == 0 ? kBlack : palette[marks[chain] - 1]);
  return colors;
}

void ExtendChainColors(const Model& model, Table<Rgb>& colors) {
  while (colors.size() < model.NumFac()) {
    const QString chain = ChainName(model.Facilities[colors.size() + 1]);
    // The search stops at the new facility itself at the latest. Its own colour is not in the
    // table yet, so a chain seen for the first time gets black.
    const int first =
        static_cast<int>(std::ranges::find(model.Facilities, chain, ChainName) - model.Facilities.begin()) + 1;
    colors.Append(colors.Has(first) ? colors[first] : kBlack);
  }
}

}  // namespace tarvo
