/*
 * Plays a user who sets up the streets of the sample market and then looks at the drawn map.
 * Replies queued with app.Expect answer the dialogs that SetUpStreetMap opens, so they have to be
 * queued before it runs; Open(true) then shows the map. The checks read the messages, the model
 * header, and the pixels or whole images of the map. The last test needs no sample and feeds a
 * street file of its own straight into a layer.
 */
#include <QFileDialog>

#include "desktop/maps/canvas/street_setup.h"
#include "engine/base/files.h"
#include "engine/base/packed.h"
#include "engine/model/model_file.h"
#include "map_fixture.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The same number, filled to three digits, stands in the names of the sample's street files, such
// as M074_hwy.qzb.
constexpr int kSampleMarket = 74;

class StreetsTest : public MapTest {
 protected:
  StreetsTest() {
    RecordedFeedback feedback;
    app.Work().ReplaceModel(ReadData(app.Sample("town.bal"), feedback).value(), app.Sample("town.bal"));
  }

  // Takes the market that lies beside the sample, with its sector file, and says yes to every layer.
  void OpenWithEveryLayer() {
    // One reply for each dialog, in the order in which they open: first the choice of the market
    // and its sector file, then the layers.
    app.Expect({[&](QDialog&) {
                  app.Click("cmdSector", {Enter(app.Sample("town_sectors.dxf"))});
                  app.Click("cmdContinue");
                },
                [&](QDialog&) {
                  // Layers count from 1 and the buttons from 0, so layer 1 is answered by
                  // optYes_0.
                  for (const int layer : OneTo(kMapLayers)) app.Click(Element("optYes", layer - 1));
                  app.Click("cmdSave");
                }});
    // A failed ASSERT leaves just this helper: Open is skipped, but the calling test goes on.
    ASSERT_TRUE(SetUpStreetMap(app.Work(), state));
    Open(true);
  }

  // Whether the map would look different without it.
  bool ShowsLayer(int layer) {
    const auto redrawn = [this] {
      // The streets may still be drawing when Redraw returns, so an image taken before MapDrawing
      // turns false could be half finished.
      window.Redraw();
      while (window.MapDrawing()) app.Settle();
      return map.Shown().Image();
    };
    // The exchange keeps the former setting. A layer that was off already gives two equal images,
    // hence false.
    const bool used = std::exchange(state.Streets.LayerUseNow[layer], false);
    const QImage without = redrawn();
    state.Streets.LayerUseNow[layer] = used;
    // This second drawing also leaves the map as the caller had it.
    return redrawn() != without;
  }
};

TEST_F(StreetsTest, TheSampleMarketHasEveryLayerAndModMapTakesOneOff) {
  OpenWithEveryLayer();
  EXPECT_THAT(app.TakeMessages(), IsEmpty());
  EXPECT_EQ(app.Data().ModelHdr.MapMarket[1], kSampleMarket);
  for (const int layer : OneTo(kMapLayers)) {
    EXPECT_TRUE(ShowsLayer(layer)) << layer;
    EXPECT_THAT(state.Streets.Layers[layer].Cache(), testing::Not(IsEmpty())) << layer;
  }

  // Controls count from 0 here too, so txtMapFile_1 and optNo_1 both belong to layer 2. A layer
  // that is on may not have a blank file; turned off, it may.
  app.Click("cmdMap", {[&](QDialog&) {
              app.Type("txtPrintMin", "x");
              app.Type("txtMapFile_1", " ");
              app.Click("cmdSave");
              app.Click("optNo_1");
              app.Click("cmdSave");
            }});
  EXPECT_THAT(app.TakeMessages(), ElementsAre("x is not a number the minimum distance must be a number",
                                              "You must have a file for layer 2 before you request layer 2"));
  EXPECT_EQ(map.PixelsOf(kLayerPens[2].color), 0);
  // Layer 1 is still there, so the zero above does not come from an empty map.
  EXPECT_GT(map.PixelsOf(kLayerPens[1].color), 0);
  EXPECT_FALSE(app.Data().ModelHdr.MapLayerOn[2]);
}

TEST_F(StreetsTest, BadFilesAreReportedOnceAndTheRestIsDrawn) {
  QFile::remove(app.Sample("town_sectors.dxf"));
  // The word west stands where a longitude is expected.
  WriteFile(app.Sample("M074_rlr.qzk"), "VERTEX\n8\nRAILROADS\n10\nwest\n");
  // Losing its last 83 bytes makes the file end in the middle of a read.
  WriteFile(app.Sample("M074_hwy.qzb"), ReadFile(app.Sample("M074_hwy.qzb")).chopped(83));
  app.Data().ModelHdr.MapLayerFile[kSectorLayer] = "gone.dxf";
  state.Streets.LayerUseNow = PerLayer<bool>::Filled(true);
  app.Expect({app.Clicking("cmdContinue"), app.Clicking("cmdSave")});
  ASSERT_TRUE(SetUpStreetMap(app.Work(), state));
  Open(true);
  // A second drawing must not repeat the complaints: the list below still holds one for each bad
  // file.
  app.Click("cmdRedraw");
  EXPECT_THAT(app.TakeMessages(),
              ElementsAre(" File gone.dxf is not found and therfore cannot be displayed",
                          HasText("expected longitude number - read west"), HasText("Input past end of file")));
  for (const Rgb color : {kLayerPens[1].color, kLayerPens[2].color, kSectorColor}) EXPECT_GT(map.PixelsOf(color), 300);
}

