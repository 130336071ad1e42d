/*
 * Writes the street map page and the Earth page for a small market, reads them back as text and
 * checks what was put into their scripts. The fixture's page builders write to one path in the
 * test's folder, and its pattern helpers pull list items and icon names out of the text in page
 * order. A page is a snapshot, so the market must be filled before the page is built. The expected
 * texts pin number formats, escaping and the choice of icons.
 */
#include <QRegularExpression>

#include "engine/exchange/earth_page.h"
#include "engine/exchange/street_page.h"
#include "scratch.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class WebPages : public Scratch {
 protected:
  QString StreetPage() const {
    // The same awkward label fills the whole segment table, so the lifestyle line shows it
    // whichever segment a sector falls in. Its apostrophe and angle brackets test script and HTML
    // escaping at once.
    CreateGMfile(Path("page.html"), market, Table<QString>(kMaxSegments, "Kids' <Corner>"), {-93.26545, 44.97751});
    return ReadTextFile(Path("page.html"));
  }

  QString EarthPage() const {
    WriteEarthPage(Path("page.html"), market, {{-93.26545, 44.97751}, {1280, 720}, "a&b\"c"});
    return ReadTextFile(Path("page.html"));
  }

  static QStringList Matches(const QString& page, const QString& pattern) {
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(page)) found << match.captured(1);
    return found;
  }
  // A dot does not match a line break here, so a capture stays within one line of the script. The
  // closing carriage return makes the test depend on CRLF line ends.
  static QStringList Items(const QString& page) { return Matches(page, "\n         '<li> (.*) '\\+\r"); }
  static QStringList Icons(const QString& page) { return Matches(page, "paddle/(.*)\\.png"); }

  // Keys are in hundredths and percentages in tenths: 50 shows as .5, 1200 as 12, and 853 as
  // 85.3%. The later population of 12,197 against 12,345 gives a future growth of -148 / 12,345,
  // or -1.2%.
  void AddTown() {
    Sector& sector = market.Area(-93.5, 44.25, 12345);
    sector.Key = 50;
    sector.Pop3 = 12197;
    sector.Demographics = {.PctWhite = 853, .PctAsian = 5, .PctHispanic = 1, .AvgHHSize = 90, .MedHHInc = 48200};
    Facility& store = market.Store(-93.25, 44.5);
    store.Key = 1200;
    store.Name = "Town's Drüg";
    store.ObsVol = 0;
    store.Draw = 85;
    store.OTC = 4;
    store.XStreet = "O'Main & 5th";
  }
};

TEST_F(WebPages, LieBesideTheModelOrInTheDefaultFolder) {
  EXPECT_EQ(GMPagePath("/m/Town", "/data/"), "/m/TownGoogleMapsTemp.html");
  EXPECT_EQ(GMPagePath("", "/data/"), "/data/GMtemp.html");
  EXPECT_EQ(GEPagePath("/m/Town", "/data/"), "/m/TownGEtemp.html");
  EXPECT_EQ(GEPagePath("", "/data/"), "/data/GEtemp.html");
}

