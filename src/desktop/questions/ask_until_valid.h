// The loop behind most input boxes: ask, judge the answer, and after a refusal offer Retry or Cancel.
#pragma once

#include <QString>
#include <expected>
#include <optional>
#include <type_traits>

#include "desktop/platform/windows/prompts.h"

namespace tarvo {

struct Question {
  QString prompt;
  QString title;
  QString preset;
};

// `judge` takes the answer as typed and returns a std::expected: the value, or the text of the refusal.
// Nothing when the user gives up.
template <class Judge, class Value = typename std::invoke_result_t<Judge, QString>::value_type>
std::optional<Value> AskUntilValid(const Question& question, Judge judge) {
  while (const auto answer = AskText(question.prompt, question.title, question.preset)) {
    auto verdict = judge(*answer);
    if (verdict) return std::move(*verdict);
    if (!AskRetryCancel(verdict.error())) break;
  }
  return {};
}

}  // namespace tarvo
