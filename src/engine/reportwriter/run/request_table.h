// The reports that a request row can ask for. The table drives the parser, the run and the windows' buttons.
#pragma once

#include <QStringList>
#include <span>
#include <vector>

#include "engine/analysis/basis_of_sales.h"
#include "engine/analysis/chain_totals.h"
#include "engine/analysis/what_if.h"
#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

// What follows a row's code, separated by blanks.
enum class Parameter {
  // One word each.
  Facility,          // A map key.
  SurveyedFacility,  // The same. Only when it is asked for must it have a survey; the report itself says if not.
  Interval,
  Forecast,  // A strategy's number.
  SortCode,
  ChangeSortCode,

  // The rest of the row.
  Facilities,    // A designation.
  Chains,        // Names separated by commas; "*" or nothing for all.
  BasisOfSales,  // The facility, the one it replaces or 0, and perhaps a designation of related ones.
  Tactics,
};

// A row's parameters, resolved against the model. Each sets its own member.
struct Arguments {
  int fac = 0;
  float interval = 0;
  int forecast = 0;
  ForecastStrategy strategy;
  ChainOrder order = ChainOrder::AsListed;
  Members facilities;
  QStringList chains;
  BasisOfSalesRequest basis;
  WhatIfRequest whatIf;
};

struct RequestKind {
  QString code;
  QString title;
  std::vector<Parameter> parameters;
  void (*print)(const ReportJob&, const Arguments&);

  QString Label() const { return code + " - " + title; }
};

// In the order of their numbers.
std::span<const RequestKind> RequestsOf(Mode mode);

// What the sort codes mean, from code 0 up.
std::span<const ChainOrder> SortCodesOf(Parameter sortCode);

// Nothing unless `text` is one of those codes.
std::optional<ChainOrder> ParseSortCode(Parameter sortCode, const QString& text);

}  // namespace tarvo
