/*
 * Makes the texts printed beside the facilities, one for each record. The results are fetched once
 * for the whole table, then each facility is either passed over or has its value picked and
 * formatted. A closed facility needs both the caller's consent and a label that suits it. Nothing
 * is kept between calls, so the texts are as fresh as the model's last calculation.
 */
#include "engine/maps/facility_labels.h"

#include "engine/analysis/facility_results.h"
#include "engine/base/numbers.h"
#include "engine/calc/totals.h"
#include "engine/maps/map_text.h"

namespace tarvo {
namespace {

using enum FacilityLabel;

QString WholeText(auto value) { return MapNumberText(value, u"#"); }

// Relies on the order of the enumerators: a new label placed before VolumePerSize is also printed
// for closed facilities.
bool SuitsClosed(FacilityLabel label) { return label < VolumePerSize; }

// A calculated volume below 1 gives way to the observed one: .4 shows the observed volume, 1 is
// shown as it is.
float ShownTradeAreaVolume(const Model& model, int fac) {
  return model.FacVolume[fac] < 1 ? static_cast<float>(ObservedTradeAreaVolume(model.Facilities[fac]))
                                  : model.FacVolume[fac];
}

// Only for the label on the map.
QString RankText(const QString& rank) {
  const std::optional<double> number = ParseNumber(rank);
  return number ? WholeText(*number) : rank;
}

QString LabelText(const Model& model, const Table<FacilityResult>& results, int fac, FacilityLabel label) {
  const Facility& facility = model.Facilities[fac];
  // Without a result for this record the three calculated labels stay blank, so that they can't be
  // taken for a true 0.
  const bool calculated = results.Has(fac);
  switch (label) {
    case Image: return WholeText(facility.Image);
    case Curve: return WholeText(facility.Curve);
    case Draw: return MapNumberText(facility.Draw, u"0");
    case Size: return WholeText(model.FacSize(fac));
    case Name: return facility.Name;
    case Radius: return MapNumberText(facility.Radius == 0 ? model.ModelHdr.DefRadius : facility.Radius, u"#.##");
    case CrossStreet: return facility.XStreet;
    case Address: return facility.Extra.Address;
    case City: return facility.Extra.City;
    case VolumePerSize: return calculated ? MapNumberText(results[fac].volumePerSize.value_or(0), u"#.00") : QString();
    case ObservedVolume: return WholeText(facility.ObsVol);
    case TradeAreaVolume: return calculated ? WholeText(ShownTradeAreaVolume(model, fac)) : QString();
    case MarketShare: return calculated ? MapNumberText(results[fac].marketShare.value_or(0), u"#0.00") : QString();
    case ImageRank: return WholeText(facility.ImageRank);
    case IpaRank: return RankText(facility.IpaRank);
  }
  return {};
}

}  // namespace

Table<QString> FacilityLabels(const Model& model, FacilityLabel label, bool withClosed) {
  const Table<FacilityResult> results = FacilityResults(model);
  Table<QString> texts(model.NumFac());
  for (const int fac : model.Facilities.Indexes()) {
    // A record passed over keeps its empty text, so the table still lines up with the facilities.
    // With `withClosed` a closed one gets its Name but no MarketShare.
    if (!model.FacClosed(fac) || (withClosed && SuitsClosed(label))) texts[fac] = LabelText(model, results, fac, label);
  }
  return texts;
}

}  // namespace tarvo
