// Asks which forecast strategy a report is to use.
#pragma once

#include <optional>

#include "engine/model/installation.h"

namespace tarvo {

// The strategy's number. A refusal offers Retry; nothing when the user gives up.
std::optional<int> AskForecast(const Table<ForecastStrategy>& strategies);

}  // namespace tarvo
