/*
 * Checks how groups of stores and sectors are gathered by clicks, boxes and rings, stored as lists
 * of keys with a limited length, and used to change a parameter of their members. Row gives a
 * store and a sector at one place the same record number, so distances can be read off the x axis.
 * While a group is edited it is a list of record numbers counted from 1; in the market it is text.
 * Refusals come back as texts, and the tests pin their wording as well as the state they leave
 * behind.
 */
#include "engine/calc/pulls.h"
#include "engine/maps/group_draft.h"
#include "engine/maps/group_parameters.h"
#include "engine/maps/group_rings.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum GroupKind;
using enum GroupParameter;
using enum ParameterOperation;

// A store and a sector at each of these places on the x axis.
Market Row(std::initializer_list<float> places) {
  Market market;
  for (const float x : places) {
    market.Store(x, 0);
    market.Area(x, 0);
  }
  return market;
}

// Keeps just the member lists, one per ring from the inside out and empty ones included, so that a
// test can compare them with literals.
std::vector<Members> RingMembers(Model& model, GroupKind kind, const RingRequest& request) {
  NoFeedback silent;
  std::vector<Members> members;
  for (const GroupRing& ring : RingsAround(model, kind, request, silent)) members.push_back(ring.members);
  return members;
}

bool Change(Model& model, ParameterOperation operation, GroupParameter parameter, const Members& members,
            const QString& typed) {
  return ParameterChange{parameter, operation}.Apply(model, members, typed);
}

TEST(GroupDraft, HoldsEachRecordOnceAndNoneAfterARefusal) {
  Market market = Row({0, 1, 2, 3});
  // Record 3 is named first and again within 1-4. It keeps its first place and the range adds 1, 2
  // and 4 behind it.
  market.FacilityGroups[7] = "3,1-4";
  GroupDraft draft{.CurGrp = 7};
  EXPECT_EQ(draft.Expand(market), std::nullopt);
  EXPECT_THAT(draft.members, ElementsAre(3, 1, 2, 4));

  market.FacilityGroups[7] = "1,2,Nobody";
  EXPECT_EQ(draft.Expand(market), "Facility name NOBODY not found");
  // Stores 1 and 2 were found before the unknown name, but a refusal must not leave half a group
  // behind, nor the members of the earlier expansion.
  EXPECT_THAT(draft.members, IsEmpty());
}

TEST(GroupDraft, AddsTheNearestOpenStrangerUntilThereIsNone) {
  Market market = Row({0, 1, 2});
  // The closed store lies exactly at the clicked place, so the clicks have to pass over it and
  // take the open ones at 0 and 2.
  market.Facilities[2].Closed = true;
  GroupDraft stores;
  for (int click = 0; click < 2; ++click) EXPECT_EQ(stores.AddNearest(market, {1, 0}), std::nullopt);
  EXPECT_THAT(stores.members, ElementsAre(1, 3)) << "Of two equally near the lower record comes first";
  EXPECT_EQ(stores.AddNearest(market, {1, 0}), "Cannot find open facility to add");
  // A box takes closed stores too, and its corners may come in either order. It brings in record
  // 2, after which the refusal changes from no open store to none left at all.
  stores.AddBox(market, {1.5, -1}, {0.5, 1});
  EXPECT_EQ(stores.AddNearest(market, {1, 0}), "All facilities are in the group - cannot add more");

  GroupDraft sectors{.kind = Sectors};
  // The sectors exist but are some two million units away, beyond the reach of the search, and a
  // click that finds nothing must not mark the draft as changed.
  EXPECT_EQ(sectors.AddNearest(market, {2e6, 0}), "There are no sectors to add to group");
  EXPECT_FALSE(sectors.changed);
}

TEST(GroupDraft, RemovesTheNearestMemberAndPrefersTheFirstListed) {
  const Market market = Row({0, 2, 4, 9});
  GroupDraft draft{.kind = Sectors, .members = {2, 4, 3, 1}};
  // The click at 1 is equally far from record 1 at 0 and record 2 at 2. Record 2 goes because it
  // stands first in the list, although its number is higher.
  draft.RemoveNearest(market, {1, 0});
  EXPECT_THAT(draft.members, ElementsAre(4, 3, 1));
  draft.RemoveNearest(market, {2, 0});
  EXPECT_THAT(draft.members, ElementsAre(4, 3));
  EXPECT_TRUE(draft.changed);
  EXPECT_EQ(GroupDraft{.kind = Sectors}.RemoveNearest(market, {}), "There are no sectors to delete");
  EXPECT_EQ(GroupDraft().RemoveNearest(market, {}), "There are no facilities in this group");
}

