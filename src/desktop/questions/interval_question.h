// Asks for the width of the rings in which a facility's sectors are grouped.
#pragma once

#include "desktop/questions/ask_until_valid.h"
#include "engine/base/numbers.h"

namespace tarvo {

// `judge` takes a number other than 0 and returns a std::expected, as for AskUntilValid.
// The interval is a report's, which the model does not keep.
template <class Judge>
auto AskInterval(Judge judge) {
  return AskUntilValid({"What is the distance interval?", "Market Share by Distance"},
                       [&judge](const QString& answer) -> std::invoke_result_t<Judge, float> {
                         const float interval = ParseTypedSingle(answer).value_or(0);
                         if (interval == 0) return std::unexpected("Distance interval must be a nonzero number.");
                         return judge(interval);
                       });
}

}  // namespace tarvo
