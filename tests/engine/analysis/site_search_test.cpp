/*
 * Checks the search that lays a grid of test sites over a market, works out what a new store at
 * each would sell, and turns the best into facilities. The tests calculate the market before
 * SearchSites runs on it, and TransferSites then takes the ranked sites. A second fixture builds
 * on the first and feeds typed text through CheckSiteSearch, which gives back either settings in
 * miles and keys or an error tied to one entry.
 */
#include "engine/analysis/site_search.h"

#include "engine/analysis/search_box.h"
#include "engine/analysis/site_search_entries.h"
#include "engine/calc/market.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using Entries = SiteSearchEntries;

// Ten miles square, with a store in the north-west and north-east corners and people in the southern ones.
class SiteSearchTest : public testing::Test {
 protected:
  SiteSearchTest() {
    market.Store(0, 10);
    market.Store(10, 10, "ACME").Curve = 60.4f;
    market.Area(0, 0);
    market.Area(10, 0, 2000);
  }

  std::vector<TestSite> Search() {
    CalcMkt(market, feedback);
    return SearchSites(market, search, feedback).value();
  }

  Market market;
  SiteSearch search{
      .MultiLocSpacing = 5, .MultiLocImage = {100}, .MultiLocCurve = {50}, .MultiLocRadius = 1, .MultiLocSize = 1000};
  RecordedFeedback feedback;
};

TEST_F(SiteSearchTest, TheBorderPullsInTheSouthAndEastByLessAndANegativeOneWidensTheBox) {
  struct Case {
    float spacing, border;
    std::size_t count;
    MapPoint first, last;
  };
  // Sites start at the north-west corner, moved in by the border, and step by the spacing. Spacing
  // 3 without a border gives 0, 3, 6, 9 on each axis, so 16 sites ending at (9, 1). Border 2.5
  // with spacing 1 still reaches 8.5 rather than stopping at 7.5, so 7 by 7 sites. Border -5 runs
  // from -5 to 13, as 16 would pass the widened edge at 15.
  for (const Case& c :
       {Case{3, 0, 16, {0, 10}, {9, 1}}, Case{1, 2.5, 49, {2.5, 7.5}, {8.5, 1.5}}, Case{1, 7, 1, {7, 3}, {7, 3}},
        Case{3, -5, 49, {-5, 15}, {13, -3}}, Case{0.05f, 0, 201 * 201, {0, 10}, {10, 0}}}) {
    const auto sites = SitesInSearchBox(market, c.spacing, c.border).value();
    EXPECT_EQ(sites.size(), c.count);
    EXPECT_EQ(sites.front(), c.first);
    EXPECT_NEAR(StraightDist(market.ModelHdr, sites.back(), c.last), 0, 1e-5);
  }
  market.ModelHdr.MapScale = 2;
  market.ModelHdr.DistFactor = 0.625;  // 12.5 miles square.
  // One map unit is 2 * 0.625 = 1.25 miles, so 2.5 miles are 2 units. The second site lies east of
  // the first, as sites run along a row before going south.
  EXPECT_EQ(SitesInSearchBox(market, 2.5, 0).value()[1], MapPoint(2, 10));
}

TEST_F(SiteSearchTest, AnEndlessBoxAndAMarketOnOneLineAreRefused) {
  EXPECT_THAT(SitesInSearchBox(market, 0.1f, -1e9).error(), HasText("more than 1,000,000 sites"));
  for (Sector& sector : market.Sectors) sector.Lat = 10;
  EXPECT_THAT(SitesInSearchBox(market, 1, 0).error(), HasText("valid location information"));
}