// The places are singles and the corners doubles. As a double, 0.1f is slightly more than 0.1, so
// record 1 would count as inside unless the corners are compared in single precision.
TEST(GroupDraft, ABoxLeavesOutItsEdgesAndThoseThatAreIn) {
  const Market market = Row({0.1f, 0.2f, 0.3f, 0.4f});
  GroupDraft draft{.kind = Sectors, .members = {2}};
  draft.AddBox(market, {0.3, 1}, {0.1, -1});
  EXPECT_FALSE(draft.changed);
  // Record 1 lies on the edge and record 2 is already a member, so just 3 and 4 are added.
  draft.AddBox(market, {0.1, -1}, {0.5, 1});
  EXPECT_THAT(draft.members, ElementsAre(2, 3, 4));
}

TEST(StoreGroup, NeverCutsAKeyOrNamesAStranger) {
  Market market;
  for (const int sec : OneTo(300)) market.Area(float(sec), 0).Key = (1000 + sec) * 100;
  // Gives count record numbers, step apart. A step of 1 can be written as a range; a step of 2
  // leaves no neighbours to join.
  const auto every = [](int step, int count) {
    Members members;
    for (const int member : OneTo(count)) members.push_back(member * step);
    return members;
  };
  // A reference, so the checks below see what the latest call has written to the group.
  const QString& slot = market.SectorGroups[50];

  // A key with its comma takes five characters, so 100 of them fit.
  EXPECT_EQ(StoreGroup(market, Sectors, 50, every(1, 100), Ranges::WhenNeeded), std::nullopt);
  EXPECT_TRUE(slot.startsWith("1001,1002,") && slot.endsWith(",1100"));
  // One key more would need 101 * 5 - 1 = 504 characters, over the limit of 500, so the unbroken
  // run is written as a range instead.
  EXPECT_EQ(StoreGroup(market, Sectors, 50, every(1, 101), Ranges::WhenNeeded), std::nullopt);
  EXPECT_EQ(slot, "1001-1101");
  EXPECT_EQ(StoreGroup(market, Sectors, 50, every(2, 101), Ranges::WhenNeeded),
            " Error - sector group 50 cannot be written in the 500 character maximum. Please check this group in the "
            "main form.");
  // The 101 even records cannot be shortened to ranges. The group then keeps the first 100 whole
  // keys, the last of them not cut short, and the message reports that it is incomplete.
  EXPECT_EQ(SecGroupMembers(market, 50), every(2, 100));
}

// With four rings of 0.5 around store 1, the places 0, 0 and 0.5 fall in the first ring, 1 in the
// second and 1.01 in the third. The fourth is empty but still listed, and 2.5 is beyond them. A
// closed store can be both centre and member.
TEST(Rings, BeginAtTheCentreAndIncludeTheirOuterBounds) {
  Market market = Row({0, 0, 0.5f, 1, 1.01f, 2.5f});
  market.Facilities[1].Closed = true;
  for (const GroupKind kind : {Facilities, Sectors})
    EXPECT_THAT(RingMembers(market, kind, {1, 4, 0.5f}),
                ElementsAre(Members{1, 2, 3}, Members{4}, Members{5}, Members{}));
}

TEST(Rings, NeitherOverlapNorLeaveGaps) {
  Market market = Row({0});
  NoFeedback silent;
  const Table<GroupRing> rings = RingsAround(market, Facilities, {1, 50, 0.1f}, silent);
  // The comparison is exact on purpose: if the two bounds were worked out separately, rounding of
  // 0.1f could make them differ, and a place between them would fall in two rings or in none.
  for (const int ring : OneTo(49)) EXPECT_EQ(rings[ring + 1].inner, rings[ring].outer);
  EXPECT_EQ(EmptyRingText(market, Sectors, {1}, rings[3]),
            "Warning: There were no sectors between 0.2 and 0.3 miles from facility 1");
}

