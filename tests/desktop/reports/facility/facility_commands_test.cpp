/*
 * Runs the facility reports and the site search through their menu items in a driven application
 * with a small market. Load puts a market into the application and sets two forecasts; Run then
 * triggers an item with the replies its dialogs need. The outcome is read from the report sheet,
 * its code, the page shown, the facility grid and the messages. TypeSite and SearchWith hold the
 * steps that the site searches have in common.
 */
#include "desktop/reports/facility/facility_commands.h"

#include <QComboBox>
#include <QLineEdit>

#include "desktop/grids/facility_grid.h"
#include "engine/base/files.h"
#include "engine/calc/alignment.h"
#include "engine/model/lifestyle_weights.h"
#include "support/desktop/driver.h"
#include "support/engine/market.h"
#include "support/engine/sheet_text.h"

namespace tarvo {
namespace {

using testing::Contains;
using testing::ElementsAre;

// Four miles square. The second store has no size and the third is closed; one sector is empty.
Market Village(Mode mode) {
  Market market;
  market.ModelMode = mode;
  market.ModelHdr.DefRadius = 1;  // The stores reach three miles.
  market.Store(1, 1, "Zeta");
  // Without size the Kiosk attracts nothing, which puts zeros into the divisions of the reports.
  market.Store(1, 5, "Kiosk").TotalArea = 0;
  market.Store(1, 1).Closed = true;
  market.Area(1, 1, 3000);
  // This sector is 4 miles from the Kiosk and about 5.7 from Zeta, beyond their reach of three, so
  // its demand of 20,000 is left for a new site.
  market.Area(5, 5, 2000);
  market.Area(5, 1, 0);
  return market;
}

class FacilityCommands : public testing::Test {
 protected:
  void Load(const Model& model) {
    app.Load(model);
    // The first forecast has the three years that the growth report needs, with factors of 1 that
    // leave the sales as they are. The second stops at two years and is refused there, though the
    // basis of sales report takes it.
    app.Work().System().ForecastStrategies = {{.Years = 3, .EndFactor = {{1, 1, 1}}}, {.Years = 2}};
  }

  // Nine sites, the corners among them.
  static void TypeSite() {
    // With a spacing of 2 miles on a square of 4, each side has places at 1, 3 and 5, which makes
    // three by three sites.
    for (const auto& [field, text] : {std::pair{"txtSpcDist", "2"},
                                      {"txtImage", "100"},
                                      {"txtCurve", "50"},
                                      {"txtRadius", "0.5"},
                                      {"txtSize", "1000"}})
      User::Type(field, text);
  }

  void SearchWith(const std::function<void(QDialog&)>& more = {}) {
    app.Run("mnuRptMultiLoc", {[&](QDialog& dialog) {
              TypeSite();
              // The extra steps run after the common ones, so they can overwrite a field of
              // TypeSite.
              if (more) more(dialog);
              // The extra steps may have closed the dialog or had it accepted already; a further
              // click is made just when it is still open.
              if (dialog.isVisible()) app.Click("cmdOK");
            }});
  }

