// Reads the rows of a request list:
//
//   T7 12.5 0.5      a report: its code, then its parameters
//   $ Any text       a line to print
//   C 1-4,7          facilities to close, in Tactics mode
//   O &FG2           facilities to open
#pragma once

#include <QStringList>
#include <expected>
#include <variant>
#include <vector>

#include "engine/reportwriter/run/request_table.h"

namespace tarvo {

struct Comment {
  QString text;
};

struct Closure {
  Members facilities;
  bool closed = true;
};

struct ReportRequest {
  const RequestKind* kind = nullptr;
  Arguments arguments;
};

struct Request {
  int row = 0;
  std::variant<Comment, Closure, ReportRequest> action;
};

struct RowFault {
  int row = 0;
  QString fault;

  // "Row 3 in the FI file has invalid chain names"
  QString Text() const;
};

// The requests of the model's mode, without the blank rows; or else every faulty row. Each row is judged with the
// facilities closed and opened as the rows above it will leave them.
std::expected<std::vector<Request>, std::vector<RowFault>> ParseRequests(const QStringList& rows, const Model& model,
                                                                         const Table<ForecastStrategy>& strategies);

}  // namespace tarvo
