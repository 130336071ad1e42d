/*
 * Checks how numbers become text and text becomes numbers, and how values are rounded or refused
 * on the way. Most tests run a table of inputs and expected results through one function. Two
 * others compare a function with an independent reading, by the standard library or by Qt, over
 * many values drawn from a fixed seed, so a failure repeats on the next run. Reading has a lenient
 * side for files and a strict one for typed input, and they differ for numbers too near zero for a
 * single.
 */
#include "engine/base/number_text.h"

#include <bit>
#include <charconv>
#include <random>

#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

TEST(Masked, FollowsThePlaceholders) {
  const struct {
    double value;
    QString mask, text;
  } cases[] = {
      {0.5, "#.00", ".50"},
      {0.5, "0.00", "0.50"},
      {5, "0000", "0005"},
      {0.5, "##.##%", "50.%"},
      {0, "##.##%", ".%"},
      {0, "###,###", ""},
      {0.4, "###,###", ""},
      {0, "##0.00", "0.00"},
      {1234, "$#,###,##0", "$1,234"},
      {-1234567.5, "$#,##0", "-$1,234,568"},
      {1234, "  ###,###", "  1,234"},
      {123456, "#.#", "123456."},
      {2.675, "0.00", "2.68"},
      {999.996, "#,##0.00", "1,000.00"},
      {0.05, "#.0", ".1"},
      {0.004, "0.000#", "0.004"},
      {-0.001, "0.00", "0.00"},
      {12.5, "(#.0)", "(12.5)"},
      {12.5, ".00", "12.50"},
  };
  // A # shows a digit only if there is one, a 0 always does, and the point stays even when no
  // digit follows: 0.5 as "##.##%" is "50.%". Digits beyond the places before the point are kept,
  // as in "123456.". The minus goes before the $, and is dropped when the value rounds to zero.
  // The double nearest 2.675 lies just below it, so "2.68" needs rounding by decimal digits, not
  // by the binary value.
  for (const auto& [value, mask, text] : cases) EXPECT_EQ(Masked(value, mask), text) << mask.toStdString();
  // The single is about 2.67499995, and widening it to a double first would give "2.67".
  EXPECT_EQ(Masked(2.675f, u"0.00"), "2.68");
}

TEST(NumberTexts, UseOnlyTheDigitsNeeded) {
  EXPECT_EQ(ShortText(0.1f), "0.1");
  EXPECT_EQ(ShortText(0.00005f), "0.00005");
  EXPECT_EQ(ShortText(1234567.0f), "1234567");
  // The sum is 0.30000000000000004 as a double, so the text has to stop short of the full 17
  // digits.
  EXPECT_EQ(ShortText(0.1 + 0.2), "0.3");
  EXPECT_EQ(BareNumber(2007), " 2007 ");
  EXPECT_EQ(BareNumber(0.5f), " .5 ");
  EXPECT_EQ(NumberText(-0.25), "-.25");
  // The key counts hundredths, so its last two digits go after the point.
  EXPECT_EQ(KeyText(9999999), "99999.99");
  EXPECT_EQ(YearText2(2005), "05");
}

// What the single's shortest text reads as in a double, by the standard library.
double ReadAsShortestText(float value) {
  char text[32];
  // The text has no closing zero, so its end must be passed on. The 32 characters are ample, as
  // the shortest text of a single has at most 15.
  const char* end = std::to_chars(std::begin(text), std::end(text), value).ptr;
  double read = 0;
  std::from_chars(text, end, read);
  return read;
}