  Driver app{BindFacilityReports};
};

TEST_F(FacilityCommands, EachReportComesFromItsMenuItemAndLeavesTheModelAlone) {
  struct Case {
    Mode mode;
    QString menuItem;
    QList<Reply> replies;
    QString code;
    int row;
    QString text;
  };
  const auto basisOf = [this](const QString& key) -> Reply {
    // The key is captured by value, because this reply runs long after basisOf has returned and
    // its argument has gone.
    return [=, this](QDialog&) {
      User::Type("txtFacil", key);
      // Store 3 is the closed one, and the replacement facility has to be closed.
      User::Type("txtReplace", "3");
      User::Type("txtRelate", "*");
      app.Click("cmdOK");
    };
  };
  const Reply site = [this](QDialog&) {
    TypeSite();
    User::Type("txtDraw", "50");
    app.Click("cmdOK");
  };
  for (const Case& c : {
           Case{Mode::Balance, "mnuRptCompInfoMK", {Enter("3,2")}, "BCA", 7, "3|Acme"},
           Case{Mode::Balance, "mnuRptCompInfoName", {Enter("1-2")}, "BCA", 7, "2|Kiosk"},
           Case{Mode::Tactics, "mnuRptGrowthMulti", {Enter("1"), Enter("*")}, "TGMF", 7, "1||Zeta|30,000|30.00"},
           Case{Mode::Tactics, "mnuRptBasisOfSales", {Enter("1"), basisOf("1")}, "T12", 6, "Existing Sales|30,000"},
           Case{Mode::Tactics, "mnuRptBasisOfSales", {Enter("2"), basisOf("2")}, "T12", 14, "Total|0|0.00"},
           Case{Mode::Tactics, "mnuRptMultiLoc", {site}, "", 8, "1000|Test Site|40,000|5.000000|5.000000"},
       }) {
    SCOPED_TRACE(c.menuItem.toStdString());
    Load(Village(c.mode));
    ASSERT_TRUE(app.Work().PrepareReport(""));
    // The copy is taken after PrepareReport, so whatever this call writes into the model does not
    // count as a change made by the report.
    const Model before = app.Data();
    app.Run(c.menuItem, c.replies);
    EXPECT_EQ(app.ShownPage(), Page::Report);
    EXPECT_EQ(app.Work().ReportCode(), c.code);
    EXPECT_THAT(RowText(app.Report(), c.row), HasText(c.text));
    // The stores and sectors of size zero would show here as infinite or undefined numbers.
    EXPECT_TRUE(AllFinite(app.Report()));
    EXPECT_TRUE(app.Data() == before);
  }
}

TEST_F(FacilityCommands, AlignmentPutsTheRanksIntoTheRowsOfASortedGrid) {
  Market market = Village(Mode::Balance);
  market.Facilities[2].Image = 150;
  Load(market);
  // Puts store 2 in the first row, so that row numbers and store numbers differ. Results written
  // by store number would land in the wrong row.
  app.Work().Grids().Facilities().SortMembersFirst({2});
  app.Run("mnuRptImagePerform");
  EXPECT_EQ(app.Work().ReportCode(), "BIM");
  EXPECT_TRUE(AllFinite(app.Report()));
  const Sheet& grid = Driver::Cells("spfacil1");
  EXPECT_EQ(grid.Number(1, 1), 2);
  EXPECT_EQ(grid.Number(1, 11), 1);
  EXPECT_EQ(grid.Number(1, 12), 3);
  // The calculated volume of the store in the row, by its draw of 100.
  EXPECT_NEAR(grid.Number(1, 5), app.Data().FacVolume[2], 0.5);
  EXPECT_TRUE(grid.At(2, 5).IsNumber());
}

TEST_F(FacilityCommands, RefusedReportsSayWhyAndWriteNothing) {
  Market market = Village(Mode::Balance);
  market.ModelHdr.IPAWeight[5] = 19;
  Load(market);
  app.Run("mnuRptImagePerform");
  // The rank is still 0: the weights are checked before anything is written to the stores.
  EXPECT_EQ(app.Data().Facilities[1].ImageRank, 0);

  // The weight of 19 is still in place, yet the second message is about the missing stores, so
  // that refusal takes precedence.
  market.Facilities.Clear();
  Load(market);
  app.Run("mnuRptImagePerform");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("Performance Alignment Weights must total to 100", kNothingToAlignText));

  market = Village(Mode::Tactics);
  // The market already holds three stores, so there is no room for the fictional one that the
  // search adds.
  market.ModelHdr.MaxFac = 3;
  Load(market);
  app.Run("mnuRptGrowthMulti", {Enter("2")});
  app.Run("mnuRptMultiLoc");
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(HasText("For which forecast?"), "The forecast choice of 2 does not have a 3 year forecast",
                          "You must increase the maximum number of facilities to create a fictional facility"));

  market = Village(Mode::Tactics);
  market.Sectors.Clear();
  Load(market);
  app.Run("mnuRptMultiLoc");  // The market check fails, so no dialog opens.
  EXPECT_NE(app.ShownPage(), Page::Report);
}

