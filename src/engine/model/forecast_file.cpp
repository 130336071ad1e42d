#include "engine/model/forecast_file.h"

#include <algorithm>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/list_input.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/model/field_door.h"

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

// The rule of a field of `strategy`, found by where it lies in the record.
FieldRule RuleOfField(const ForecastStrategy& strategy, const auto& field) {
  const auto offset = reinterpret_cast<const char*>(&field) - reinterpret_cast<const char*>(&strategy);
  return *FieldsOf(std::type_identity<ForecastStrategy>()).At(offset);
}

// A line of the file, or why it cannot be one: "its Years is 2.5.  Enter a whole number from 0 to 10."
struct ReadStrategy {
  ForecastStrategy strategy;
  QString change;  // What became of the label, which the file may hold longer than it is kept.
};

std::expected<ReadStrategy, QString> ParseStrategy(const QString& line) {
  ListInput items(line);
  ReadStrategy read;
  ForecastStrategy& strategy = read.strategy;
  const QString label = items.Next().value_or("");
  const QString unkept = "its label \"" + label.trimmed() + "\" cannot be kept.  ";
  if (const auto refusal = ForecastLabelRefusal(label)) return std::unexpected(unkept + *refusal);
  // A longer label is cut, as it always was; the user is told.
  const auto kept = Admit(RuleOfField(strategy, strategy.Label), label, WayIn::Imported);
  if (!kept) return std::unexpected(unkept + kept.error());
  strategy.Label = TrimmedRight(kept->value.Text());
  if (!kept->change.isEmpty()) {
    read.change = QString("its label \"%1\" is cut to %2 characters, \"%3\"")
                      .arg(label.trimmed(), ShortText(kForecastLabelWidth), strategy.Label);
  }

  QString refusal;
  ForEachNumber(strategy, [&](auto& field) {
    if (!refusal.isEmpty()) return;
    const FieldRule rule = RuleOfField(strategy, field);
    const QString item = items.Next().value_or("");
    if (item.trimmed().isEmpty()) {
      refusal = "its " + rule.name + " is missing.";
      return;
    }
    const auto number = Admit(rule, item, WayIn::Typed);
    if (!number) {
      refusal = "its " + rule.name + " is " + item.trimmed() + ".  " + number.error();
      return;
    }
    field = static_cast<std::remove_cvref_t<decltype(field)>>(number->value.Number());
  });
  if (!refusal.isEmpty()) return std::unexpected(refusal);
  if (!items.AtEnd()) return std::unexpected(QString("it has more than 29 fields."));
  return read;
}

// Factors as few digits as read back the same single, without a zero before the point: 1.04, .95.
QString NumberItem(float factor) {
  QString text = ExactText(factor);
  if (text.startsWith("0.")) text.remove(0, 1);
  if (text.startsWith("-0.")) text.remove(1, 1);
  return text;
}
QString NumberItem(auto whole) { return ShortText(static_cast<int>(whole)); }

QString StrategyLine(const ForecastStrategy& strategy) {
  QStringList items{u'"' + Padded(strategy.Label, kForecastLabelWidth) + u'"'};
  ForEachNumber(strategy, [&](auto field) { items << NumberItem(field); });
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
    const QString forecast = "Forecast " + ShortText(strategies.size() + 1) + " in " + path;
    const auto read = ParseStrategy(line);
    if (!read) {
      feedback.Message(forecast + " cannot be read: " + read.error() + "  Only the forecasts before it are used.");
      break;
    }
    if (!read->change.isEmpty()) feedback.Message(forecast + ": " + read->change + '.');
    strategies.Append(read->strategy);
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

std::optional<QString> ForecastLabelRefusal(const QString& label) {
  if (!label.contains(u'"')) return {};
  return QString("The label may not hold a double quote (\"), which the forecast file cannot keep in a label.");
}

void WriteForecasts(const QString& path, const Table<ForecastStrategy>& strategies) {
  QStringList lines;
  for (const ForecastStrategy& strategy : strategies) {
    if (const auto refusal = ForecastLabelRefusal(strategy.Label)) {
      throw Failure(ErrorNumber::InvalidCall, "Forecast \"" + strategy.Label.trimmed() + "\": " + *refusal);
    }
    lines << StrategyLine(strategy);
  }
  WriteLines(path, lines);
}

}  // namespace tarvo
