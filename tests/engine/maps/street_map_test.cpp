/*
 * Checks how street layers are read, clipped to a map's box, cached and drawn, and how the choice
 * of map markets is checked and stored. The fixture writes small layer files into a temporary
 * folder and either reads one directly with Read or attaches files with Use and counts segments
 * with Draw. Draw makes a new StreetDrawing each time over the same StreetMap, so what one draw
 * caches is there for the next. Store goes through the market choice instead, which changes the
 * model header and the street map together.
 */
#include <sys/stat.h>

#include <QTemporaryDir>

#include "engine/base/files.h"
#include "engine/base/packed.h"
#include "engine/maps/map_markets.h"
#include "engine/maps/map_setup.h"
#include "engine/maps/street_drawing.h"
#include "support/engine/market.h"
#include "support/engine/mutator.h"

namespace tarvo {

// GoogleTest finds this by argument-dependent lookup, which does not look into an unnamed
// namespace, so it has to stay outside the one below.
void PrintTo(const Vertex& vertex, std::ostream* out) { *out << '(' << vertex.x << ", " << vertex.y << ')'; }

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Vertices = std::vector<Vertex>;

// The format is bare coordinate pairs with no header, so the bytes of several layers can be joined
// into one. A default vertex, {}, is the separator between polylines.
QByteArray BinaryLayer(const Vertices& vertices) {
  PackedWriter out;
  for (const Vertex& vertex : vertices) out(vertex.x, vertex.y);
  return out.Bytes();
}

// One DXF vertex of ten lines, in which group codes and values take turns. It ends with the code
// 0, so the text that follows must begin with an entity name, such as SEQEND, EOF or another
// Entry.
QByteArray Entry(const QByteArray& x, const QByteArray& y) {
  return " VERTEX \r\n8\r\nroads\r\n10\r\n" + x + "\r\n20\r\n" + y + "\r\n30\r\n0.0\r\n0\r\n";
}

class StreetMapTest : public testing::Test {
 protected:
  StreetMapTest() {
    market.Store(1, 1);
    market.Area(9, 9);
  }

  // The name may contain folders, which are created first. Left without bytes, the file is empty,
  // which is enough for tests that only look for names.
  QString File(const QString& name, const QByteArray& bytes = {}) {
    QDir().mkpath(QFileInfo(folder.filePath(name)).path());
    WriteFile(folder.filePath(name), bytes);
    return folder.filePath(name);
  }

  // ReadSome reads a piece at a time, so the loop is needed before the vertices are complete. The
  // box runs from 0 to 10 both ways.
  LayerReader Read(const QString& path) {
    LayerReader reader(path, FormatOfLayerFile(1, path), {0, 10, 10, 0, 10});
    while (!reader.AtEnd()) reader.ReadSome();
    return reader;
  }

  // Sets the files and the switch directly, without the checks and the header changes of
  // StoreMarkets.
  void Use(int layer, const PerMapMarket<QString>& files) {
    streets.Layers[layer].SetFiles(files);
    streets.LayerUseNow[layer] = true;
  }

  // The number of segments drawn. Problems go to the feedback.
  int Draw(float mapWidth = 10) {
    StreetDrawing drawing(streets, market, {0, 10, 10, 0, mapWidth});
    int segments = 0;
    while (const auto batch = drawing.NextBatch()) {
      // A segment is two neighbors of which neither is a separator. Pairs are counted within a
      // batch only, so a polyline split over two batches must repeat the vertex at the split, or
      // the count comes out one short.
      for (std::size_t end = 1; end < batch->vertices.size(); ++end)
        segments += !batch->vertices[end - 1].IsSeparator() && !batch->vertices[end].IsSeparator();
      if (batch->problem) feedback.Message(batch->problem->text);
    }
    return segments;
  }

  bool Store(const MarketChoice& choice) { return StoreMarkets(choice, market.ModelHdr, streets, feedback); }

