/*
 * Builds one line for each facility that is or was trading and accumulates the market's sums in
 * the same pass. ProjectMarket fills what every line has and calls AddForecast for the open ones,
 * which adds the forecast and decides whether it may be shown. The sums are running totals, and
 * their averages are divided out only when asked for.
 */
#include "engine/analysis/projected_market.h"

#include "engine/analysis/selections.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/calc/store_volume.h"
#include "engine/calc/totals.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

void Add(ProjectedMarket::Sums& sums, double volume, double size) {
  ++sums.count;
  sums.volume += volume;
  sums.size += size;
}

bool HidesSpecialStores(const ProjectionRules& rules, float lowDraw) {
  using enum ProjectionRules::Special;
  return rules.specialStores == Hidden || (rules.specialStores == HiddenAtNoLowDraw && lowDraw == 0);
}

void AddForecast(ProjectedMarket& market, ProjectedMarket::Line& line, const Model& model,
                 const ProjectionRules& rules) {
  const Facility& facility = model.Facilities[line.fac];
  line.forecast = StoreVolume(facility, model.FacVolume[line.fac]);
  // A size of 1 or less counts as no size. A forecast of 500 with size 0 gives 500 under
  // undividedWithoutSize and 0 otherwise.
  line.forecastPerArea = line.size > 1 ? line.forecast / line.size : rules.undividedWithoutSize ? line.forecast : 0;
  if (facility.ObsVol > 0) line.percentChange = (line.forecast - facility.ObsVol) * 100 / facility.ObsVol;
  Add(market.open, line.forecast, line.size);
  // The open sum already has this forecast, so a draw at or below the limit keeps it out of the
  // averages and leaves forecastShown false, but the total still counts it.
  if (facility.Draw <= market.lowDraw) return;

  Add(market.aboveLowDraw, line.forecast, line.size);
  line.forecastShown = facility.VolumeMode != VolumeKind::Special || !HidesSpecialStores(rules, market.lowDraw);
  // Above a low draw of 0 the star is set from the start, so only the hidden special stores at 0
  // need it here.
  if (!line.forecastShown && market.lowDraw == 0) market.starred = true;
}

}  // namespace

double ProjectedMarket::Sums::AverageVolume() const { return Ratio(volume, count); }
double ProjectedMarket::Sums::AverageSize() const { return Ratio(size, count); }
double ProjectedMarket::Sums::VolumePerArea() const { return RatioOverPositive(volume, size); }

ProjectedMarket ProjectMarket(const Model& model, const Members& facilities, float lowDraw,
                              const ProjectionRules& rules) {
  ProjectedMarket market{.lowDraw = lowDraw, .starred = lowDraw > 0};
  double images = 0;
  for (const int fac : facilities) {
    const Facility& facility = model.Facilities[fac];
    if (!IsOrWasTrading(facility)) continue;
    const float size = model.FacSize(facility);
    ProjectedMarket::Line line{
        .fac = fac,
        .size = size,
        .radius = facility.Radius < rules.leastRadius ? model.ModelHdr.DefRadius : facility.Radius,
        .currentPerArea = PerUnitOfSize(double{facility.ObsVol}, size),
        .difference = model.FacVolume[fac] - ObservedTradeAreaVolume(facility)};
    // A closed facility keeps zero forecasts, yet its observed volume and its difference still
    // count below.
    if (!facility.Closed) AddForecast(market, line, model, rules);
    if (facility.ObsVol > 0) Add(market.current, facility.ObsVol, size);
    market.difference += line.difference;
    images += facility.Image;
    market.lines.push_back(line);
  }
  market.averageImage = Ratio(images, static_cast<double>(market.lines.size()));
  return market;
}

QString LowDrawNote(float lowDraw) {
  return "The low " + TermDrawLc + " for forecast volumes is " + ShortText(lowDraw);
}

QString HiddenForecastsNote() {
  return "* Forecast total includes low " + TermDrawLc + " stores whose volumes are not shown";
}

}  // namespace tarvo
