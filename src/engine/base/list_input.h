// Reads a text as a list of items separated by commas or line ends.
#pragma once

#include <QString>
#include <optional>

namespace tarvo {

// Blanks around an item are dropped. An item in double quotes keeps its blanks and commas.
class ListInput {
 public:
  explicit ListInput(QString text);

  bool AtEnd() const { return position_ >= text_.size(); }

  // Nothing at the end of the text.
  std::optional<QString> Next();

  // As Next, but a blank ends the item too: for lists of numbers.
  std::optional<QString> NextWord();

 private:
  std::optional<QString> NextUpTo(QStringView separators);
  QString TakeUpTo(QStringView stops);
  void SkipBlanks();
  bool Skip(QChar c);

  QString text_;
  qsizetype position_ = 0;
};

}  // namespace tarvo
