/*
 * Checks the map window from opening to closing: its view, tools, buttons, and what it draws when
 * records come and go. The MapTest cases mostly look at the colour under a node or compare whole
 * pictures, so a change to data or state has to be followed by a repaint or a TablesChanged before
 * looking. The last two subjects need no window: crowded texts are drawn on a bare Picture, and
 * ruler labels are measured on a MapPane.
 */
#include "desktop/maps/canvas/map_pane.h"
#include "desktop/platform/windows/forms.h"
#include "map_fixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

class NotingTool : public MapTool {
 public:
  using MapTool::MapTool;

  void Press(QPointF) override { steps += "press "; }
  void Move(QPointF) override { steps += "move "; }
  // Without a space at the end, a finished drag runs straight into the next press in the notes.
  void Release(QPointF) override { steps += "release"; }

  QString steps;
};

TEST_F(MapTest, OpensOnTheFullViewWithEveryOpenNode) {
  state.ShowKeysAndRuler();
  Open();
  EXPECT_EQ(map.Shown().width(), map.Shown().height());
  EXPECT_EQ(app.TextOf("lblGrid_2"), "20");
  // The first longitude line stands a sixth of the width in from the left edge: 9.475 + 22.05 / 6
  // = 13.15.
  EXPECT_EQ(app.TextOf("lblGrid_5"), "13.15");
  // The chain's store is blue and the lone one black. The closed one leaves the background white.
  EXPECT_THAT((std::array{FacilityColor(1), FacilityColor(3), FacilityColor(4), SectorColor(2)}),
              ElementsAre(0x0000FF, kBlack, kWhite, kSectorColor));
  EXPECT_FALSE(app.IsShown("cmdMap"));

  app.Click("cmdGrid");
  EXPECT_EQ(app.TextOf("lblGrid_2"), "");
  EXPECT_EQ(app.Find<QPushButton>("cmdGrid").text(), "Ruler");
}

TEST_F(MapTest, RefusesAModelThatCannotBeFramed) {
  Market market;
  market.Store(5, 5);
  app.Load(market);
  // The window is asked directly because the fixture's Open insists on success.
  EXPECT_FALSE(window.Open());
  market.Area(5, 5);
  app.Load(market);
  Open();
  EXPECT_THAT(app.TakeMessages(), ElementsAre("There must be facilities and sectors to display paths",
                                              HasText("at least two different locations")));
  EXPECT_EQ(map.PixelsOf(kSectorColor), 0);
}

TEST_F(MapTest, SwitchingSomethingOffAndOnLeavesTheSamePicture) {
  // This barrier runs along y = 19, right through the sectors, so the check of sector 2 below also
  // shows that a node stays visible over a line.
  app.Data().Barriers.Append({.Key = 100, .Lon1 = 12, .Lat1 = 19, .Lon2 = 27, .Lat2 = 19});
  app.Data().SisterPairs.Append({.Key = 100, .SisterBarrier = {.Lon1 = 12, .Lat1 = 25, .Lon2 = 25, .Lat2 = 12}});
  state.ShowBarriers = state.ShowSisBars = true;
  state.ShowKeysAndRuler();
  Open();
  const QImage before = map.Shown().Image();
  for (const char* button : {"cmdFacMK", "cmdSecMK", "cmdHideBar", "cmdShowSisBar", "cmdGrid"}) {
    app.Click(button);
    EXPECT_NE(map.Shown().Image(), before) << button;
    EXPECT_EQ(SectorColor(2), kSectorColor) << button;
    app.Click(button);
    EXPECT_EQ(map.Shown().Image(), before) << button;
  }
}

TEST_F(MapTest, ZoomsToABoxOncePansAndReturnsToTheFullView) {
  Open();
  app.Click("cmdZoom");
  EXPECT_TRUE(app.IsOn("cmdZoom"));
  map.Drag({22, 20}, {18, 19});
  // The box is 4 wide but only 1 high. The view stays square, so it is 4 by 4 around the box's
  // middle at y = 19.5, from 21.5 down to 17.5. Dragging from right to left makes no difference.
  EXPECT_EQ(state.View, (MapView{18, 21.5, 22, 17.5, 4}));
  EXPECT_EQ(app.Find("cmdZoom").palette().button(), app.Find("cmdExit").palette().button());

  app.Click("cmdMoveMap");
  EXPECT_EQ(map.Shown().cursor().shape(), Qt::OpenHandCursor);
  map.Drag({19, 18}, {21, 19});
  // The map follows the hand 2 right and 1 up, so the edges of the view move 2 left and 1 down
  // while its width stays 4.
  EXPECT_EQ(state.View, (MapView{16, 20.5, 20, 16.5, 4}));

  app.Click("cmdZoom");
  // A click without a drag encloses no box. It gives a message and leaves the tool off.
  map.Click({18, 18});
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("valid location information for the zoom")));
  EXPECT_FALSE(window.Zoom().IsOn() || window.Pan().IsOn());

  app.Click("cmdZoomOut");
  EXPECT_EQ(state.View.MapWidth, 5);
  app.Click("cmdFullView");
  EXPECT_FLOAT_EQ(state.View.MapWidth, 22.05f);
}

TEST_F(MapTest, OnlyTheToolThatTookThePressGetsTheRestOfTheDrag) {
  NotingTool first(window), second(window);
  window.SetTools({&first, &second});
  Open();
  second.SetOn(true);
  first.SetOn(true);
  map.Drag({12, 12}, {14, 14});
  map.Press({12, 12});
  first.SetOn(false);
  map.Release({14, 14});
  // The second press has no release, as the tool was switched off in between. The other tool must
  // not receive that release either.
  EXPECT_EQ(first.steps, "press move releasepress ");
  EXPECT_EQ(second.steps, "");
  // The tools are locals and the window outlives them, so it must give up its pointers to them
  // first.
  window.SetTools({});
}

