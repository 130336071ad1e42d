// The control that shows a graph. It is drawn afresh from its settings whenever they or its size change.
#pragma once

#include <QGraphicsView>
#include <memory>

#include "desktop/graphs/graph_scene.h"

namespace tarvo {

// A click on a slice pulls it out, or puts it back. A great many bars scroll.
class Graph : public QGraphicsView {
 public:
  explicit Graph(const QString& name);

  const GraphSettings& Settings() const { return settings_; }
  void Draw(GraphSettings settings);
  void Change(const std::function<void(GraphSettings&)>& change);

  // Laid out for the shape of `place`, whatever the size on the screen.
  void Print(QPainter& painter, const QRectF& place) const;

  // All of the graph, at its size on the screen.
  QImage Image() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Redraw();
  void ToggleSlice(int slice);

  GraphSettings settings_;
  std::unique_ptr<GraphScene> scene_;
};

}  // namespace tarvo
