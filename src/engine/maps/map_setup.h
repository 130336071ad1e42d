// Choosing the street-map markets and their layer files. The model's header remembers the choice, with names
// cut to the width of its fields; the StreetMap keeps them whole.
#pragma once

#include <QString>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/maps/street_map.h"

namespace tarvo {

struct MarketChoice {
  PerMapMarket<int> numbers;  // Below 1 for no market.
  PerMapMarket<QString> folders;
  QString sectorFile;
};

// The street map of a model that has just been opened: nothing read, and no file named until it is set up.
StreetMap StreetMapFor(const ModelHeader& header, const StreetMap& previous);

// What the header remembers. `fallbackFolder` serves a market for which it has no folder.
MarketChoice StoredMarkets(const ModelHeader& header, const StreetMap& streets, const QString& fallbackFolder);

struct MarketRefusal {
  enum class Field { Number, Folder };

  QString message;
  int market = 1;
  Field field = Field::Number;
};

std::optional<MarketRefusal> CheckMarkets(const MarketChoice& choice);

// Looks for the layer files of a choice that has passed CheckMarkets, and stores it; a market without any gets a
// warning. Returns false, with nothing changed, when a folder cannot be searched.
bool StoreMarkets(const MarketChoice& choice, ModelHeader& header, StreetMap& streets, Feedback& feedback);

// Replaces the files of a single market. A blank name leaves the layer without a file.
void StoreLayerFiles(const PerLayer<QString>& files, ModelHeader& header, StreetMap& streets);

}  // namespace tarvo
