// Unexpected failures, and the text of the "Error" box that reports them.
// Bad input is not a failure: it is refused with a plain message, through std::expected or Feedback.
#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

namespace tarvo {

// The number after "Error #".
enum class ErrorNumber {
  InvalidCall = 5,
  Overflow = 6,
  OutOfMemory = 7,
  TypeMismatch = 13,
  BadFileName = 52,
  FileNotFound = 53,
  BadFileMode = 54,
  DeviceError = 57,
  PastEndOfFile = 62,
  FileAccess = 75,
  PathNotFound = 76,
  Printer = 482,
};

class Failure : public std::runtime_error {
 public:
  Failure(ErrorNumber number, const QString& description)
      : std::runtime_error(description.toStdString()), number_(number) {}

  ErrorNumber Number() const { return number_; }

 private:
  ErrorNumber number_;
};

// "Input past end of file", and after a colon the detail if there is one.
Failure InputPastEnd(const QString& detail = {});

// `context` ends in "Error # "; the number, the program's name and the description follow it.
QString FailureText(const QString& context, const std::exception& error);

}  // namespace tarvo
