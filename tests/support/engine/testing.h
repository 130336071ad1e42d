// What every test includes: the framework, readable failures for Qt texts, and a Feedback that takes notes.
#pragma once

#include <gmock/gmock.h>

#include <QString>
#include <QStringList>
#include <ostream>

#include "engine/base/feedback.h"
#include "support/engine/project_files.h"

inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace tarvo {

MATCHER_P(HasText, part, "") { return QString(arg).contains(part); }

// The reason that a command which may be refused gave, or "(done)" when it was not refused.
template <class Result>
QString RefusalOf(const Result& result) {
  return result ? QStringLiteral("(done)") : QString(result.error());
}

class RecordedFeedback : public Feedback {
 public:
  QStringList messages;  // Questions too.
  bool answer = true;

  void Message(const QString& text, const QString& = {}) override { messages << text; }
  void Progress(const QString&) override {}
  bool Confirm(const QString& question, const QString& = {}) override {
    messages << question;
    return answer;
  }
};

}  // namespace tarvo
