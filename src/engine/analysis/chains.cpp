/*
 * Groups facilities by name and records the result in both directions, as the members of each
 * chain and as the chain of each facility. Join writes both sides together, which keeps them in
 * step. Chains are numbered from 1, so that 0 can mean none.
 */
#include "engine/analysis/chains.h"

#include <QHash>

namespace tarvo {
namespace {

void Join(ChainTable& table, int chain, int fac) {
  table.Chains[chain].Facilities.push_back(fac);
  table.FacChain[fac] = chain;
}

}  // namespace

QString ChainName(const Facility& facility) { return facility.Extra.Chain.trimmed(); }

QString StoreName(const Facility& facility) { return facility.Name.trimmed(); }

ChainTable GroupByChain(const Model& model, const Members& facilities, QString (*nameOf)(const Facility&)) {
  ChainTable table{.FacChain = Table<int>(model.NumFac())};
  QHash<QString, int> chainNamed;
  for (const int fac : facilities) {
    const QString name = nameOf(model.Facilities[fac]);
    // A new name starts at 0 in the hash. The reference then stores the number of the appended
    // chain there for the next facility.
    int& chain = chainNamed[name];
    if (chain == 0) chain = table.Chains.Append({.Name = name});
    Join(table, chain, fac);
  }
  return table;
}

ChainTable GroupByNamedChains(const Model& model, const Members& facilities, const QStringList& names,
                              const QString& restName) {
  if (names.isEmpty()) return GroupByChain(model, facilities);

  ChainTable table{.FacChain = Table<int>(model.NumFac())};
  QHash<QString, int> chainNamed;
  for (const QString& name : names) {
    const int chain = table.Chains.Append({.Name = name.trimmed()});
    // A name given twice gets two chains, but the first keeps the entry and the second stays
    // empty.
    if (!chainNamed.contains(name.trimmed())) chainNamed.insert(name.trimmed(), chain);
  }
  // The number that the last chain gets once it is needed. With 3 names it is 4, and the first
  // facility without a match appends it.
  const int rest = table.Chains.size() + 1;
  for (const int fac : facilities) {
    const int chain = chainNamed.value(ChainName(model.Facilities[fac]), rest);
    if (!table.Chains.Has(chain)) table.Chains.Append({.Name = restName});
    Join(table, chain, fac);
  }
  return table;
}

Table<int> DealMarks(const ChainTable& table, int marks) {
  Table<int> dealt;
  int used = 0;
  // With 3 marks, chains of 2, 1, 5, 4 and 2 facilities get 1, 0, 2, 3 and 1.
  for (const Chain& chain : table.Chains) dealt.Append(chain.Count() == 1 ? 0 : used++ % marks + 1);
  return dealt;
}

}  // namespace tarvo
