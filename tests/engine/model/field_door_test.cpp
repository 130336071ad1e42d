// The one door into the model: every field of every table, taken in as typed and as imported.
#include "engine/model/field_door.h"

#include <cmath>
#include <set>

#include "engine/base/code_page.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/sheet/typing.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using namespace Qt::StringLiterals;

QString Outcome(const std::expected<Admitted, QString>& admitted) {
  if (!admitted) return "refused: " + admitted.error();
  return "kept " + admitted->value.Text() + (admitted->change.isEmpty() ? "" : " (" + admitted->change + ")");
}

// The step from one number that the field keeps to the next, as it is shown.
double StepOf(const FieldRule& rule) { return rule.Places() < 0 ? 0 : std::pow(10.0, -rule.Places()); }

// A number just past `bound`, away from `inwards`, that the field would keep were it in range.
double PastBound(const FieldRule& rule, double bound, double inwards) {
  const double away = bound > inwards ? 1 : -1;
  if (rule.Places() >= 0) return bound + away * StepOf(rule);
  const float single = std::nextafter(static_cast<float>(bound), static_cast<float>(away * 1e30));
  return DecimalValue(single);
}

// Tables of fields whose bounds lie inside what their type holds, as every range that the cells give does.
bool Bounded(double bound) { return std::abs(bound) < 1e15; }

TEST(FieldDoor, EveryFieldOfEveryTableKeepsWhatItHoldsAndRefusesOrNamesTheRest) {
  int walked = 0;
  for (const FieldTable* table : AllFieldTables()) {
    for (const FieldRule& rule : table->All()) {
      ++walked;
      const std::string where = (table->Name() + ", " + rule.name).toStdString();
      const auto both = [&](const Value& given, auto&& check) {
        // A number that the rule mends is taken by an import as its sound value, with the change named, and refused
        // where it is typed, for a read would change it.
        const std::optional<double> number = given.IsText() ? ParseNumber(given.Text()) : std::optional(given.Number());
        if (const auto mended = !rule.IsText() && number ? rule.Mended(*number) : std::nullopt) {
          EXPECT_FALSE(Admit(rule, given, WayIn::Typed)) << where << ", mended";
          const auto imported = Admit(rule, given, WayIn::Imported);
          ASSERT_TRUE(imported) << where << ", mended";
          EXPECT_EQ(imported->value, Value(*mended)) << where;
          EXPECT_THAT(imported->change, HasText("would be taken as " + ShortText(*mended))) << where;
          return;
        }
        check(Admit(rule, given, WayIn::Typed), "typed");
        check(Admit(rule, given, WayIn::Imported), "imported");
      };
      const auto kept = [&](const Value& given, const Value& expected) {
        both(given, [&](const auto& admitted, const char* way) {
          ASSERT_TRUE(admitted) << where << ", " << way << ": " << admitted.error().toStdString();
          EXPECT_EQ(admitted->value, expected) << where << ", " << way;
          EXPECT_EQ(admitted->change, "") << where << ", " << way;
        });
      };
      const auto refused = [&](const Value& given, const char* what) {
        both(given, [&](const auto& admitted, const char* way) {
          EXPECT_FALSE(admitted) << where << ", " << way << ", " << what << ": " << Outcome(admitted).toStdString();
        });
      };
      EXPECT_TRUE(Admit(rule, Value(), WayIn::Typed)->value.IsEmpty()) << where;
      if (rule.IsText()) {
        ASSERT_GT(rule.width, 0) << where;
        const QString full(rule.width, u'W');
        kept(full, full);
        const QString longer = full + u'X';
        EXPECT_FALSE(Admit(rule, longer, WayIn::Typed)) << where;
        const auto imported = Admit(rule, longer, WayIn::Imported);
        if (rule.kind == FieldKind::Code) {
          EXPECT_FALSE(imported) << where << ": a code cut is another code";
        } else {
          ASSERT_TRUE(imported) << where;
          EXPECT_EQ(imported->value, Value(full)) << where;
          EXPECT_EQ(imported->change, "would be cut to " + QString::number(rule.width) + " characters") << where;
        }
        refused(QString("\u03A9mega").left(rule.width), "a character outside the code page");
        refused(QString("a\x01z").left(std::max(rule.width, 2)), "a control character");
        continue;
      }
      // Numbers.
      const double least = rule.range.min, greatest = rule.range.max;
      ASSERT_TRUE(Bounded(least) == Bounded(greatest) || rule.kind == FieldKind::Single) << where;
      if (Bounded(greatest)) {
        kept(greatest, greatest);
        refused(PastBound(rule, greatest, least), "one past the greatest");
      }
      if (Bounded(least)) {
        if (!rule.aboveLeast) kept(least, least);
        refused(PastBound(rule, least, greatest), "one past the least");
        if (rule.aboveLeast) refused(least, "the least, which is not taken");
      }
      refused(std::numeric_limits<double>::quiet_NaN(), "NaN");
      refused(std::numeric_limits<double>::infinity(), "infinity");
      refused(QString("NaN"), "the text NaN");
      refused(QString("seven"), "a text that is no number");
      if (rule.Places() >= 0 && Bounded(least)) {
        // A fraction of the least step into a field that keeps whole numbers of steps.
        const double fraction = least + StepOf(rule) / 2 + (rule.aboveLeast ? StepOf(rule) : 0);
        EXPECT_FALSE(Admit(rule, fraction, WayIn::Typed)) << where << ": " << fraction;
        const auto imported = Admit(rule, fraction, WayIn::Imported);
        if (rule.kind == FieldKind::Key) {
          EXPECT_FALSE(imported) << where << ": a key rounded is another key";
        } else {
          ASSERT_TRUE(imported) << where << ": " << fraction;
          EXPECT_NE(imported->value.Number(), fraction) << where;
          EXPECT_THAT(imported->change, HasText("would be rounded to")) << where;
        }
      }
    }
  }
  EXPECT_GT(walked, 250);
}

