/*
 * Walks one cursor through the text: an item is read up to a separator, then at most one comma or
 * line end is consumed, so the next call starts behind it. An empty place between commas gives an
 * empty item.
 */
#include "engine/base/list_input.h"

#include <utility>
#include "engine/base/text.h"

namespace tarvo {

ListInput::ListInput(QString text) : text_(WithoutEndMark(std::move(text))) {}

std::optional<QString> ListInput::Next() { return NextUpTo(u",\r\n"); }

std::optional<QString> ListInput::NextWord() { return NextUpTo(u", \t\r\n"); }

std::optional<QString> ListInput::NextUpTo(QStringView separators) {
  if (AtEnd()) return {};
  SkipBlanks();
  QString item;
  if (Skip(u'"')) {
    item = TakeUpTo(u"\"\r\n");
    // Drops the closing quote and whatever follows it up to the separator.
    TakeUpTo(separators);
  } else {
    item = TakeUpTo(separators).trimmed();
  }
  SkipBlanks();
  // The blanks before a comma are gone by now, so "1 , 2" gives two words and no empty one
  // between.
  if (!Skip(u',')) {
    Skip(u'\r');
    Skip(u'\n');
  }
  return item;
}

QString ListInput::TakeUpTo(QStringView stops) {
  const qsizetype start = position_;
  while (!AtEnd() && !stops.contains(text_.at(position_))) ++position_;
  return text_.sliced(start, position_ - start);
}

void ListInput::SkipBlanks() {
  while (Skip(u' ') || Skip(u'\t')) {
  }
}

bool ListInput::Skip(QChar c) {
  if (AtEnd() || text_.at(position_) != c) return false;
  ++position_;
  return true;
}

}  // namespace tarvo
