// How the engine speaks to a person without knowing any window.
#pragma once

#include <QString>
#include <QStringList>

namespace tarvo {

class Feedback {
 public:
  virtual ~Feedback() = default;

  // Something the user must read before the work goes on. An empty title means the program's name.
  virtual void Message(const QString& text, const QString& title = {}) = 0;

  // What is being worked on. It is shown by the clock, so calling it once per facility costs nothing.
  virtual void Progress(const QString& text) = 0;

  // A yes-or-no question.
  virtual bool Confirm(const QString& question, const QString& title = {}) = 0;
};

// For work that nobody watches. It answers every question with no.
class NoFeedback : public Feedback {
 public:
  void Message(const QString&, const QString& = {}) override {}
  void Progress(const QString&) override {}
  bool Confirm(const QString&, const QString& = {}) override { return false; }
};

// For work that repeats a calculation: the user reads each of its warnings once.
class UnrepeatedFeedback : public Feedback {
 public:
  explicit UnrepeatedFeedback(Feedback& user) : user_(user) {}

  void Message(const QString& text, const QString& title = {}) override {
    if (said_.contains(text)) return;
    said_ << text;
    user_.Message(text, title);
  }
  void Progress(const QString& text) override { user_.Progress(text); }
  bool Confirm(const QString& question, const QString& title = {}) override { return user_.Confirm(question, title); }

 private:
  Feedback& user_;
  QStringList said_;
};

}  // namespace tarvo
