/*
 * Lists the strategies by number in the prompt of an input box and accepts only a number from that
 * list. The table is consulted for both, so gaps in the numbering are neither offered nor taken.
 */
#include "desktop/questions/forecast_question.h"

#include "desktop/questions/ask_until_valid.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace tarvo {

std::optional<int> AskForecast(const Table<ForecastStrategy>& strategies) {
  QString prompt = "For which forecast?";
  for (const int number : strategies.Indexes()) {
    prompt += "\r" + ShortText(number) + " - " + Padded(strategies[number].Label, kForecastLabelWidth);
  }
  return AskUntilValid({prompt}, [&](const QString& answer) -> std::expected<int, QString> {
    // The number of a strategy to run, not a value of the model.
    const int number = ParseInt16(answer).value_or(0);
    // Callers index the table with the result, so it has to be an existing entry. Text that does
    // not parse arrives as 0.
    if (!strategies.Has(number)) return std::unexpected(answer + " is not a valid forecast number");
    return number;
  });
}

}  // namespace tarvo
