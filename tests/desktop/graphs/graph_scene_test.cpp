/*
 * Builds graph scenes directly, without a window, and checks that their text can be read: large
 * enough, inside the scene, clear of other text and complete. One maker supplies graphs of a given
 * type and number of chains, and one checker judges them across styles, sizes, rotations and empty
 * figures.
 */
#include "desktop/graphs/graph_scene.h"

#include "engine/base/number_text.h"
#include "engine/base/table.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// A few large chains and a tail of tiny ones, with names of the full width.
GraphSettings GraphOf(GraphType type, int chains) {
  GraphSettings graph{
      .type = type, .title = "Market Shares by Chain   10/2009 & 10/2011", .titleFont = 250, .labelFont = 110};
  // A pie or bar graph keeps all its values in one set, while a curve graph gets a set for each
  // chain in the loop below.
  if (type != GraphType::Curve) graph.sets.resize(1);
  for (const int chain : OneTo(chains)) {
    // Falls off quickly: 100, 25, 11.1, and about 0.1 for the thirtieth chain, which leaves
    // slivers whose labels crowd.
    const double value = 100.0 / (chain * chain);
    graph.labels << "A&B <Pharmacy> " + ShortText(chain) + "  " + FixedText(value, 1);
    if (type == GraphType::Curve)
      graph.sets.append({.legend = graph.labels.last(), .points = {{0, value}, {10, 0}}});
    else
      graph.sets[0].values << value;
  }
  return graph;
}

void ExpectReadable(const GraphSettings& graph, QSizeF size, int leastPixels) {
  const GraphScene scene(graph, size);
  QStringList texts;
  QList<QPolygonF> outlines;
  for (QGraphicsItem* item : scene.items()) {
    const auto* label = qgraphicsitem_cast<QGraphicsSimpleTextItem*>(item);
    if (!label) continue;
    // Trimmed by one unit on each side, so labels that merely touch do not count as overlapping.
    // The mapped polygon follows a rotated label, where an upright box would claim too much.
    const QPolygonF outline = label->mapToScene(label->boundingRect().adjusted(1, 1, -1, -1));
    EXPECT_GE(label->font().pixelSize(), leastPixels);
    EXPECT_TRUE(scene.sceneRect().contains(outline.boundingRect())) << qPrintable(label->text()) << " is cut";
    EXPECT_TRUE(std::ranges::none_of(outlines, [&](const QPolygonF& other) { return outline.intersects(other); }))
        << qPrintable(label->text()) << " is covered";
    texts << label->text();
    outlines << outline;
  }
  // Every label and the title must appear exactly once, so a label dropped to make room fails
  // here, as does extra text.
  EXPECT_THAT(texts, testing::UnorderedElementsAreArray(graph.labels + QStringList(graph.title)));
}

TEST(GraphScene, EveryLabelIsWholeAndClearOfTheOthersInEveryStyle) {
  for (const GraphType type : {GraphType::Pie, GraphType::Bar, GraphType::Curve}) {
    for (const int chains : {3, 30}) {
      GraphSettings graph = GraphOf(type, chains);
      for (graph.style = 0; graph.style <= LargestStyle(type); ++graph.style) {
        SCOPED_TRACE(testing::Message() << chains << " chains, type " << int(type) << ", style " << graph.style);
        ExpectReadable(graph, {type == GraphType::Pie ? 630.0 : 1260.0, 620}, 12);
      }
    }
  }
}

TEST(GraphScene, AGreatManyBarsAskForTheRoomTheyNeed) {
  GraphSettings graph = GraphOf(GraphType::Bar, 150);
  // The least size is asked for anew in each style and can only enlarge the usual 1260 x 620.
  for (graph.style = 0; graph.style <= 1; ++graph.style)
    ExpectReadable(graph, LeastSize(graph).expandedTo({1260, 620}), 10);
}

TEST(GraphScene, RotatedLabelsStayOnThePicture) {
  GraphSettings graph = GraphOf(GraphType::Bar, 3);
  for (const int style : {0, 1}) {
    for (const int rotation : {-90, -40, 15, 90}) {
      SCOPED_TRACE(testing::Message() << "style " << style << ", rotation " << rotation);
      std::tie(graph.style, graph.rotation) = std::pair(style, rotation);
      ExpectReadable(graph, {1260, 620}, 10);
    }
  }
}

TEST(GraphScene, FiguresOfNothingAreStillLabelled) {
  for (const GraphType type : {GraphType::Pie, GraphType::Bar}) {
    GraphSettings graph = GraphOf(type, 3);
    // The total is zero, so no share can be worked out from it. The label texts were made earlier
    // and keep their old figures.
    graph.sets[0].values = {0, 0, 0};
    ExpectReadable(graph, {1260, 620}, 12);
  }
}

}  // namespace
}  // namespace tarvo
