/*
 * Ties each request code to its title, to the parameters that its row carries and to the function
 * that prints it. RequestsOf picks the table for a mode; the parser fills one Arguments by
 * following an entry's parameter list, and the run later calls the entry's print with it. Print
 * then passes on just the members named in that entry. The parameter list and the member list are
 * written separately, so a change to one usually needs a change to the other. Sort codes are
 * looked up by position in one of two lists.
 */
#include "engine/reportwriter/run/request_table.h"

#include "engine/reportwriter/reports/basis_text.h"
#include "engine/reportwriter/reports/chains_text.h"
#include "engine/reportwriter/reports/correlation_text.h"
#include "engine/reportwriter/reports/distance_text.h"
#include "engine/reportwriter/reports/growth_text.h"
#include "engine/reportwriter/reports/profile_text.h"
#include "engine/reportwriter/reports/projection_text.h"
#include "engine/reportwriter/reports/sector_volumes_text.h"
#include "engine/reportwriter/reports/shares_text.h"
#include "engine/reportwriter/reports/stores_text.h"
#include "engine/reportwriter/reports/totals_text.h"
#include "engine/reportwriter/reports/tracts_text.h"
#include "engine/reportwriter/reports/what_if_text.h"

namespace tarvo {
namespace {

// Short, so that each request takes one line of its table.
using P = Parameter;
using A = Arguments;

// Hands a report the arguments that it takes.
template <auto report, auto... members>
void Print(const ReportJob& job, [[maybe_unused]] const Arguments& arguments) {
  // The pack unfolds in the order written, which is the order of the report's own parameters and
  // not that of the row: a T10 row has the forecast before the facilities, yet its report takes
  // the facilities first. With no members the call is report(job), and arguments goes unused. Each
  // instance has the one signature that RequestKind::print can point to.
  report(job, arguments.*members...);
}

// clang-format off
const RequestKind kTacticsRequests[] = {
    {"T1",  " Market Totals",               {},                           Print<FIRptMktTotals>},
    {"T2",  "Projected Marketplace",        {P::Facilities},              Print<FIRptProjMkt, &A::facilities>},
    {"T3",  "Chain Summary",                {P::SortCode, P::Chains},     Print<RptChainTotals, &A::order, &A::chains>},
    {"T4",  "Facility Mkt Share by Sector", {},                           Print<FIRptFacMSSec>},
    {"T5",  "Facility Market Share",        {},                           Print<FIRptFacMS>},
    {"T6",  "Store Volume by Sector",       {P::Facility},                Print<FIRptStoreVolSec, &A::fac>},
    {"T7",  "Market Share by Distance",     {P::Facility, P::Interval},   Print<FIRptMSDist, &A::fac, &A::interval>},
    {"T8",  " Growth Pattern",              {P::Facility, P::Forecast},   Print<FIRptGrowth, &A::fac, &A::strategy>},
    {"T9",  "Chain Market Share by Sector ", {P::Chains},                 Print<FIRptChnMSSec, &A::chains>},
    {"T10", "3 Yr Growth - Multiple Facil", {P::Forecast, P::Facilities},
                                                    Print<FIRptGrowth3Yr, &A::facilities, &A::strategy, &A::forecast>},
    {"T11", "Sector Summary",               {},                           Print<RptSecPotential>},
    {"T12", "Basis of Sales",               {P::Forecast, P::BasisOfSales},
                                                    Print<FIRptBasisOfSales, &A::basis, &A::strategy>},
    {"T13", "Quarters",                     {P::Facility, P::Forecast},   Print<FIRptQuarters, &A::fac, &A::strategy>},
    {"T14", "Sales Forecast (Census Trct)", {P::Facility},                Print<FIRptFcstTract, &A::fac>},
    {"T15", "Projected Marketplace Plus",   {P::Facilities},              Print<FIRptProjMktPlus, &A::facilities>},
    {"T16", "Chain Summary + Change",       {P::ChangeSortCode, P::Chains},
                                                    Print<FIRptChnSumChg, &A::order, &A::chains>},
    {"T17", "What If",                      {P::Tactics},                 Print<FIRptWhatIf, &A::whatIf>},
};

// The parser compares codes exactly, after putting the typed one in capitals, so a code here must
// be in capitals. Blanks in a title are kept by Label: B8 becomes "B8 -  Correlation Report", with
// two blanks after the dash. B3 and B6 print with the same functions as T11 and T3.
const RequestKind kBalanceRequests[] = {
    {"B1",  "Trade Area Totals",            {},                       Print<FIBalTATotals>},
    {"B2",  "Stores in Operation",          {P::Facilities},          Print<FIBalStoresOper, &A::facilities>},
    {"B3",  "Sector Summary",               {},                       Print<RptSecPotential>},
    {"B4",  "Facility Mkt Share by Sector", {},                       Print<FIBalFacMSSec>},
    {"B5",  "Store Volume by Sector",       {P::Facility},            Print<FIBalStoreVolSec, &A::fac>},
    {"B6",  "Chain Summary",                {P::SortCode, P::Chains}, Print<RptChainTotals, &A::order, &A::chains>},
    {"B7",  "Market Share By Distance",     {P::Facility},            Print<FIBalMSDist, &A::fac>},
    {"B8",  " Correlation Report",          {P::SurveyedFacility},    Print<FIBalCorr, &A::fac>},
    {"B9",  "Chain Market Share by Sector", {P::Chains},              Print<FIBalChnMSSec, &A::chains>},
    {"B10", "TA Data by Census Tract",      {},                       Print<FIBalTractData>},
    {"B11", "Marketplace Profile + Stores", {},                       Print<FIBalProfileSt>},
    {"B12", "Stores In Operation Plus",     {P::Facilities},          Print<FIBalStoresOperPlus, &A::facilities>},
    {"B13", "Marketplace Profile + Chains", {},                       Print<FIBalProfileCh>},
};
// clang-format on

}  // namespace

// The span views a table that lasts as long as the program, which lets ReportRequest keep a
// pointer to its entry after the parsing is over.
std::span<const RequestKind> RequestsOf(Mode mode) {
  if (mode == Mode::Tactics) return kTacticsRequests;
  return kBalanceRequests;
}

// A parameter other than ChangeSortCode gets the summary list, even one that is no sort code.
std::span<const ChainOrder> SortCodesOf(Parameter sortCode) {
  using enum ChainOrder;
  // A code is a position in the list, so an order put in anywhere but at the end changes the
  // meaning of codes in saved request lists. The lists are static because the returned span only
  // refers to them.
  static constexpr ChainOrder kSummary[] = {AsListed, Name,        Facilities,     Scripts,      AverageScripts,
                                            Size,     AverageSize, ScriptsPerArea, AverageImage, Share};
  // Without AverageSize the codes after 5 differ from the summary's: 6 is ScriptsPerArea here and
  // AverageSize there.
  static constexpr ChainOrder kWithChange[] = {AsListed,       Name,         Facilities,     Scripts,
                                               AverageScripts, Size,         ScriptsPerArea, AverageImage,
                                               Share,          VolumeChange, ShareChange};
  if (sortCode == Parameter::ChangeSortCode) return kWithChange;
  return kSummary;
}

std::optional<ChainOrder> ParseSortCode(Parameter sortCode, const QString& text) {
  const auto orders = SortCodesOf(sortCode);
  // toUInt returns 0 for text that it cannot read, so without this flag a word or an empty text
  // would pass as code 0, AsListed.
  bool whole = false;
  const uint code = text.toUInt(&whole);
  // The upper bound depends on the list: "10" is ShareChange among the eleven orders with change,
  // but nothing among the ten of the summary.
  return whole && code < orders.size() ? std::optional(orders[code]) : std::nullopt;
}

}  // namespace tarvo
