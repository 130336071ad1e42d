/*
 * Pins down how two-character lifestyle codes map to segment numbers counted from 1, and what
 * becomes of codes, names and weights that do not fit. The two schemes shared by the tests differ
 * in size, 120 segments with letters and 90 with digits, which some tests use to provoke a refusal
 * or a replacement. Names and weights pass through real files in a temporary folder.
 */
#include "engine/model/lifestyle.h"

#include <QTemporaryDir>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/model/lifestyle_weights.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

const SegmentScheme kLetters(LifestyleCoding::LettersOn), kDigits(LifestyleCoding::DigitsOn);

// A code is a row and a column. With letters, rows of 8 make B3 segment 8 + 3 = 11; with digits,
// rows of 10 counted from 0 make 10 segment 10 + 0 + 1 = 11.
TEST(Segments, CodesRunRowByRow) {
  const std::tuple<SegmentScheme, QString, int> cases[] = {{kLetters, "A1", 1},   {kLetters, "B3", 11},
                                                           {kLetters, "O8", 120}, {kDigits, "00", 1},
                                                           {kDigits, "10", 11},   {kDigits, "89", 90}};
  for (const auto& [scheme, code, segment] : cases) {
    EXPECT_EQ(scheme.Find(code), segment);
    EXPECT_EQ(scheme.LifestyleCode(segment), code);
  }
  for (const QString code : {"P1", "A9", "A0", "a1", "A", "00"}) EXPECT_FALSE(kLetters.Find(code));
  for (const QString code : {"90", "A1", "0:", ""}) EXPECT_FALSE(kDigits.Find(code));
}

TEST(Segments, InvalidCodesAreReplacedAndTheFirstFiveReported) {
  Table<Sector> sectors;
  // Seven of the eight codes are invalid, so five get their own message and a sixth message stands
  // for the other two.
  for (const char* code : {"A", "P1", "A9", "B2", "?", "?", "?", "?"}) sectors.Append({.Key = 1250, .Lifestyle = code});
  RecordedFeedback feedback;
  CheckLifestyleSegs(sectors, kLetters, feedback);
  EXPECT_THAT(
      feedback.messages,
      ElementsAre("Invalid Lifestyle Segment ( segment not 2 characters) for sector 12.5 is being replaced by O8",
                  "Invalid Lifestyle Segment  for sector 12.5 is being replaced by O8",
                  "Invalid Lifestyle Segment for sector 12.5 is being replaced by O8", testing::_, testing::_,
                  HasText("Segmentes  will changed to O8 but not reported")));
  EXPECT_EQ(sectors[4].Lifestyle, "B2");
  EXPECT_EQ(sectors[8].Lifestyle, "O8");

  feedback.messages.clear();
  CheckLifestyleSegs(sectors, kDigits, feedback);
  EXPECT_EQ(feedback.messages[0], "Invalid Lifestyle Segment ( O8) for sector 12.5 is being replaced by 00");
}

TEST(Segments, NamesThatTheFileLacksFallBackOnTheCodes) {
  const QTemporaryDir folder;
  const QString sysDir = folder.path() + "/";
  EXPECT_EQ(ReadLifestyleNames(kLetters, sysDir)[11], "B3");
  EXPECT_EQ(ReadLifestyleNames(SegmentScheme(LifestyleCoding::LettersOff), sysDir)[11], "");

  WriteFile(sysDir + "LIFESTYLE00.TXT", "\"Young, urban\",Retired\r\nRural\r\n");
  // A comma inside quotes belongs to the name, while other commas and line ends part names. Rural
  // is therefore the third, and segment 4 falls back on its code, 03.
  const auto names = ReadLifestyleNames(kDigits, sysDir);
  ASSERT_EQ(names.size(), 90);
  EXPECT_EQ(QStringList({names[1], names[3], names[4]}), QStringList({"Young, urban", "Rural", "03"}));
}

TEST(WeightsFile, HoldsOneWholeNumberASegment) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("weights.txt");
  auto weights = SegmentWeights::Filled(100);
  weights[2] = 7;
  weights[90] = 300;
  WriteWeights(path, kDigits, weights);
  EXPECT_TRUE(ReadFile(path).startsWith("100\r\n7\r\n100\r\n"));
  EXPECT_EQ(ReadWeights(path, kDigits), weights);
  EXPECT_THROW(ReadWeights(path, kLetters), Failure);

  // Whole numbers only, in any range: the editor tests the range, and a fraction would be another weight.
  WriteFile(path, QByteArray("2, 400,").repeated(60));
  // The file holds 120 numbers for 90 segments, so a surplus is accepted.
  const SegmentWeights whole = ReadWeights(path, kDigits);
  EXPECT_EQ(std::tuple(whole[1], whole[2]), std::tuple(2, 400));
  WriteFile(path, "heavy," + ReadFile(path));
  EXPECT_THROW(ReadWeights(path, kDigits), Failure);
  // Exactly 90 items, so that the fraction alone can cause the refusal.
  WriteFile(path, "150.5," + QByteArray("100,").repeated(89));
  EXPECT_THROW(ReadWeights(path, kDigits), Failure);
  EXPECT_EQ(RefusalOf(ReadValidWeights(path, kDigits)),
            "\"150.5\" is not a weight: " + path + ".  Enter a whole number from -32,768 to 32,767.");
}

}  // namespace
}  // namespace tarvo