TEST_F(FacilityCommands, TheSearchDialogKeepsWhatWasTypedButNotItsChains) {
  Load(Village(Mode::Tactics));
  SearchWith([](QDialog& dialog) {
    EXPECT_EQ(User::Find<QComboBox>("cmbChain").count(), 3);
    EXPECT_EQ(User::Find<QComboBox>("cmbChain").itemText(2), "Kiosk; 1 stores; avg curve50.00");
    User::Choose("cmbChain", 2);
    User::Type("txtCurAdd", "5");
    dialog.close();
  });
  SearchWith([this](QDialog& dialog) {
    User::Type("txtExcDist", "-1");
    User::Type("txtGrp", "FGx");
    // The wrong group is given up with Cancel on the message box, which leaves the dialog open
    // with the focus on the field to correct.
    app.Click("cmdOK", {Press(QMessageBox::Cancel)});
    EXPECT_EQ(dialog.focusWidget()->objectName(), "txtGrp");
    User::Type("txtGrp", "1");
  });
  EXPECT_NE(app.ShownPage(), Page::Report);

  SearchWith([](QDialog&) {
    // The dialog is a new one, but the corrected group is still there. The text in txtCurAdd went
    // with the chain it was typed for.
    EXPECT_EQ(User::TextOf("txtGrp"), "1");
    EXPECT_EQ(User::TextOf("txtCurAdd"), "");
    User::Type("txtExcDist", "1");
    User::Choose("cmbChain2", 2);
  });
  // The first site is in row 8, below seven rows of heading, so eight of the nine sites are left.
  // Sites are 2 miles apart, so an exclusion distance of 1 around one store can remove no more
  // than the corner it stands on.
  EXPECT_EQ(app.Report().Rows(), 7 + 8);
  EXPECT_EQ(RowText(app.Report(), 8), "1000|Test Site||5.000000|5.000000|2|Kiosk|100.00|100.00");
}

TEST_F(FacilityCommands, TheBestSitesArriveInTheGridWithTheWeightsOfAFileThatWasReadWhole) {
  Market market = Village(Mode::Tactics);
  market.ModelHdr.LifestyleMode = LifestyleCoding::LettersOn;
  Load(market);
  // One line short of the 120 weights: the file must be refused as a whole and not used for the
  // segments it does cover.
  WriteLines(app.Path("short.txt"), QStringList(119, "150"));
  QStringList whole(120, "150");
  whole[0] = "150.5";  // Rounded to a whole number, halves to even, and named.
  whole[1] = "-3.5";   // Without a range test.
  WriteLines(app.Path("whole.txt"), whole);
  SearchWith([this](QDialog& dialog) {
    app.Click("OptYes");
    User::Type("txtMax", "2");
    app.Click("cmdOK", {Enter(app.Path("short.txt"))});
    EXPECT_THAT(app.TakeMessages(), Contains(HasText(" frmMultiLoc ReadWeights error - Error # ")));
    // The rest of the reply needs the open dialog, so the test stops here if the failed reading
    // closed it.
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget()->objectName(), "txtLSfacil");
    app.Click("cmdOK", {Enter(app.Path("whole.txt"))});
    EXPECT_THAT(app.TakeMessages(),
                Contains("The weights of " + app.Path("whole.txt") +
                         " are whole numbers, so these were rounded:\n\nSegment A1: 150.5 would be rounded to 150\n"
                         "Segment A2: -3.5 would be rounded to -4"));
  });
  // Three stores of the village and the two sites asked for in txtMax.
  ASSERT_EQ(app.Data().NumFac(), 5);
  // The best site comes first and lies at the longitude of the sector that no store reaches.
  EXPECT_EQ(app.Data().Facilities[4].Long, 5);
  EXPECT_EQ(app.Data().Facilities[5].LifestyleWeights[120], 150);
  // The weights count from 1 and the lines of the file from 0, so the first line belongs to weight
  // 1.
  EXPECT_EQ(std::tuple(app.Data().Facilities[5].LifestyleWeights[1], app.Data().Facilities[5].LifestyleWeights[2]),
            std::tuple(150, -4));
  // New sites are numbered from 1000, so the second one in row 5 has 1001.
  EXPECT_EQ(Driver::Cells("spfacil1").Number(5, 1), 1001);
}

}  // namespace
}  // namespace tarvo