TEST(DecimalValue, IsWhatTheShortestTextReadsAs) {
  // Plain widening would give about 0.10000000149 instead.
  EXPECT_EQ(DecimalValue(0.1f), 0.1);
  EXPECT_EQ(DecimalValue(-12.34f), -12.34);
  EXPECT_EQ(DecimalValue(3.0f), 3.0);
  // Values with few decimals, as typed, and singles taken at random across every size a value may have.
  std::vector<float> values;
  for (int hundredths = -200'000; hundredths <= 200'000; ++hundredths) values.push_back(hundredths / 100.0f);
  for (int tenThousandths = 1; tenThousandths <= 100'000; ++tenThousandths) values.push_back(tenThousandths / 1e4f);
  // Walks 50 neighbours down from each edge. The spacing of singles changes at powers of two, and
  // below 0x1p-126 they lose precision as subnormals.
  for (const float edge : {0x1p-126f, 0x1p-24f, 0.5f, 1.0f, 0x1p23f, 0x1p24f, 3.4e38f}) {
    for (float near = edge, step = 0; step < 50; ++step) values.push_back(near = std::nextafter(near, 0.0f));
  }
  std::mt19937 random(7);
  for (int drawn = 0; drawn < 300'000; ++drawn) {
    const auto bits = static_cast<std::uint32_t>(random());
    // Random bits spread over every exponent, unlike random values in a range. Infinities and NaNs
    // are left out; a NaN would not even equal itself.
    if (const float value = std::bit_cast<float>(bits); std::isfinite(value)) values.push_back(value);
  }
  // An assertion, so that one mistake does not print hundreds of thousands of failures.
  for (const float value : values) ASSERT_EQ(DecimalValue(value), ReadAsShortestText(value)) << value;
}

TEST(FacNumText, LinesUpThePoints) {
  // The text is eight characters wide and the point, shown or not, has the sixth place; unused
  // places after it are blanks.
  EXPECT_EQ(FacNumText(1200), "   12   ");
  EXPECT_EQ(FacNumText(1250), "   12.5 ");
  EXPECT_EQ(FacNumText(1234), "   12.34");
  EXPECT_EQ(FacNumText(5), "     .05");
}

TEST(Rounding, TakesHalvesToEvenAndReportsOverflow) {
  EXPECT_EQ(RoundToInt16(2.5), 2);
  EXPECT_EQ(RoundToInt16(-3.5), -4);
  // The half goes to the even 32768, one more than 16 bits hold, so the range has to be checked
  // after rounding.
  EXPECT_EQ(RoundToInt16(32767.5), std::nullopt);
  EXPECT_EQ(RoundToInt32(std::nan("")), std::nullopt);
  // Clamping gives the nearest limit where rounding gives no value.
  EXPECT_EQ(ClampToInt32(1e12), 2147483647);
}

TEST(ParseNumber, IsLenientButOnlyWithNumbers) {
  const std::pair<QString, double> good[] = {{" 12 ", 12},          {".5", 0.5},           {"5.", 5},
                                             {"+1e3", 1000},        {"1,234.5", 1234.5},   {"-$7", -7},
                                             {"1,500", 1500},       {"12,000.5", 12000.5}, {"$1,234,567", 1234567},
                                             {"-999,999", -999999}, {"0.125", 0.125},      {"0125", 125},
                                             {"100,000", 100000}};
  for (const auto& [text, value] : good) EXPECT_EQ(ParseNumber(text), value) << text.toStdString();
  // Commas must part groups of exactly three digits before the point, and a grouped number may not
  // start with 0: "0,125" is refused, while "0125" without a comma is 125. A number too large for
  // a double is refused as well.
  for (const QString bad :
       {"",        " ",     "-",     ".",     "1 2",    "1-4",      "nan",    "inf",     "1e999",
        "12a",     ",5",    "1,5",   "12,34", "1,2345", "1234,567", "1,,234", "1,234,5", "1,234,",
        "1.5,000", "0.1,5", "0,125", "0,001", "01,234", "-0,125",   "$0,500", "00,123",  "012,345,678"}) {
    EXPECT_EQ(ParseNumber(bad), std::nullopt) << bad.toStdString();
  }
  // What a single holds only roughly, or as 0, is no number that a person may type.
  const std::pair<QString, std::optional<float>> typed[] = {
      {"1e-50", std::nullopt}, {"-1e-40", std::nullopt}, {"1e-30", 1e-30f}, {"0", 0.0f}, {"-0", 0.0f}, {"2.5", 2.5f}};
  for (const auto& [text, value] : typed) EXPECT_EQ(ParseTypedSingle(text), value) << text.toStdString();
  // The reading for files takes as 0 what the typed one above refuses.
  EXPECT_EQ(ParseSingle(u"1e-50"), 0.0f) << "as a file may hold it";
  // Keys are kept in hundredths, so 12.5 becomes 1250.
  EXPECT_EQ(ParseKey(u"12.5"), 1250);
  EXPECT_EQ(ParseKey(u"99999999"), std::nullopt);
  EXPECT_EQ(LeadingNumber(u" 12.5 stores"), 12.5);
}

// Every typed number passes through the one near-zero rule, whether a single or a whole number keeps it.
TEST(TypedNumbers, NoneTooNearZeroBecomesAnotherNumberWithoutAWord) {
  const struct {
    QString typed;
    bool tooNear;
    std::optional<float> single;
    std::optional<std::int16_t> whole;
  } cases[] = {
      {"1e-50", true, std::nullopt, std::nullopt},
      {"-1e-40", true, std::nullopt, std::nullopt},
      {"1.1e-38", true, std::nullopt, std::nullopt},
      {"1.2e-38", false, 1.2e-38f, 0},
      {"1e-30", false, 1e-30f, 0},
      {"0", false, 0.0f, 0},
      {"-0", false, 0.0f, 0},
      {"0.4", false, 0.4f, 0},
      {"2.5", false, 2.5f, 2},
      {"-1", false, -1.0f, -1},
      {"40000", false, 40000.0f, std::nullopt},
      {"x", false, std::nullopt, std::nullopt},
  };
  // The border is the smallest normal single, about 1.1755e-38, so 1.1e-38 is refused and 1.2e-38
  // passes. Zero itself is fine. For whole numbers, 1e-30 may round to 0, 2.5 goes to the even 2,
  // and 40000 is beyond 32,767.
  for (const auto& [typed, tooNear, single, whole] : cases) {
    SCOPED_TRACE(typed.toStdString());
    // Text that is no number counts as 0 here, so "x" is not too near zero but is still refused by
    // both parsers.
    EXPECT_EQ(IsTooNearZero(ParseNumber(typed).value_or(0)), tooNear);
    EXPECT_EQ(ParseTypedSingle(typed), single);
    EXPECT_EQ(ParseTypedInt16(typed), whole);
  }
  EXPECT_EQ(ParseInt16(u"1e-50"), 0) << "as a file may hold it";
  EXPECT_EQ(TooNearZero(u" 1e-50 "),
            "1e-50 is too near 0 to be kept: enter 0, or a number further from 0 than 1.2e-38.");
}

// Every range that refuses a value is put into words here, and its limits are written one way.
TEST(RangeWords, PhraseEveryKindOfBound) {
  const struct {
    Limits limits;
    QString words;
  } cases[] = {
      {{.least = 0, .greatest = 999'999'999}, "from 0 to 999,999,999"},
      {{.least = 0.1, .greatest = 99.99}, "from 0.1 to 99.99"},
      {{.least = -1'234.5, .greatest = 1'000}, "from -1,234.5 to 1,000"},
      {{.least = 1, .greatest = 32'767}, "from 1 to 32,767"},
      {{.least = 0}, "at least 0"},
      {{.least = 0, .leastAllowed = false}, "above 0"},
      {{.greatest = 100}, "at most 100"},
      {{.least = 0, .greatest = 9, .leastAllowed = false}, "above 0 and at most 9"},
      {{}, ""},
  };
  // A limit that is not set is left out, and with neither set the words are empty. A least value
  // that is itself not allowed turns "at least" or "from" into "above".
  for (const auto& [limits, words] : cases) EXPECT_EQ(RangeWords(limits), words);
  EXPECT_EQ(LimitText(999'999.94), "999,999.94");
  EXPECT_EQ(LimitText(-100), "-100");
  EXPECT_EQ(LimitText(1e30), "1E+30");
}

// What no text of a record may hold, typed or read.
TEST(ControlCharacters, AreTheC0AndC1ControlsAndDelete) {
  // The codes are the ends of each range and some inside; 0x20, 0x7E and 0xA0 further down are the
  // neighbours just outside.
  for (const char16_t code : {0x00, 0x09, 0x0A, 0x0D, 0x1F, 0x7F, 0x80, 0x81, 0x9D, 0x9F})
    EXPECT_TRUE(IsControlCharacter(QChar(code))) << int(code);
  // The narrower rule: these C1 codes are controls, yet they do not break a fixed text.
  for (const char16_t code : {0x80, 0x81, 0x9F}) EXPECT_FALSE(BreaksAFixedText(QChar(code))) << int(code);
  for (const char16_t code : {0x20, 0x7E, 0xA0, 0xFF, 0x20AC}) {
    EXPECT_FALSE(IsControlCharacter(QChar(code))) << int(code);
  }
}

// A number read by the quick way for plain digits is the double that the locale's reading gives, bit for bit, and a
// text that only the locale's reading takes or refuses is still read by it.
TEST(ParseNumber, ReadsPlainDigitsAsTheLocalesReadingDoes) {
  std::mt19937_64 random(7);
  for (int draw = 0; draw < 20'000; ++draw) {
    const double number = std::bit_cast<double>(random());
    if (!std::isfinite(number)) continue;
    for (const char format : {'g', 'e', 'f'}) {
      const QString text = QString::number(number, format, static_cast<int>(random() % 20));
      // In the f format a large double can run to over 300 digits; such texts are passed over.
      if (text.size() > 40) continue;
      bool ok = false;
      const double locale = text.toDouble(&ok);
      // Printing with few digits can round up past the largest double, as 1.7e308 does to
      // "2e+308", so a refusal is a possible right answer.
      ASSERT_EQ(ParseNumber(text), ok && std::isfinite(locale) ? std::optional(locale) : std::nullopt)
          << text.toStdString();
      if (ok) {
        // Comparing bits tells -0 from 0, which the equality above does not.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(*ParseNumber(text)), std::bit_cast<std::uint64_t>(locale));
      }
    }
  }
  // Texts that random numbers do not produce: bare points, leading zeros, half-written exponents,
  // and exponents beyond a double on both sides.
  for (const char* text :
       {"0012", "-0", ".5", "5.", "-.5", "1e5", "1E-3", "1e-400", "1e400", "--5", "5e", "e5", "-", "."}) {
    bool ok = false;
    const double locale = QString(text).toDouble(&ok);
    EXPECT_EQ(ParseNumber(QString(text)), ok && std::isfinite(locale) ? std::optional(locale) : std::nullopt) << text;
  }
}

}  // namespace
}  // namespace tarvo
