// Every grid column that the dBase import offers takes its field through the door: a value that the field keeps comes
// through the import, a save and a read as it was given; one that the field's rule changes comes through changed, and
// the import's list names it; a number out of the field's range is replaced by 1, as the import has always done, and
// named; any other value refused is named, and its record left out.
#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <map>

#include "desktop/exchange/exchange.h"
#include "desktop/grids/data_grids.h"
#include "desktop/grids/keyed_grid.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/exchange/dbase_table.h"
#include "engine/exchange/import_kind.h"
#include "support/desktop/driver.h"
#include "support/engine/field_cases.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

struct Kind {
  const ImportKind& import;
  const char* command;
  GroupKind group;
  const char* grid;
  const char* extension;
};

// The columns that the import offers, as its window lists them: each row of the list is headed by its column.
std::vector<int> OfferedColumns() {
  const Sheet& list = Driver::Cells("spModel");
  std::vector<int> columns;
  for (const int row : OneTo(list.Rows())) columns.push_back(list.RowHeading(row).toInt());
  return columns;
}

// Whether the import replaces the value given by 1, before the door, as it has always replaced a number out of the
// range of its column, and names it.
bool ReplacedByOne(const FieldRule& rule, const Value& given) {
  const bool rangeChecked = !rule.IsText() && rule.kind != FieldKind::Flag;
  return rangeChecked && given.IsNumber() && !rule.range.Holds(given.Number());
}

