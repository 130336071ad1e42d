/*
 * Tests the commands that work out a group's members: rings around a store, extensions by a
 * distance, and conditions on sectors. Each command is clicked with its replies in the order of
 * its questions, and replies nest where a dialog asks something while it is open. The results are
 * then read from the stored definition, the hollow nodes on the map and the messages. The
 * fixture's stores lie 2 apart along one line, so the expected members can be worked out by hand.
 */
#include "group_fixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum GroupKind;

class BuildersTest : public GroupTest {
 protected:
  void TypeRings(const QString& centre, const QString& count, const QString& interval) {
    app.Type("txtFacil", centre);
    app.Type("txtRingCnt", count);
    app.Type("txtInterval", interval);
  }

  Reply Rings(const QString& centre, const QString& count, const QString& interval, const QList<Reply>& replies = {}) {
    // The strings are captured by value, because the reply runs later, when the dialog opens.
    return [=, this](QDialog&) {
      TypeRings(centre, count, interval);
      app.Click("cmdOK", replies);
    };
  }

  Reply MorePeopleThan(const QString& people) {
    return [=, this](QDialog&) {
      app.Choose("cmbField", 5);
      app.Choose("cmbCompare", int(Comparison::Greater));
      app.Type("txtValue", people);
      app.Click("cmdOK");
    };
  }

  // 300 stores with keys of five digits. Every other one is near the first, so that no two neighbours join.
  void OpenLongKeys() {
    Market market;
    // Keys are held times 100: store 1 has 1,000,100 and is written 10001. Odd stores stand at x =
    // 1 and even ones at x = 9, so the keys near store 1 run 10001, 10003 and so on, and can't
    // shrink to ranges.
    for (const int fac : OneTo(300)) market.Store(fac % 2 ? 1 : 9, float(fac) / 1000).Key = (10'000 + fac) * 100;
    market.Area(5, 5);
    market.FacilityGroups[1] = "10001";
    Open(market);
  }
};

TEST_F(BuildersTest, OneRingBecomesTheGroupBeingEdited) {
  Edit(Facilities, 1);
  app.Click("cmdRing", {Yes(), [&](QDialog&) {
                          TypeRings("9", "1", "2");
                          app.Click("cmdOK");
                          // Store 9 does not exist, so the dialog stays open for another try.
                          EXPECT_TRUE(app.Find("txtFacil").hasFocus());
                          app.Type("txtFacil", "4");
                          app.Click("cmdOK");
                        }});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("Do you want to delete the current facility group 1?", "9 is not a valid facility number "));
  // Store 4 is at x = 16 and the ring reaches 2, so it takes x = 14 to 18. A store exactly on the
  // edge is inside.
  EXPECT_EQ(Stored(Facilities, 1), "3-5");
  EXPECT_THAT(Marked(Facilities), ElementsAre(3, 4, 5));
  EXPECT_EQ(ChosenNumber(), 1);
}

TEST_F(BuildersTest, SeveralRingsFillTheFollowingGroupsAndShowTheFirst) {
  app.Data().SectorGroups[14] = "1";
  Edit(Sectors, 12);
  // The inner Yes answers for group 14, which is in the way of the third ring and is asked about
  // while the ring dialog is open.
  app.Click("cmdRing", {Rings("1", "3", "5", {Yes()})});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("Do you want to delete the current sector group 14?",
                          "Warning: There were no sectors between 10 and 15 miles from facility 1",
                          "The ring groups start at group number 12 and end at group number 14.  All have been saved.  "
                          "Only group number 12 will be displayed."));
  // From store 1 the sectors are 1, 3, 5, 7 and 9 away. The first ring ends at 5 and includes it,
  // the second takes 7 and 9, and the third finds none.
  EXPECT_EQ(Stored(Sectors, 12), "1-3");
  EXPECT_EQ(Stored(Sectors, 13), "4-5");
  EXPECT_EQ(app.Data().SectorGroups[14], "");
  EXPECT_THAT(Marked(Sectors), ElementsAre(1, 2, 3));
  // The rings are saved already, so leaving needs no reply.
  app.Click("cmdExit");
}

TEST_F(BuildersTest, KeepingAGroupStopsTheRingsButADeletedOneStaysDeleted) {
  app.Data().SectorGroups[2] = app.Data().FacilityGroups[2] = "3";
  // The groups were written straight into the model, so the windows have to be told.
  app.Work().TablesChanged(DataTable::Groups);
  Edit(Sectors, 1);
  app.Click("cmdRing", {No()});
  EXPECT_EQ(Stored(Sectors, 1), "4-5");
  // Yes empties group 1 at once. The No for group 2 then stops both rings, the one for group 1
  // included.
  app.Click("cmdRing", {Yes(), Rings("1", "2", "5", {No()})});
  EXPECT_EQ(Stored(Sectors, 1), "");
  EXPECT_EQ(Stored(Sectors, 2), "3");
  EXPECT_THAT(Marked(Sectors), IsEmpty());

  Edit(Facilities, 1);
  app.Click("cmdRing", {Yes(), [&](QDialog& dialog) {
                          Rings("1", "2", "5", {No()})(dialog);
                          EXPECT_TRUE(dialog.isVisible());
                          app.Click("cmdCancel");
                        }});
  EXPECT_EQ(Stored(Facilities, 2), "3");
}

