// What a text report prints from and into, and the pieces of which its fixed-width lines are made.
#pragma once

#include <QString>
#include <functional>

#include "engine/base/feedback.h"
#include "engine/base/number_text.h"
#include "engine/base/text.h"
#include "engine/model/installation.h"
#include "engine/model/model.h"

namespace tarvo {

// A report that cannot be made says why through `feedback` and prints nothing more.
struct ReportJob {
  const Model& model;  // Calculated.
  const SystemSettings& settings;
  Feedback& feedback;
  std::function<void(const QString&)> FIOutFile;  // Takes each line as it is made, without its line end.

  void Print(const QString& line = {}) const { FIOutFile(line); }
  void PrintEmpty(int lines) const;
};

inline constexpr QStringView kBlankAtZero = u"#,###";  // A whole number.

inline QString Spc(int count) { return QString(count, u' '); }

// Right-aligned. A text that is too wide gives up its leading blanks and nothing else: the line shifts instead.
QString Right(int width, QString text);

QString Right(int width, QStringView mask, auto value) { return Right(width, Masked(value, mask)); }

// The three usual columns. Amount is "1,234"; Rate is "0.50", and Hundredths the same without its zero: ".50".
QString Amount(int width, auto value) { return Right(width, u"#,##0", value); }
QString Rate(int width, auto value) { return Right(width, u"0.00", value); }
QString Hundredths(int width, auto value) { return Right(width, u"#.00", value); }

// Right, but with no more than ten blanks, so that a very short text leaves the column narrower.
QString ShortPadded(int width, const QString& text);

// The map key, `gap` blanks and the name.
QString KeyAndName(const Facility& facility, int gap);

// The store's cross street on a line of its own, if the settings ask for addresses.
void PrintAddress(const ReportJob& job, const Facility& facility, int indent);

// "Mar  2009 "
QString SpacedDateText(MonthYear date);

}  // namespace tarvo