TEST_F(WebPages, TheStreetPageDescribesEveryMarker) {
  AddTown();
  const QString page = StreetPage();

  EXPECT_THAT(page, HasText("\r\n      myLatLng = new google.maps.LatLng(44.97751, -93.26545);\r\n"));
  EXPECT_THAT(page, HasText("LatLng(44.250000, -93.500000);\r\n        mymarker1 = new"));
  EXPECT_THAT(page, HasText("\r\n          title:\"Sector .5 \" \r\n"));
  // Inside double quotes the apostrophe of the name may stay. In the single-quoted list texts
  // below it is dropped from the store's name and cross street, and escaped with a backslash in
  // the lifestyle label.
  EXPECT_THAT(page, HasText(R"(title:" Town's Dr\u00fcg - 12 " )"));
  EXPECT_THAT(page, HasText(R"('<ul><b>12  Towns Dr\u00fcg </b><p>'+)"));
  EXPECT_THAT(Items(page), ElementsAre("Population     12,345", "PCS     10.00", "Household Income     48,200",
                                       "Household Size     .9", "% White     85.3%", "% Asian     .5%",
                                       "% Hispanic     .1%", "% Growth     0.0%", "% Future Growth     -1.2%",
                                       R"(Lifestyle     Kids\' &lt;Corner&gt;)", "Volume     0", "Size     1,000",
                                       "Image     100", "Draw     85%", "OTC Rating     4", "X St    OMain &amp; 5th"));
}

TEST_F(WebPages, TheStreetPageGivesTheStoredPositionsToSixDecimals) {
  // The singles nearest to 39.8002 and -104.9903 are 39.80020142 and -104.99030304.
  market.Area(-104.9903, 39.8002);
  market.Store(-93.26545, 44.25);
  const QString page = StreetPage();
  EXPECT_THAT(page, HasText("LatLng(39.800201, -104.990303);\r\n        mymarker1 = new"));
  EXPECT_THAT(page, HasText("LatLng(44.250000, -93.265450);\r\n        mymarker2 = new"));
}

TEST_F(WebPages, TheEarthPageDescribesEveryPlacemark) {
  AddTown();
  // The name holds a quote, a closing script tag, a backslash and a line break. Written as they
  // are, they would end the string or the script element early, so the page must carry them as
  // escapes.
  market.Facilities[1].Name = "\"></script>\\\n";
  const QString page = EarthPage();

  EXPECT_THAT(page, HasText("/jsapi?key=a%26b%22c\">"));
  EXPECT_THAT(page, HasText("point.setLatitude(44.25);\r\n      point.setLongitude(-93.5);"));
  EXPECT_THAT(page, HasText(R"(setName("12  \">\u003c/script>\\\u000a   ");)"));
  EXPECT_THAT(page, HasText("la.set(44.97751, -93.26545, 0,"));
  // The map is smaller than the 1280 by 720 window that was passed in: 50 less in width and 130
  // less in height.
  EXPECT_THAT(page, HasText("width: 1230px; height: 590px;"));
  EXPECT_THAT(Items(page),
              ElementsAre("Population - 12,345", "PCS - 10", "Household Income - 48,200", "Household Size - .9",
                          "Volume - ", "Size - 1,000", "Image - 100", "Curve - 50", "Draw - 85%"));
}

TEST_F(WebPages, ChainsOfOneShareAnIconOnTheStreetPageOnlyWhenIconsRunOut) {
  // Leading spaces do not separate chains but case does, so these are A with two stores, B with
  // two, and a, C and D with one each.
  for (const char* chain : {"A", " A", "a", "B", "B", "C", "D"}) market.Store(1, 1, chain);
  EXPECT_THAT(Icons(StreetPage()),
              ElementsAre("blu-blank", "blu-blank", "pink-blank", "grn-blank", "grn-blank", "ltblu-blank", "O"));
  const QStringList cycled{"blu-blank", "blu-blank", "wht-blank", "pink-blank", "pink-blank", "wht-blank", "wht-blank"};
  EXPECT_EQ(Icons(EarthPage()), cycled);

  // Eighteen more chains of two stores make 23 chains, too many for an icon each, so the street
  // page falls back to the scheme of the Earth page, where single stores share the white icon.
  for (int store = 0; store < 2 * 18; ++store) market.Store(1, 1, QString::number(store / 2));
  const QStringList icons = Icons(StreetPage());
  EXPECT_EQ(icons.first(7), cycled);
  // The last three stores belong to chains 16, 17 and 17. After A and B, chain 16 is the
  // nineteenth with two stores and takes the last icon, and chain 17 starts over with the first.
  EXPECT_THAT(icons.last(3), ElementsAre("purple-stars", "blu-blank", "blu-blank"));
}

}  // namespace
}  // namespace tarvo
