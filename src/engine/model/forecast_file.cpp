#include "engine/model/forecast_file.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/list_input.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace tarvo {
namespace {

// The numbers that follow the label, in the order of the file.
void ForEachNumber(auto& strategy, auto visit) {
  visit(strategy.RptFmt);
  visit(strategy.Years);
  for (auto& factor : strategy.AvgFactor) visit(factor);
  for (auto& factor : strategy.EndFactor) visit(factor);
  visit(strategy.CalcMeth);
  visit(strategy.ShowPopTrend);
  for (auto& factor : strategy.QtrFactor) visit(factor);
}

template <class T>
bool Store(const QString& text, T& field) {
  const auto number = [&] {
    if constexpr (std::same_as<T, float>) {
      return ParseSingle(text);
    } else {
      return ParseInt16(text);
    }
  }();
  if (number) field = static_cast<T>(*number);
  return number.has_value();
}

bool IsFactor(float factor) { return factor >= kLeastForecastFactor && factor <= kGreatestForecastFactor; }

bool IsUsable(const ForecastStrategy& strategy) {
  const auto factorsFit = [](const auto& factors) { return std::ranges::all_of(factors, IsFactor); };
  return strategy.Years >= 0 && strategy.Years <= kForecastYears && strategy.CalcMeth >= ForecastMethod::ScalePull &&
         strategy.CalcMeth <= ForecastMethod::ScaleShare && factorsFit(strategy.QtrFactor) &&
         factorsFit(strategy.AvgFactor) && factorsFit(strategy.EndFactor);
}

std::optional<ForecastStrategy> ParseStrategy(const QString& line) {
  ListInput items(line);
  ForecastStrategy strategy{.Label = FieldText(items.Next().value_or(""), kForecastLabelWidth)};
  bool complete = true;
  ForEachNumber(strategy, [&](auto& field) { complete &= Store(items.Next().value_or(""), field); });
  if (!complete || !items.AtEnd() || !IsUsable(strategy)) return {};
  return strategy;
}

QString StrategyLine(const ForecastStrategy& strategy) {
  QStringList items{u'"' + Padded(strategy.Label, kForecastLabelWidth).replace(u'"', u'\'') + u'"'};
  ForEachNumber(strategy, [&](auto field) { items << NumberText(static_cast<float>(field)).trimmed(); });
  return items.join(u',');
}

Table<ForecastStrategy> ParseForecasts(const QString& path, Feedback& feedback) {
  Table<ForecastStrategy> strategies;
  // One more line than is used, to be told of. Blank lines are passed over and forecasts past the last one used are
  // told of, so the lines are not counted: the bytes bound them to a few thousand.
  FileKind kind = TextFileKind("a forecast strategy file", kMaxForecasts + 1);
  kind.lines = 0;
  for (const QString& line : SplitLines(ReadTextFile(path, kind))) {
    if (ListInput(line.trimmed()).AtEnd()) continue;
    if (strategies.size() == kMaxForecasts) {
      feedback.Message(path + " holds more than " + ShortText(kMaxForecasts) + " forecasts.  The rest are not used.");
      break;
    }
    const auto strategy = ParseStrategy(line);
    if (!strategy) {
      feedback.Message("Forecast " + ShortText(strategies.size() + 1) + " in " + path +
                       " cannot be read.  Only the forecasts before it are used.");
      break;
    }
    strategies.Append(*strategy);
  }
  return strategies;
}

}  // namespace

Table<ForecastStrategy> BuiltInForecasts() {
  const auto growing = [](const QString& label, float second, float third) {
    return ForecastStrategy{.Label = label,
                            .Years = 3,
                            .QtrFactor = {1.1f, 0.95f, 0.98f, 1},
                            .AvgFactor = {1, second, third},
                            .EndFactor = {1, second, third},
                            .CalcMeth = ForecastMethod::ScaleVolume};
  };
  return {growing("new", 1.04f, 1.08f), growing("upgrade", 1.03f, 1.06f), growing("stable", 1, 1),
          growing("Duv Udaro", 1.06f, 1.12f)};
}

Table<ForecastStrategy> ReadForecasts(const QString& path, Feedback& feedback) {
  if (!PathExists(path)) return BuiltInForecasts();
  try {
    return ParseForecasts(path, feedback);
  } catch (const Failure& failure) {
    feedback.Message(FailureText(" Sub ReadForecasts - Error # ", failure), "Error");
    return {};
  }
}

void WriteForecasts(const QString& path, const Table<ForecastStrategy>& strategies) {
  QStringList lines;
  for (const ForecastStrategy& strategy : strategies) lines << StrategyLine(strategy);
  WriteLines(path, lines);
}

}  // namespace tarvo
