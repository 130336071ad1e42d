// Every field that a text import carries passes the door: a value that the field keeps comes through the import, a save
// and a read as it was given; one that the field's rule changes comes through changed, and the import's list names it;
// one that it refuses is named, and its record is left out, or keeps what it had. The fields are those of the readers'
// own tables, so that a field added to a file is walked too.
#include <cmath>
#include <map>

#include "engine/base/number_text.h"
#include "engine/exchange/imports.h"
#include "engine/exchange/maplink_files.h"
#include "engine/exchange/trade_area_file.h"
#include "engine/model/model_file.h"
#include "engine/model/surveys.h"
#include "scratch.h"
#include "support/engine/field_cases.h"

namespace tarvo {
namespace {

// The fields of one record of a walk, each with its cases: the first record gives every field its first case, a value
// that it keeps, and each record after it gives one field one case.
template <class Record>
struct Walk {
  struct Field {
    int place;
    FieldRule rule;
    std::function<Value(const Record&)> shown;
  };
  struct Step {
    int field;  // In `fields`.
    FieldCase value;
  };

  std::vector<Field> fields;
  std::vector<Step> steps;  // Record 1 keeps every value; step i is record i + 1.

  // Walks the fields that `forEach` gives, as a reader's table does: `visit(place, path)`. `given` tells whether a
  // value is one that the file gives the field at a place, where the file gives some a meaning of their own.
  explicit Walk(const auto& forEach, const std::function<bool(int place, const Value&)>& given = {}) {
    forEach([&](int place, auto path) {
      const FieldRule& rule = RuleOf<Record>(path);
      fields.push_back(
          {place, rule, [rule, path](const Record& record) { return Shown(rule, std::invoke(path, record)); }});
      for (const FieldCase& value : CasesOf(rule) | std::views::drop(1)) {
        if (!given || given(place, value.given)) steps.push_back({static_cast<int>(fields.size()) - 1, value});
      }
    });
  }

  int Records() const { return static_cast<int>(steps.size()) + 1; }

  // The values of record `number`, by place.
  std::map<int, QString> ValuesOf(int number) const {
    std::map<int, QString> values;
    for (const int field : std::views::iota(0, static_cast<int>(fields.size()))) {
      values[fields[field].place] = FileText(CasesOf(fields[field].rule).front().given);
    }
    if (number > 1) values[fields[steps[number - 2].field].place] = FileText(steps[number - 2].value.given);
    return values;
  }

  // A line for each record: its key, `after` and its number, and its values, between `separators`.
  QString Lines(QChar separator = u'\t', int after = 0) const {
    QString lines;
    for (const int number : std::views::iota(1, Records() + 1)) {
      QStringList line{ShortText(after + number)};
      for (const auto& [place, value] : ValuesOf(number)) line << value;
      lines += line.join(separator) + '\n';
    }
    return lines;
  }

  // Checks what the model holds after the import, a save and a read: `found` gives the record of each number (nothing
  // where it was left out) and `before` what it held before the import, if anything. `notes` is the import's list,
  // whose entries name the records by `place`.
  void Check(
      const std::function<const Record*(int number)>& found, const QStringList& notes,
      const std::function<QString(int number)>& place,
      const std::function<const Record*(int)>& before = [](int) { return nullptr; }) const {
    int named = 0;
    for (const int number : std::views::iota(1, Records() + 1)) {
      const Step* step = number > 1 ? &steps[number - 2] : nullptr;
      const Field* walked = step ? &fields[step->field] : nullptr;
      const std::string trace =
          walked ? walked->rule.name.toStdString() + " given " + FileText(step->value.given).toStdString()
                 : std::string("every value kept");
      const QString where = place(number) + ", " + (walked ? walked->rule.name : QString()) + ": ";
      const auto note = std::ranges::find_if(notes, [&](const QString& line) { return line.startsWith(where); });
      const Record* record = found(number);
      if (step && step->value.named) {
        ++named;
        EXPECT_NE(note, notes.end()) << trace;
        if (note != notes.end() && !step->value.held) {
          EXPECT_THAT(*note, HasText("left out")) << trace;
        }
      } else {
        EXPECT_TRUE(std::ranges::none_of(notes, [&](const QString& line) {
          return line.startsWith(place(number) + ", ");
        })) << trace;
      }
      const Record* held = step && !step->value.held ? before(number) : record;
      if (!held) {
        EXPECT_EQ(record, nullptr) << trace << ": the record is left out";
        continue;
      }
      if (!record) {
        ADD_FAILURE() << trace << ": the record is missing";
        continue;
      }
      for (const int field : std::views::iota(0, static_cast<int>(fields.size()))) {
        const Value expected = step && step->field == field && step->value.held ? *step->value.held
                               : held == record ? CasesOf(fields[field].rule).front().given
                                                : fields[field].shown(*held);
        const Value shown = fields[field].shown(*record);
        const std::string what = trace + ": " + fields[field].rule.name.toStdString();
        if (expected.IsText()) {
          EXPECT_EQ(shown.Text(), expected.Text()) << what;
        } else {
          EXPECT_NEAR(shown.Number(), expected.Number(), 1e-6 * std::max(1.0, std::abs(expected.Number()))) << what;
        }
      }
    }
    EXPECT_EQ(notes.size(), named);
  }
};

class ImportWalk : public Scratch {
 protected:
  // The model after a save and a read.
  Model SavedAndRead(Model model) const {
    SaveModel(model, Path("walked.bal"));
    NoFeedback silent;
    std::optional<Model> read = ReadData(Path("walked.bal"), silent);
    EXPECT_TRUE(read);
    return read.value_or(Model());
  }

