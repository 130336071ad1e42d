// The web page that shows the market in the earth view: a placemark with a balloon for every sector and store.
#pragma once

#include <QPointF>
#include <QSize>
#include <QString>

#include "engine/model/model.h"

namespace tarvo {

struct EarthView {
  QPointF centre;  // x is the longitude.
  QSize window;    // In pixels; the view is a little smaller.
  QString apiKey;  // For the service's script loader.
};

// Beside the model's file; in the default folder when `modelStem` is empty.
QString GEPagePath(const QString& modelStem, const QString& defaultFolder);

// Throws Failure.
void WriteEarthPage(const QString& path, const Model& model, const EarthView& view);

}  // namespace tarvo
