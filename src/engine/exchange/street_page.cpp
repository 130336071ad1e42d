/*
 * Fills the script templates with the model's sectors and facilities and sends them, piece by
 * piece, to one PageWriter. The templates are fragments that open and close each other's braces,
 * so CreateGMfile fixes the one order in which they make a script: declarations, the body of
 * `initialize` with buttons, map and markers, then the functions that open the windows. The pieces
 * find each other through the marker number alone, so the writers of declarations, buttons,
 * markers and windows must number alike.
 */
#include "engine/exchange/street_page.h"

#include "engine/analysis/chains.h"
#include "engine/analysis/demographics.h"
#include "engine/analysis/selections.h"
#include "engine/base/number_text.h"
#include "engine/exchange/street_page_text.h"
#include "engine/exchange/web_page.h"
#include "engine/model/lifestyle.h"

namespace tarvo {
namespace {

using namespace street_page;

// Sector s is marker s; the facilities follow the sectors.
struct MarkerRange {
  int before, count;

  // With 40 sectors and 12 facilities, the facilities' range {40, 12} gives 41 to 52. A count of 0
  // gives no numbers.
  auto Numbers() const { return std::views::iota(before + 1, before + count + 1); }
};

// The stored single itself, not its shortest decimal, which may have fewer digits than are printed.
QString Position(float degrees) { return Masked(static_cast<double>(degrees), u"0.000000"); }

QString WithoutApostrophes(QString text) { return text.remove(u'\''); }

// A browser folds the five blanks into one, since the item is shown as ordinary markup.
QString Item(const QString& label, const QString& value) { return label + "     " + value; }

// While the icons last, every chain has its own.
Table<QString> ChainIcons(const ChainTable& chains) {
  constexpr int kLetteredIcon = 5;
  const Table<int> cycled = CycledIcons(chains);
  Table<QString> addresses;
  for (const int chain : chains.Chains.Indexes()) {
    // Up to 19 chains, the chain's number is its icon, so even a chain of one store has its own.
    // From 20 chains on the icons are dealt in turn, and chains of one store share kLoneStoreIcon.
    const int icon = chains.Chains.size() <= kChainIcons ? chain : cycled[chain];
    addresses.Append(icon == kLetteredIcon ? IconAddress(u"O.png") : IconAddress(icon));
  }
  return addresses;
}

QStringList SectorItems(const Sector& sector, const QString& segmentName) {
  const SectorDemographics& census = sector.Demographics;
  // AvgHHSize is held in hundredths, so 250 is divided to 2.5 before it is masked.
  QStringList items{Item("Population", Masked(sector.CurPop, u"#,##0")), Item("PCS", Masked(sector.PCE, u"##0.00")),
                    Item("Household Income", Masked(census.MedHHInc, u"#,##0")),
                    Item("Household Size", Masked(census.AvgHHSize / 100.0, u"#.0"))};
  // These shares are held in tenths of a percent. A value of 125 becomes 0.125, which the percent
  // mask prints as 12.5%.
  const std::pair<const char*, int> shares[] = {{"% White", census.PctWhite},       {"% Black", census.PctBlack},
                                                {"% Asian", census.PctAsian},       {"% Other", sector.PctOther},
                                                {"% Hispanic", census.PctHispanic}, {"% College", sector.PctCollege},
                                                {"% Military", sector.PctMilitary}};
  for (const auto& [label, tenths] : shares) {
    // A share of zero gets no item, while the figures above and below the loop are listed whatever
    // their value.
    if (tenths > 0) items << Item(label, Masked(tenths / 1000.0, u"#.0%"));
  }
  const AreaProfile profile = ProfileOf(sector);
  // Growth comes in percent, unlike the shares, so it is divided by 100 and not by 1000 for the
  // same kind of mask.
  return items << Item("% Growth", Masked(profile.GrowthSinceCensus() / 100, u"#0.0%"))
               << Item("% Future Growth", Masked(profile.GrowthToPop3() / 100, u"#0.0%"))
               << Item("Lifestyle", segmentName);
}

// The size is a parameter because the caller gets it from Model::FacSize, while the other figures
// are read straight from the record.
QStringList FacilityItems(const Facility& facility, float size) {
  QStringList items{Item("Volume", Masked(facility.ObsVol, u"#,##0")), Item("Size", Masked(size, u"#,##0")),
                    Item("Image", Masked(facility.Image, u"##0")), Item("Draw", Masked(facility.Draw / 100, u"#0%"))};
  const std::pair<QString, float> ratings[] = {{"Operations", facility.Operation},
                                               {"Exterior", facility.ExtCond},
                                               {"Interior", facility.IntCond},
                                               {"OTC", facility.OTC},
                                               {"HBC", facility.HBC},
                                               {"Cosmetics", facility.Cosmetics},
                                               {"Gen Merch", facility.GenMerch},
                                               {"Rx", facility.RxRating}};
  for (const auto& [subject, rating] : ratings) {
    // A rating of zero or less is left out, so the length of the list differs from store to store.
    if (rating > 0) items << Item(subject + " Rating", Masked(rating, u"##0"));
  }
  const QString crossStreet = facility.XStreet.trimmed();
  // A cross street of blanks alone counts as none, because the text is trimmed before the test.
  if (!crossStreet.isEmpty()) items << "X St    " + WithoutApostrophes(crossStreet);
  return items;
}

void WriteEach(PageWriter& page, QStringView lines, MarkerRange markers) {
  for (const int marker : markers.Numbers()) page.Write(lines, {{u"n", ShortText(marker)}});
}

// The button asks only the first marker of its range whether it is visible, then hides or shows
// the whole range, so the group ends in one state even if its markers differed. The five writes
// must stay in this order, as they form one if/else inside one listener.
void WriteButton(PageWriter& page, const QString& control, const QString& things, const QString& tip,
                 MarkerRange markers) {
  page.Write(kButton,
             {{u"control", control}, {u"things", things}, {u"tip", tip}, {u"n", ShortText(markers.before + 1)}});
  WriteEach(page, kHideMarker, markers);
  page.Write(kButtonElse);
  WriteEach(page, kShowMarker, markers);
  page.Write(kButtonEnd);
}

void WriteSectorMarkers(PageWriter& page, const Model& model) {
  page.Write(kMarkersBanner, {{u"kind", "sector"}});
  for (const int sec : model.Sectors.Indexes()) {
    const Sector& sector = model.Sectors[sec];
    // The number is the sector's place in the table, not its key. The key appears only in the
    // title.
    const QString marker = ShortText(sec);
    page.Write(kSectorMarker, {{u"n", marker},
                               {u"lat", Position(sector.Lat)},
                               {u"lon", Position(sector.Lon)},
                               {u"key", PageKeyText(sector.Key)}});
    page.Write(kMarkerEnd, {{u"n", marker}});
  }
}

void WriteFacilityMarkers(PageWriter& page, const Model& model) {
  // One grouping serves both the icons and the lookup by FacChain, so the chain numbers in the two
  // tables agree.
  const ChainTable chains = GroupByChain(model, AllFacilities(model));
  const Table<QString> icons = ChainIcons(chains);
  page.Write(kMarkersBanner, {{u"kind", "facility"}});
  for (const int fac : model.Facilities.Indexes()) {
    const Facility& facility = model.Facilities[fac];
    // The offset by NumSec must match the one in WriteFacilityWindows and in the range of the
    // facilities' button. Otherwise a click would open another marker's window.
    const QString marker = ShortText(model.NumSec() + fac);
    // The title is plain text between double quotes, so the name is escaped for the script only.
    // The window's heading is markup between apostrophes and goes through MarkupText instead.
    page.Write(kFacilityMarker, {{u"n", marker},
                                 {u"icon", icons[chains.FacChain[fac]]},
                                 {u"lat", Position(facility.Lat)},
                                 {u"lon", Position(facility.Long)},
                                 {u"name", ScriptText(facility.Name.trimmed(), u'"')},
                                 {u"key", PageKeyText(facility.Key)}});
    page.Write(kMarkerEnd, {{u"n", marker}});
  }
}

void WriteClickedMarker(PageWriter& page) {
  page.Write(kClickedMarker);
  // One template serves both windows, which show the same position: a click opens the first and a
  // double click the second.
  page.Write(kClickedMarkerWindow, {{u"window", "infowindow0"}, {u"event", "click"}});
  page.Write(kClickedMarkerWindow, {{u"window", "infowindow0b"}, {u"event", "dblclick"}});
  page.Write(kClickedMarkerEnd);
}

void WriteSectorWindows(PageWriter& page, const Model& model, const Table<QString>& lifestyleNames) {
  for (const int sec : model.Sectors.Indexes()) {
    const Sector& sector = model.Sectors[sec];
    const QString marker = ShortText(sec);
    page.Write(kSectorWindow, {{u"n", marker}, {u"key", PageKeyText(sector.Key)}});
    // The scheme turns the sector into a segment number, which indexes `lifestyleNames`, so that
    // table needs an entry for each segment that occurs.
    page.WriteItems(SectorItems(sector, lifestyleNames[SegmentScheme(model.ModelHdr).SegmentOf(sector)]));
    page.Write(kSectorWindowEnd, {{u"n", marker}});
  }
}

void WriteFacilityWindows(PageWriter& page, const Model& model) {
  page.Write(kWindowsBanner, {{u"what", "info window when facility clicked"}});
  for (const int fac : model.Facilities.Indexes()) {
    const Facility& facility = model.Facilities[fac];
    const QString marker = ShortText(model.NumSec() + fac);
    // Trimming the joined text drops the two separating blanks when the facility has no name.
    const QString heading = (PageKeyText(facility.Key) + "  " + WithoutApostrophes(facility.Name)).trimmed();
    page.Write(kFacilityWindow, {{u"n", marker}, {u"heading", MarkupText(heading)}});
    page.WriteItems(FacilityItems(facility, model.FacSize(fac)));
    page.Write(kFacilityWindowEnd, {{u"n", marker}});
  }
}

}  // namespace

// Both parts are joined without a separator: `defaultFolder` must end with its own slash, and a
// stem of "maps/Town" gives "maps/TownGoogleMapsTemp.html".
QString GMPagePath(const QString& modelStem, const QString& defaultFolder) {
  return modelStem.isEmpty() ? defaultFolder + "GMtemp.html" : modelStem + "GoogleMapsTemp.html";
}

void CreateGMfile(const QString& path, const Model& model, const Table<QString>& lifestyleNames, QPointF centre) {
  // Numbers start at 1, which leaves 0 to the marker that a click on the map creates.
  const MarkerRange everyMarker{0, model.NumSec() + model.NumFac()};
  PageWriter page(path);
  page.Write(kHead);
  WriteEach(page, kDeclaration, everyMarker);
  page.Write(kSetUp,
             {{u"lat", DegreesText(centre.y())}, {u"lon", DegreesText(centre.x())}, {u"icon", kSectorIconAddress}});
  // The names controlSec and controlFac must stay as they are, since kMap refers to controlSecDiv
  // and controlFacDiv by name.
  WriteButton(page, "controlSec", "sectors", "sectors", {0, model.NumSec()});
  WriteButton(page, "controlFac", "facilities", "Facilities", {model.NumSec(), model.NumFac()});
  page.Write(kMap);
  // Markers come after kMap because each is placed on `myMap`, which that piece creates.
  WriteSectorMarkers(page, model);
  WriteFacilityMarkers(page, model);
  WriteClickedMarker(page);
  WriteSectorWindows(page, model, lifestyleNames);
  WriteFacilityWindows(page, model);
  page.Write(kWindowsBanner, {{u"what", "location info window when double clicked"}});
  WriteEach(page, kPositionWindow, everyMarker);
  page.Write(kTail);
  // Commit stands last, so an exception from an earlier write leaves before the page is put in
  // place.
  page.Commit();
}

}  // namespace tarvo
