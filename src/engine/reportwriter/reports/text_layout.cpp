/*
 * Builds the padded pieces of which report lines are made and writes blank and address lines
 * through the job's line sink.
 */
#include "engine/reportwriter/reports/text_layout.h"

#include <algorithm>

#include "engine/analysis/wording.h"

namespace tarvo {

// A zero or negative count prints nothing, so callers may pass a plain difference.
void ReportJob::PrintEmpty(int lines) const {
  while (lines-- > 0) Print();
}

// With width 4, "  12345" loses both blanks and stays five characters long; digits are never cut.
QString Right(int width, QString text) {
  while (text.size() > width && text.startsWith(u' ')) text.remove(0, 1);
  return text.rightJustified(width);
}

QString ShortPadded(int width, const QString& text) {
  constexpr int kMostBlanks = 10;
  return Right(std::min(width, kMostBlanks + static_cast<int>(text.size())), text);
}

QString KeyAndName(const Facility& facility, int gap) {
  return FacNumText(facility.Key) + Spc(gap) + Padded(facility.Name, kNameWidth);
}

void PrintAddress(const ReportJob& job, const Facility& facility, int indent) {
  if (job.settings.IncludeAddresses) job.Print(Spc(indent) + Padded(facility.XStreet, kRemarkWidth));
}

QString SpacedDateText(MonthYear date) { return WideDateText(date) + u' '; }

}  // namespace tarvo
