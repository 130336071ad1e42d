/*
 * Keeps a painted scene in an image and copies it to the widget at each paint event, with the
 * overlay on top. Refresh only discards the image; Image() paints it again when next asked, for
 * the screen or for a file. Mouse positions are turned into user units before they are emitted.
 */
#include "desktop/platform/pictures/picture.h"

#include <QBuffer>
#include <QMouseEvent>

#include "engine/base/files.h"

namespace tarvo {
namespace {

constexpr int kFontPixels = 11;

}  // namespace

Picture::Picture(const QString& name, QWidget* parent) : QWidget(parent) {
  setObjectName(name);
  // Qt then does not clear the background, so paintEvent must cover the whole widget; the filled
  // image does.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  QFont font("Arial");
  font.setPixelSize(kFontPixels);
  setFont(font);
}

void Picture::SetScale(QPointF topLeft, QPointF bottomRight) {
  scale_ = {topLeft, bottomRight, size()};
  Refresh();
}

void Picture::SetScene(Painting scene) {
  scene_ = std::move(scene);
  Refresh();
}

void Picture::SetOverlay(Painting overlay) {
  // The scene's image is kept, so a change of overlay costs no new scene.
  overlay_ = std::move(overlay);
  update();
}

void Picture::Refresh() {
  image_ = {};
  update();
}

const QImage& Picture::Image() {
  // A move to a screen of another pixel density also makes the image stale.
  if (image_.isNull() || image_.devicePixelRatio() != devicePixelRatio()) {
    QImage image = BlankImage(Qt::white);
    // A widget without area gives a null image, which cannot be painted on.
    if (scene_ && !image.isNull()) {
      PicturePainter painter(&image, scale_, font());
      scene_(painter);
    }
    image_ = std::move(image);
  }
  return image_;
}

QImage Picture::BlankImage(Qt::GlobalColor ground) const {
  // In device pixels: 200 by 100 at ratio 1.5 gives 300 by 150.
  QImage image(size() * devicePixelRatio(),
               ground == Qt::transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
  image.setDevicePixelRatio(devicePixelRatio());
  image.fill(ground);
  return image;
}

void Picture::SaveBitmap(const QString& path) {
  QBuffer bitmap;
  Image().save(&bitmap, "BMP");
  WriteFile(path, bitmap.data());
}

void Picture::paintEvent(QPaintEvent*) {
  PicturePainter painter(this, scale_, font());
  painter.Backdrop(Image());
  if (overlay_) overlay_(painter);
}

void Picture::resizeEvent(QResizeEvent*) {
  // The user corners stay and the new size is taken up, before listeners of Resized can set
  // another scale.
  SetScale(scale_.topLeft, scale_.bottomRight);
  emit Resized();
}

void Picture::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  emit Pressed(scale_.ToUser(event->position()));
  update();
}

void Picture::mouseMoveEvent(QMouseEvent* event) {
  // A move event has no button of its own, so the held ones are tested; a second button held stops
  // the dragging.
  if (event->buttons() != Qt::LeftButton) return;
  emit Dragged(scale_.ToUser(event->position()));
  update();
}

void Picture::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  emit Released(scale_.ToUser(event->position()));
  update();
}

}  // namespace tarvo