// The sample has barriers, sister pairs and overrides, and lies in degrees; the box reaches beyond it.
TEST_F(SiteSearchTest, EverySiteSellsWhatAStoreAddedThereByHandWould) {
  Model town = SampleModel("town.p1");
  town.ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;
  town.Facilities[2].Closed = true;
  town.ImageOverrides.Append({.FacKey = 0, .SecKey = town.Sectors[1].Key, .Value = 300});
  town.MarkStale(Stale::Distances);
  CalcMkt(town, feedback);
  search.MultiLocSpacing = 4;
  search.MultiLocBorderDist = -3;
  search.MultiLocRadius = 3;
  search.MultiLocDraw = 80;
  search.MultiLocImage = {.chain = town.Facilities[1].Extra.Chain, .addend = 5};
  for (const int segment : SegmentWeights::Indexes()) search.MultiLocWeights[segment] = 50 + segment;

  const auto sites = SearchSites(town, search, feedback).value();
  ASSERT_GT(sites.size(), 8u);
  // Sites run from most to fewest scripts, so a middle one that sells something means that at
  // least half of the comparisons below are not of zero with zero.
  EXPECT_GT(sites[sites.size() / 2].volume, 0);
  EXPECT_TRUE(std::ranges::is_sorted(sites, std::greater(), &TestSite::scripts));
  const Extent extent = MapExtent(town);
  for (const TestSite& site : sites) {
    Model plain = town;
    const int fac = plain.Facilities.Append({.Key = 999900,
                                             .Long = static_cast<float>(site.location.x),
                                             .Lat = static_cast<float>(site.location.y),
                                             .SalesArea = 1000,
                                             .TotalArea = 1000,
                                             .Image = town.Facilities[site.image.reference].Image + 5,
                                             .Curve = 50,
                                             .Radius = 3,
                                             .LifestyleWeights = search.MultiLocWeights});
    plain.MarkStale(Stale::Distances);
    CalcMkt(plain, feedback);
    // A real store to the south or west moves the corner that all miles are measured from.
    const bool sameCorner = site.location.x >= extent.MinX && site.location.y >= extent.MinY;
    // A tolerance of 0 asks for the very same figure. Where the corner moves, distances shift
    // slightly, and 2 percent plus 1 is allowed.
    EXPECT_NEAR(site.volume, plain.FacVolume[fac], sameCorner ? 0 : plain.FacVolume[fac] * 0.02 + 1);
    // Scripts are the volume divided by the draw: at a draw of 80, volume / 0.8 = volume * 1.25.
    EXPECT_NEAR(site.scripts, site.volume * 1.25, 0.01);
  }
}

// The site reaches 3 miles, and the sector is 5 units away.
TEST_F(SiteSearchTest, WhateverBringsAFarSectorWithinReachIsHeeded) {
  // Changes a copy of the market and gives the volume of the site at (0, 5), straight north of
  // sector 1. That site has to be on the grid, since the result of find is used unchecked.
  const auto volumeAfter = [this](auto change) {
    Model model = market;
    change(model);
    CalcMkt(model, feedback);
    const auto sites = SearchSites(model, search, feedback).value();
    return std::ranges::find(sites, MapPoint(0, 5), &TestSite::location)->volume;
  };
  market.ModelHdr.DefRadius = 0.5;
  EXPECT_EQ(volumeAfter([](Model&) {}), 0);
  // Either end can bring the two together: with a reach of three radii, as in the site's 3 miles
  // from a radius of 1, the sector's 1.7 covers 5.1.
  EXPECT_EQ(volumeAfter([](Model& model) { model.Sectors[1].Radius = 1.7f; }), 10000);
  const Barrier shortcut{
      .Lon1 = 0, .Lat1 = 1, .Lon2 = 1, .Lat2 = 1, .SideLon = 1, .SideLat = 2, .Weight1 = 0.25, .Weight2 = 0.25};
  // The sector moves to 0.5 so that the straight line from the site crosses latitude 1 at 0.4,
  // inside the barrier and not at its end. The weights of 0.25 shorten the way.
  EXPECT_EQ(volumeAfter([&](Model& model) {
              model.Sectors[1].Lon = 0.5;
              model.Barriers.Append(shortcut);
            }),
            10000);
  // At half scale the 5 units are 2.5 miles, within reach. The spacing is halved as well, so that
  // a step is still 5 units and (0, 5) stays a site.
  search.MultiLocSpacing = 2.5;
  EXPECT_EQ(volumeAfter([](Model& model) { model.ModelHdr.MapScale = 0.5; }), 10000);
}

TEST_F(SiteSearchTest, WithoutADrawTheSitesAreStillRankedByVolume) {
  const auto sites = Search();
  EXPECT_EQ(sites[0].location, MapPoint(10, 0));
  EXPECT_EQ(sites[0].volume, 20000);
  EXPECT_EQ(sites[1].location, MapPoint(0, 0));
  EXPECT_EQ(sites[1].volume, 10000);
}

