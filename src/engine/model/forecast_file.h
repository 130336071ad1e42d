// The file of forecast strategies: one line of comma-separated fields for each.
#pragma once

#include <QString>

#include "engine/base/feedback.h"
#include "engine/model/installation.h"

namespace tarvo {

Table<ForecastStrategy> BuiltInForecasts();

// The built-in strategies when there is no such file. A fault gets one warning, and the strategies
// before it are kept.
Table<ForecastStrategy> ReadForecasts(const QString& path, Feedback& feedback);

// Throws Failure. A double quote in a label is written as an apostrophe.
void WriteForecasts(const QString& path, const Table<ForecastStrategy>& strategies);

}  // namespace tarvo
