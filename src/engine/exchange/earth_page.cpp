/*
 * Builds the page by sending the templates of earth_page_text.h through one PageWriter, each with
 * the values for its @name@ places. WriteEarthPage sets the order: the head, the sectors, the
 * facilities, then the tail. WritePlacemark stops in the middle of a script statement, so
 * WriteSector and WriteFacility must finish it with a balloon, its end and kPlacemarkEnd before
 * the next placemark starts.
 */
#include "engine/exchange/earth_page.h"

#include <QUrl>

#include "engine/analysis/chains.h"
#include "engine/analysis/selections.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/exchange/earth_page_text.h"
#include "engine/exchange/web_page.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

using namespace earth_page;

// Taken off the window's width and height: a window of 1000 by 800 pixels gives a view of 950 by
// 670.
constexpr QSize kWindowMargin(50, 130);

// The template puts the name between double quotes, so ScriptText is told of that quote.
void WritePlacemark(PageWriter& page, const QString& icon, float lon, float lat, const QString& name) {
  page.Write(
      kPlacemark,
      {{u"icon", icon}, {u"lat", DegreesText(lat)}, {u"lon", DegreesText(lon)}, {u"name", ScriptText(name, u'"')}});
}

void WriteSector(PageWriter& page, const Sector& sector) {
  const SectorDemographics& census = sector.Demographics;
  WritePlacemark(page, kSectorIconAddress, sector.Lon, sector.Lat, PageKeyText(sector.Key));
  page.Write(kSectorBalloon);
  // AvgHHSize is in hundredths, so 250 shows as 2.5.
  page.WriteItems({"Population - " + Masked(sector.CurPop, u"#,##0"), TermPCS + " - " + Masked(sector.PCE, u"##0"),
                   "Household Income - " + Masked(census.MedHHInc, u"#,##0"),
                   "Household Size - " + Masked(census.AvgHHSize / 100.0, u"#.0")});
  // The share is in tenths of a percent: 125 becomes 0.125 and shows as 12.5%. At 0 or 1 the line
  // is left out.
  if (census.PctHispanic > 1) page.WriteItems({"% Hispanic - " + Masked(census.PctHispanic / 1000.0, u"#.0%")});
  page.Write(kSectorBalloonEnd);
  page.Write(kPlacemarkEnd);
}

void WriteFacility(PageWriter& page, const Facility& facility, float size, int icon) {
  const QString name = PageKeyText(facility.Key) + "  " + Padded(facility.Name, kNameWidth);
  WritePlacemark(page, IconAddress(icon), facility.Long, facility.Lat, name);
  page.Write(kFacilityBalloon);
  page.WriteItems({"Volume - " + Masked(facility.ObsVol, u"#,###"), "Size - " + Masked(size, u"#,###"),
                   "Image - " + Masked(facility.Image, u"###"), "Curve - " + Masked(facility.Curve, u"###"),
                   "Draw - " + Masked(facility.Draw / 100, u"##%")});
  page.Write(kFacilityBalloonEnd);
  page.Write(kPlacemarkEnd);
}

}  // namespace

// Nothing is put between the two parts: the stem "maps/Town" gives "maps/TownGEtemp.html", and a
// default folder has to bring its own closing separator.
QString GEPagePath(const QString& modelStem, const QString& defaultFolder) {
  return (modelStem.isEmpty() ? defaultFolder : modelStem) + "GEtemp.html";
}

void WriteEarthPage(const QString& path, const Model& model, const EarthView& view) {
  const ChainTable chains = GroupByChain(model, AllFacilities(model));
  const Table<int> icons = CycledIcons(chains);
  const QSize size = view.window - kWindowMargin;

  PageWriter page(path);
  // The key stands in the query of a script address, where a bare & would end it; encoded it is
  // %26. The encoded form is plain ASCII, so fromLatin1 loses nothing.
  page.Write(kHead, {{u"key", QString::fromLatin1(QUrl::toPercentEncoding(view.apiKey))}});
  for (const Sector& sector : model.Sectors) WriteSector(page, sector);
  for (const int fac : model.Facilities.Indexes()) {
    // The icon is looked up by way of the facility's chain, so stores of one chain share an icon.
    WriteFacility(page, model.Facilities[fac], model.FacSize(fac), icons[chains.FacChain[fac]]);
  }
  page.Write(kTail, {{u"lat", DegreesText(view.centre.y())},
                     {u"lon", DegreesText(view.centre.x())},
                     {u"width", ShortText(size.width())},
                     {u"height", ShortText(size.height())}});
  page.Commit();
}

}  // namespace tarvo
