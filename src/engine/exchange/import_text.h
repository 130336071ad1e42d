// What the readers of text imports share: taking a file apart, and failures that say where it is wrong.
#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/model/records.h"

namespace tarvo {

// The lines of a file of `kind`, without the end-of-file mark that old programs append.
QStringList ImportLines(const QString& path, const FileKind& kind);

// A map-link file of a record a line, after `headings` lines: at most a table's largest maximum of records.
FileKind MapLinkFileKind(int recordLines = 1, int headings = 0);

// The file has ended before `what`, such as "the first sector".
Failure Missing(const QString& what);

// Reads the values at one place of a file, such as "Line 12". Whatever is no number or does not fit throws Failure.
class ValueReader {
 public:
  ValueReader(const char* unit, int number) : unit_(unit), number_(number) {}

  double Number(const QString& text) const;
  float Single(const QString& text) const;
  std::int16_t Int16(double value) const;
  std::int32_t Int32(double value) const;
  MapKey Key(const QString& text) const;

  Failure Wrong(ErrorNumber number, const QString& what) const;

 private:
  template <class T>
  T Fitted(std::optional<T> narrowed, double value) const;

  const char* unit_;
  int number_;
};

}  // namespace tarvo
