// Holds imported values to the limits of their grid columns, and notes each one that it replaces.
#pragma once

#include <QString>

#include "engine/exchange/import_review.h"
#include "engine/sheet/format.h"
#include "engine/sheet/value.h"

namespace tarvo {

// Where a value comes from, in the words of the messages.
struct ValueOrigin {
  QString record;  // "Sector 12"
  QString field;
  QString column;  // Names a decimal that is out of range.
};

class RangeCheck {
 public:
  static constexpr int kReported = 10;  // Beyond that many a sector import counts them at its end.

  // In a column of numbers a blank is 0, another text gives way to the minimum, and a number out of range to 1.
  Value Checked(const QString& text, const Format& format, const ValueOrigin& origin, ImportNotes& notes);

  int ErrorCount() const { return errCnt_; }
  void Reset() { errCnt_ = 0; }

 private:
  int errCnt_ = 0;
};

}  // namespace tarvo
