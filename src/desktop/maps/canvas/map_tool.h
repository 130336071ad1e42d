// A mouse mode of a map window. Points are in map units, and only the left button counts.
#pragma once

#include <QPushButton>
#include <optional>

#include "desktop/platform/pictures/picture_painter.h"

namespace tarvo {

class MapWindow;

class MapTool {
 public:
  explicit MapTool(MapWindow& host) : host_(host) {}
  virtual ~MapTool() = default;
  Q_DISABLE_COPY_MOVE(MapTool)

  // Makes `button` the one that is pink while the tool is on, and returns it.
  QPushButton* ShowOn(QPushButton* button) { return button_ = button; }

  bool IsOn() const { return on_; }
  void SetOn(bool on);

  // Move and Release come only to the tool that took the press, and only while it stays on.
  virtual void Press(QPointF) {}
  virtual void Move(QPointF) {}
  virtual void Release(QPointF) {}

  // Painted over the finished map while the tool is on, and afresh after every mouse event.
  virtual void DrawOverlay(PicturePainter&) const {}

  virtual Qt::CursorShape Pointer() const { return Qt::ArrowCursor; }

 protected:
  MapWindow& Host() const { return host_; }
  QPushButton* ToolButton() const { return button_; }

  // After IsOn has changed.
  virtual void Switched() {}

 private:
  MapWindow& host_;
  QPushButton* button_ = nullptr;
  bool on_ = false;
};

// A tool that shows a rubber band from the press to the pointer, and acts on the release.
class DragTool : public MapTool {
 public:
  using MapTool::MapTool;

  void Press(QPointF point) override { drag_ = QLineF(point, point); }
  void Move(QPointF point) override;
  void Release(QPointF point) override;
  void DrawOverlay(PicturePainter& painter) const override;

 protected:
  void Switched() override { drag_.reset(); }

  // A rectangle, unless overridden.
  virtual void DrawBand(PicturePainter& painter, QPointF from, QPointF to) const { painter.Box(from, to, {kBlack}); }
  virtual void Finish(QPointF from, QPointF to) = 0;

 private:
  std::optional<QLineF> drag_;
};

}  // namespace tarvo
