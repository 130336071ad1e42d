/*
 * Drives the dirt value window as a user would, with menu commands, buttons and a mouse that works
 * in chart units, then reads colours, places and boxes back from the chart. Each test starts with
 * an analysis, and a label can be shifted once move mode is on. Some tests rest on three stores
 * worked out by hand, while the layout ones resize the window over a crowded town.
 */
#include "desktop/graphs/dirt_chart.h"
#include "engine/base/files.h"
#include "graph_fixture.h"
#include "support/desktop/picture_user.h"
#include "support/desktop/printed.h"
#include "support/desktop/screen_fit.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr Rgb kGreen = 0x008000;

MATCHER_P(IsAt, place, "") { return QLineF(arg, place).length() < 1e-6; }

// With neutral images every store has a dirt value of 30, and their operations values are -20, -10 and 30.
class DirtWindow : public GraphFixture {
 protected:
  // The base class has already loaded the market, so the changed image needs a second load. It
  // gives an analysis that works with neutral images something it must leave as it was.
  DirtWindow() {
    market.Facilities[1].Image = 150;
    app.Load(market);
  }

  void Analyse(const QString& designation = "*") {
    app.Run("mnuGraphDirtValueFacility", {Enter(designation)});
    app.TakeMessages();
  }
  void EnterMoveMode() {
    app.Click("cmdMoveLbl", {Yes()});
    app.TakeMessages();
  }
  static DirtChart& Chart() { return User::Find<DirtChart>("Picture1"); }

  PictureUser mouse{app};
};

TEST_F(DirtWindow, DrawsADotForEachPointAndLeavesTheModelAlone) {
  // Calculated before the copy is taken, so figures that a first calculation fills in cannot pass
  // for a change made by the analysis.
  ASSERT_TRUE(app.Work().EnsureMktCalc());
  const Model before = app.Data();
  Analyse();
  // Observed less modelled volume, in thousands: 10 - 30 = -20, 20 - 30 = -10 and 60 - 30 = 30.
  for (const double operations : {-20, -10, 30}) EXPECT_EQ(mouse.ColorAt({30, operations}), kGreen);

  Draw("mnuGraphDirtValueChain");
  // Acme's two stores average (-20 - 10) / 2 = -15, and Best keeps its one store's 30. The place
  // across is 30 x log10(30), about 44.3.
  for (const double operations : {-15, 30}) EXPECT_EQ(mouse.ColorAt({30 * std::log10(30), operations}), kGreen);
  EXPECT_TRUE(app.Data() == before);

  app.Run("mnuGraphDirtValueFacility", {Cancel()});
  EXPECT_THAT(Chart().LabelPlaces(), SizeIs(2));
}

TEST_F(DirtWindow, OnlyTheLastMoveCanBeUndone) {
  Analyse();
  const std::vector<QPointF> beside = Chart().LabelPlaces();
  mouse.Drag({30, 30}, {29.5, 20});
  EXPECT_EQ(Chart().LabelPlaces(), beside);

  EnterMoveMode();
  EXPECT_TRUE(app.IsOn("cmdMoveLbl"));
  // The press near the dot at (30, 30) picks the third store's label. The click near (30, -20)
  // picks the first's and puts it on the spot clicked.
  mouse.Drag({30, 29}, {29.5, 20});
  mouse.Click({30.5, -19});
  EXPECT_THAT(Chart().LabelPlaces(), ElementsAre(IsAt(QPointF(30.5, -19)), beside[1], IsAt(QPointF(29.5, 20))));

  // Undo takes back the click alone and ends move mode. The earlier drag is out of reach, so the
  // third label stays at (29.5, 20) even after a redraw.
  app.Click("cmdUndo");
  EXPECT_FALSE(app.IsOn("cmdMoveLbl"));
  app.Click("cmdUndo");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("There is no label move to undo"));
  app.Click("cmdRedraw");
  EXPECT_THAT(Chart().LabelPlaces(), ElementsAre(beside[0], beside[1], IsAt(QPointF(29.5, 20))));

  EnterMoveMode();
  app.Click("cmdExit");
  Analyse();
  EXPECT_FALSE(app.IsOn("cmdMoveLbl"));
  EXPECT_EQ(Chart().LabelPlaces(), beside);
}