// The trip from 0 to 8 is 8 miles straight but 5 + 5 = 10 by way of the crosspoint. With rings of
// 9 miles, store 2 stays in the first ring and sector 2 moves to the second.
TEST(Rings, GoAroundBarriersToSectorsOnly) {
  Market market = Row({0, 8});
  Barrier river{.Key = 100, .Lon1 = 4, .Lat1 = -9, .Lon2 = 4, .Lat2 = 9, .Weight1 = 1, .Weight2 = 1, .NumXpts = 1};
  river.XptLon[1] = 4;
  river.XptLat[1] = 3;  // Five miles from either end of the trip.
  market.Barriers.Append(river);
  EXPECT_THAT(RingMembers(market, Facilities, {1, 2, 9}), ElementsAre(Members{1, 2}, Members{}));
  EXPECT_THAT(RingMembers(market, Sectors, {1, 2, 9}), ElementsAre(Members{1}, Members{2}));

  market.Barriers.Clear();
  // The barriers were cleared directly in the table, so the distances have to be marked stale by
  // hand before the straight 8 miles count again.
  market.MarkStale(Stale::Distances);
  EXPECT_THAT(RingMembers(market, Sectors, {1, 2, 9}), ElementsAre(Members{1, 2}, Members{}));
}

TEST(Extension, ReachesFromTheSeedsAlone) {
  Market market = Row({0, 1, 2, 9, 10});
  market.Facilities[4].Closed = true;
  // Store 2 is 1 from the seed at 0, and the closed store 4 is 1 from the seed at 10. Store 3 is 1
  // from store 2 but 2 from a seed, so it stays out. The result follows record order and omits the
  // seeds.
  EXPECT_THAT(Extension(market, {5, 1}, 1), ElementsAre(2, 4));
  EXPECT_THAT(Extension(market, {5, 1}, -1), IsEmpty());
}

TEST(GroupEntries, AreRoundedAndRefusedWithoutOverflow) {
  // Halves round to the even number, so 2.5 becomes 2 and 3.5 becomes 4. By the same rule 0.5
  // becomes 0 rings and is refused below.
  EXPECT_EQ(ReadRingCount("2.5", 1), 2);
  EXPECT_EQ(ReadRingCount("50", 1), 50);
  EXPECT_EQ(ReadGroupToReplace("3.5"), 4);
  const Market market = Row({0});
  // Some entries are numbers that fit no int or single, such as 1e12 rings or a reach of 1e39.
  // Others fail in combination: 2 rings from group 50 would end at 51, and 2 rings of 3e38 exceed
  // the largest single.
  const std::pair<QString, const char*> refusals[] = {
      {ReadRingCount("", 1).error(), "The number of rings must be a number between 1 and 50"},
      {ReadRingCount("0.5", 1).error(), " The number of rings must be a positive number less than 50"},
      {ReadRingCount("1e12", 1).error(), " The number of rings must be a positive number less than 50"},
      {ReadRingCount("2", 50).error(),
       "Your start group number is 50 and your end group number is 51.  Your last available group number is 50."},
      {ReadRingCentre(market, "1e30").error(), "1e30 is not a valid facility number "},
      {ReadRingInterval("", 1).error(), "You must input a interval or radius size"},
      {ReadRingInterval("3e38", 2).error(), "Ring interval or radius must be a nonzero number."},
      {ReadRingInterval("0", 1).error(), "Ring interval or radius must be a positive number."},
      {ReadExtensionReach("0").error(), "Ring size l must be a nonzero number."},
      {ReadExtensionReach("1e39").error(), "Ring size must be a nonzero number."},
      {ReadGroupToReplace("x").error(), "x is not a valid facility group number."},
      {ReadGroupToReplace("99999").error(), "99999 is an invalid facility group.  (1 to 50 valid."},
  };
  for (const auto& [refusal, expected] : refusals) EXPECT_EQ(refusal, expected);
}

