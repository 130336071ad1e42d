// A white drawing surface with a user scale. It is painted from its owner's state, in two layers: a scene,
// which is kept until Refresh, and an overlay for whatever follows the pointer.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "desktop/platform/pictures/picture_painter.h"

namespace tarvo {

class Picture : public QWidget {
  Q_OBJECT

 public:
  using Painting = std::function<void(PicturePainter&)>;

  explicit Picture(const QString& name, QWidget* parent = nullptr);

  void SetScale(QPointF topLeft, QPointF bottomRight);
  const PictureScale& Scale() const { return scale_; }

  void SetScene(Painting scene);
  void SetOverlay(Painting overlay);  // Painted anew after every mouse event and update().

  // What the scene shows has changed. It is painted once, however often this is called meanwhile.
  void Refresh();

  // The scene as it now stands.
  const QImage& Image();

  // With this picture's size and pixel density.
  QImage BlankImage(Qt::GlobalColor ground) const;

  // Writes the scene as a Windows bitmap, under exactly that name.
  void SaveBitmap(const QString& path);

 signals:
  // Of the left button, in user units.
  void Pressed(QPointF point);
  void Dragged(QPointF point);
  void Released(QPointF point);

  void Resized();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  PictureScale scale_;
  Painting scene_, overlay_;
  QImage image_;  // Null while it is out of date.
};

}  // namespace tarvo
