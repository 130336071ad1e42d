/*
 * Turns each line after the heading into one record, from its second to fourth tab-separated
 * fields.
 */
#include "support/engine/expected_results.h"

#include "engine/base/files.h"
#include "support/engine/project_files.h"

namespace tarvo {

Table<ExpectedResult> ReadExpectedResults(const QString& path) {
  Table<ExpectedResult> results;
  for (const QString& line : SplitLines(ReadTextFile(ProjectFile(path))).mid(1)) {
    const QStringList fields = line.split(u'\t');
    results.Append({fields.value(1).toDouble(), fields.value(2).toDouble(), fields.value(3).toDouble()});
  }
  return results;
}

}  // namespace tarvo