// Values that were once changed without a word, in the words that the cells and an import's list show.
TEST(FieldDoor, TakesTheValuesThatWereSeenChangedInTheWordsOfTheCells) {
  const auto facility = [](auto path) { return RuleOf<Facility>(path); };
  const auto name = facility(&Facility::Name);
  const auto chain = facility(Inside(&Facility::Extra, &FacilityExtra::Chain));
  const auto state = facility(Inside(&Facility::Extra, &FacilityExtra::State));
  const auto checkouts = facility(&Facility::Checkouts);
  const auto parking = facility(&Facility::Parking);
  const auto key = facility(&Facility::Key);
  const auto dots = RuleOf<SurveyEntry>(&SurveyEntry::DotCount);
  const auto white = RuleOf<Sector>(Inside(&Sector::Demographics, &SectorDemographics::PctWhite));
  const struct {
    FieldRule rule;
    Value given;
    WayIn way;
    QString outcome;
  } cases[] = {
      {name, "Quillfern Drug Stores West", WayIn::Typed,
       "refused: The text is too long: it has 26 characters, and may have at most 16."},
      {name, "Quillfern Drug Stores West", WayIn::Imported, "kept Quillfern Drug S (would be cut to 16 characters)"},
      {chain, "Quillfern Drug Stores West", WayIn::Imported,
       "refused: The text is too long: it has 26 characters, and may have at most 16."},
      {state, "IND", WayIn::Imported, "refused: The text is too long: it has 3 characters, and may have at most 2."},
      {state, " IN ", WayIn::Imported, "kept IN"},
      {checkouts, 2.5, WayIn::Imported, "kept 2 (2.5 would be rounded to 2)"},
      {checkouts, 2.5, WayIn::Typed, "refused: Enter a whole number from 0 to 100."},
      {checkouts, 101, WayIn::Typed, "refused: Enter a whole number from 0 to 100."},
      {checkouts, 101, WayIn::Imported, "refused: Enter a whole number from 0 to 100."},
      {parking, 75.5, WayIn::Imported, "kept 76 (75.5 would be rounded to 76)"},
      {parking, "75.5", WayIn::Typed, "refused: Enter a whole number from 0 to 10,000."},
      {dots, 150.5, WayIn::Typed, "refused: Enter a whole number from 0 to 99,999."},
      {dots, -5, WayIn::Imported, "refused: Enter a whole number from 0 to 99,999."},
      {dots, 1e30, WayIn::Imported, "refused: Enter a whole number from 0 to 99,999."},
      {key, 1.004, WayIn::Imported, "refused: Enter a number from 0 to 99,999.99, with at most 2 decimals."},
      {key, "1.13", WayIn::Typed, "kept 1.13"},
      {white, 18.85, WayIn::Typed, "refused: Enter a number from 0 to 100, with at most 1 decimal."},
      {white, 18.85, WayIn::Imported, "kept 18.8 (18.85 would be rounded to 18.8)"},
      {white, 188.8, WayIn::Imported, "refused: Enter a number from 0 to 100, with at most 1 decimal."},
      {name, QString("\u03A9mega"), WayIn::Imported,
       "refused: The text holds a character that the files cannot keep \"\u03A9\", at character 1."},
      {name, QString("\u00E9t\u00E9"), WayIn::Typed, "kept \u00E9t\u00E9"},
      {checkouts, "1e-50", WayIn::Typed, "refused: Enter a whole number from 0 to 100."},
      {RuleOf<ModelHeader>(&ModelHeader::LowImage), 0, WayIn::Typed, "refused: Enter a number above 0."},
      {RuleOf<ModelHeader>(&ModelHeader::DefRadius), 100, WayIn::Typed, "refused: Enter a number from 0.1 to 99.99."},
      {RuleOf<ModelHeader>(Slot(&ModelHeader::IPAWeight, 2)), 20.5, WayIn::Typed,
       "refused: Enter a whole number from 0 to 100."},
      {RuleOf<ModelHeader>(&ModelHeader::CensusYear), 1999.5, WayIn::Typed,
       "refused: Enter a whole number from 0 to 9,999."},
      {RuleOf<ModelHeader>(&ModelHeader::PriceAdjust), 99.6, WayIn::Typed,
       "refused: Enter a whole number from 10 to 100."},
  };
  for (const auto& [rule, given, way, outcome] : cases) {
    EXPECT_EQ(Outcome(Admit(rule, given, way)), outcome)
        << rule.name.toStdString() << " " << given.Text().toStdString();
  }
}