TEST_F(BuildersTest, AnExtensionGoesToTheFirstBlankGroup) {
  app.Click("cmdExtFacGrp");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("You must choose a facility group number")));
  Edit(Facilities, 1);
  // All three replies are about the ring size: 0 is refused, the refusal is answered with a retry,
  // and 2 is taken. The number of the new group is not asked, as group 2 is blank.
  app.Click("cmdExtFacGrp", {Enter("0"), Retry(), Enter("2")});
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre("The new facility group will be group number 2", HasText("ring size"),
                          "Ring size l must be a nonzero number.", HasText("ring size"), "Extended group saved"));
  EXPECT_EQ(Stored(Facilities, 1), "1,2");
  // Stores 1 and 2 are at 10 and 12, so a reach of 2 adds store 3 at 14.
  EXPECT_EQ(Stored(Facilities, 2), "1-3");
  EXPECT_EQ(ChosenNumber(), 2);
  EXPECT_THAT(Marked(Facilities), ElementsAre(1, 2, 3));
}

TEST_F(BuildersTest, AGroupNamedForReplacementIsKeptUntilThereIsAnExtension) {
  // With no blank group left, the command first asks which one to replace.
  app.Data().FacilityGroups = GroupSlots::Filled("5");
  Edit(Facilities, 1);
  app.Click("cmdExtFacGrp", {Enter("0")});
  app.Click("cmdExtFacGrp", {Enter("3"), Cancel()});
  // The nearest neighbour of store 5 is 2 away, so a ring of 1 finds nothing and group 3 must
  // survive.
  app.Click("cmdExtFacGrp", {Enter("3"), Enter("1")});
  EXPECT_THAT(app.TakeMessages().last(), HasText("created no extensions"));
  EXPECT_EQ(app.Data().FacilityGroups, GroupSlots::Filled("5"));
  app.Click("cmdExtFacGrp", {Enter("1"), Enter("4")});
  // Store 5 is at 18, and a ring of 4 reaches down to store 3 at 14.
  EXPECT_EQ(Stored(Facilities, 1), "3-5");
}

TEST_F(BuildersTest, NoSuccessIsClaimedForAGroupThatDidNotFit) {
  OpenLongKeys();
  Edit(Facilities, 1);
  app.Click("cmdExtFacGrp", {Enter("1")});
  EXPECT_THAT(app.TakeMessages().last(), HasText(" Error - facility group 2 cannot be written"));
  // 83 keys of five digits, each with a comma but the last, make 497 characters; an 84th would
  // make 503. The text ends after a whole key.
  EXPECT_EQ(Stored(Facilities, 2).size(), 83 * 6 - 1);

  Edit(Facilities, 3);
  app.Click("cmdRing", {Rings("10001", "2", "5")});
  // The closing message goes straight from the last number to the next sentence, without the claim
  // that all were saved.
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(HasText("group 4 cannot be written"), HasText("group 3 cannot be written"),
                          HasText("end at group number 4.  Only group number 3")));
}

TEST_F(BuildersTest, AConditionListsItsSectorsKeyByKey) {
  app.Click("cmdSectorParam");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("This function is only available for sector groups"));
  Edit(Sectors, 1);
  app.Click("cmdSectorParam", {Yes(), MorePeopleThan("2000")});
  // Listed one by one, where a ring or a saved click would give 3-5.
  EXPECT_EQ(Stored(Sectors, 1), "3,4,5");
  EXPECT_THAT(Marked(Sectors), ElementsAre(3, 4, 5));
  EXPECT_TRUE(Offered("mnuAdjParamSector"));

  app.Click("cmdSectorParam", {Yes(), Cancel()});
  // The group was deleted before the condition was asked for, so cancelling does not bring it
  // back.
  EXPECT_EQ(Stored(Sectors, 1), "");
  EXPECT_EQ(ChosenNumber(), 1);

  app.Click("cmdAddItem");
  map.Click({10, 11});
  app.Click("cmdSectorParam", {Cancel()});
  EXPECT_THAT(Marked(Sectors), ElementsAre(1)) << "Giving up costs no unsaved click";
}

}  // namespace
}  // namespace tarvo
