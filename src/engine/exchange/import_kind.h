// What a dBase table can be imported as, and everything in which the two imports differ.
#pragma once

#include <QString>
#include <vector>

namespace tarvo {

struct ImportKind {
  QString name, plural, title;  // "sector", "sectors", "Sector"
  QString templateExtension;
  int DbModelRows;                   // The highest grid column that a field may feed.
  std::vector<int> computedColumns;  // Not offered.
  bool isSector;
};

inline const ImportKind kSectorImport{"sector", "sectors", "Sector", "sit", 32, {5, 9, 12, 13}, true};
inline const ImportKind kFacilityImport{
    "facility", "facilities", "Facility", "fit", 50, {4, 5, 6, 7, 8, 10, 11, 12, 15, 16, 39, 40}, false};

}  // namespace tarvo
