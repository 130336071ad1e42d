#include "engine/maps/map_colors.h"

#include "engine/analysis/chains.h"

namespace tarvo {

Table<Rgb> ChainColorsByFacility(const Model& model, const ChainPalette& palette) {
  const auto everyFacility = model.Facilities.Indexes();
  const ChainTable table = GroupByChain(model, Members(everyFacility.begin(), everyFacility.end()));
  Table<Rgb> colors(model.NumFac(), kBlack);
  std::size_t dealt = 0;
  for (const Chain& chain : table.Chains) {
    if (chain.Count() == 1) continue;
    const Rgb color = palette[dealt++ % palette.size()];
    for (const int fac : chain.Facilities) colors[fac] = color;
  }
  return colors;
}

}  // namespace tarvo