TEST(DbaseWalk, EveryOfferedColumnComesThroughTheDoorASaveAndARead) {
  const Kind kinds[] = {{kSectorImport, "mnuFImpSecDB3", GroupKind::Sectors, "spsector1", "sit"},
                        {kFacilityImport, "mnuFImpFacDB3", GroupKind::Facilities, "spfacil1", "fit"}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.grid);
    Driver app{BindExchange};
    Market market;
    // The other table has a record, so that the model is one; the table imported into is empty, and takes every
    // record as a new one.
    if (kind.group == GroupKind::Sectors) market.Store(1, 1);
    if (kind.group == GroupKind::Facilities) market.Area(1, 1);
    market.ModelHdr.MaxSec = market.ModelHdr.MaxFac = 1000;  // Room for every record.
    app.Load(market);

    DbaseTable probe{.fields = {{"KEY", DbaseType::Text, 10, 0}}, .records = {{"1"}}};
    WriteDbaseTable(app.Path("probe.dbf"), probe);
    app.Run(kind.command, {Enter(app.Path("probe.dbf"))});
    const std::vector<int> offered = OfferedColumns();
    app.Click("cmdExit");
    const KeyedGrid& grid = app.Work().Grids().Rows(kind.group);

    // Record 1 keeps every value; each record after it gives one column one case.
    struct Step {
      int column;
      FieldCase value;
    };
    std::vector<std::pair<int, FieldRule>> walked;
    std::map<int, Value> kept;
    for (const int col : offered) {
      const std::optional<FieldRule> rule = grid.ColumnRule(col);
      // The key names the record; a column past the highest that a field may feed is listed, but not taken.
      if (col == 1 || col > kind.import.DbModelRows || !rule) continue;
      walked.emplace_back(col, *rule);
      // The least size, so that a total area below the greatest is not below the sales area.
      kept[col] = rule->name == "sales area" ? Value(1.0) : CasesOf(*rule).front().given;
    }
    // What the values held by a record with `value` in column `col`, and the others kept, are, by the fields' names.
    const auto held = [&](int col, const Value& value) {
      std::map<QString, double> numbers;
      for (const auto& [column, rule] : walked) {
        const Value shown = column == col ? value : kept[column];
        if (shown.IsNumber()) numbers[rule.name] = shown.Number();
      }
      return numbers;
    };
    const QString size = RuleOf<Facility>(SizeField(app.Data().ModelHdr.SizeKey)).name;
    std::vector<Step> steps;
    // The facility grid's store refuses, in its own words, a record with a size, curve or draw of 0, or a sales area
    // above its total area, which the import takes as the door does: such a record is walked apart, and the list must
    // name it with those words before Go On.
    std::vector<std::pair<Step, QString>> refusedByStore;
    int replaced = 0;
    for (const auto& [col, rule] : walked) {
      for (const FieldCase& value : CasesOf(rule) | std::views::drop(1)) {
        const bool byOne = ReplacedByOne(rule, value.given);
        const FieldCase through = byOne ? FieldCase{value.given, 1.0, true} : value;
        if (through.held && kind.group == GroupKind::Facilities) {
          std::map<QString, double> record = held(col, *through.held);
          QStringList words;
          if (record["draw"] == 0) words << "Zero draw is not allowed - please change.";
          if (record["curve"] == 0) words << "Zero curve is not allowed - please change.";
          if (record[size] == 0) words << "zero size is not allowed - please change.";
          if (record["sales area"] > record["Rx area"] && record["Rx area"] > 0) {
            words << "Facility # has a sales area greater than the total area - error.";
          }
          if (!words.isEmpty()) {
            refusedByStore.emplace_back(Step{col, through}, words.join("  "));
            continue;
          }
        }
        replaced += byOne;
        steps.push_back({col, through});
      }
    }
    ASSERT_GT(walked.size(), kind.group == GroupKind::Sectors ? 20u : 30u);
    if (kind.group == GroupKind::Facilities) {
      ASSERT_GE(refusedByStore.size(), 2u);  // A size of 0, and one that rounds to 0.
    }

    // A table of the records of `steps`, after one that keeps every value, each keyed by its number.
    const auto writeTable = [&](const QString& name, const std::vector<Step>& stepped) {
      DbaseTable table{.fields = {{"KEY", DbaseType::Text, 10, 0}}};
      QStringList pairing{"1"};
      for (const auto& [col, rule] : walked) {
        table.fields.Append({"F" + ShortText(col), DbaseType::Text, 60, 0});
        pairing << ShortText(col);
      }
      for (const int number : OneTo(static_cast<int>(stepped.size()) + 1)) {
        Table<QString> values{ShortText(number)};
        for (const auto& [col, rule] : walked) {
          const bool atStep = number > 1 && stepped[number - 2].column == col;
          values.Append(FileText(atStep ? stepped[number - 2].value.given : kept[col]));
        }
        table.records.Append(std::move(values));
      }
      WriteDbaseTable(app.Path(name + ".dbf"), table);
      WriteLines(app.Path(name + '.' + kind.extension), pairing);
      app.Run(kind.command, {Enter(app.Path(name + ".dbf"))});
      app.Click("cmdLoadT", {Enter(app.Path(name + '.' + kind.extension))});
    };
    QStringList notes;
    const auto listed = [&notes](const char* button) {
      return [&notes, button](QDialog& list) {
        if (list.objectName() != "frmImportList") {
          ADD_FAILURE() << "Asked in " << list.objectName().toStdString() << " before the list";
          return list.reject();
        }
        notes = list.findChild<QPlainTextEdit*>("txtImportList")->toPlainText().split(u'\n');
        list.findChild<QPushButton*>(button)->click();
      };
    };

    if (!refusedByStore.empty()) {
      SCOPED_TRACE("refused by the grid's store");
      std::vector<Step> stepped;
      QStringList expected;
      for (const auto& [step, words] : refusedByStore) {
        stepped.push_back(step);
        const QString row = ShortText(static_cast<int>(stepped.size()) + 1);
        expected << "Row " + row + ": " + QString(words).replace("#", row + ".00") +
                        "  The row is taken, to be changed in the grid.";
      }
      writeTable("refused", stepped);
      app.Click("cmdUpdate", {listed("cmdCancel")});
      QStringList stored;
      for (const QString& note : notes) {
        if (note.endsWith("to be changed in the grid.")) stored << note;
      }
      EXPECT_EQ(stored, expected);
      app.Click("cmdExit");
      EXPECT_TRUE(app.Data().Facilities.empty());
    }

    const int records = static_cast<int>(steps.size()) + 1;
    writeTable("walk", steps);
    app.Click("cmdUpdate", {listed("cmdGoOn")});
    // A sector import counts its replacements at its end, past the first ten.
    const QStringList counted{"There were " + ShortText(replaced) + " numbers changed to 1."};
    EXPECT_EQ(app.TakeMessages(), kind.import.isSector ? counted : QStringList());
    app.Run("mnuFSaveAs", {Enter(app.Sample("walked.bal"))});
    app.Open("walked.bal");
    EXPECT_THAT(app.TakeMessages(), testing::IsEmpty());

    const Sheet& cells = Driver::Cells(kind.grid);
    const auto rowOf = [&](int number) -> std::optional<int> {
      for (const int row : OneTo(cells.Rows())) {
        if (cells.At(row, 1).IsNumber() && cells.Number(row, 1) == number) return row;
      }
      return std::nullopt;
    };
    int named = 0;
    for (const int number : OneTo(records)) {
      const Step* step = number > 1 ? &steps[number - 2] : nullptr;
      const std::string trace = step ? cells.ColumnAt(step->column).heading.toStdString() + " given " +
                                           FileText(step->value.given).toStdString()
                                     : std::string("every value kept");
      const QString place = "Row " + ShortText(number);
      const bool noted = std::ranges::any_of(
          notes, [&](const QString& line) { return line.startsWith(place + ": ") || line.startsWith(place + ", "); });
      EXPECT_EQ(noted, step && step->value.named) << trace;
      named += step && step->value.named;
      const std::optional<int> row = rowOf(number);
      if (step && !step->value.held) {
        EXPECT_FALSE(row) << trace << ": the record is left out";
        continue;
      }
      if (!row) {
        ADD_FAILURE() << trace << ": the record is missing";
        continue;
      }
      for (const auto& [col, rule] : walked) {
        const Value expected = step && step->column == col ? *step->value.held : kept[col];
        const Value shown = cells.At(*row, col);
        const std::string what = trace + ": " + cells.ColumnAt(col).heading.toStdString();
        if (expected.IsText()) {
          EXPECT_EQ(shown.Text(), expected.Text()) << what;
        } else {
          EXPECT_NEAR(shown.Number(), expected.Number(), 1e-6 * std::max(1.0, std::abs(expected.Number()))) << what;
        }
      }
    }
    EXPECT_EQ(notes.size(), named);
  }
}

}  // namespace
}  // namespace tarvo