TEST(ParameterChange, AdjustsAZeroRadiusFromTheDefaultAndSetsAnyValue) {
  Market market = Row({0, 1, 2});
  market.Facilities[2].Radius = 1.25f;
  // Store 1 has a radius of 0, which stands for the default of 2, so adding 0.5 gives 2.5. Store 2
  // has its own 1.25 and gets 1.75.
  EXPECT_TRUE(Change(market, Adjust, FacRadius, {1, 2}, " 0.5"));
  EXPECT_EQ(market.Facilities[1].Radius, 2.5f);
  EXPECT_EQ(market.Facilities[2].Radius, 1.75f);
  EXPECT_EQ(FacParameterText(market, 3, FacRadius), "2.0");

  EXPECT_TRUE(Change(market, Set, Float, {3}, "-5"));
  EXPECT_EQ(market.Sectors[3].FloatPct, -5);
  EXPECT_EQ(market.Sectors[3].BaseFloat, 0);
}

// Below 0 a curve's pull is a wave over distance, none left at 60 miles and all of it again at 240: refused in the
// cells' words. A curve of 0 pulls alike up to the greatest distance, and a radius of 1e30 is one that never ends
// within it: both compute soundly, and are kept.
TEST(ParameterChange, RefusesACurveBelow0AloneOfWhatTheCellsRefuse) {
  EXPECT_EQ(std::tuple(Decay(DecayPhase(-5, 60, 2)), Decay(DecayPhase(-5, 240, 2))), std::tuple(0, 2));
  EXPECT_EQ(std::tuple(Decay(DecayPhase(0, 0, 2)), Decay(DecayPhase(0, 1000, 2))), std::tuple(2, 2));

  Market market = Row({0, 1, 2});
  // Adding -5 to a curve of 3 gives -2, so the adjustment is refused on account of store 2.
  // Setting -5 fails at store 1 already, which is why the two refusals name different stores.
  market.Facilities[2].Curve = 3;
  const Model before = market;
  const struct {
    ParameterOperation operation;
    const char* typed;
    const char* refusal;
  } refused[] = {
      {Adjust, "-5", "Facility 2: The resulting number is -2.  The range is 1 to 99."},
      {Set, "-5", "Facility 1: The resulting number is -5.  The range is 1 to 99."},
  };
  for (const auto& [operation, typed, refusal] : refused) {
    EXPECT_EQ(ParameterChange(Curve, operation).Refusal(market, {1, 2}, typed), refusal) << typed;
    EXPECT_FALSE(Change(market, operation, Curve, {1, 2}, typed)) << typed;
  }
  EXPECT_TRUE(market == before);

  EXPECT_TRUE(Change(market, Set, Curve, {1, 2}, "0"));
  EXPECT_TRUE(Change(market, Set, FacRadius, {1}, "1e30"));
  EXPECT_EQ(std::tuple(market.Facilities[2].Curve, market.Facilities[1].Radius), std::tuple(0, 1e30f));
}

TEST(ParameterChange, ChangesAllOrNothing) {
  Market market = Row({0, 1});
  // Sector 2 is so near the largest single that adding 3e38 overflows. Sector 1 could take the
  // amount, but it must stay unchanged too, so the results have to be checked before one is
  // written.
  market.Sectors[2].PCE = 3e38f;
  const Model before = market;
  for (const char* typed : {"3e38", "1e39", " ", "x"})
    EXPECT_FALSE(Change(market, Adjust, PerCapita, {1, 2}, typed)) << typed;
  EXPECT_TRUE(market == before);
}

// The flags stand for pulls and results still being valid. A curve or radius invalidates both, the
// float and per capita values just the results, and the draw neither.
TEST(ParameterChange, MakesStaleWhatDependsOnIt) {
  const std::tuple<GroupParameter, bool, bool> cases[] = {{Curve, false, false},     {Draw, true, true},
                                                          {FacRadius, false, false}, {Float, true, false},
                                                          {PerCapita, true, false},  {SecRadius, false, false}};
  for (const auto& [parameter, pulls, results] : cases) {
    Market market = Row({0});
    // Set by hand, as nothing has been calculated: a flag that is false afterwards was cleared by
    // the change.
    market.PullsComputed = market.ModelComputed = true;
    Change(market, Set, parameter, {1}, "3");
    EXPECT_EQ(std::pair(market.PullsComputed, market.ModelComputed), std::pair(pulls, results)) << int(parameter);
  }
}

}  // namespace
}  // namespace tarvo
