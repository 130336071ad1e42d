// One study from end to end, all through the window: from import files to a forecast that is opened again.
#include <numeric>

#include "desktop/features/features.h"
#include "desktop/grids/facility_columns.h"
#include "engine/base/files.h"
#include "support/desktop/driver.h"
#include "support/engine/tools.h"

namespace tarvo {
namespace {

using testing::Contains;

constexpr int kSite = 7;  // The key, row and record of the new store.

class Study : public testing::Test {
 protected:
  void ImportMarket() {
    for (const auto& [command, file] : {std::pair{"mnuFImpSecMapLink", "sectors.txt"},
                                        {"mnuFImpTAMaplink", "tradearea.txt"},
                                        {"mnuFImpFacMapLink", "facilities.txt"},
                                        {"mnuFImpBarmapInfo", "barriers.txt"}})
      app.Run(command, {Enter(app.Sample("import/") + file)});
    app.Run("mnuFImpTADB3", {Enter(app.Sample("import/sectors.dbf"))});
    app.Click("cmdLoadT", {Enter(app.Sample("import/sectors.sit"))});
    app.Click("cmdUpdate");
  }

  void SwitchToTactics() {
    app.Click("cmdMode", {Yes()});
    app.Choose("CmbMktMonth", model.FieldDate().month);
    app.Type("txtMktYear", QString::number(model.FieldDate().year));
  }

  void TypeForSite(int col, const QString& text) {
    app.TypeInCell("spfacil1", kSite, col, text);
    app.Key(Qt::Key_Return);
  }

  void OpenNewStore() {
    app.Focus("spfacil1");
    app.Run("mnuEGAppendRow");
    for (const auto& [col, text] : {std::pair{FacCol::kKey, "7"},
                                    {FacCol::kDraw, "80"},
                                    {FacCol::kImage, "100"},
                                    {FacCol::kCurve, "50"},
                                    {FacCol::kLongitude, "-89.61"},
                                    {FacCol::kLatitude, "40.145"},
                                    {FacCol::kTotalArea, "800"},
                                    {FacCol::kSalesArea, "800"}})
      TypeForSite(col, text);
    app.Run("mnuCalcOpenFac");
  }

  // The site's volume with an image of 150, as the What If report gives it.
  double WhatIfVolume() {
    app.Run("mnuRptTWhatIf", {[this](QDialog&) {
              app.Type("txtFacility", "7");
              app.Type("txtNumOfTac", "1");
              app.TypeInCell("spWhatIf", 1, 3, "150");
              app.Click("cmdRunReport");
            }});
    return app.Report().Number(7, 2);
  }

  QStringList WrittenReport(const QString& request) {
    app.Run("mnuRWNew");
    app.TypeInCell("spFI", 1, 1, request);
    app.Run("mnuFIExecNew", {Enter(app.Path("study.txt"))});
    app.Run("mnuFIClose", {No()});
    return SplitLines(ReadTextFile(app.Path("study.txt")));
  }

  double TradeAreaTotal() const { return std::accumulate(model.FacVolume.begin(), model.FacVolume.end(), 0.0); }

  Driver app{BindFeatures};
  const Model& model = app.Data();
};

TEST_F(Study, FromImportFilesToAForecastThatIsOpenedAgain) {
  ImportMarket();
  app.Run("mnuCalcImage");
  ASSERT_THAT(app.TakeMessages(), Contains(HasText("Model is Fit!")));
  for (const int fac : model.Facilities.Indexes()) {
    const Facility& store = model.Facilities[fac];
    EXPECT_NEAR(model.FacVolume[fac] * 100 / store.Draw, store.ObsVol, store.ObsVol / 100) << fac;
  }
  app.Run("mnuFSaveAs", {Enter(app.Sample("elm.bal"))});
  const double balancedTotal = TradeAreaTotal();

  // At the field date a new store only takes from the others.
  SwitchToTactics();
  OpenNewStore();
  app.Run("mnuCalcMkt");
  ASSERT_EQ(model.NumFac(), kSite);
  const double plainVolume = model.FacVolume[kSite] / 0.8;
  EXPECT_GT(plainVolume, 0);
  EXPECT_NEAR(TradeAreaTotal(), balancedTotal, 1);
  app.Run("mnuFSaveAs", {Enter(app.Sample("elm.p1"))});

  // The forecast is the same on the screen, in the workbook, in the text report and when the edit is really made.
  const double forecast = WhatIfVolume();
  EXPECT_GT(forecast, plainVolume);
  app.Click("cmdWriteToXLSFile", {Enter(app.Path("study.xls"))});
  EXPECT_NEAR(FromWorkbook(app.Path("study.xls"), "print(s.cell_value(6, 1))").value(0).toDouble(), forecast, 1e-6);
  EXPECT_THAT(WrittenReport("T17 7,1,800,80,150,50,0,"), Contains(HasText(app.Report().Shown(7, 2).trimmed())));
  TypeForSite(FacCol::kImage, "150");
  app.Key(Qt::Key_F9);

  app.Open("elm.bal");
  EXPECT_EQ(model.NumFac(), kSite - 1);
  app.Open("elm.p1");
  app.Run("mnuCalcMkt");
  EXPECT_NEAR(model.FacVolume[kSite] / 0.8, forecast, 0.5);
}

}  // namespace
}  // namespace tarvo