// A cell over a field takes what is typed as the door takes it: the cell's style is the field's rule.
TEST(FieldDoor, ACellOverAFieldTakesWhatTheDoorTakes) {
  const QString texts[] = {"0",     "1",     "2.5", "-1", "75.5", "100",   "101", "1.004", "1.13", "99999.99",
                           "1e-50", "1,000", "abc", "",   "NaN",  "18.85", "300", "301",   "1e30"};
  for (const FieldTable* table : AllFieldTables()) {
    for (const FieldRule& rule : table->All()) {
      // A cell's range cannot say "above its least", nor that a 0 within it stands for another value.
      if (rule.IsText() || rule.aboveLeast || (rule.zeroMeans && rule.range.Holds(0))) continue;
      const Format format = Format().With(CellStyle(rule));
      for (const QString& text : texts) {
        const auto door = Admit(rule, text, WayIn::Typed);
        const auto cell = TypedValue(text, format);
        EXPECT_EQ(door.has_value(), cell.has_value()) << rule.name.toStdString() << " " << text.toStdString();
        if (door && cell) {
          EXPECT_EQ(door->value, *cell) << rule.name.toStdString();
        } else if (!door && !cell) {
          EXPECT_EQ(door.error(), cell.error()) << rule.name.toStdString();
        }
      }
    }
  }
}

// Group set, add and multiply: the Lifestyle editor and the data grids refuse a result by one rule.
TEST(FieldDoor, AGroupResultIsKeptWhereItsFieldCanKeepIt) {
  const FieldRule weight = RuleOf<Facility>(Slot(&Facility::LifestyleWeights, 7));
  const FieldRule checkouts = RuleOf<Facility>(&Facility::Checkouts);
  const FieldRule volume = RuleOf<Facility>(&Facility::ObsVol);
  EXPECT_EQ(GroupResultRefusal(weight, 310, true), "The resulting number is 310.  The range is 1 to 300.");
  EXPECT_EQ(GroupResultRefusal(weight, 300.4, true), "The resulting number is 300.4.  The range is 1 to 300.");
  EXPECT_EQ(GroupResultRefusal(weight, 112.5, true), std::nullopt) << "The editor's cell rounds as it shows";
  EXPECT_EQ(GroupResultRefusal(weight, 0, true), "The resulting number is 0.  The range is 1 to 300.");
  EXPECT_EQ(GroupResultRefusal(checkouts, 4.5), "The resulting number is 4.5.  Enter a whole number from 0 to 100.");
  EXPECT_EQ(GroupResultRefusal(checkouts, 100), std::nullopt);
  EXPECT_EQ(GroupResultRefusal(volume, 999'999'936), std::nullopt);
  EXPECT_EQ(GroupResultRefusal(volume, 1e9), "The resulting number is 1E+09.  The range is 0 to 999,999,936.");
  EXPECT_THAT(GroupResultRefusal(volume, std::numeric_limits<double>::infinity()).value_or(""),
              HasText("Enter a number from 0 to 999,999,936."));
}

