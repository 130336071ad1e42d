// The dialog that asks for a facility and the tactics to try on it.
#pragma once

#include <QObject>
#include <optional>

#include "engine/analysis/what_if.h"

namespace tarvo {

// The facility exists and every tactic is complete, but there may be no tactics. Nothing when the user cancels.
// What was typed stays with `keeper`, and is shown again the next time that the same keeper asks.
std::optional<WhatIfRequest> AskWhatIf(const Model& model, QObject& keeper, const QString& runCaption = "Run Report");

}  // namespace tarvo
