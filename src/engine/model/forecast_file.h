// The file of forecast strategies: one line of comma-separated fields for each.
#pragma once

#include <QString>
#include <optional>

#include "engine/base/feedback.h"
#include "engine/model/installation.h"

namespace tarvo {

Table<ForecastStrategy> BuiltInForecasts();

// The strategies of a forecast file, and those that it holds and that could not be taken.
struct ForecastFile {
  Table<ForecastStrategy> strategies;
  ForecastsLeftOut leftOut;
};

// The built-in strategies when there is no such file. A forecast that cannot be read gets a warning with its reason
// and is left out; every other is kept. A label longer than a strategy keeps is cut, and the user told.
ForecastFile ReadForecasts(const QString& path, Feedback& feedback);

// What Save Forecast Info asks before it writes the strategies of `installation`: "Are you sure?", after what the
// save would lose of the file that it replaces, where its reader left something out.
QString SaveForecastsQuestion(const Installation& installation);

// Why a label cannot be kept in the file, or nothing: the file quotes a label, and has no way to quote a quote.
std::optional<QString> ForecastLabelRefusal(const QString& label);

// Throws Failure, for a label that ForecastLabelRefusal refuses too. Factors are written with as many digits as
// give back the same singles.
void WriteForecasts(const QString& path, const Table<ForecastStrategy>& strategies);

}  // namespace tarvo
