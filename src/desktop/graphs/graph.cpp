#include "desktop/graphs/graph.h"

namespace tarvo {
namespace {

constexpr double kPrintedPixels = 640;  // The shorter side of a printed graph, as if it were on the screen.
constexpr QPainter::RenderHints kSmooth = QPainter::Antialiasing | QPainter::TextAntialiasing;

}  // namespace

Graph::Graph(const QString& name) {
  setObjectName(name);
  setFrameShape(NoFrame);
  setFocusPolicy(Qt::NoFocus);
  setBackgroundBrush(Qt::white);
  setRenderHints(kSmooth);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void Graph::Draw(GraphSettings settings) {
  settings_ = std::move(settings);
  Redraw();
}

void Graph::Change(const std::function<void(GraphSettings&)>& change) {
  change(settings_);
  Redraw();
}

void Graph::Print(QPainter& painter, const QRectF& place) const {
  GraphScene page(settings_, place.size().scaled(kPrintedPixels, kPrintedPixels, Qt::KeepAspectRatioByExpanding));
  painter.setRenderHints(kSmooth);
  page.render(&painter, place);
}

void Graph::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  Redraw();
}

void Graph::Redraw() {
  scene_ = std::make_unique<GraphScene>(settings_, size());
  // Queued, because the slice must outlive its own click.
  connect(scene_.get(), &GraphScene::SliceClicked, this, &Graph::ToggleSlice, Qt::QueuedConnection);
  setScene(scene_.get());
}

void Graph::ToggleSlice(int slice) {
  if (!settings_.exploded.remove(slice)) settings_.exploded.insert(slice);
  Redraw();
}

}  // namespace tarvo