TEST_F(SiteSearchTest, OnlySitesCloserThanTheExclusionDistanceAreLeftOut) {
  market.Facilities[1].Closed = true;
  search.exclusionGroup = {1};
  // Of the 9 sites, a distance of 5 drops only the one on the store itself and keeps the two
  // exactly 5 miles away. At 5.01 those go too, and at 20 all go, as the farthest is about 14.1
  // miles off. The store counts although it is closed.
  for (const auto& [distance, count] : {std::pair{5.0f, 8u}, {5.01f, 6u}, {20.0f, 0u}}) {
    search.MultiLocExclDist = distance;
    EXPECT_EQ(Search().size(), count);
  }
}

TEST_F(SiteSearchTest, TheReferenceIsTheClosestOpenStoreOfTheChainAndOfTwoTheLater) {
  market.Store(5, 5).Closed = true;
  market.Store(5, 5, "Other");
  search.MultiLocCurve = {.chain = "acme", .addend = 2};
  for (const TestSite& site : Search()) {
    // Sites at x = 5 are equally far from stores 1 and 2 and take the later, so 60.4 + 2 = 62.4;
    // those at x = 0 take 50 + 2. Store 3, closed, and store 4, of another chain, are passed over
    // though they stand at the centre.
    EXPECT_EQ(site.curve.reference, site.location.x < 5 ? 1 : 2);
    EXPECT_FLOAT_EQ(site.curve.value, site.location.x < 5 ? 52 : 62.4f);
  }
  search.MultiLocImage.chain = "Gone";
  EXPECT_EQ(SearchSites(market, search, feedback).error().text, "Facility chain name GONE not found");
}

TEST_F(SiteSearchTest, SitesWithAnImpossibleCurveOrImageAreNotTransferred) {
  search.MultiLocMaxTransfer = 2;
  const Model before = market;
  // An addend of -70 takes the Acme curves of 50 and 60.4 below zero, and one of 50 lifts them to
  // 100 and 110.4, past the limit of 99.99. The last pair spoils only the image.
  for (const auto& [curve, image] : {std::pair{-70.f, 0.f}, {50.f, 0.f}, {0.f, -500.f}}) {
    search.MultiLocCurve = {.chain = "Acme", .addend = curve};
    search.MultiLocImage = {.chain = "Acme", .addend = image};
    EXPECT_FALSE(TransferSites(market, search, Search()));
    EXPECT_TRUE(market.Facilities == before.Facilities);
  }
}

// A test site becomes a facility with what the entries gave it, and the facility's own cells would refuse these.
TEST_F(SiteSearchTest, SitesWhoseFacilityCouldNotKeepAnEntryAreNotTransferred) {
  market.ModelHdr.SizeKey = SizeBasis::SalesArea;
  search.MultiLocStartKey = 1000;
  search.MultiLocMaxTransfer = 2;
  const Model before = market;
  struct Case {
    float SiteSearch::*entry;
    float given;
    QString field;
  };
  for (const auto& [entry, given, field] :
       {Case{&SiteSearch::MultiLocSize, 2.5f, "sales area"}, Case{&SiteSearch::MultiLocSize, 1e7f, "sales area"},
        Case{&SiteSearch::MultiLocDraw, 1e7f, "draw"}, Case{&SiteSearch::MultiLocRadius, 150, "radius"}}) {
    SCOPED_TRACE(field.toStdString() + " " + std::to_string(given));
    SiteSearch tried = search;
    tried.*entry = given;
    // Search still uses the unchanged settings, so the sites are ordinary ones and the refusal
    // comes from the entry that TransferSites reads in tried.
    const auto done = TransferSites(market, tried, Search());
    ASSERT_FALSE(done);
    EXPECT_THAT(done.error().toStdString(),
                testing::StartsWith("A test site's " + field.toStdString() + " cannot be kept: "));
    EXPECT_THAT(done.error().toStdString(), testing::EndsWith("Auto transfer is canceled."));
    EXPECT_TRUE(market.Facilities == before.Facilities);
  }
}

