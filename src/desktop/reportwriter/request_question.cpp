/*
 * Builds the text of one request row by asking for its parameters in turn. Ask() picks the
 * question for a parameter, and helpers turn the answer into the text that the row holds, such as
 * a facility's key. An empty optional stands for a question given up, or an answer that cannot be
 * used, and it passes up unchanged until AskRequest() abandons the row.
 */
#include "desktop/reportwriter/request_question.h"

#include "desktop/questions/basis_of_sales_question.h"
#include "desktop/questions/chain_question.h"
#include "desktop/questions/designation_question.h"
#include "desktop/questions/facility_question.h"
#include "desktop/questions/forecast_question.h"
#include "desktop/questions/interval_question.h"
#include "desktop/questions/what_if_question.h"
#include "engine/analysis/distance_bands.h"
#include "engine/reportwriter/run/chain_list.h"
#include "engine/reportwriter/run/what_if_rec.h"

namespace tarvo {
namespace {

using Text = std::optional<QString>;
using Verdict = std::expected<QString, QString>;

// Questions answer with an index into the model's facilities, while the row names a facility by
// its key.
QString KeyOfFacility(const Model& model, int fac) { return KeyText(model.Facilities[fac].Key); }

Text FacilityText(const Model& model, const QString& title, FacilityNeed need) {
  // transform() leaves an empty answer empty, so giving up needs no test here.
  return AskFacility(model, title, need).transform([&](int fac) { return KeyOfFacility(model, fac); });
}

Text IntervalText() {
  // The callback makes the text itself, so -1 is refused with the message and 0.5 comes back as
  // text for the row.
  return AskInterval([](float interval) -> Verdict {
    if (interval < 0) return std::unexpected(kIntervalNotPositive);
    return ShortText(interval);
  });
}

// AsListed breaks out to the text at the end. Without a default case, a compiler can warn when a
// new order has no name here.
QString OrderName(ChainOrder order) {
  switch (order) {
    case ChainOrder::AsListed: break;
    case ChainOrder::Name: return "Chain name";
    case ChainOrder::Facilities: return "Number of facilities";
    case ChainOrder::Scripts: return "Volume";
    case ChainOrder::AverageScripts: return "Average volume";
    case ChainOrder::Size: return "Size";
    case ChainOrder::AverageSize: return "Average size";
    case ChainOrder::ScriptsPerArea: return "Volume per unit of size";
    case ChainOrder::AverageImage: return "Average image";
    case ChainOrder::Share: return "Market share";
    case ChainOrder::VolumeChange: return "Change in volume";
    case ChainOrder::ShareChange: return "Change in market share";
  }
  return "No sort";
}

Text SortCodeText(Parameter sortCode, const QString& title) {
  QString prompt = "How should the chains be sorted?\n";
  // The code shown is the position in SortCodesOf(), counted from 0, so the order of that list
  // decides what a number means.
  for (int code = 0; const ChainOrder order : SortCodesOf(sortCode))
    prompt += "\n" + ShortText(code++) + " - " + OrderName(order);
  // A sort code of the request, already checked, and not a value of the model.
  return AskUntilValid({prompt, title, "0"}, [sortCode](const QString& answer) -> Verdict {
    if (!ParseSortCode(sortCode, answer)) return std::unexpected(answer + " is not a valid sort code");
    // The number is written out afresh, so an accepted answer with surrounding spaces enters the
    // row without them.
    return ShortText(answer.toInt());
  });
}

// No names means that the user gave up. Names that cannot be written as a list are explained in a
// message, and the request is dropped as well.
Text ChainsText(const Model& model) {
  const QStringList names = AskChains(model);
  if (names.isEmpty()) return {};
  const Verdict list = ChainListText(names);
  if (list) return *list;
  ShowMessage(list.error());
  return {};
}

// Gives the facility's key, the key of the one it replaces, and the designation. With keys 12 and
// 30 and the designation 1-4 that is "12 30 1-4"; with nothing replaced it is "12 0 1-4", where
// the 0 holds the place.
Text BasisOfSalesText(const Model& model) {
  return AskBasisOfSales(model).transform([&](const BasisOfSalesAnswer& answer) -> QString {
    const auto replaced = answer.request.BosReplaceFac;
    return KeyOfFacility(model, answer.request.BosFac) + " " + (replaced ? KeyOfFacility(model, *replaced) : "0") +
           " " + answer.DesignationText;
  });
}

Text TacticsText(Workspace& work) {
  const auto request = AskWhatIf(work.Data(), work, "Add to FI");
  if (!request) return {};
  // A request without tactics has nothing to write, so it gets a message and counts as given up.
  if (!request->tactics.empty()) return BuildWhatIfRec(work.Data(), *request);
  ShowMessage(" You must fill in the facility number and the number of tactics.");
  return {};
}

Text Ask(Workspace& work, Parameter parameter, const QString& title) {
  const Model& model = work.Data();
  switch (parameter) {
    case Parameter::Facility: return FacilityText(model, title, FacilityNeed::None);
    case Parameter::SurveyedFacility: return FacilityText(model, title, FacilityNeed::Surveyed);
    case Parameter::Interval: return IntervalText();
    // The row holds the strategy's index as a number.
    case Parameter::Forecast: return AskForecast(work.System().ForecastStrategies).transform(ShortText<int>);
    case Parameter::SortCode:
    case Parameter::ChangeSortCode: return SortCodeText(parameter, title);
    case Parameter::Facilities:
      return AskDesignation(model, {.title = title}).transform([](const Designated& answer) { return answer.text; });
    case Parameter::Chains: return ChainsText(model);
    case Parameter::BasisOfSales: return BasisOfSalesText(model);
    case Parameter::Tactics: return TacticsText(work);
  }
  return {};
}

}  // namespace

// The answers follow the code in the order of kind.parameters. A kind with the code T7, a facility
// of key 12 and an interval of 0.5 would give "T7 12 0.5". The first missing answer discards those
// before it, so no partial row reaches the list.
std::optional<QString> AskRequest(Workspace& work, const RequestKind& kind) {
  QString row = kind.code;
  for (const Parameter parameter : kind.parameters) {
    const Text text = Ask(work, parameter, kind.title.trimmed());
    if (!text) return {};
    row += " " + *text;
  }
  return row.trimmed();
}

}  // namespace tarvo
