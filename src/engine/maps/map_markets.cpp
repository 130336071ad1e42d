/*
 * Translates between a market's number, its printed name and the names of its layer files. A
 * market's number is its place in kMarketNames, counted from 1, and appears in file names as three
 * digits after an M. LayerFileStem writes those digits and MapMarketIn reads them back from the
 * same position, so the two have to change together.
 */
#include "engine/maps/map_markets.h"

#include <QDir>

#include "engine/base/number_text.h"
#include "engine/base/paths.h"
#include "engine/base/table.h"

namespace tarvo {
namespace {

// clang-format off
constexpr Slots<const char*, kListedMarkets> kMarketNames{{
    "Bakersfield, CA", "Redding, CA", "Eugene, OR", "Flagstaff, AZ", "Fresno, CA", "Las Vegas, NV", "Los Angeles, CA",
    "Medford, OR", "Stockton, CA", "Phoenix, AZ", "Portland, OR", "Reno, NV", "Riverside, CA", "Sacramento, CA",
    "Salt Lake City, UT", "San Diego, CA", "San Francisco, CA", "San Jose, CA", "Santa Barbara, CA", "Yuma, AZ",
    "Billings, MT", "Boise, ID", "Casper, WY", "Colorado Springs, CO", "Denver, CO", "Great Falls, MT",
    "Idaho Falls, ID", "Seattle, WA", "Spokane, WA", "Tacoma, WA", "Yakima, WA", "Abilene, TX", "Albuquerque, NM",
    "Amarillo, TX", "Austin, TX", "Beaumont, TX", "College Station, TX", "Corpus Christi, TX", "Dallas, TX",
    "El Paso, TX", "Fort Smith, AR", "Houston, TX", "Shreveport, LA", "Lubbock, TX", "Odessa, TX",
    "Oklahoma City, OK", "Laredo, TX", "San Antonio, TX", "Texarkana, TX", "Tulsa, OK", "Tyler, TX", "Victoria, TX",
    "Waco, TX", "Wichita Falls, TX", "Bismarck, ND", "Cedar Rapids, IA", "Columbia, MO", "Des Moines, IA",
    "Duluth, MN", "Fargo, ND", "Poplar Bluff, MO", "Joplin, MO", "Kansas City, MO", "Lincoln, NE", "Minneapolis, MN",
    "Omaha, NE", "Quincy, IL", "Rapid City, SD", "Rochester, MN", "Sioux City, IA", "Sioux Falls, SD",
    "Springfield, MO", "St. Cloud, MN", "Topeka, KS", "Wichita, KS", "Albany, GA", "Asheville, NC", "Athens, GA",
    "Atlanta, GA", "Baton Rouge, LA", "Birmingham, AL", "Charleston, SC", "Charlotte, NC", "Chattanooga, TN",
    "Columbia, SC", "Columbus, GA", "Tupelo, MS", "Jacksonville, FL", "Greensboro, NC", "Greenville, NC",
    "Greenville, MS", "Huntsville, AL", "Jackson, MS", "Jackson, TN", "Johnson City, TN", "Knoxville, TN",
    "Little Rock, AR", "Macon, GA", "Memphis, TN", "Miami, FL", "Mobile, AL", "Monroe, LA", "Montgomery, AL",
    "Nashville, TN", "New Orleans, LA", "Orlando, FL", "Tallahassee, FL", "Raleigh, NC", "Savannah, GA", "Tampa, FL",
    "Wilmington, NC", "Champaign, IL", "Charleston, WV", "Chicago, IL", "Cincinnati, OH", "Cleveland, OH",
    "Columbus, OH", "Dayton, OH", "Springfield, IL", "Detroit, MI", "Eau Claire, WI", "Escanaba, MI",
    "Evansville, IN", "Fort Wayne, IN", "Grand Rapids, MI", "Indianapolis, IN", "Lexington, KY", "Louisville, KY",
    "Madison, WI", "Milwaukee, WI", "Cape Girardeau, MO", "Peoria, IL", "Rockford, IL", "South Bend, IN",
    "St. Louis, MO", "Toledo, OH", "Traverse City, MI", "Green Bay, WI", "Wheeling, WV", "Albany, NY",
    "Allentown, PA", "Baltimore, MD", "Bangor, ME", "Beckley, WV", "Williamsport, PA", "Buffalo, NY",
    "Burlington, VT", "Richmond, VA", "Morgantown, WV", "Harrisonburg, VA", "Lancaster, PA", "Altoona, PA",
    "New York, NY", "Newark, NJ", "Virgina Beach, VA", "Manchester, NH", "Philadelphia, PA", "Pittsburgh, PA",
    "Portland, ME", "Providence, RI", "Roanoke, VA", "Boston, MA", "Hartford, CT", "Syracuse, NY", "Washington, DC",
    "Anchorage, AK", "Honolulu, HI", "Puerto Rico",
}};
// clang-format on

constexpr Slots<const char*, 6> kLayerCodes{{"ltd", "hwy", "maj", "sr", "rlr", "wt"}};

}  // namespace

// The number indexes the table directly. A name inserted in the middle of kMarketNames would shift
// every later market to another number and so to another market's files; new names belong at the
// end, with kListedMarkets raised to match.
QString MapMarketText(int number) { return Masked(number, u"000") + ": " + kMarketNames[number]; }

// The extension is left off because a layer may be stored as .qzb or .qzk, and the caller tries
// both. Nothing is put between folder and M here, so AsFolder has to supply the separator. The
// order of kLayerCodes is the layer numbering: 1 gives "ltd" and 6 gives "wt".
QString LayerFileStem(const QString& folder, int number, int layer) {
  return AsFolder(folder) + "M" + Masked(number, u"000") + "_" + kLayerCodes[layer];
}

// The question marks match any three characters, not just digits. "M005_hwy.qzb" yields 5, while
// "Mabc_hwy.qzb" makes toInt return 0, which is no slot of the table, so the loop goes on to the
// next name. The pattern also guarantees that the name is long enough for sliced. QDir sorts by
// name unless told otherwise, so the lowest listed number wins.
std::optional<int> MapMarketIn(const QString& folder) {
  for (const QString& name : QDir(LocalPath(folder)).entryList({"M???_*.qzb", "M???_*.qzk"}, QDir::Files))
    // The market's number in a map file's name.
    if (const int number = name.sliced(1, 3).toInt(); kMarketNames.Has(number)) return number;
  return {};
}

}  // namespace tarvo