TEST_F(SiteSearchTest, TransferredSitesAreBlankClosedRecordsInKeyOrder) {
  market.Facilities[2].Key = 5000;
  market.ModelHdr.SizeKey = SizeBasis::SalesArea;
  search.MultiLocCurve = {.chain = "Acme", .addend = 2};
  search.MultiLocImage.fixed = 99.125;
  search.MultiLocStartKey = 1000;
  search.MultiLocMaxTransfer = 2;
  const auto sites = Search();

  Model full = market;
  // Two stores and two new sites make 4, one over the maximum; nothing is added, not even the one
  // that would fit.
  full.ModelHdr.MaxFac = 3;
  EXPECT_EQ(TransferSites(full, search, sites).error(),
            "You must increase the maximum number of facilities to auto tranfer 2 test sites");
  EXPECT_TRUE(full.Facilities == market.Facilities);

  ASSERT_TRUE(TransferSites(market, search, sites));
  // The best site is at (10, 0), nearest to store 2, whose curve gives 60.4 + 2 = 62.4 and is kept
  // as 62, while the image keeps its fraction.
  const Facility best{.Key = 1000,
                      .Name = "Test Site",
                      .Long = 10,
                      .Closed = true,
                      .SalesArea = 1000,
                      .Image = 99.125,
                      .Curve = 62,
                      .Radius = 1};
  EXPECT_TRUE(market.Facilities[2] == best);
  EXPECT_EQ(market.Facilities[3].Key, 1100);
  // Keys go up by 100 from the start key and records are placed by key, so the old store 2, with
  // key 5000, moves from place 2 to 4.
  EXPECT_EQ(market.Facilities[4].Key, 5000);
  EXPECT_FALSE(market.DistancesComputed);
}

class SiteSearchCheck : public SiteSearchTest {
 protected:
  auto Check() { return CheckSiteSearch(market, typed, {}, feedback); }

  Entries typed{.image = "100", .curve = "50", .radius = "2", .size = "1000", .transfer = true, .maxTransfer = "10"};
};

TEST_F(SiteSearchCheck, EachEntryIsHeldToItsBounds) {
  struct Case {
    QString Entries::*entry;
    QStringList accepted, refused;
    QString message;
  };
  market.ModelHdr.LifestyleMode = LifestyleCoding::DigitsOn;
  // With lifestyles on, a weight facility is required; without a valid one here, the cases for
  // other entries would fail on it.
  typed.weightsFacility = "1";
  // Some refused values fail on storage: 40000 does not fit a 16-bit maximum, and start number
  // 21474830 becomes key 2147483000, from which ten keys 100 apart run to 2147483900, past the
  // 32-bit limit of 2147483647.
  for (const Case& c : {
           Case{&Entries::weightsFacility, {"2"}, {"", "x"}, "lifestyle numbers for the new facilities"},
           Case{&Entries::weightsFacility, {}, {"3", "1e10"}, "Can't find lifestyle weight facility "},
           Case{&Entries::spacing, {".1", "10"}, {"0.09", "10.01"}, "The spacing distance must be between .1 and 10"},
           Case{&Entries::draw, {" ", "999999"}, {"x"}, "The draw must be a number between 0 and 999,999"},
           Case{&Entries::draw, {"0"}, {"-1", "1000000"}, "The draw must be between 0 and 999,999"},
           Case{&Entries::image, {"10", "400"}, {"9.9", "401"}, "The image must be between 10 and 400"},
           Case{&Entries::curve, {"1", "99.99"}, {"0.9", "100"}, "The curve must be between 1 and 99.99"},
           Case{&Entries::radius, {"99.99"}, {"0", "100"}, "The radius must be be greater than 0 and less than 100"},
           Case{&Entries::size, {}, {"", "1e30"}, "The size must be a number greater than 0 "},
           Case{&Entries::size, {"0.5"}, {"0"}, "The size must be greater than zero "},
           Case{&Entries::maxTransfer, {"0"}, {"", "40000"}, "The maximum must be numeric"},
           Case{&Entries::startNumber, {}, {"", "3e7", "21474830"}, "The start facility # must be a number"},
           Case{&Entries::curveAddend, {"-2"}, {"x"}, "Error - Non numeric curve addend"},
           Case{&Entries::imageAddend, {" "}, {"x"}, "Error - Non numeric image addend"},
           Case{&Entries::border, {"-3"}, {""}, "Error - Non numeric border exclusion distance"},
           Case{&Entries::exclusionDistance, {}, {""}, "Error - Non numeric distance"},
           Case{&Entries::exclusionGroup, {" "}, {"1"}, "Groups are not used if the exclusion distance is zero"},
       }) {
    SCOPED_TRACE(c.message.toStdString());
    const Entries valid = typed;
    for (const QString& text : c.accepted + c.refused) {
      typed.*c.entry = text;
      const auto result = Check();
      ASSERT_EQ(result.has_value(), c.accepted.contains(text)) << text.toStdString();
      if (result) continue;
      EXPECT_THAT(result.error().text, HasText(c.message));
      EXPECT_TRUE(result.error().entry == c.entry);
    }
    typed = valid;
  }
}