TEST(FieldDoor, AKeyStandsOnceInItsTable) {
  const MapKey keys[] = {100, 250, 100, 300};
  EXPECT_EQ(RepeatedKey(keys), std::pair(3, 1));
  EXPECT_EQ(RepeatedKey(std::span(keys).first(2)), std::nullopt);
  EXPECT_EQ(KeyRefusal(keys, 250, 0), "The key 2.50 is that of row 2, and a key may stand only once.");
  EXPECT_EQ(KeyRefusal(keys, 250, 2), std::nullopt) << "A row keeps its own key";
  EXPECT_EQ(KeyRefusal(keys, 300, 1), "The key 3.00 is that of row 4, and a key may stand only once.");
  EXPECT_EQ(KeyRefusal(keys, 400, 0), std::nullopt);
}

// Walks a field list as the reader does and notes where each field lies.
class FieldPlaces {
 public:
  explicit FieldPlaces(const void* record) : record_(static_cast<const char*>(record)) {}

  void operator()(const auto&... fields) { (Field(fields), ...); }
  void Text(const QString& text, int) { Note(&text); }
  void OneOrZero(const bool& flag) { Note(&flag); }

  std::set<std::ptrdiff_t> places;

 private:
  template <class T>
  void Field(const T& field) {
    if constexpr (std::is_same_v<typename std::iterator_traits<const T*>::value_type, std::uint8_t> ||
                  requires { std::tuple_size<T>::value; }) {
      return;  // Reserved bytes.
    } else if constexpr (std::ranges::range<T>) {
      for (const auto& element : field) Field(element);
    } else {
      Note(&field);
    }
  }
  void Note(const void* field) { places.insert(static_cast<const char*>(field) - record_); }

  const char* record_;
};

// Every field that a record's field list keeps has a rule, but the spares, which no way in reaches.
TEST(FieldDoor, EveryFieldThatTheFilesKeepHasARule) {
  const auto unruled = [](auto record, auto&& fields, auto... spares) {
    FieldPlaces io(&record);
    fields(io, record);
    (io.places.erase(OffsetOf<decltype(record)>(spares)), ...);
    int missing = 0;
    for (const std::ptrdiff_t place : io.places) {
      if (!FieldsOf(
               std::type_identity<
                   std::conditional_t<std::is_same_v<decltype(record), StoredFacility>, Facility, decltype(record)>>())
               .At(place))
        ++missing;
    }
    return missing;
  };
  const auto facility = [](FieldPlaces& io, StoredFacility& f) {
    Fields(io, f);
    Fields(io, f.Extra);
    io.places.erase(reinterpret_cast<const char*>(&f.XStreetHead) - reinterpret_cast<const char*>(&f));
    io.places.erase(reinterpret_cast<const char*>(&f.XStreetTail) - reinterpret_cast<const char*>(&f));
    io.Text(f.XStreet, 0);
    io(f.LifestyleWeights, f.Closed);
  };
  const auto sector = [](FieldPlaces& io, Sector& s) {
    Fields(io, s);
    Fields(io, s.Demographics);
    io(s.ExtraValues);
  };
  EXPECT_EQ(unruled(StoredFacility(), facility, &Facility::Spare1, &Facility::Spare3, &Facility::Spare4), 0);
  EXPECT_EQ(unruled(Sector(), sector, &Sector::Spare1, &Sector::Spare2, &Sector::Spare3), 0);
  EXPECT_EQ(unruled(Barrier(), [](auto& io, auto& b) { Fields(io, b); }), 0);
  EXPECT_EQ(unruled(SisterPair(), [](auto& io, auto& p) { Fields(io, p); }), 0);
  EXPECT_EQ(unruled(SurveyEntry(), [](auto& io, auto& e) { Fields(io, e); }), 0);
  EXPECT_EQ(unruled(SiteEvaluation(), [](auto& io, auto& s) { Fields(io, s); }), 0);
}

