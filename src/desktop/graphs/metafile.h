// Windows metafiles.
#pragma once

#include <QByteArray>
#include <QImage>

namespace tarvo {

// A placeable metafile whose one drawing is this picture, at the size it has on the screen.
QByteArray MetafileOf(const QImage& picture);

}  // namespace tarvo
