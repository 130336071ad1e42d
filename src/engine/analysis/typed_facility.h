// Finds the facility whose map key somebody typed, or gives the text that refuses it.
#pragma once

#include <QString>
#include <expected>

#include "engine/model/model.h"

namespace tarvo {

// `role` is what the refusal of a text that is no number calls the facility.
std::expected<int, QString> TypedFacility(const Model& model, const QString& typed, const QString& role = "facility");

std::expected<int, QString> TypedOpenFacility(const Model& model, const QString& typed);

}  // namespace tarvo
