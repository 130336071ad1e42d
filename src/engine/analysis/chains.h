// Groups facilities into chains. Names are compared without their outer blanks, and case counts.
#pragma once

#include <QStringList>

#include "engine/model/model.h"

namespace tarvo {

struct Chain {
  QString Name;
  Members Facilities;

  int Count() const { return static_cast<int>(Facilities.size()); }
};

struct ChainTable {
  Table<Chain> Chains;
  Table<int> FacChain;  // The chain of each facility of the model; 0 for one that was not grouped.
};

QString ChainName(const Facility& facility);
QString StoreName(const Facility& facility);

// The chains of `facilities`, in order of first appearance.
ChainTable GroupByChain(const Model& model, const Members& facilities, QString (*nameOf)(const Facility&) = ChainName);

// One chain for each of `names`, even if it has no facility. Facilities of any other chain go into a last one
// called `restName`, which exists only if there are such. Without names this is GroupByChain.
ChainTable GroupByNamedChains(const Model& model, const Members& facilities, const QStringList& names,
                              const QString& restName);

// Deals the marks 1 to `marks`, such as colours or icons, to the chains in turn and round again. A chain of one
// facility gets 0 and uses up none.
Table<int> DealMarks(const ChainTable& table, int marks);

}  // namespace tarvo
