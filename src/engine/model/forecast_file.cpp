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
  const Written kept = WriteField(RuleOfField(strategy, strategy.Label), strategy.Label, label, WayIn::Imported);
  if (!kept) return std::unexpected(unkept + kept.error());
  if (!kept->isEmpty()) {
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
    const Written number = WriteField(rule, field, item, WayIn::Typed);
    if (!number) refusal = "its " + rule.name + " is " + item.trimmed() + ".  " + number.error();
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

// Forecasts are numbered as the file holds them, those left out included. What the read changed or left out is told
// in one message, a line each.
ForecastFile ParseForecasts(const QString& path, Feedback& feedback) {
  ForecastFile file{.leftOut = {.path = path}};
  Table<ForecastStrategy>& strategies = file.strategies;
  // One more line than is used, to be told of. Blank lines are passed over and forecasts past the last one used are
  // told of, so the lines are not counted: the bytes bound them to a few thousand.
  FileKind kind = TextFileKind("a forecast strategy file", kMaxForecasts + 1);
  kind.lines = 0;
  int number = 0;
  QStringList told;
  for (const QString& line : SplitLines(ReadTextFile(path, kind))) {
    if (ListInput(line.trimmed()).AtEnd()) continue;
    ++number;
    if (strategies.size() == kMaxForecasts) {
      told << path + " holds more than " + ShortText(kMaxForecasts) + " forecasts.  The rest are not used.";
      file.leftOut.forecasts << "forecast " + ShortText(number) + " and those after it";
      break;
    }
    const QString forecast = "Forecast " + ShortText(number) + " in " + path;
    const auto read = ParseStrategy(line);
    if (!read) {
      told << forecast + " cannot be read: " + read.error() + "  It is left out; the others are used.";
      file.leftOut.forecasts << "forecast " + ShortText(number);
      continue;
    }
    if (!read->change.isEmpty()) told << forecast + ": " + read->change + '.';
    strategies.Append(read->strategy);
  }
  if (!told.isEmpty()) feedback.Message(told.join(u'\n'));
  return file;
}

// "forecast 2", "forecast 2 and forecast 5", "forecast 2, forecast 5 and forecast 23 and those after it".
QString Enumerated(const QStringList& items) {
  if (items.size() < 2) return items.value(0);
  return items.first(items.size() - 1).join(", ") + " and " + items.last();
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

ForecastFile ReadForecasts(const QString& path, Feedback& feedback) {
  if (!PathExists(path)) return {.strategies = BuiltInForecasts()};
  try {
    return ParseForecasts(path, feedback);
  } catch (const Failure& failure) {
    feedback.Message(FailureText(" Sub ReadForecasts - Error # ", failure), "Error");
    return {.leftOut = {.path = path, .forecasts = {"the whole file"}}};
  }
}

QString SaveForecastsQuestion(const Installation& installation) {
  const QString sure = QStringLiteral("Are you sure?");
  const ForecastsLeftOut& unread = installation.UnreadForecasts;
  const QString path = installation.ForecastFilePath();
  if (unread.forecasts.isEmpty() || unread.path != path) return sure;
  return "When " + path + " was read, " + Enumerated(unread.forecasts) + ' ' +
         (unread.forecasts.size() == 1 ? "was" : "were") + " left out.  The save writes the " +
         ShortText(installation.ForecastStrategies.size()) +
         " forecasts in use in place of the file, and what was left out is lost.\n\n" + sure;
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
