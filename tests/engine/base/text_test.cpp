#include "engine/base/text.h"

#include "support/engine/testing.h"

namespace tarvo {
namespace {

// U+1F48A, outside the basic plane: two UTF-16 units, as a field of a file counts it.
const QString kPill = QString::fromUcs4(U"\U0001F48A");

TEST(CutText, KeepsTheWidthInUnitsAndNeverHalfACharacter) {
  const struct {
    QString text;
    int width;
    QString kept;
  } cases[] = {
      {"abcdef", 4, "abcd"},
      {"abc", 3, "abc"},
      {"abc", 0, ""},
      {"a" + kPill, 2, "a"},
      {"a" + kPill, 3, "a" + kPill},
      {kPill + "b", 2, kPill},
      {kPill + kPill, 3, kPill},
      {kPill, 1, ""},
  };
  for (const auto& [text, width, kept] : cases) {
    EXPECT_EQ(CutText(text, width), kept) << text.toStdString() << " in " << width;
    EXPECT_EQ(FieldText(text + "  ", width), kept.trimmed()) << text.toStdString() << " in " << width;
  }
}

}  // namespace
}  // namespace tarvo
