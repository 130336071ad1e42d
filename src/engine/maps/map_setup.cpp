/*
 * Carries the choice of markets between the dialog-like MarketChoice, the model's header and the
 * StreetMap. The header's fields have a fixed width and may hold a cut name, so StoredMarkets puts
 * the whole name back from the StreetMap where the two still agree. A choice has to pass
 * CheckMarkets before StoreMarkets, which does all its searching first and changes header and
 * streets only afterwards. With several markets the header's first file fields hold folders, so
 * what they mean depends on MultiMarket.
 */
#include "engine/maps/map_setup.h"

#include "engine/base/files.h"
#include "engine/base/paths.h"
#include "engine/base/text.h"
#include "engine/maps/map_markets.h"

namespace tarvo {
namespace {

// Storing and comparing both go through this function; otherwise a cut name would not be
// recognised as the copy of its whole.
QString HeaderCopy(const QString& name) { return FieldText(name, kPathWidth); }

// The whole name, as long as the header's field is still the copy of it.
QString WholeName(const QString& field, const QString& whole) {
  // If a field of 8 characters holds "C:/maps/" and the whole is "C:/maps/west", the copies agree
  // and the whole is returned. If the header has come to hold another name, the field wins, even
  // if it was cut.
  return (HeaderCopy(whole) == field ? whole : field).trimmed();
}

bool IsListed(int number) { return number >= 1 && number <= kListedMarkets; }

// The binary file, else the text file, else an empty name. Nothing when the folder cannot be searched.
std::optional<QString> FindLayerFile(const QString& stem, Feedback& feedback) {
  // The order gives the binary file precedence when both exist.
  for (const char* extension : {".qzb", ".qzk"}) {
    const FileCheck check = CheckForFile(stem + extension, feedback);
    if (check == FileCheck::Unusable) return {};
    if (check == FileCheck::Exists) return stem + extension;
  }
  return QString();
}

// Names are indexed by layer first because SetLayerFiles takes one layer's files across all
// markets. `any` decides whether a market is remembered in the header.
struct FoundFiles {
  PerLayer<PerMapMarket<QString>> names;
  PerMapMarket<bool> any;
};

std::optional<FoundFiles> FindLayerFiles(const MarketChoice& choice, Feedback& feedback) {
  FoundFiles found;
  for (const int market : OneTo(kMapMarkets)) {
    const int number = choice.numbers[market];
    // Stopping at the first empty slot loses nothing, because CheckMarkets refuses a choice with a
    // gap, such as 5, 0, 7.
    if (number < 1) break;
    for (const int layer : OneTo(kSectorLayer - 1)) {
      const auto name = FindLayerFile(LayerFileStem(choice.folders[market], number, layer), feedback);
      if (!name) return {};
      found.names[layer][market] = *name;
      found.any[market] |= !name->isEmpty();
    }
    if (!found.any[market])
      feedback.Message(QString("Warning There are no map files for market %1 in Path %2")
                           .arg(QString::number(number), choice.folders[market]));
  }
  // The sector layer has one file for all markets, kept in slot 1. It is taken as named, without a
  // search, and does not count towards `any`.
  found.names[kSectorLayer][1] = choice.sectorFile.trimmed();
  return found;
}

void SetLayerFiles(int layer, const PerMapMarket<QString>& files, ModelHeader& header, StreetMap& streets) {
  streets.Layers[layer].SetFiles(files);
  header.MapLayerOn[layer] = streets.Layers[layer].HasFile();
  // The header has one field per layer, too few for the files of several markets. Only the sector
  // layer, with its single file, is still named there.
  header.MapLayerFile[layer] = HeaderCopy(streets.MultiMarket && layer != kSectorLayer ? "" : files[1]);
}

}  // namespace

// Markets 3 and 4 are tested as well as 2, because StoreMarkets writes 0 for a market without
// files and can so leave 2 empty before a filled 3.
StreetMap StreetMapFor(const ModelHeader& header, const StreetMap& previous) {
  return {.LayerUseNow = previous.LayerUseNow,
          .StreetCutoff = previous.StreetCutoff,
          .MultiMarket = header.MapMarket[2] > 0 || header.MapMarket[3] > 0 || header.MapMarket[4] > 0};
}

MarketChoice StoredMarkets(const ModelHeader& header, const StreetMap& streets, const QString& fallbackFolder) {
  MarketChoice choice;
  for (const int market : OneTo(kMapMarkets)) {
    if (!IsListed(header.MapMarket[market])) continue;
    choice.numbers[market] = header.MapMarket[market];
    QString& folder = choice.folders[market];
    // The market's own field is read only with several markets; with one it holds the name of a
    // layer file. The header's common path comes next, then the fallback.
    if (streets.MultiMarket) folder = WholeName(header.MapLayerFile[market], streets.Folders[market]);
    if (folder.isEmpty()) folder = WholeName(header.MapPath, streets.Folders[1]);
    if (folder.isEmpty()) folder = fallbackFolder.trimmed();
  }
  choice.sectorFile = WholeName(header.MapLayerFile[kSectorLayer], streets.Layers[kSectorLayer].LayerFileNames()[1]);
  return choice;
}

// Returns the first objection, and the later tests build on the earlier ones.
std::optional<MarketRefusal> CheckMarkets(const MarketChoice& choice) {
  constexpr auto kFolder = MarketRefusal::Field::Folder;
  const auto [first, second, third, fourth] = choice.numbers.items;
  const auto lacksFolder = [&](int market) { return choice.folders[market].trimmed().isEmpty(); };

  if (!IsListed(first))
    return MarketRefusal{
        QString("The market number for the first market must be between  1 and %1").arg(kListedMarkets)};
  if (lacksFolder(1))
    return MarketRefusal{"A path for the map files for the first market is necessary to continue", 1, kFolder};
  if (second < 1 && (third >= 1 || fourth >= 1))
    return MarketRefusal{"Market 2 must be filled out before markets 3 or 4", 2};
  // Needs no test for an empty market 2: the first number is known to be listed, so one below 1
  // cannot equal it.
  if (second == first)
    return MarketRefusal{"Market 2 is a duplicate of market 1.  Duplicate markets are not allowed", 2};
  // Without the test for 1 or more, the choice 5, 0, 0, 0 would be refused, since the empty
  // markets 2 and 3 are equal.
  if (third >= 1 && (third == first || third == second))
    return MarketRefusal{" Market 3 is a duplicate market.  Duplicate markets are not allowed.", 3};
  if (fourth >= 1 && (fourth == first || fourth == second || fourth == third))
    return MarketRefusal{" Market 4 is a duplicate market.  Duplicate markets are not allowed.", 4};
  if (third < 1 && fourth >= 1) return MarketRefusal{"Market 3 must be filled out before market4.", 3};
  for (const int market : OneTo(kMapMarkets)) {
    if (choice.numbers[market] >= 1 && lacksFolder(market))
      return MarketRefusal{QString("The number %1 market has a market number but no path").arg(market), market,
                           kFolder};
  }
  return {};
}

bool StoreMarkets(const MarketChoice& choice, ModelHeader& header, StreetMap& streets, Feedback& feedback) {
  const std::optional<FoundFiles> found = FindLayerFiles(choice, feedback);
  if (!found) return false;

  // Market 2 alone decides, as CheckMarkets lets no later market stand without it. This has to be
  // set before SetLayerFiles, which reads it.
  streets.MultiMarket = choice.numbers[2] >= 1;
  streets.Folders = choice.folders;
  streets.Folders[1] = AsFolder(choice.folders[1]);
  header.MapPath = HeaderCopy(streets.Folders[1]);
  // Has to come before the loop below: it writes the file field of every layer, and the loop then
  // puts the folders over the first ones.
  for (const int layer : OneTo(kMapLayers)) SetLayerFiles(layer, found->names[layer], header, streets);
  for (const int market : OneTo(kMapMarkets)) {
    header.MapMarket[market] = static_cast<std::int16_t>(found->any[market] ? choice.numbers[market] : 0);
    // With several markets the header's first file fields hold their folders instead.
    if (streets.MultiMarket && (market == 1 || found->any[market]))
      header.MapLayerFile[market] = HeaderCopy(streets.Folders[market]);
  }
  return true;
}

// Only the slot of market 1 is filled, so files that other markets had in these layers are
// dropped.
void StoreLayerFiles(const PerLayer<QString>& files, ModelHeader& header, StreetMap& streets) {
  for (const int layer : files.Indexes()) SetLayerFiles(layer, {{files[layer].trimmed()}}, header, streets);
}

}  // namespace tarvo
