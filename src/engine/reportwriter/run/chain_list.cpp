#include "engine/reportwriter/run/chain_list.h"

#include "engine/analysis/chain_selection.h"
#include "engine/reportwriter/reports/text_layout.h"

namespace tarvo {

std::optional<QStringList> ParseChainList(const QString& list) {
  QStringList names;
  if (list.trimmed() == kAllChains) return names;
  for (qsizetype start = 0; start < list.size(); start += names.last().size() + 1) {
    const qsizetype comma = list.indexOf(u',', start + 1);
    names << list.mid(start, comma < 0 ? -1 : comma - start);
    if (names.last().size() > kNameWidth) return {};
  }
  return names;
}

std::expected<QString, QString> ChainListText(const QStringList& names) {
  QStringList pieces;
  for (const QString& name : names) {
    if (name.contains(u','))
      return std::unexpected("The chain " + name + " has a comma in its name and cannot be listed");
    pieces << (name.isEmpty() ? " " : name);
  }
  // The chain without a name is written as a blank, which would be trimmed off the end of a row.
  const QString list = pieces.join(u',');
  return list.endsWith(u' ') ? list + u',' : list;
}

}  // namespace tarvo