  QTemporaryDir folder;
  Market market;
  StreetMap streets;
  // It is not cleared between draws, so a problem reported twice would appear twice.
  RecordedFeedback feedback;
};

TEST_F(StreetMapTest, KeepsEachRunOfSegmentsWithAnEndInsideTheBox) {
  // The segment from (12, 1) to (12, 5) has both ends outside and is dropped, which splits the
  // line into two runs. The leading separator adds nothing.
  const Vertices leavesAndReturns{{}, {1, 1}, {12, 1}, {12, 5}, {5, 5}, {}};
  // An end on the edge is not inside, so this line is dropped although it crosses the whole box.
  const Vertices crossesFromTheEdge{{10, 5}, {-3, 5}, {}};
  // The reader adds the missing separator at the end of the file.
  const Vertices unclosed{{2, 2}, {3, 3}};
  const LayerReader reader =
      Read(File("A.QZB", BinaryLayer(leavesAndReturns) + BinaryLayer(crossesFromTheEdge) + BinaryLayer(unclosed)));
  EXPECT_EQ(reader.Vertices(), (Vertices{{1, 1}, {12, 1}, {}, {12, 5}, {5, 5}, {}, {2, 2}, {3, 3}, {}}));
  EXPECT_FALSE(reader.Problem());
}

TEST_F(StreetMapTest, ADamagedFileIsReportedAndKeepsWhatCameBefore) {
  // A plus sign, a leading space, an exponent and a bare line feed are all accepted.
  const QByteArray text = "SECTION\n" + Entry("1", "+2") + Entry(" 3.5", "4e0");
  const QByteArray binary = BinaryLayer({{1, 2}, {3.5, 4}});
  // Records in text files are lines: SECTION and two entries make 21, so a final SEQEND is record
  // 22. A third entry starts at 22, which puts its x at 26 and its y at 28. Sixteen 0xFF bytes are
  // floats that are not numbers. Whatever the damage, the two vertices before it survive, closed
  // by a separator.
  const struct {
    const char* name;
    QByteArray bytes;
    QString problem;
  } cases[] = {
      {"whole.dxf", text + "SEQEND\r\nEOF\r\n" + Entry("5", "5") + Entry("6", "6"), ""},
      {"ends_in_polyline.qzk", text + "EOF", ""},
      {"no_eof.qzk", text + "SEQEND\r\n0\r\n", ""},
      {"seqend_last.qzk", text + "SEQEND\r\n", "Input past end of file  record - 22"},
      {"cut.qzk", text + "VERTEX\r\n8\r\n", " Sub DrawRoadMap2  file ("},
      {"x.qzk", text + Entry("abc", "1"), " Error reading 1 - record 26 expected longitude number - read abc"},
      {"y.qzk", text + Entry("1", "nan"), " Error reading 1 - record 28 expected latitude number - read nan"},
      {"cut.qzb", binary + "abc", "Input past end of file  record - 2"},
      {"garbled.qzb", binary + QByteArray(16, '\xFF'), " Sub DrawRoadMap  file ("},
  };
  for (const auto& [name, bytes, problem] : cases) {
    SCOPED_TRACE(name);
    const LayerReader reader = Read(File(name, bytes));
    EXPECT_EQ(reader.Vertices(), (Vertices{{1, 2}, {3.5, 4}, {}}));
    EXPECT_EQ(reader.Problem().has_value(), !problem.isEmpty());
    EXPECT_THAT(reader.Problem().value_or(LayerProblem()).text, HasText(problem));
  }
}

// A layer is read whole, so what cannot be one is refused before it is read.
TEST_F(StreetMapTest, AFifoOrAFolderIsNoStreetLayer) {
  const QString fifo = folder.filePath("roads.qzb"), directory = folder.filePath("streets.qzk");
  // Opening a FIFO that has no writer blocks, so a reader that did not check the file type first
  // would hang here.
  ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  QDir().mkpath(directory);
  for (const QString& path : {fifo, directory}) {
    const LayerReader reader = Read(path);
    EXPECT_THAT(reader.Problem().value_or(LayerProblem()).text,
                HasText(path + " cannot be a street layer: it is not a regular file."));
  }
}

TEST_F(Mutations, OfStreetLayers) {
  // Damage may be accepted or refused, but it must never let an infinite or undefined coordinate
  // through. The result tells Garble whether the file was taken.
  const auto read = [&](const QString& path) {
    LayerReader reader(path, FormatOfLayerFile(1, path), {0, 10, 10, 0, 10});
    while (!reader.AtEnd()) reader.ReadSome();
    for (const Vertex& vertex : reader.Vertices()) EXPECT_TRUE(std::isfinite(vertex.x) && std::isfinite(vertex.y));
    if (reader.Problem()) feedback.Message(reader.Problem()->text);
    return !reader.Problem();
  };
  // The vertex at x = 12 lies outside the box, so damaged files go through the clipping too. The
  // final 0 code lets the text be repeated.
  const QByteArray polyline = Entry("1", "2") + Entry("3.5", "4") + Entry("12", "4") + "SEQEND\r\n0\r\n";
  EXPECT_GT(Garble("text.qzk", polyline.repeated(3) + "EOF", read), 0);
  for (const Damage damage : {Damage::Edits, Damage::Overwrites}) {
    EXPECT_GT(Garble("binary.qzb", BinaryLayer({{1, 2}, {3.5, 4}, {12, 4}, {}}).repeated(3), read, damage), 0);
  }
}

TEST_F(StreetMapTest, ReadsEachFileOnceAndGoesOnPastAMissingOne) {
  const QString roads = File("b.qzb", BinaryLayer({{1, 1}, {2, 2}}));
  Use(2, {{folder.filePath("gone.qzb"), roads, File("c.qzk", Entry("3", "3") + Entry("4", "4") + "EOF")}});
  EXPECT_EQ(Draw(), 2);
  // The second draw must come from the cache, since the file is gone. The missing file is also
  // reported once over both draws.
  QFile::remove(roads);
  EXPECT_EQ(Draw(), 2);
  EXPECT_THAT(feedback.messages,
              ElementsAre(" File " + folder.filePath("gone.qzb") + " is not found and therfore cannot be displayed"));
  // New files replace the cached segments of the old ones.
  Use(2, {{File("d.qzb", BinaryLayer({{1, 1}, {2, 2}}))}});
  EXPECT_EQ(Draw(), 1);
}

TEST_F(StreetMapTest, BatchesLoseNoSegmentAndAnAbandonedFileIsReadAfresh) {
  Vertices zigzag;
  for (const int vertex : OneTo(10001)) zigzag.push_back({float(2 + vertex % 2), 2});
  Use(1, {{File("long.qzb", BinaryLayer(zigzag))}});
  // This drawing is dropped after one batch. A cache filled with that part would pass for the
  // whole file later, so it must stay empty.
  StreetDrawing(streets, market, {}).NextBatch();
  EXPECT_THAT(streets.Layers[1].Cache(), IsEmpty());
  EXPECT_EQ(Draw(), 10000);
  EXPECT_EQ(Draw(), 10000);
}

TEST_F(StreetMapTest, StreetsAreLeftOffAWideMap) {
  const QByteArray binary = BinaryLayer({{1, 1}, {2, 2}});
  // The limit depends on whether the file has been through a draw. After the draw at 150, a.qzb is
  // left off at 100 and returns at 99, while the new b.qzb is still drawn at 100. A new text layer
  // is drawn even at 150, but not the second time.
  Use(kStreetLayer, {{File("a.qzb", binary)}});
  EXPECT_EQ(Draw(150), 0);
  EXPECT_EQ(Draw(100), 0);
  EXPECT_EQ(Draw(99), 1);
  Use(kStreetLayer, {{File("b.qzb", binary)}});
  EXPECT_EQ(Draw(100), 1);
  Use(kStreetLayer, {{File("c.qzk", Entry("3", "3") + Entry("4", "4") + "EOF")}});
  EXPECT_EQ(Draw(150), 1);
  EXPECT_EQ(Draw(150), 0);
}

TEST(MapMarkets, RefusesGapsDuplicatesAndMissingFolders) {
  // Some cases break two rules, to fix which is reported first: a missing first folder comes
  // before a duplicate, a duplicate in market 4 before its missing folder, and the gap left by -1
  // before the repeated 5 after it.
  const struct {
    PerMapMarket<int> numbers;
    int withoutFolder;
    const char* message;
    int market;
  } cases[] = {{{{0, 0, 0, 0}}, 1, "must be between  1 and 168", 1},
               {{{5, 5, 0, 0}}, 1, "A path for the map files for the first market", 1},
               {{{5, 5, 0, 0}}, 4, "Market 2 is a duplicate", 2},
               {{{5, 6, 5, 0}}, 4, " Market 3 is a duplicate", 3},
               {{{5, 6, 7, 7}}, 4, " Market 4 is a duplicate", 4},
               {{{5, 6, 0, 8}}, 4, "Market 3 must be filled out", 3},
               {{{5, -1, 5, 0}}, 4, "Market 2 must be filled out", 2},
               {{{5, 6, 7, 0}}, 3, "The number 3 market has a market number but no path", 3}};
  for (const auto& [numbers, withoutFolder, message, market] : cases) {
    MarketChoice choice{numbers, PerMapMarket<QString>::Filled("maps")};
    // A folder of blanks counts as none.
    choice.folders[withoutFolder] = " ";
    const MarketRefusal refusal = CheckMarkets(choice).value();
    EXPECT_THAT(refusal.message, HasText(message));
    EXPECT_EQ(refusal.market, market);
  }
  EXPECT_EQ(MapMarketText(5), "005: Fresno, CA");
  EXPECT_EQ(MapMarketText(168), "168: Puerto Rico");
}

TEST_F(StreetMapTest, FindsFilesInALongFolderAndPrefersBinaryOnes) {
  const QString deep(70, u'm');
  const QString highways = File(deep + "/M005_hwy.qzb"), water = File(deep + "/M005_wt.qzk");
  File(deep + "/M005_hwy.qzk");
  ASSERT_TRUE(Store({{{5}}, {{folder.filePath(deep)}}, " tracts.dxf "}));
  // Highways exist in both formats and the binary file wins; water has only the text file, so that
  // is used.
  EXPECT_EQ(streets.Layers[2].LayerFileNames()[1], highways);
  EXPECT_EQ(streets.Layers[6].LayerFileNames()[1], water);
  EXPECT_THAT(market.ModelHdr.MapLayerOn, ElementsAre(false, true, false, false, false, true, true));
  // The header keeps just the first 66 characters of the path. The full folder below therefore has
  // to come from the street map.
  EXPECT_EQ(market.ModelHdr.MapLayerFile[2], highways.left(66));

  const MarketChoice stored = StoredMarkets(market.ModelHdr, streets, {});
  EXPECT_THAT(stored.numbers, ElementsAre(5, 0, 0, 0));
  EXPECT_EQ(stored.folders[1], folder.filePath(deep) + "/");
  EXPECT_EQ(stored.sectorFile, "tracts.dxf");
  EXPECT_EQ(MapMarketIn(folder.filePath(deep)), 5);
}

TEST_F(StreetMapTest, OnlyAChoiceThatSucceedsReplacesTheMarkets) {
  File("M005_ltd.qzb");
  File("east/M006_maj.qzb");
  const QString west = folder.path(), east = folder.filePath("east");
  ASSERT_TRUE(Store({{{5, 6, 7}}, {{west, east, east}}}));
  // A market without files is dropped with a warning, and the others are still stored.
  EXPECT_THAT(feedback.messages, ElementsAre("Warning There are no map files for market 7 in Path " + east));
  EXPECT_THAT(market.ModelHdr.MapMarket, ElementsAre(5, 6, 0, 0));
  // With several markets these header slots hold their folders, not the layer files that a single
  // market puts there.
  EXPECT_THAT(market.ModelHdr.MapLayerFile, ElementsAre(west + "/", east, "", "", "", "", ""));
  EXPECT_TRUE(StreetMapFor(market.ModelHdr, {}).MultiMarket);

  // A refused choice must leave the header and the street map as they were, so both are checked.
  const ModelHeader before = market.ModelHdr;
  EXPECT_FALSE(Store({{{5}}, {{folder.filePath("nowhere")}}}));
  EXPECT_EQ(market.ModelHdr, before);
  EXPECT_TRUE(streets.MultiMarket && streets.Layers[3].HasFile());

  ASSERT_TRUE(Store({{{5}}, {{west}}}));
  // Layer 3 came from the file in the east folder, so it must go when only the west market
  // remains.
  EXPECT_FALSE(streets.MultiMarket || streets.Layers[3].HasFile());
}

}  // namespace
}  // namespace tarvo
