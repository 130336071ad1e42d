// Every writable column of the facility and sector grids writes its field through the door.
#include <QTemporaryDir>
#include <cmath>

#include "desktop/grids/facility_columns.h"
#include "desktop/grids/sector_columns.h"
#include "engine/model/model_file.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

// The least step of a number that the field keeps: a hundredth where it keeps two decimals, else 1.
double StepOf(const FieldRule& rule) { return rule.Places() > 0 ? std::pow(10.0, -rule.Places()) : 1; }

bool Bounded(double bound) { return std::abs(bound) < 1e15; }

// A value that the field keeps exactly: its greatest, or as many characters as it has room for. A lifestyle segment is
// a code of the model's scheme, which the reader checks.
Value Kept(const FieldRule& rule) {
  if (rule.name == "Lifestyle Segment") return QString("O8");
  if (rule.IsText()) return QString(rule.width, u'W');
  return Bounded(rule.range.max) ? rule.range.max : 12.5;
}

// A value that the field cannot keep: one step past its greatest, or one character too many.
Value Refused(const FieldRule& rule) {
  if (rule.IsText()) return QString(rule.width + 1, u'W');
  return Bounded(rule.range.max) ? rule.range.max + StepOf(rule) : std::numeric_limits<double>::quiet_NaN();
}

// Writes into record 1 of `records` through each writable column, as typing and pasting do: a value refused leaves the
// record as it was and says why; one kept is what a save and a read of the model give back. The columns written.
template <class Row, class Record>
int WalkColumns(const Model& market, Table<Record> Model::*records, const ColumnTable<Row>& columns) {
  const QTemporaryDir folder;
  NoFeedback silent;
  int walked = 0;
  for (const auto& column : columns) {
    if (!column.cell.set || !column.rule) continue;
    const std::string heading = column.heading.toStdString();
    const FieldRule& rule = *column.rule;
    Row row{(market.*records)[1]};

    const Record before = row;
    const Written refused = column.cell.set(row, Refused(rule));
    EXPECT_FALSE(refused) << heading << ": " << Refused(rule).Text().toStdString();
    EXPECT_TRUE(static_cast<const Record&>(row) == before) << heading;

    const Value kept = Kept(rule);
    const Written written = column.cell.set(row, kept);
    if (!written) {
      ADD_FAILURE() << heading << ": " << written.error().toStdString();
      continue;
    }
    EXPECT_EQ(*written, "") << heading;
    const Value shown = column.cell.get(row);
    if (kept.IsText()) {
      EXPECT_EQ(shown, kept) << heading;
    } else {
      EXPECT_NEAR(shown.Number(), kept.Number(), 1e-6 * std::max(1.0, std::abs(kept.Number()))) << heading;
    }

    Model model = market;
    (model.*records)[1] = row;
    const QString path = folder.filePath("walked.bal");
    SaveModel(model, path);
    const std::optional<Model> read = ReadData(path, silent);
    EXPECT_TRUE(read) << heading;
    if (read) {
      EXPECT_EQ(column.cell.get(Row{(read.value().*records)[1]}), shown) << heading;
    }
    ++walked;
  }
  return walked;
}

// Each way a cell writes its field passes the door: a column that stored its value another way would keep what the
// door refuses, or give back after a save and a read another value than it kept.
TEST(ColumnWrites, EveryWritableColumnWritesThroughTheDoorAndASaveAndAReadGiveBackWhatItKept) {
  Market market;
  market.Store(1, 1).IpaRank = "1";  // The rank is shown once the alignment has given one.
  market.Area(1, 1);
  EXPECT_GT(WalkColumns(market, &Model::Sectors, SectorColumns(market)), 25);
  market.ModelMode = Mode::Tactics;  // Where a store may be closed.
  EXPECT_GT(WalkColumns(market, &Model::Facilities, FacilityColumns(market)), 45);
}

}  // namespace
}  // namespace tarvo