TEST_F(SiteSearchCheck, KilometresBecomeMilesAndAChainSparesTheFixedValue) {
  market.ModelHdr.DistFactor = 0.625;
  market.FacilityGroups[5] = "2";
  typed.spacing = "16";
  typed.border = "8";
  typed.exclusionDistance = "4";
  EXPECT_THAT(Check().error().text, HasText("there is not facility group"));
  typed.exclusionGroup = "fg5";
  typed.curve = "x";
  typed.curveChain = "Acme";
  // At 0.625 miles to the kilometre, 16, 8 and 4 become 10, 5 and 2.5. The spacing of 16 passes
  // because the limit of 10 applies to miles. The curve text x does no harm once a chain is given,
  // and fg5 stands for the members listed in group 5.
  const SiteSearch checked = Check().value();
  EXPECT_EQ(checked.MultiLocSpacing, 10);
  EXPECT_EQ(checked.MultiLocBorderDist, 5);
  EXPECT_EQ(checked.MultiLocExclDist, 2.5);
  EXPECT_EQ(checked.exclusionGroup, Members{2});
}

// The maximum and the start number are taken as whole numbers, half to even, as the search has always taken them;
// a fraction typed is rounded so, and the rounding named.
TEST_F(SiteSearchCheck, AFractionOfAWholeNumberIsRoundedAndNamed) {
  // Start numbers become keys by a factor of 100: 1001.5 rounds to 1002 and gives 100200. With the
  // transfer off, a maximum of x raises no error.
  const struct {
    bool transfer;
    QString maximum, start;
    std::int16_t maximumTaken;
    std::int32_t startKey;
    QStringList said;
  } cases[] = {
      {true, "10", "1000", 10, 100000, {}},
      {true,
       "2.5",
       "1000.5",
       2,
       100000,
       {"The maximum # of test sites to transfer is a whole number: 2.5 is taken as 2.",
        "The start facility # is a whole number: 1000.5 is taken as 1000."}},
      {true, "3", "1001.5", 3, 100200, {"The start facility # is a whole number: 1001.5 is taken as 1002."}},
      {false, "x", "7.25", 0, 700, {"The start facility # is a whole number: 7.25 is taken as 7."}},
  };
  for (const auto& [transfer, maximum, start, maximumTaken, startKey, said] : cases) {
    SCOPED_TRACE(start.toStdString());
    feedback.messages.clear();
    typed.transfer = transfer;
    typed.maxTransfer = maximum;
    typed.startNumber = start;
    const SiteSearch checked = Check().value();
    EXPECT_EQ(checked.MultiLocStartKey, startKey);
    if (transfer) {
      EXPECT_EQ(checked.MultiLocMaxTransfer, maximumTaken);
    }
    EXPECT_EQ(feedback.messages, said);
  }
}

TEST_F(SiteSearchCheck, KeysInUseCancelOnlyTheTransfer) {
  // Ten sites from number 1000 take keys 100000 to 100900, so 101000 lies just past them and
  // 100900 clashes with the last. The search itself still passes the check.
  market.Facilities[2].Key = 101000;
  EXPECT_TRUE(Check().value().MultiLocAutoTransfer);
  market.Facilities[2].Key = 100900;
  EXPECT_FALSE(Check().value().MultiLocAutoTransfer);
  EXPECT_THAT(feedback.messages,
              ElementsAre("There are already facilities with map keys 1000 to 1009.  Auto transfer is canceled."));
}

}  // namespace
}  // namespace tarvo