TEST_F(DirtWindow, APointWithoutADotHasNoLabelToPick) {
  // A closed store gets no dot. As it is the one store asked for, the click finds no label and
  // undo has nothing to take back.
  app.Data().Facilities[2].Closed = true;
  Analyse("2");
  EnterMoveMode();
  mouse.Click({0, 0});
  EXPECT_EQ(mouse.PixelsOf(kGreen), 0);
  EXPECT_THAT(Chart().LabelPlaces(), IsEmpty());
  app.Click("cmdUndo");
  EXPECT_THAT(app.TakeMessages(), ElementsAre("There is no label move to undo"));
}

// From the smallest window up, where town's forty stores crowd. At 853 x 480 the window is a screen of 1280 x 720
// magnified by half.
TEST_F(DirtWindow, LabelsStayInsideTheFrameAndOffOneAnother) {
  app.Open("town.bal");
  Analyse();
  DirtChart& chart = Chart();
  const std::size_t dots = chart.LabelPlaces().size();
  ASSERT_GT(dots, 10u);
  auto& window = User::Find<QWidget>("frmDirtValue");
  for (const QSize size :
       {QSize(640, 480), QSize(853, 440), QSize(853, 480), QSize(1280, 720), QSize(1600, 900), QSize(1920, 1080)}) {
    window.setWindowState(Qt::WindowNoState);
    window.resize(size);
    User::Settle();
    const std::string shown = std::to_string(window.width()) + 'x' + std::to_string(window.height());
    const std::vector<QRectF> boxes = chart.LabelBoxes();
    // Narrower windows may leave labels out, but those drawn must still keep apart. The width the
    // window really took decides, since its minimum can exceed the size asked for.
    if (window.width() >= 1280) {
      EXPECT_EQ(boxes.size(), dots) << shown;
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_TRUE(chart.FrameBox().contains(boxes[i])) << shown << ' ' << i;
      for (const QRectF& word : chart.WordBoxes()) EXPECT_FALSE(boxes[i].intersects(word)) << shown << ' ' << i;
      for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(boxes[i].intersects(boxes[j])) << shown << ' ' << i;
    }
  }
}

TEST(SmallScreens, DirtLabelsStayApartOnThem) {
  ExpectToPassOnSmallScreens("DirtWindow.LabelsStayInsideTheFrameAndOffOneAnother", 1);
}

// On a magnified laptop screen the window is given less than its least size, and the chart less room still.
TEST_F(DirtWindow, AxisTitlesStayInsideTheChart) {
  app.Open("town.bal");
  Analyse();
  DirtChart& chart = Chart();
  auto& window = User::Find<QWidget>("frmDirtValue");
  window.setMinimumSize(0, 0);
  for (const QSize size : {QSize(853, 440), QSize(1280, 720), QSize(1920, 1080)}) {
    window.setWindowState(Qt::WindowNoState);
    window.resize(size);
    User::Settle();
    const std::vector<QRectF> titles = chart.AxisTitleBoxes();
    ASSERT_THAT(titles, SizeIs(2));
    for (const QRectF& title : titles) EXPECT_TRUE(QRectF(chart.rect()).contains(title)) << size.width();
    EXPECT_GE(titles[1].top(), chart.FrameBox().bottom()) << size.width();
  }
}

TEST_F(DirtWindow, WritesABitmapUnderTheNameTypedAndPrints) {
  Analyse();
  EnterMoveMode();
  app.Click("cmdSave", {Enter(app.Path("chart"))});
  // The name is used as typed, without an extension, so the reader is told the format. Saving
  // leaves move mode on, while printing ends it.
  EXPECT_EQ(QImage::fromData(ReadFile(app.Path("chart")), "bmp"), Chart().Image());
  EXPECT_TRUE(app.IsOn("cmdMoveLbl"));

  app.Click("cmdPrint", {PrintToPdf(app.Path("chart.pdf"), {.copies = 2})});
  EXPECT_THAT(PrintedPages(app.Path("chart.pdf")), SizeIs(2));
  EXPECT_FALSE(app.IsOn("cmdMoveLbl"));
}

}  // namespace
}  // namespace tarvo
