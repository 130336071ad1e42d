// The web page that shows the market on a street map: a marker with an information window for every sector and store.
#pragma once

#include <QPointF>
#include <QString>

#include "engine/model/model.h"

namespace tarvo {

// Beside the model's file; in the default folder when `modelStem` is empty.
QString GMPagePath(const QString& modelStem, const QString& defaultFolder);

// The centre's x is its longitude. Throws Failure.
void CreateGMfile(const QString& path, const Model& model, const Table<QString>& lifestyleNames, QPointF centre);

}  // namespace tarvo
