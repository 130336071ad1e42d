/*
 * Checks how a typed designation of facilities or sectors expands into record numbers, how a list
 * of records is composed back into such text, and how renumbering carries new keys into the tables
 * that refer to them. Small markets built from a list of keys serve as fixtures. Keys are kept in
 * hundredths, so 1250 is typed as 12.5, and expected members are record positions counted from 1.
 */
#include "engine/model/designation.h"

#include "engine/model/renumbering.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using enum GroupKind;

// Facilities and sectors with the same keys.
Market Keyed(std::initializer_list<MapKey> keys) {
  Market market;
  // Both tables get the same key at the same position, so one list of expected members serves
  // either kind.
  for (const MapKey key : keys) market.Store(1, 1).Key = market.Area(1, 1).Key = key;
  return market;
}

TEST(Designations, KeysAndRangesSelectInTheOrderNamed) {
  Market market = Keyed({50, 100, 200, 500, 1250, 700});
  market.FacilityGroups[50] = market.SectorGroups[50] = " 7,1 ";
  // Single keys come out in the order named, repeats included, while a range yields its records in
  // table order: 6 and up gives record 5 (key 12.5) before record 6 (key 7). A key that matches
  // nothing, like 12 beside 12.5, is passed over while another item selects something.
  const std::pair<QString, Members> cases[] = {
      {" * ", {1, 2, 3, 4, 5, 6}},
      {"1-4,7", {2, 3, 6}},
      {"7,1,1,", {6, 2, 2}},
      {"12.5,12", {5}},
      {".5", {1}},
      {"0-.5", {1}},
      {"6-99999999999", {5, 6}},
  };
  for (const auto& [text, members] : cases) {
    EXPECT_EQ(FacGroupMembers(market, text), members) << text.toStdString();
    EXPECT_EQ(SecGroupMembers(market, text), members) << text.toStdString();
  }
  EXPECT_EQ(FacGroupMembers(market, "&fg50"), Members({6, 2}));
  EXPECT_EQ(SecGroupMembers(market, 50), Members({6, 2}));
  EXPECT_EQ(GroupMembers(market, Sectors, "SG50", Ampersand::Omitted), Members({6, 2}));
}

TEST(Designations, StoresMayBeNamed) {
  Market market;
  for (const char* name : {"Rite-Mart", "St. Ann Rx", "RITE-MART"}) market.Store(1, 1, name);
  // Names match whatever their case, and one shared by two stores selects both, so rite-mart gives
  // 1 and 3. Its dash does not make it a range.
  EXPECT_EQ(FacGroupMembers(market, "st. ann rx,rite-mart, 2"), Members({2, 1, 3, 2}));
  EXPECT_EQ(RefusalTitle(FacGroupMembers(market, "Nobody").error()), "Facility name not found");
  EXPECT_EQ(RefusalTitle(FacGroupMembers(market, "9").error()), "");
}

TEST(Designations, EveryRefusalHasItsMessage) {
  Market market = Keyed({100, 200});
  // Lets the &SG2 case show that a refusal quotes the reference as typed, not the 1,x stored
  // behind it.
  market.SectorGroups[2] = "1,x";
  const QString invalid = " Invalid facility group definition.";
  // Blanks and capitals in the messages count: the item after the comma in "1, acme" keeps its
  // leading blank and is upper-cased. A single blank after a comma passes for facilities but not
  // for sectors, and the reversed range 2-1 is refused as selecting nothing.
  const std::tuple<GroupKind, QString, QString> cases[] = {
      {Facilities, "&FG51", " No such facility group number"},
      {Facilities, "&FG1", "facility group not defined"},
      {Facilities, "&FGx", "&FGx is not a valid facility designation"},
      {Facilities, "&FG0", "Facility name &FG0 not found"},
      {Facilities, "&FG123", "Facility name &FG123 not found"},
      {Facilities, "*,1", "Facility name * not found"},
      {Facilities, "1, acme", "Facility name  ACME not found"},
      {Facilities, "1,  2", "Double blanks not allowed in facility group definition"},
      {Facilities, "1 -2", "A blank is not allowed before a dash in facility group definition"},
      {Facilities, "1- 2", "A blank is not allowed after a dash in facility group definition"},
      {Facilities, "1,2,,", invalid},
      {Facilities, "-3", invalid},
      {Facilities, "1-2-3", invalid},
      {Facilities, "1.2.3", invalid},
      {Facilities, "24-HOUR", "HOUR is an invalid end of range."},
      {Facilities, "2-1", " No facilities in facility group"},
      {Sectors, "&SG-1", " No such sector group number"},
      {Sectors, " ", "Sector group not defined"},
      {Sectors, "1, 2", "Blanks not allowed in sector group definition"},
      {Sectors, ",1", " Invalid sector group definition."},
      {Sectors, "1--2", " Invalid sector group definition (multiple dashes)."},
      {Sectors, "1.2.3", " Invalid sector group definition (multiple periods)."},
      {Sectors, "1,a", "1,a is an invalid sector group definition."},
      {Sectors, "&SG2", "&SG2 is an invalid sector group definition."},
      {Sectors, ".", ". is an invalid sector number."},
      {Sectors, "3", " No sectors in sector group"},
  };
  for (const auto& [kind, text, refusal] : cases) {
    const Expansion expansion = GroupMembers(market, kind, text);
    EXPECT_EQ(expansion ? "accepted" : expansion.error(), refusal) << text.toStdString();
  }
}