TEST_F(MapTest, RecordsAddedWhileItIsOpenAreDrawnPlain) {
  state.ThematicOn = true;
  state.SecThemeClass = {0, 2, 4};
  Open();
  // The theme has classes for three sectors only. A fourth has none and must get the plain colour.
  app.Data().Sectors.Append({.Key = 400, .Lon = 20, .Lat = 14});
  app.Work().TablesChanged(DataTable::Sectors);
  EXPECT_THAT((std::array{SectorColor(1), SectorColor(2), SectorColor(4), FacilityColor(1)}),
              ElementsAre(0xFF0000, 0xFFFF00, kSectorColor, kBlack));

  state.ThematicOn = false;
  state.LifestyleColorOn = true;
  app.Data().Facilities.Append({.Key = 500, .Long = 22, .Lat = 25});
  // No TablesChanged this time: drawing must cope with a record it was not told about.
  window.Repaint();
  EXPECT_THAT((std::array{SectorColor(1), SectorColor(4), FacilityColor(5)}),
              ElementsAre(0x8C6239, kSectorColor, kBlack));
}

TEST_F(MapTest, DeletingASectorPassesItsShadeToNoOther) {
  state.ThematicOn = true;
  state.SecThemeClass = {0, 2, 4};
  Open();
  app.Data().Sectors.Remove(1);
  app.Work().TablesChanged(DataTable::Sectors);
  // The old sector 2 now has number 1. Going by position it would take over the deleted sector's
  // red.
  EXPECT_EQ(SectorColor(1), kSectorColor);
}

TEST(MapTexts, OneThatRunsIntoAnotherIsFaintAndLeavesItWhole) {
  const auto drawn = [](const std::vector<MapText>& texts) {
    Picture picture("Picture1");
    picture.resize(100, 100);
    picture.SetScale({0, 100}, {100, 0});
    picture.SetScene([&](PicturePainter& painter) {
      TextRoom room(painter.Scale().pixels);
      DrawCrowd(painter, texts, room);
    });
    return picture.Image();
  };
  const auto darkPixels = [](const QImage& image) {
    // One span covers the picture because pixels of 32 bits leave no padding between the rows.
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.width() * image.height());
    return std::ranges::count_if(pixels, [](QRgb pixel) { return qGray(pixel) < 100; });
  };
  const MapText first{{10, 80}, "123"}, crowding{{24, 77}, "456"}, apart{{10, 40}, "123"};
  const auto ofOne = darkPixels(drawn({first}));
  EXPECT_GT(ofOne, 0);
  EXPECT_EQ(darkPixels(drawn({first, apart})), 2 * ofOne);
  // The second text adds almost no dark pixels, so it is faint, and the first has lost almost
  // none. The pictures still differ, so the second was drawn.
  EXPECT_NEAR(darkPixels(drawn({first, crowding})), ofOne, 2);
  EXPECT_NE(drawn({first, crowding}), drawn({first}));
}

TEST_F(MapTest, TheCloseBoxCanBeRefusedButAnotherModelCannot) {
  Open();
  window.mayLeave = false;
  window.close();
  EXPECT_TRUE(window.isVisible());

  state.ThematicOn = state.ShowSelSectors = true;
  state.Streets.Layers[1].SetFiles({{"roads.qzb"}});
  app.Load(Market());
  // Loading another model closes the window although mayLeave is still false, and clears the
  // theme, the selection and the street files.
  EXPECT_FALSE(window.isVisible() || state.ThematicOn || state.ShowSelSectors || state.Streets.Layers[1].HasFile());
}

TEST(MapRuler, LabelsKeepAGapAndEveryOtherOneGoesWhereTheyWouldNot) {
  MapPane pane;
  pane.show();
  pane.ShowView(
      {.ViewLeft = -97.47476f, .ViewTop = 33.1f, .ViewRight = -97.11190f, .ViewBottom = 32.7f, .MapWidth = 25}, true);
  // Labels are numbered through: the first kRulerLines are latitudes, the next are longitudes.
  const auto shown = [&](int first) {
    QList<QLabel*> labels;
    for (int line = first; line < first + kRulerLines; ++line) {
      auto* label = pane.findChild<QLabel*>(Element("lblGrid", line));
      if (label->isVisibleTo(&pane)) labels << label;
    }
    return labels;
  };
  for (const int height : {300, 360, 480, 700, 1000}) {
    pane.resize(pane.WidthFor(height), height);
    const QList<QLabel*> longitudes = shown(kRulerLines);
    // With no labels at all the loop over the gaps would pass without checking anything.
    ASSERT_FALSE(longitudes.isEmpty()) << height;
    for (qsizetype i = 1; i < longitudes.size(); ++i) {
      // The gap is measured between the texts, not the label boxes. A text 30 wide centred on 100
      // reaches from 85 to 115.
      const auto ends = [](const QLabel* label) {
        const int width = label->fontMetrics().horizontalAdvance(label->text());
        const int centre = label->geometry().center().x();
        return std::pair(centre - width / 2, centre + width / 2);
      };
      EXPECT_GE(ends(longitudes[i]).first - ends(longitudes[i - 1]).second, 4) << height << ' ' << i;
    }
    // Below this height some longitudes may be left out. From here on all of them must show.
    if (height >= 700) {
      EXPECT_EQ(longitudes.size(), kRulerLines) << height;
    }
    EXPECT_EQ(shown(0).size(), kRulerLines) << "The latitudes have room " << height;
  }
}

}  // namespace
}  // namespace tarvo
