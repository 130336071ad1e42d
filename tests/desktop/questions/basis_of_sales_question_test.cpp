/*
 * Drives the dialog of AskBasisOfSales as a user would and compares the returned request with what
 * was typed. A test first queues a reply with Expect and then makes the call, which returns when
 * the dialog is done. The reply fills the three fields, presses cmdOK and hands over the answers
 * for the message boxes that this click brings up. The stores of the fixture give the first two
 * fields both acceptable and refused keys.
 */
#include "desktop/questions/basis_of_sales_question.h"

#include <QLineEdit>

#include "support/desktop/user.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

class BasisOfSalesQuestion : public testing::Test {
 protected:
  BasisOfSalesQuestion() {
    market.Store(1, 1);
    market.Store(2, 2).Closed = true;
    // Keys are held in hundredths, so 750 is the store that is typed as 7.5. Its index stays 3,
    // and the index is what the request carries.
    market.Store(3, 3).Key = 750;
    market.FacilityGroups[7] = market.FacilityGroups[12] = "7.5,1";
  }

  void Submit(const QStringList& texts, const QList<Reply>& replies = {}) {
    // A text left out of the list comes back from value() as an empty string, so a short list also
    // clears the remaining fields.
    for (const int field : {0, 1, 2}) User::Type(fields[field], texts.value(field));
    user.Click("cmdOK", replies);
  }

  QStringList Texts() const {
    QStringList texts;
    for (const QString& field : fields) texts << User::TextOf(field);
    return texts;
  }

  const QStringList fields{"txtFacil", "txtReplace", "txtRelate"};
  Market market;
  User user;
};

TEST_F(BasisOfSalesQuestion, AGroupIsTakenWithOrWithoutItsAmpersandAndAlwaysHandedOnWithIt) {
  // Case, outer blanks, a leading zero and the ampersand may vary: fg07 becomes &FG7. A plain list
  // of stores is trimmed but gets no ampersand.
  for (const auto& [typed, designation] : QList<std::pair<QString, QString>>{
           {"&FG7", "&FG7"}, {"fg07", "&FG7"}, {"FG12", "&FG12"}, {" 7.5,1 ", "7.5,1"}}) {
    user.Expect({[&](QDialog&) { Submit({"7.5", "2", typed}); }});
    const auto answer = AskBasisOfSales(market).value();
    EXPECT_EQ(answer.request.BosFac, 3);
    EXPECT_EQ(answer.request.BosReplaceFac, 2);
    EXPECT_EQ(answer.request.related, Members({3, 1}));
    EXPECT_EQ(answer.DesignationText, designation);
  }
}

TEST_F(BasisOfSalesQuestion, RetryEmptiesOnlyTheFieldAtFaultAndCancelGivesUp) {
  struct Case {
    QStringList typed;
    int field;
    QStringList messages;
  };
  const QString faulty = "Related outlets has a faulty facility group ";
  user.Expect({[&](QDialog&) {
    // Each case is copied because its typed texts are turned into the expected ones further down.
    for (Case c : {
             Case{{" ", "2", "1"}, 0, {" The facility map key must be a number"}},
             Case{{"1e10", "2", "1"}, 0, {"1e10 cannot be found"}},
             Case{{"2", "2", "1"}, 0, {" The facility must be open"}},
             Case{{"1", "x", "1"}, 1, {" The replacement facility map key must be a number"}},
             Case{{"1", "9", "1"}, 1, {"9 cannot be found"}},
             Case{{"1", "7.5", "1"}, 1, {" The replacement facility must be closed"}},
             Case{{"1", "2", "FG"}, 2, {faulty + "number"}},
             Case{{"1", "2", "FG1,2"}, 2, {faulty + "number"}},
             Case{{"1", "2", "FG123"}, 2, {" No such facility group number", faulty}},
             Case{{"1", "2", "Nobody"}, 2, {"Facility name NOBODY not found", faulty}},
         }) {
      Submit(c.typed, {Retry()});
      EXPECT_EQ(user.TakeMessages(), c.messages);
      // What stays in the dialog must equal what was typed, apart from the refused field: after 1,
      // 9, 1 it holds 1, an empty text and 1.
      c.typed[c.field].clear();
      EXPECT_EQ(Texts(), c.typed);
    }
    // With no facility typed, nothing is said, not even about the x that would be refused as a
    // replacement. The dialog stays open for the next submission.
    Submit({"", "x"});
    EXPECT_THAT(user.TakeMessages(), testing::IsEmpty());
    Submit({"1", "x"}, {Press(QMessageBox::Cancel)});
  }});
  EXPECT_FALSE(AskBasisOfSales(market));
}

TEST_F(BasisOfSalesQuestion, EnterWalksThroughTheFieldsAndThenAccepts) {
  user.Expect({[](QDialog& dialog) {
    User::Type("txtFacil", "1");
    for (const QString next : {"txtReplace", "txtRelate", "cmdOK"}) {
      User::Key(Qt::Key_Return);
      EXPECT_EQ(dialog.focusWidget()->objectName(), next);
    }
    User::Key(Qt::Key_Return);
  }});
  // The last two fields were passed over empty, which is accepted as no replacement and no related
  // stores.
  const auto answer = AskBasisOfSales(market).value();
  EXPECT_FALSE(answer.request.BosReplaceFac);
  EXPECT_TRUE(answer.request.related.empty());
}

}  // namespace
}  // namespace tarvo