TEST(Designations, AreTakenWholeOrRefusedAsTooLong) {
  const Market market = Keyed({100, 300, 1100, 3900});
  // These take 494 characters, and "11,39," brings them to exactly 500. Key 300 is in the market
  // because a 501-character text cut short would end in 3 and quietly select record 2.
  const QString ones = QString("1,").repeated(247);
  Members listed(247, 1);
  listed.insert(listed.end(), {3, 4});
  const QString tooLong = "The facility designation is too long: it has 501 characters, and may have at most 500.";
  const std::pair<QString, std::expected<Members, QString>> cases[] = {
      {ones + "11,39,", listed},                     // 500 characters
      {"  " + ones + "11,39,  ", listed},            // and blanks around them
      {ones + "1,11,39", std::unexpected(tooLong)},  // 501, which cut would end in 3
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(FacGroupMembers(market, text), expected);
  EXPECT_EQ(SecGroupMembers(market, ones + "1,11,39").error(), QString(tooLong).replace("facility", "sector"));
}

TEST(ComposedGroups, NeighbouringRecordsBecomeRanges) {
  const Market market = Keyed({50, 200, 300, 10450, 11000, 12000});
  const std::pair<Members, QString> cases[] = {
      {{}, ""}, {{1, 3}, "0.5,3"}, {{3, 2, 3}, "2-3"}, {{1, 2, 4, 5, 6}, "0.5-2,104.5-120"}};
  for (const auto& [members, text] : cases) EXPECT_EQ(ComposeGroup(market, Sectors, members).text, text);

  // The full text, 0.5-2,104.5, has 11 characters. With room for 10 the last item is dropped
  // whole, since a cut one could name another key.
  EXPECT_TRUE(ComposeGroup(market, Facilities, {1, 2, 4}, 11).complete);
  const ComposedGroup cut = ComposeGroup(market, Facilities, {1, 2, 4}, 10);
  EXPECT_EQ(cut.text, "0.5-2");
  EXPECT_FALSE(cut.complete);
}

TEST(ComposedGroups, SelectTheirMembersEvenWhenRecordsAreOutOfKeyOrder) {
  // Records 1 and 2 have keys 1 and 5 here, so joining them as 1-5 would also take in records 3
  // and 4.
  const Market market = Keyed({100, 500, 300, 200, 600});
  // Bit fac - 1 stands for record fac, so 5, binary 101, gives {1, 3}.
  for (const unsigned subset : OneTo(31)) {
    Members members;
    for (const int fac : OneTo(5)) {
      if (subset >> (fac - 1) & 1) members.push_back(fac);
    }
    EXPECT_EQ(FacGroupMembers(market, ComposeGroup(market, Facilities, members).text), members);
  }
}

TEST(Renumbering, ReferencesFollowTheirRecords) {
  Market market = Keyed({500, 700, 900});
  market.Facilities[3].BalDraw = 55;
  market.ImageOverrides = {{500, 700, 1}, {900, 900, 2}, {900, 500, 3}, {800, 500, 4}};
  market.SisterPairs = {{100, 500, 700}};
  market.CorrelationSets = {{700, 3, 0, {{700, 1}}}};
  market.DistancesComputed = true;

  // The list names old records in their new order, so keys 900, 500 and 700 become 100, 200 and
  // 300. Overrides are sorted again by the new keys, and 800, which no facility has, stays.
  Renumber(market, Facilities, {3, 1, 2});
  EXPECT_THAT(KeysOf(market, Facilities), ElementsAre(100, 200, 300));
  EXPECT_EQ(market.Facilities[1].BalDraw, 55);
  EXPECT_EQ(market.ImageOverrides, (Table<OverrideEntry>{{100, 500, 3}, {100, 900, 2}, {200, 700, 1}, {800, 500, 4}}));
  EXPECT_EQ(market.SisterPairs[1], (SisterPair{100, 200, 300}));
  EXPECT_FALSE(market.DistancesComputed);

  // Sector keys 700, 900 and 500 now become 100, 200 and 300. The correlation set's own 700 had
  // followed the facilities to 300, while the 700 inside it follows the sectors to 100.
  Renumber(market, Sectors, {2, 3, 1});
  EXPECT_EQ(market.ImageOverrides, (Table<OverrideEntry>{{100, 200, 2}, {100, 300, 3}, {200, 100, 1}, {800, 300, 4}}));
  EXPECT_EQ(market.CorrelationSets[1], (CorrelationSet{300, 3, 0, {{100, 1}}}));
}

}  // namespace
}  // namespace tarvo
