// How a facility's pulling power falls with distance, before overrides, sector radii and lifestyles have their say.
#pragma once

#include <QList>
#include <QPointF>
#include <expected>

#include "engine/model/model.h"

namespace tarvo {

struct CurveParams {
  float size = 0, image = 0, curve = 0, radius = 0;

  bool operator==(const CurveParams&) const = default;
};

CurveParams CurveParamsOf(const Model& model, int fac);

// From "size,image,curve,radius", none of them 0.
std::expected<CurveParams, QString> ParseCurveParams(const QString& text);

inline constexpr int kCurveReach = 10;  // In the model's unit of distance.

// Distance and pulling power at every tenth of a unit, up to kCurveReach.
QList<QPointF> DecayCurve(const ModelHeader& header, const CurveParams& params);

}  // namespace tarvo
