/*
 * Turns the rows of a request list into comments, closures and report requests, or into the faults
 * found in them. ParseRequests gives each row with text to a new RowParser, which takes the code
 * off the front of rest_, finds it in the table for the mode and lets each parameter use up its
 * share of what is left. Closures are tried out on a copy of the model as the rows go by, so the
 * order of the rows matters. A fault does not stop the reading, but a single one means that no
 * requests are returned.
 */
#include "engine/reportwriter/run/request_parser.h"

#include <algorithm>

#include "engine/analysis/basis_of_sales_entries.h"
#include "engine/analysis/typed_facility.h"
#include "engine/base/numbers.h"
#include "engine/model/designation.h"
#include "engine/reportwriter/run/chain_list.h"
#include "engine/reportwriter/run/what_if_rec.h"

namespace tarvo {
namespace {

using Action = decltype(Request::action);
using Step = std::expected<void, QString>;

// A fault is the end of a sentence that RowFault::Text begins with "Row 3 in the FI file ", so a
// reason from elsewhere is led in rather than used alone.
QString FaultyData(const QString& reason) { return "- has faulty data - " + reason.trimmed(); }

// The argument changes only on success. T is deduced from both sides, so a lookup must yield
// exactly the type of the member it fills.
template <class T>
Step Keep(T& argument, const std::expected<T, QString>& read) {
  if (!read) return std::unexpected(FaultyData(read.error()));
  argument = *read;
  return {};
}

// Reads one row from left to right. Whatever follows the last parameter is a remark.
class RowParser {
 public:
  RowParser(const QString& row, const Model& model, const Table<ForecastStrategy>& strategies)
      : row_(row), rest_(row.trimmed()), model_(model), strategies_(strategies) {}

  // Callable on a temporary only, as it uses up rest_ and moves arguments_ out: one parser, one
  // row.
  std::expected<Action, QString> Parse() && {
    // Cut from row_ rather than the trimmed rest_, so that blanks at the end of the text are
    // printed too.
    if (rest_.startsWith(u'$')) return Comment{row_.sliced(row_.indexOf(u'$') + 1)};

    const QString code = TakeWord().toUpper();
    // In the other mode these codes go on to the table, which does not list them, and are refused
    // there.
    if (model_.InTactics() && (code == "C" || code == "O")) {
      if (const Step step = Read(Parameter::Facilities); !step) return std::unexpected(step.error());
      return Closure{arguments_.facilities, code == "C"};
    }

    const auto kinds = RequestsOf(model_.ModelMode);
    const auto kind = std::ranges::find(kinds, code, &RequestKind::code);
    if (kind == kinds.end())
      return std::unexpected(QString("is not a %1 request - ").arg(model_.InTactics() ? "Tactics" : "Balance") + code);
    // The table's order is the order in the row: "T3 2 A,B" gives 2 to the sort code and leaves
    // "A,B" for the chains. A parameter that takes the rest of the row must therefore come last.
    for (const Parameter parameter : kind->parameters) {
      if (const Step step = Read(parameter); !step) return std::unexpected(step.error());
    }
    return ReportRequest{&*kind, std::move(arguments_)};
  }

 private:
  // Takes one blank with the word and no more, since a chain's name may be a blank.
  QString TakeWord() {
    rest_ = rest_.trimmed();
    // Without a blank indexOf gives -1, for which left returns the whole string. A row that ends
    // early yields an empty word, left to the parameter's reader to judge.
    const QString word = rest_.left(rest_.indexOf(u' '));
    rest_.remove(0, word.size() + 1);
    return word;
  }

  Step Read(Parameter parameter) {
    switch (parameter) {
      case Parameter::Facility:
      case Parameter::SurveyedFacility: return Keep(arguments_.fac, TypedFacility(model_, TakeWord()));
      case Parameter::Interval: return ReadInterval(TakeWord());
      case Parameter::Forecast: return ReadForecast(TakeWord());
      case Parameter::SortCode:
      case Parameter::ChangeSortCode: return ReadSortCode(parameter, TakeWord());
      case Parameter::Facilities: return Keep(arguments_.facilities, FacGroupMembers(model_, rest_));
      case Parameter::Chains: return ReadChains();
      case Parameter::BasisOfSales: return ReadBasisOfSales();
      case Parameter::Tactics: return Keep(arguments_.whatIf, CheckWhatIfRec(model_, rest_));
    }
    return {};
  }

  // The arguments of a report, which the model does not keep.
  Step ReadInterval(const QString& word) {
    // Text that is no number becomes 0 and fails the same test as a zero or negative interval.
    arguments_.interval = ParseSingle(word).value_or(0);
    if (arguments_.interval <= 0) return std::unexpected("requests an invalid distance interval - " + word);
    return {};
  }

  // The number of a strategy to run, not a value of the model.
  Step ReadForecast(const QString& word) {
    // toInt gives 0 for text that is no number, so Has decides that case as well.
    arguments_.forecast = word.toInt();
    if (!strategies_.Has(arguments_.forecast)) return std::unexpected("requests an invalid forecast choice - " + word);
    arguments_.strategy = strategies_[arguments_.forecast];
    return {};
  }

  Step ReadSortCode(Parameter parameter, const QString& word) {
    const auto order = ParseSortCode(parameter, word);
    if (!order) return std::unexpected("requests an invalid sort code - " + word);
    arguments_.order = *order;
    return {};
  }

  Step ReadChains() {
    const auto names = ParseChainList(rest_);
    if (!names) return std::unexpected("has invalid chain names");
    arguments_.chains = *names;
    return {};
  }

  // A report's request: the facility and the one it replaces are looked up, and nothing is stored.
  Step ReadBasisOfSales() {
    const QString facility = TakeWord();
    const QString replaced = TakeWord();
    // A replaced facility of 0 is passed on as an empty string. A word that is no number does not
    // equal 0 and goes on as typed, to be judged with the rest.
    const auto request =
        CheckBasisOfSales(model_, {facility, ParseNumber(replaced) == 0 ? QString() : replaced, rest_});
    if (!request) {
      const BasisOfSalesRefusal& refusal = request.error();
      return std::unexpected(FaultyData(refusal.cause.isEmpty() ? refusal.text : refusal.cause));
    }
    arguments_.basis = *request;
    return {};
  }

  const QString row_;
  QString rest_;
  const Model& model_;
  const Table<ForecastStrategy>& strategies_;
  Arguments arguments_;
};

}  // namespace

QString RowFault::Text() const { return "Row " + ShortText(row) + " in the FI file " + fault; }

std::expected<std::vector<Request>, std::vector<RowFault>> ParseRequests(const QStringList& rows, const Model& model,
                                                                         const Table<ForecastStrategy>& strategies) {
  Model ahead = model;
  std::vector<Request> requests;
  std::vector<RowFault> faults;
  for (int number = 0; const QString& row : rows) {
    // Counted before blank rows are skipped, so that a fault names the row's place in the whole
    // list.
    ++number;
    if (row.trimmed().isEmpty()) continue;
    auto action = RowParser(row, ahead, strategies).Parse();
    if (!action) {
      faults.push_back({number, action.error()});
      continue;
    }
    if (const auto* closure = std::get_if<Closure>(&*action)) {
      // Sets just the flag, on the copy; RunRequests makes the real change through SetFacClosed. A
      // faulty closure row changes nothing for the rows below it.
      for (const int fac : closure->facilities) ahead.Facilities[fac].Closed = closure->closed;
    }
    requests.push_back({number, std::move(*action)});
  }
  if (!faults.empty()) return std::unexpected(std::move(faults));
  return requests;
}

}  // namespace tarvo
