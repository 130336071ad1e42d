/*
 * Shows a graph by building a new scene from its settings whenever something changes. New
 * settings, edits, resizes and clicks on slices all end in Redraw, so settings_ is the one state
 * to alter. Print lays out a scene of its own, while Image renders the one on show.
 */
#include "desktop/graphs/graph.h"

namespace tarvo {
namespace {

constexpr int kPrintedPixels = 640;  // The shorter side of a printed graph, as if it were on the screen.
constexpr QPainter::RenderHints kSmooth = QPainter::Antialiasing | QPainter::TextAntialiasing;

}  // namespace

Graph::Graph(const QString& name) {
  setObjectName(name);
  setFrameShape(NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setBackgroundBrush(Qt::white);
  setRenderHints(kSmooth);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
  // Gives the control a scene from the start, which Image relies on.
  Redraw();
}

void Graph::Draw(GraphSettings settings) {
  settings_ = std::move(settings);
  Redraw();
  // Scrolls back to the top left corner for a new graph.
  ensureVisible(QRectF(), 0, 0);
}

void Graph::Change(const std::function<void(GraphSettings&)>& change) {
  change(settings_);
  Redraw();
}

void Graph::Print(QPainter& painter, const QRectF& place) const {
  const QSize least = LeastSize(settings_).expandedTo({kPrintedPixels, kPrintedPixels});
  // Grows the shape of the place until it covers the least size: 1000 by 500 against 640 by 640
  // becomes 1280 by 640.
  GraphScene page(settings_, place.size().scaled(least, Qt::KeepAspectRatioByExpanding));
  painter.setRenderHints(kSmooth);
  page.render(&painter, place);
}

QImage Graph::Image() const {
  const QRectF whole = scene_->sceneRect();
  QImage image((whole.size() * devicePixelRatio()).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio());
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setRenderHints(kSmooth);
  scene_->render(&painter, whole);
  return image;
}

void Graph::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  Redraw();
}

void Graph::Redraw() {
  scene_ = std::make_unique<GraphScene>(settings_, viewport()->size().expandedTo(LeastSize(settings_)));
  // Queued, because the slice must outlive its own click.
  connect(scene_.get(), &GraphScene::SliceClicked, this, &Graph::ToggleSlice, Qt::QueuedConnection);
  setScene(scene_.get());
}

void Graph::ToggleSlice(int slice) {
  // remove() returns false when the slice was not pulled out, and then it is inserted.
  if (!settings_.exploded.remove(slice)) settings_.exploded.insert(slice);
  Redraw();
}

}  // namespace tarvo