TEST_F(StreetsTest, ARefusedChoiceChangesNothingAndSeveralMarketsGetTheirOwnWindow) {
  // A copy, so that a change made before the cancel would show in the comparison.
  const ModelHeader before = app.Data().ModelHdr;
  app.Expect({[&](QDialog&) {
    app.Choose("cmbMkt_2", 5);
    app.Click("cmdContinue");
    // The refusal keeps the dialog open and leads to the button that mends it, so it takes a
    // cancel to close.
    EXPECT_TRUE(app.Find("cmdSetFilePath_2").hasFocus());
    app.Click("cmdCancel");
  }});
  EXPECT_FALSE(SetUpStreetMap(app.Work(), state));
  EXPECT_THAT(app.TakeMessages(), ElementsAre("The number 2 market has a market number but no path"));
  EXPECT_EQ(app.Data().ModelHdr, before);

  // Market 5 thereby owns one street file, in the folder that the dialog below is led to.
  QFile::rename(app.Sample("M074_wt.qzb"), app.Path("M005_wt.qzb"));
  app.Expect({[&](QDialog&) {
                app.Choose("cmbMkt_2", 5);
                // No file of this name is made here; what counts is the folder, where M005_wt.qzb
                // lies.
                app.Click("cmdSetFilePath_2", {Enter(app.Path("IgnorThis.qzb"))});
                app.Click("cmdContinue");
              },
              [&](QDialog& dialog) {
                EXPECT_EQ(dialog.objectName(), "FrmMultiMap");
                EXPECT_FALSE(app.Find<QCheckBox>("Check1_7").isChecked());
                // Buttons of this window go by the layer number itself: optYes_6 is layer 6, where
                // the dialog for one market would have optYes_5.
                app.Click("optYes_6");
                app.Click("cmdSave");
              }});
  ASSERT_TRUE(SetUpStreetMap(app.Work(), state));
  Open(true);
  EXPECT_TRUE(ShowsLayer(6));
  EXPECT_FALSE(ShowsLayer(1));
}

TEST_F(StreetsTest, FileDialogsStartInTheFolderJustGivenForTheFirstMarket) {
  const QString folder = app.Path("streets");
  QDir().mkpath(folder);
  app.Expect({[&](QDialog&) {
    app.Type("txtMapPath_1", folder);
    app.Click("cmdSector", {[&](QDialog& files) {
                // The cast to a reference throws if another kind of dialog opens.
                EXPECT_EQ(dynamic_cast<QFileDialog&>(files).directory(), QDir(folder));
                files.reject();
              }});
    app.Click("cmdCancel");
  }});
  EXPECT_FALSE(SetUpStreetMap(app.Work(), state));
}

TEST_F(MapTest, EscStopsALongDrawingAndAZoomMustWaitForIt) {
  PackedWriter zigzag;
  // Each line runs between 11 and 29, across the map and back. A million of them keep the drawing
  // busy while the next commands are clicked.
  for (const int vertex : OneTo(1'000'000)) zigzag(vertex % 2 ? 11.0f : 29.0f, 22 + float(vertex % 7));
  WriteFile(app.Path("long.qzb"), zigzag.Bytes());
  Open();
  state.ShowMap = state.Streets.LayerUseNow[1] = true;
  state.Streets.Layers[1].SetFiles({{app.Path("long.qzb")}});
  app.Click("cmdRedraw");
  app.Click("cmdZoom");
  EXPECT_THAT(app.TakeMessages(), ElementsAre(HasText("Cannot change zoom while drawing map.")));

  app.Key(Qt::Key_Escape);
  EXPECT_FALSE(window.MapDrawing());
  // A layer that was cut short has to count as unread, or a later drawing would take the part for
  // the whole.
  EXPECT_TRUE(state.Streets.Layers[1].AwaitsReading(1));
  EXPECT_EQ(SectorColor(1), kSectorColor);

  app.Click("cmdZoom");
  app.Click("cmdSecMK");
  // Pressed and moved but not released, so the rubber band is still out when the checks run.
  map.Press({12, 12});
  map.Move({20, 20});
  EXPECT_TRUE(window.Zoom().IsOn());
  EXPECT_FALSE(window.MapDrawing()) << "Neither keys nor a rubber band need the streets drawn again";
}

}  // namespace
}  // namespace tarvo