// A text cell over a field takes what is typed as the door takes it: composed, counted as composed, and refused where
// the code page lacks a character.
TEST(FieldDoor, ATextCellOverAFieldTakesWhatTheDoorTakes) {
  int texts = 0;
  for (const FieldTable* table : AllFieldTables()) {
    for (const FieldRule& rule : table->All()) {
      if (!rule.IsText()) continue;
      ++texts;
      const Format format = Format().With(CellStyle(rule));
      const QString full(rule.width, u'W');
      const QString cases[] = {
          u"\u03A9"_s,         u"\u03A3mega"_s,        u"e\u0301"_s, QString(rule.width - 1, u'W') + u"e\u0301"_s,
          full + u"e\u0301"_s, QString(QChar(0xD83D)), u"\u20AC"_s};
      for (const QString& text : cases) {
        const auto door = Admit(rule, text, WayIn::Typed);
        const auto cell = TypedValue(text, format);
        EXPECT_EQ(door.has_value(), cell.has_value()) << rule.name.toStdString() << " " << text.toStdString();
        if (door && cell) {
          EXPECT_EQ(door->value, *cell) << rule.name.toStdString();
          EXPECT_EQ(FromCodePage(ToCodePage(cell->Text())), cell->Text()) << rule.name.toStdString();
        } else if (!door && !cell) {
          EXPECT_EQ(door.error(), cell.error()) << rule.name.toStdString();
        }
      }
      EXPECT_TRUE(TypedValue(QString(rule.width - 1, u'W') + u"e\u0301"_s, format)) << rule.name.toStdString();
      EXPECT_FALSE(TypedValue(u"\u03A9"_s, format)) << rule.name.toStdString();
    }
  }
  EXPECT_GT(texts, 20);
}

// What a field keeps of an admitted value is in its own units, and whole where it is whole: 0.29 times 100 is
// 28.999999999999996, which a plain conversion would keep as 28 hundredths.
TEST(FieldDoor, KeepsAnAdmittedNumberInTheFieldsOwnUnits) {
  const FieldRule key = RuleOf<Sector>(&Sector::Key);
  const FieldRule size = RuleOf<Sector>(Inside(&Sector::Demographics, &SectorDemographics::AvgHHSize));
  const FieldRule image = RuleOf<Facility>(&Facility::Image);
  for (const auto& [rule, shown, kept] : {std::tuple{key, 0.29, 29.0}, std::tuple{key, 12.57, 1257.0},
                                          std::tuple{size, 2.55, 255.0}, std::tuple{image, 100.125, 100.125}}) {
    SCOPED_TRACE(rule.name.toStdString());
    const auto admitted = Admit(rule, shown, WayIn::Typed);
    ASSERT_TRUE(admitted) << admitted.error().toStdString();
    EXPECT_EQ(KeptNumber(rule, admitted->value), kept);
  }
}

// What a file may hold that the rules of a store's fields take otherwise, as the model has always read it: each value
// is mended to the sound one and named, and a weight of a segment not in use is left as it is.
TEST(FieldDoor, AReadMendsWhatTheRulesTakeOtherwiseAndNamesEachChange) {
  Facility store{.Name = "Corner", .Draw = 0.5f, .IntCond = 7};
  store.LifestyleWeights[1] = 0;
  store.LifestyleWeights[3] = 0;
  EXPECT_THAT(MendRead(store, 2),
              testing::UnorderedElementsAre(testing::Pair("draw", "0.5 is taken as 1"),
                                            testing::Pair("int cond", "7 is taken as 5"),
                                            testing::Pair("1-Std 2-Mkt 3-Spcl", "0 is taken as 1"),
                                            testing::Pair("lifestyle weight 1", "0 is taken as 100"),
                                            testing::Pair("chain", "blank is taken as the name Corner")));
  EXPECT_EQ(
      std::tuple(store.Draw, store.IntCond, store.VolumeMode, store.LifestyleWeights[1], store.LifestyleWeights[3]),
      std::tuple(1.0f, std::int16_t{5}, VolumeKind::Standard, kNeutralWeight, std::int16_t{0}));
  EXPECT_EQ(store.Extra.Chain, "Corner");
  EXPECT_THAT(MendRead(store, 2), testing::IsEmpty());

  // Typing keeps a draw exactly, and an import takes the value that a read would make of it.
  const FieldRule& draw = RuleOf<Facility>(&Facility::Draw);
  for (const double given : {0.0, -0.0, 0.5, 1e-3}) {
    const auto imported = Admit(draw, given, WayIn::Imported);
    ASSERT_TRUE(imported) << given;
    EXPECT_EQ(imported->value, Value(1.0)) << given;
    EXPECT_THAT(imported->change, HasText("would be taken as 1")) << given;
  }
  EXPECT_EQ(Admit(draw, 1.0, WayIn::Imported)->change, "");
}