  template <class Record>
  static std::function<const Record*(int)> ByKey(const Table<Record>& records) {
    return [&records](int number) -> const Record* {
      const auto found = std::ranges::find(records, number * 100, &Record::Key);
      return found == records.end() ? nullptr : &*found;
    };
  }

  QStringList notes;
  ImportReview review = [this](const QStringList& shown) {
    notes = shown;
    return true;
  };
};

TEST_F(ImportWalk, EveryMapLinkFieldComesThroughTheDoorASaveAndARead) {
  const auto line = [](int number) { return "Line " + ShortText(number); };
  {
    SCOPED_TRACE("sectors");
    const Walk<Sector> walk([](auto visit) { ForEachSectorValue(visit); });
    Model model = market;
    ASSERT_TRUE(ImportSectors(model, {}, FileWith(walk.Lines()), feedback, review));
    const Model read = SavedAndRead(model);
    walk.Check(ByKey(read.Sectors), notes, line);
  }
  for (const SizeBasis size : {SizeBasis::SalesArea, SizeBasis::TotalArea}) {
    SCOPED_TRACE("facilities");
    market.ModelHdr.SizeKey = size;
    // A negative size marks a store that is closed, in Tactics mode.
    const Walk<Facility> walk([size](auto visit) { ForEachFacilityValue(size, visit); },
                              [](int place, const Value& value) {
                                return place != kFacilitySizePlace || value.IsText() || value.Number() >= 0;
                              });
    Model model = market;
    ASSERT_TRUE(ImportFacilities(model, {}, FileWith(walk.Lines()), feedback, review));
    const Model read = SavedAndRead(model);
    // The grid's store refuses a size of 0, which the import takes: the list names such a line in the store's words
    // too. Every other value walked is one that the store takes.
    const QString refused =
        ": zero size is not allowed - please change.  The line is taken, to be changed in the grid.";
    QStringList walked, stored, sizeless;
    for (const QString& note : notes) (note.endsWith(refused) ? stored : walked) << note;
    walk.Check(ByKey(read.Facilities), walked, line);
    for (const int number : std::views::iota(1, walk.Records() + 1)) {
      const Facility* record = ByKey(read.Facilities)(number);
      if (record && read.FacSize(*record) == 0) sizeless << line(number) + refused;
    }
    EXPECT_EQ(stored, sizeless);
    EXPECT_EQ(sizeless.size(), 2);  // A size of 0, and one that rounds to 0.
  }
  {
    SCOPED_TRACE("barriers");
    // The ends of one barrier a record, and then a crosspoint of one barrier a record, each barrier's first.
    const Walk<Barrier> ends([](auto visit) { ForEachBarrierValue(visit); });
    const Walk<Barrier> crosspoints([](auto visit) { ForEachCrosspointValue(1, visit); });
    const int first = ends.Records();  // The barrier before the first of those with a walked crosspoint.
    QString crossed;                   // For each crosspoint walked, a barrier of the ends that keep every value.
    const QString keptEnds = ends.Lines(u',').section(u'\n', 0, 0).section(u',', 1);
    for (const int number : std::views::iota(1, crosspoints.Records() + 1)) {
      crossed += ShortText(first + number) + u',' + keptEnds + u'\n';
    }
    const QString file = "BARRIERS\n" + ends.Lines(u',') + crossed + "POINTS\n" + crosspoints.Lines(u',', first);
    Model model = market;
    model.ModelHdr.MaxBar = 100;
    ASSERT_TRUE(ImportBarriers(model, {}, FileWith(file), feedback, review));
    const Model read = SavedAndRead(model);
    QStringList barrierNotes, crosspointNotes;
    for (const QString& note : notes) (note.startsWith("Barrier") ? barrierNotes : crosspointNotes) << note;
    ends.Check(ByKey(read.Barriers), barrierNotes, [](int number) { return "Barrier " + ShortText(number); });
    // A crosspoint refused leaves its barrier without one.
    const auto withCrosspoint = [&](int number) -> const Barrier* {
      const Barrier* barrier = ByKey(read.Barriers)(first + number);
      return barrier && barrier->NumXpts == 1 ? barrier : nullptr;
    };
    crosspoints.Check(withCrosspoint, crosspointNotes, [](int number) { return "Crosspoint " + ShortText(number); });
  }
}

// A trade-area line whose figure is refused leaves its sector as it was.
TEST_F(ImportWalk, EveryTradeAreaFigureComesThroughTheDoorASaveAndARead) {
  std::vector<TextColumns> columns;
  const Walk<Sector> walk([&](auto visit) {
    ForEachTradeAreaFigure([&](TextColumns at, auto path) {
      columns.push_back(at);
      visit(static_cast<int>(columns.size()), path);
    });
  });
  while (market.NumSec() < walk.Records()) market.Area(1, 1);
  market.ModelHdr.MaxSec = static_cast<std::int16_t>(market.NumSec());

  // Six lines of headings at the top of each page, 58 lines to a page, and one sector more on each page after the
  // first.
  QStringList lines(6, "heading");
  lines[3] = QString(11, u' ') + "Sector";
  std::vector<int> lineOf{0};
  for (const int number : std::views::iota(1, walk.Records() + 1)) {
    if (lines.size() % 58 == 0) lines << QStringList(6, "heading");
    lineOf.push_back(lines.size() + 1);
    QString line(200, u' ');
    const auto put = [&](TextColumns at, const QString& value) {
      EXPECT_LE(value.size(), at.last - at.first + 1) << value.toStdString();
      line.replace(at.last - value.size(), value.size(), value);
    };
    put(kTradeAreaKey, ShortText(number));
    for (const auto& [place, value] : walk.ValuesOf(number)) put(columns[place - 1], value);
    lines << TrimmedRight(line);
  }
  WriteLines(Path("tradearea.txt"), lines);

  Model model = market;
  ASSERT_TRUE(ReadTAML(Path("tradearea.txt"), model.Sectors, feedback, review));
  const Model read = SavedAndRead(model);
  walk.Check(
      ByKey(read.Sectors), notes, [&](int number) { return "Line " + ShortText(lineOf[number]); },
      ByKey(market.Sectors));
}

// A survey file's dot count, each after the key of a sector of the model.
TEST_F(ImportWalk, EverySurveyFieldComesThroughTheDoorASaveAndARead) {
  const Walk<SurveyEntry> walk([](auto visit) { ForEachSurveyValue(visit); });
  while (market.NumSec() < walk.Records()) market.Area(1, 1);
  market.Store(1, 1);
  const std::optional<Table<SurveyEntry>> entries = ReadSurveyFile(FileWith(walk.Lines(u' ')), market, feedback);
  ASSERT_TRUE(entries);
  Model model = market;
  model.CorrelationSets.Append({.FacKey = market.Facilities[1].Key, .Entries = *entries});
  const Model read = SavedAndRead(model);
  ASSERT_EQ(read.CorrelationSets.size(), 1);
  const Table<SurveyEntry>& taken = read.CorrelationSets[1].Entries;
  const auto found = [&](int number) -> const SurveyEntry* {
    const auto entry = std::ranges::find(taken, number * 100, &SurveyEntry::SecKey);
    return entry == taken.end() ? nullptr : &*entry;
  };
  // The list is one question: a line of it for each value not taken as the file gives it.
  QStringList listed;
  if (!feedback.messages.isEmpty()) {
    for (const QString& line : feedback.messages.front().split(u'\n')) {
      if (line.startsWith("Line ")) listed << line;
    }
  }
  walk.Check(found, listed, [](int number) { return "Line " + ShortText(number); });
}

}  // namespace
}  // namespace tarvo
