// The file of forecast strategies: one line of comma-separated fields for each.
#pragma once

#include <QString>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/model/installation.h"

namespace tarvo {

Table<ForecastStrategy> BuiltInForecasts();

// The built-in strategies when there is no such file. A fault gets one warning with its reason, and the strategies
// before it are kept. A label longer than a strategy keeps is cut, and the user told.
Table<ForecastStrategy> ReadForecasts(const QString& path, Feedback& feedback);

// Why a label cannot be kept in the file, or nothing: the file quotes a label, and has no way to quote a quote.
std::optional<QString> ForecastLabelRefusal(const QString& label);

// Throws Failure, for a label that ForecastLabelRefusal refuses too. Factors are written with as many digits as
// give back the same singles.
void WriteForecasts(const QString& path, const Table<ForecastStrategy>& strategies);

}  // namespace tarvo