// What a read would mend, typing may not make: a draw of .5 kept by its cell would be 1 at the next load. A tactic's
// draw, which no read mends, is taken below 1 as before.
TEST(FieldDoor, TypingRefusesWhatAReadWouldMend) {
  const FieldRule& draw = RuleOf<Facility>(&Facility::Draw);
  const std::pair<Value, QString> cases[] = {
      {0.0, "Enter a number from 1 to 999,999."},
      {-0.0, "Enter a number from 1 to 999,999."},
      {0.5, "Enter a number from 1 to 999,999."},
      {QString(".001"), "Enter a number from 1 to 999,999."},
  };
  for (const auto& [given, words] : cases) {
    const auto typed = Admit(draw, given, WayIn::Typed);
    EXPECT_EQ(Outcome(typed), "refused: " + words);
    Facility store{.Draw = 80};
    EXPECT_FALSE(Write(store, &Facility::Draw, given, WayIn::Typed));
    EXPECT_EQ(store.Draw, 80);
    EXPECT_TRUE(Admit(draw.Unmended(), given, WayIn::Typed));
  }
  EXPECT_TRUE(Admit(draw, 1.0, WayIn::Typed));

  // A map scale of 0 stands for 1: the header's field refuses it, and a read says that it takes 1.
  const FieldRule& scale = RuleOf<ModelHeader>(&ModelHeader::MapScale);
  EXPECT_EQ(Outcome(Admit(scale, 0.0, WayIn::Typed)), "refused: Enter a number above 0.");
  EXPECT_TRUE(Admit(scale, 0.5, WayIn::Typed));
  ModelHeader header;
  header.MapScale = 0;
  EXPECT_THAT(MendRead(header), testing::ElementsAre(testing::Pair("map scale", "0 is taken as 1")));
  EXPECT_EQ(header.MapScale, 1);
}

// A field whose least bound typing refuses, as it takes only what is above it or a read would mend the bound itself,
// says so in the same words whichever side of the bound a number lies.
TEST(FieldDoor, ABoundThatIsNotTakenIsNamedAlikeFromEitherSide) {
  int walked = 0;
  for (const FieldTable* table : AllFieldTables()) {
    for (const FieldRule& rule : table->All()) {
      const double least = TypedRange(rule).min;
      if (rule.IsText() || !Bounded(least) || (!rule.aboveLeast && !rule.Mended(least))) continue;
      SCOPED_TRACE(rule.name.toStdString());
      const QString words = "refused: Enter a number above " + LimitText(least) + '.';
      EXPECT_EQ(Outcome(Admit(rule, least, WayIn::Typed)), words);
      EXPECT_EQ(Outcome(Admit(rule, least - 1, WayIn::Typed)), words);
      EXPECT_EQ(Outcome(Admit(rule, QString("-1e30"), WayIn::Typed)), words);
      ++walked;
    }
  }
  EXPECT_EQ(walked, 4) << "The lower and upper image limits, the tolerance and the map scale";
}

// The one writer converts what the door keeps into the field's own type and units, and a refused value changes nothing.
TEST(FieldDoor, TheWriterStoresWhatTheDoorKeepsAndNothingThatItRefuses) {
  Sector sector{.Key = 500};
  EXPECT_EQ(Write(sector, &Sector::Key, 12.34, WayIn::Typed), QString());
  EXPECT_EQ(sector.Key, 1234);
  EXPECT_EQ(Write(sector, Inside(&Sector::Demographics, &SectorDemographics::PctWhite), 12.3, WayIn::Typed), QString());
  EXPECT_EQ(sector.Demographics.PctWhite, 123);
  const Written rounded =
      Write(sector, Inside(&Sector::Demographics, &SectorDemographics::PctWhite), 12.34, WayIn::Imported);
  EXPECT_EQ(rounded, "12.34 would be rounded to 12.3");
  EXPECT_FALSE(Write(sector, &Sector::Key, 12.345, WayIn::Typed));
  EXPECT_FALSE(Write(sector, &Sector::BasePop, 40000, WayIn::Imported));
  EXPECT_EQ(std::tuple(sector.Key, sector.BasePop), std::tuple(1234, std::int16_t{0}));
  Facility store;
  EXPECT_EQ(Write(store, &Facility::Name, QString("A name too long to keep"), WayIn::Imported),
            "would be cut to 16 characters");
  EXPECT_EQ(store.Name, "A name too long");
  EXPECT_FALSE(Write(store, &Facility::Name, QString("A name too long to keep"), WayIn::Typed));
  EXPECT_EQ(store.Name, "A name too long");
}

}  // namespace
}  // namespace tarvo
