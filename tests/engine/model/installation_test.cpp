/*
 * Reads, checks and saves the header file and the forecast file beside it, working on real files
 * in a temporary folder. Most tests take the bytes of the shipped header file, change a few of
 * them by offset, write them out and hand the path to a reader or writer. They then compare the
 * structure that was read, the messages and the bytes left on disk. Refusals are mostly compared
 * word for word, since the text names the file, the reason and what stays in use. Within a test
 * the paths, the shipped bytes and the message list are shared, so changes add up until they are
 * written over or cleared.
 */
#include <QTemporaryDir>
#include <cmath>
#include <random>

#include "engine/base/failure.h"
#include "engine/base/number_text.h"
#include "engine/model/extra_columns.h"
#include "engine/model/forecast_file.h"
#include "engine/model/header_file.h"
#include "engine/model/header_limits.h"
#include "engine/model/model_file.h"
#include "file_bytes.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The second record of a header file begins here, after the 1,024 bytes of the header record. It
// is 3,120 bytes long, which gives the 4,144 that the refusals below quote as a header file's
// size.
constexpr int kSettings = 1024;

// The framework builds a new fixture for each test, so each one begins with an empty folder, the
// shipped bytes as they are on disk and no messages.
class Installed : public testing::Test {
 protected:
  // Writes over the header file at `path` and reads it as start-up does, so a test may call it
  // again for a fresh start. A forecast file that the test has put in the folder is read along
  // with it. Messages are added to those already in `feedback`, and a file that is refused throws
  // Failure.
  Installation Start(const FileBytes& file) {
    WriteFile(path, file.bytes);
    return ReadInstallation(path, feedback);
  }

  // Returns the strategies, numbered from 1, and sets aside in `leftOut` what the reader dropped,
  // so that a test can check both after one call.
  Table<ForecastStrategy> Forecasts(const QByteArray& text) {
    WriteFile(forecastPath, text);
    ForecastFile read = ReadForecasts(forecastPath, feedback);
    leftOut = read.leftOut;
    return read.strategies;
  }

  // Must be declared before the paths: members are built in the order of their declaration, and
  // both paths are made from this folder. It is removed with its files when the test ends.
  QTemporaryDir folder;
  const QString path = folder.filePath("Tarvo.sys"), forecastPath = folder.filePath("fcst.txt");
  // The setters change these bytes in place and return a reference to them, so
  // `Start(shipped.SetShort(...))` leaves the change in force for later uses in the same test. A
  // test that needs the bytes unchanged copies them first or reads the file again.
  FileBytes shipped = FileBytes::Of("data/Tarvo.sys");
  RecordedFeedback feedback;
  ForecastsLeftOut leftOut;  // By the last read of Forecasts.
};

TEST_F(Installed, TheWriterReproducesTheShippedHeaderFile) {
  Installation installation = Start(shipped);
  const ModelHeader& header = installation.SysHeader;
  EXPECT_TRUE(header.InMiles() && header.InSquareFeet() && header.InLatLong());
  EXPECT_EQ(installation.SysSettings.DefaultFilePath, "");

  // The writer goes by SysFilePath. A name that is not yet in the folder shows that it can also
  // make the file, not just write over one.
  installation.SysFilePath = folder.filePath("New.sys");
  WriteHeaderFile(installation);
  // FirstChange, not FirstDifference: the shipped file holds NULs in some texts, and they come
  // back as blanks.
  EXPECT_EQ(FirstChange(shipped.bytes, ReadFile(installation.SysFilePath)), -1);
}

TEST_F(Installed, TextsThatTheFileLeftAsNulsAreWrittenBlank) {
  WriteHeaderFile(Start(shipped));
  const QByteArray written = ReadFile(path);
  // Offsets from the start of the file. The last entry covers the whole block of column names, 120
  // bytes in slots of 12, and not a single name.
  const TextAt texts[] = {{"project number", 98, 22},
                          {"analyst", 152, 32},
                          {"fallback map path", kSettings + 92, 66},
                          {"default file path", kSettings + 1246, 66},
                          {"extra column names", kSettings + 1446, 120}};
  for (const auto& [text, offset, width] : texts) {
    // Makes sure that the shipped file does hold NULs here. If it held blanks already, the check
    // of the written file would prove nothing.
    EXPECT_EQ(shipped.bytes.mid(offset, width), QByteArray(width, '\0')) << text;
    EXPECT_EQ(written.mid(offset, width), QByteArray(width, ' ')) << text;
  }
}

TEST_F(Installed, SettingsAndReservedBytesAreKept) {
  // Fills the whole settings record with a byte that is neither NUL nor blank. A writer that put
  // zeros or blanks where the reader has no field would then show up in the comparison below.
  shipped.SetText(kSettings, QByteArray(3120, '\x81'));
  // Low Draw and the Market Share Cutoff must be at least 0, and the filler has its sign bit set,
  // which makes it a negative single. Both therefore need a proper value before the file can be
  // read.
  shipped.SetSingle(kSettings, 15).SetSingle(kSettings + 4, 2).SetShort(kSettings + 10, 1);
  // Each text is padded to its full width so that no filler is left at its end. The column names
  // begin at 1446 and are 12 bytes wide, so the second begins at 1458 and is read as XColNames[2].
  shipped.SetText(kSettings + 1246, QByteArray("C:\\Models\\").leftJustified(66))
      .SetText(kSettings + 1458, "Income      ");
  const Installation installation = Start(shipped);
  const SystemSettings& settings = installation.SysSettings;
  EXPECT_EQ(std::tuple(settings.LowDraw, settings.MSCutoff, settings.IncludeAddresses), std::tuple(15, 2, true));
  EXPECT_EQ(settings.DefaultFilePath, "C:\\Models\\");
  EXPECT_EQ(settings.XColNames[2], "Income");
  WriteHeaderFile(installation);
  EXPECT_EQ(FirstChange(shipped.bytes, ReadFile(path)), -1);

  // The file has grown since it was read: it is another now.
  const QByteArray other = shipped.bytes + "more";
  // Written behind the back of `installation`, which still holds what it read from the file of
  // 4,144 bytes. The writer has to look at the file as it is now and cannot rely on the earlier
  // read.
  WriteFile(path, other);
  EXPECT_EQ(
      RefusalOf(WriteHeaderFile(installation)),
      path + " cannot be a header file: it has 4,148 bytes, and a header file has 4,144.  Nothing was written to it.");
  EXPECT_EQ(ReadFile(path), other);
  EXPECT_THROW(Start({other}), Failure) << "Nor does start-up take it";
}

TEST_F(Installed, DefaultsAreRepairedSilently) {
  shipped.SetText(24, " ").SetShort(at::PriceAdjust, 150).SetShort(at::DistUnit, 0);
  shipped.SetShort(at::Pop2Years, 5).SetShort(at::FieldMonth, 6).SetShort(at::NumFac, 9).SetSingle(at::MapScale, 0);
  const Installation installation = Start(shipped);
  // Some of the values set above come back changed: a price adjustment of 150 as 100, a Pop2Years
  // of 5 as 1, a field month of 6 as 5 and a count of 9 facilities as 0.
  const ModelHeader header = DefaultModel(installation).ModelHdr;
  EXPECT_EQ(std::tuple(header.ReportStyle, header.Release, header.PriceAdjust, header.IPAWeight[1]),
            std::tuple(1, 0, 100, 20));
  // With distance unit 0 the factor is 0.625 and the scale 1 / 0.625 = 1.6, so the 0 in the file
  // is never used and there is nothing to tell the user.
  EXPECT_EQ(std::tuple(header.DistFactor, header.MapScale), std::tuple(0.625f, 1.6f)) << "The units set the scale";
  EXPECT_EQ(std::tuple(header.Pop2Years, header.Pop3Years, header.FieldMonth), std::tuple(1, 3, 5));
  EXPECT_EQ(header.Layout.NumFac, 0);
  EXPECT_EQ(feedback.messages, QStringList());
}

// A map scale of 0, which earlier builds kept, would make every distance 0: each read of the header file takes it as
// 1 and says so once, as a model's read does; where the units set the scale, the file's 0 is not what is used.
TEST_F(Installed, AMapScaleOfZeroIsTakenAsOneAndSaidOnceByEachRead) {
  const QString said = "The header file %1 cannot be kept as it is: its map scale 0 is taken as 1.";
  // Unit 1 is needed here: with unit 0 the scale would follow from the unit, as the end of this
  // test shows, and the 0 would pass without a message.
  shipped.SetSingle(at::MapScale, 0).SetShort(at::DistUnit, 1);
  EXPECT_EQ(Start(shipped).SysHeader.MapScale, 1);
  EXPECT_THAT(feedback.messages, ElementsAre(said.arg(path)));

  // Reads the file from disk again because `shipped` now carries the scale of 0. The installation
  // in use must be without it, so that the message can come from the alternate file alone.
  Installation installation = Start(FileBytes::Of("data/Tarvo.sys"));
  const QString other = folder.filePath("Other.sys");
  WriteFile(other, shipped.bytes);
  // The alternate read returns its messages instead of adding them to `feedback`. On a refusal,
  // value_or supplies a list that cannot match, so the check fails with a readable text.
  EXPECT_THAT(ReadAlternateHeaderFile(installation, other, Market()).value_or(QStringList{"refused"}),
              ElementsAre(said.arg(other)));
  EXPECT_EQ(installation.SysHeader.MapScale, 1);
  // The read has made Other.sys the header file in use, so this save replaces the 0 on disk by 1.
  ASSERT_TRUE(WriteHeaderFile(installation));
  EXPECT_THAT(ReadAlternateHeaderFile(installation, other, Market()).value_or(QStringList{"refused"}), IsEmpty())
      << "Saved, the 1 is read back without a word";

  // The message of the first Start is still in the list and would fail the check that follows.
  feedback.messages.clear();
  EXPECT_EQ(Start(shipped.SetShort(at::DistUnit, 0)).SysHeader.MapScale, 1.6f);
  EXPECT_THAT(feedback.messages, IsEmpty());
}

// Weights that do not add up to 100, which Save Header Info may write, are all taken as 20 on reading, and the read
// says so.
TEST_F(Installed, AlignmentWeightsThatDoNotAddUpAreTakenAsTwentyAndSaid) {
  // The first of the five weights goes from 20 to 15, so they add up to 95. The weights read are
  // then those of a new ModelHeader, while the message quotes the ones found in the file.
  EXPECT_EQ(Start(shipped.SetShort(at::IPAWeight, 15)).SysHeader.IPAWeight, ModelHeader().IPAWeight);
  EXPECT_THAT(feedback.messages, ElementsAre("The header file " + path +
                                             " cannot be kept as it is: its IPA weights 15, 20, 20, 20, 20, which do "
                                             "not add up to 100, are taken as 20 each."));
}

TEST_F(Installed, AnAlternateFileReplacesTheHeaderOnlyWhenItIsWhole) {
  Installation installation = Start(shipped);
  const QString other = folder.filePath("Other.sys");
  Market open;
  // Shows below where the names come from: after a file of version 1 is read, this one stands in
  // XColNames[1].
  open.ExtraColumnNames[1] = "Income";
  // One rule and one wording for a file that is shorter and one that is longer.
  for (const QByteArray& bytes : {shipped.bytes.chopped(1), shipped.bytes + "more", QByteArray("QZK RX  LB")}) {
    WriteFile(other, bytes);
    // FixedText is asked for thousands separators here, so the three files are reported with
    // 4,143, 4,148 and 10 bytes.
    EXPECT_EQ(RefusalOf(ReadAlternateHeaderFile(installation, other, open)),
              other + " cannot be a header file: it has " + FixedText(bytes.size(), 0, true) +
                  " bytes, and a header file has 4,144.  The header file in use is still " + path + ".");
    EXPECT_EQ(installation.SysFilePath, path);
  }

  // The version decides how the lifestyle code is read on this path: with version 1, a 3 becomes
  // LettersOff. The last check gives the same bytes to start-up, which makes DigitsOn of them.
  WriteFile(other, shipped.SetShort(at::Version, 1).SetShort(at::LifestyleMode, 3).bytes);
  ReadAlternateHeaderFile(installation, other, open);
  EXPECT_EQ(installation.SysFilePath, other);
  EXPECT_EQ(installation.SysHeader.LifestyleMode, LifestyleCoding::LettersOff);
  EXPECT_EQ(installation.SysSettings.XColNames[1], "Income");
  // There is no forecast file in the folder, so start-up supplied the four built-in strategies,
  // and they are still there after the change of header file.
  EXPECT_EQ(installation.ForecastStrategies.size(), 4);
  EXPECT_EQ(Start(shipped).SysHeader.LifestyleMode, LifestyleCoding::DigitsOn);  // Start-up ignores the version.
}

// A model's texts may hold control characters, which a header file's may not: the names are taken with blanks in
// their place, the user is told, and the file then saves.
TEST_F(Installed, AnOldAlternateFileTakesTheOpenModelsColumnNamesAsAHeaderFileCanKeepThem) {
  Installation installation = Start(shipped);
  const QString other = folder.filePath("Other.sys");
  WriteFile(other, shipped.SetShort(at::Version, 1).bytes);
  Market open;
  open.ExtraColumnNames[1] = "In\tcome";
  open.ExtraColumnNames[2] = "Age";
  EXPECT_THAT(ReadAlternateHeaderFile(installation, other, open).value_or(QStringList{"refused"}),
              ElementsAre("The extra column names of the open model held control characters, which a header file "
                          "cannot keep: they were taken as blanks."));
  EXPECT_EQ(installation.SysSettings.XColNames[1], "In come");
  EXPECT_EQ(installation.SysSettings.XColNames[2], "Age");
  // RefusalOf gives "(done)" for a result that is not a refusal. Comparing with it, instead of
  // testing for success, puts the refusal's words in the output when the check fails.
  EXPECT_EQ(RefusalOf(WriteHeaderFile(installation)), "(done)");

  open.ExtraColumnNames[1] = "Income";
  EXPECT_THAT(ReadAlternateHeaderFile(installation, other, open).value_or(QStringList{"refused"}), ElementsAre());
}

// A model typed as numbers only and saved without calculating: its texts are blanks, as a header file's may be.
FileBytes TypedModel(int facilities, int sectors) {
  Market market;
  // Gives each facility a place of its own and the keys 100, 200 and so on. With a count of 0 a
  // loop does not run, which is how the model with 10 facilities and no sectors is made.
  for (const int fac : OneTo(facilities)) market.Store(static_cast<float>(fac), 0, "").Key = fac * 100;
  for (const int sec : OneTo(sectors)) market.Area(0, static_cast<float>(sec));
  QTemporaryDir folder;
  const QString path = folder.filePath("typed.bal");
  WriteData(market, path);
  // The bytes are read into the result before `folder` is destroyed and takes the file with it.
  return {ReadFile(path)};
}

// Each refused file goes through four routes: the alternate read, a save over it, a save of the
// extra columns and start-up. They must agree on the reason, change nothing in memory and leave
// the file as it was. The accepted files then show how far the rules let a file go.
TEST_F(Installed, AnAlternateFileThatCannotBeAHeaderFileIsRefused) {
  Installation installation = Start(shipped);
  // Compared with after each refusal, to show that no part of a refused file was taken before the
  // fault was found.
  const Installation before = installation;
  const QString other = folder.filePath("Other.sys");
  const auto read = [&](const FileBytes& file) {
    WriteFile(other, file.bytes);
    return ReadAlternateHeaderFile(installation, other, Market());
  };
  // Works on a copy, so `shipped` stays as it is and each case carries its own change and no
  // other.
  const auto changed = [&](auto change) {
    FileBytes file = shipped;
    change(file);
    return file;
  };
  const auto single = [&](qsizetype at, float value) { return changed([=](FileBytes& f) { f.SetSingle(at, value); }); };
  const auto whole = [&](qsizetype at, int value) { return changed([=](FileBytes& f) { f.SetShort(at, value); }); };
  // A model cut to exactly 4,144 bytes is still named as a model, so size alone does not settle
  // it. In the text that begins with a good signature, the bytes 'a' and 'b' stand at the
  // version's offset: 97 + 98 * 256 = 25185. A NaN is neither below nor above a bound, so those
  // rows fail unless the check asks for what is allowed. The 9.5 is refused against the lower
  // limit of 10 that the file already holds.
  const std::pair<FileBytes, QString> refused[] = {
      {TypedModel(1, 1), "it is laid out as a model file, with 1 facility and 1 sector"},
      {TypedModel(2, 3), "it is laid out as a model file, with 2 facilities and 3 sectors"},
      {TypedModel(10, 0), "it is laid out as a model file, with 10 facilities and 0 sectors"},
      {{TypedModel(1, 1).bytes.left(4144)}, "it is laid out as a model file, with 1 facility and 1 sector"},
      {FileBytes::Town(), "it is laid out as a model file, with 40 facilities and 300 sectors"},
      {FileBytes::Of("data/samples/town.p1"), "it is laid out as a model file, with 40 facilities and 300 sectors"},
      {FileBytes::Of("data/samples/M074_maj.qzb"), "it has 6,392 bytes, and a header file has 4,144"},
      {{shipped.bytes + "more"}, "it has 4,148 bytes, and a header file has 4,144"},
      {changed([](FileBytes& f) { f.SetText(9, "T"); }), "it has the signature of a Tactics model"},
      {changed([](FileBytes& f) { f.SetText(kSettings + 1246, "C:\\\x02"); }), "its texts hold control characters"},
      {whole(at::MaxSec, 0), "its maximum number of sectors is 0, not from 1 to 32,767"},
      {whole(at::MaxBar, -4), "its maximum number of barriers is -4, not from 0 to 32,767"},
      {whole(at::MaxSites, -1), "its maximum number of site evaluations is -1, not from 0 to 32,767"},
      {single(at::DefRadius, -0.5f), "its default radius is -0.5, and it must be above 0"},
      {single(at::LowImage, -5), "its lower image limit is -5, and it must be above 0"},
      {single(at::LowImage, 0), "its lower image limit is 0, and it must be above 0"},
      {single(at::LowImage, NAN), "its lower image limit is not a number, and it must be above 0"},
      {single(at::LowImage, INFINITY), "its lower image limit is infinite, and it must be above 0"},
      {single(at::FitTolerance, -1), "its fit tolerance is -1, and it must be above 0"},
      {single(at::FitTolerance, -1.2e25f), "its fit tolerance is -1.2E+25, and it must be above 0"},
      {single(at::FitTolerance, NAN), "its fit tolerance is not a number, and it must be above 0"},
      {{QByteArray(4144, 'A')}, "it does not have the signature of a Balance model, which a header file has"},
      {{QByteArray("QZK RX  LB : TARVO 2007** ab").leftJustified(4143, 'c') + "\n"},
       "its version is 25185, and a header file's is from 0 to 2"},
      {changed([](FileBytes& f) { f.SetText(0, "Street layer 12, Harlow   "); }),
       "it does not have the signature of a Balance model, which a header file has"},
      {whole(at::Version, 3), "its version is 3, and a header file's is from 0 to 2"},
      {whole(at::Version, -1), "its version is -1, and a header file's is from 0 to 2"},
      {whole(at::NumFac, 1001), "its number of facilities is 1001, not from 0 to 1,000"},
      {whole(at::NumBar, -1), "its number of barriers is -1, not from 0 to 200"},
      {whole(at::NumSister, -2), "its number of sister pairs is -2, not from 0 to 32,767"},
      {whole(at::NumSecGroups, 51), "its number of sector groups is 51, not from 0 to 50"},
      {single(at::DefRadius, 0), "its default radius is 0, and it must be above 0"},
      {single(at::HiImage, NAN), "its upper image limit is not a number, and it must be above 0"},
      {single(at::HiImage, INFINITY), "its upper image limit is infinite, and it must be above 0"},
      {single(at::HiImage, 0), "its upper image limit is 0, and it must be above 0"},
      {single(at::HiImage, -400), "its upper image limit is -400, and it must be above 0"},
      {single(at::HiImage, 9.5f), "the upper image limit, 9.5, may not be below the lower, 10"},
      {single(at::MapScale, -1), "its map scale is -1, and it must be at least 0"},
      {single(at::MapScale, NAN), "its map scale is not a number, and it must be at least 0"},
      {single(kSettings, NAN), "its Low Draw is not a number, and it must be at least 0"},
      {single(kSettings, -0.5f), "its Low Draw is -0.5, and it must be at least 0"},
      {single(kSettings + 4, NAN), "its Market Share Cutoff is not a number, and it must be at least 0"},
      {single(kSettings + 4, -1), "its Market Share Cutoff is -1, and it must be at least 0"},
  };
  for (const auto& [file, reason] : refused) {
    EXPECT_EQ(RefusalOf(read(file)),
              other + " cannot be a header file: " + reason + ".  The header file in use is still " + path + ".");
    // std::tie compares the three parts in place, without copying them.
    EXPECT_EQ(std::tie(installation.SysFilePath, installation.SysHeader, installation.SysSettings),
              std::tie(before.SysFilePath, before.SysHeader, before.SysSettings));

    // Nor is it written over, even by a save that takes it for the header file in use.
    Installation astray = installation;
    // Done on a copy: `installation` has to keep its own path for the next case.
    astray.SysFilePath = other;
    const auto written = WriteHeaderFile(astray);
    EXPECT_EQ(RefusalOf(written), other + " cannot be a header file: " + reason + ".  Nothing was written to it.");
    // Saving the extra columns meets the same refusal as a plain save, and the count in memory
    // must not become 7 when the file has not taken it.
    EXPECT_EQ(RefusalOf(SaveXtraCols(astray, {.count = 7})), RefusalOf(written));
    EXPECT_EQ(astray.SysHeader.NumExtraCols, installation.SysHeader.NumExtraCols);
    EXPECT_EQ(ReadFile(other), file.bytes) << reason.toStdString();

    // Start-up takes it no more than the command does.
    EXPECT_THAT([&] { ReadInstallation(other, feedback); },
                testing::ThrowsMessage<Failure>(other.toStdString() +
                                                " cannot be a header file: " + reason.toStdString() + "."));
  }
  // After the whole table the installation still names its own file, which is a good one, so an
  // ordinary save goes through.
  EXPECT_TRUE(WriteHeaderFile(installation).has_value());

  // Texts padded with NULs, an older layout, and the edges of the ranges.
  const FileBytes accepted[] = {
      shipped, changed([](FileBytes& f) { f.SetText(at::ProjNumber, QByteArray("P-1\0\0 ", 6)).SetText(24, " "); }),
      whole(at::Version, 1).SetShort(at::MaxFac, 1).SetShort(at::MaxBar, 0),
      single(at::DefRadius, 0.1f).SetShort(at::MaxSites, 32767), single(at::DefRadius, 99.99f),
      // What computes soundly, though its field takes less where it is typed.
      single(at::DefRadius, 0.09f), single(at::DefRadius, 150), single(at::DefRadius, 1e30f),
      single(at::RegionPCE, -12), single(at::LowImage, 1e-30f).SetSingle(at::FitTolerance, 1e-30f),
      changed([](FileBytes& f) {
        // A count of facilities and two section positions do not make a model of the file: it is
        // still taken as a header file.
        f.SetShort(at::NumFac, 3).SetLong(at::HistoryPos, 3000).SetLong(at::SpareLinesPos, 2690);
      }),
      changed(
          [](FileBytes& f) { f.SetShort(at::Version, 0).SetShort(at::NumFac, 1000).SetShort(at::NumSecGroups, 50); }),
      changed(
          [](FileBytes& f) { f.SetSingle(at::HiImage, 10).SetSingle(at::MapScale, 0).SetSingle(at::RegionPCE, 0); }),
      single(kSettings, 0).SetSingle(kSettings + 4, 0),
      changed([](FileBytes& f) { f.SetText(9, "?").SetText(8, "B"); }),  // An older signature's mode letter.
  };
  for (const FileBytes& file : accepted) {
    // The reads follow one another on the same installation. From the second file on its path is
    // already `other`, so it is this check that shows each file to be accepted.
    EXPECT_TRUE(read(file).has_value());
    EXPECT_EQ(installation.SysFilePath, other);
  }
}

// A text of one line, or a letter over and over, may have a header file's size; none is taken for one.
// The rules that the header pages and the header file share, with the words that both give.
TEST(HeaderLimits, TheImageLimitsAndTheFitLimitsKeepOneRuleEach) {
  // Equal limits are in order. std::nextafter gives the largest float below 0.5, the smallest step
  // out of order there is, and it must not be lost in rounding. The last pair is judged by its
  // order alone; that a limit must be above 0 is another rule.
  const struct {
    float low, high;
    bool inOrder;
  } limits[] = {
      {1, 1, true}, {1, 400, true}, {10, 9.5f, false}, {0.5f, std::nextafter(0.5f, 0.0f), false}, {-1, -2, false}};
  for (const auto& [low, high, inOrder] : limits) EXPECT_EQ(ImageLimitsInOrder(low, high), inOrder) << low;
  EXPECT_EQ(ImageLimitsOutOfOrder(10, 9.5f), "the upper image limit, 9.5, may not be below the lower, 10");

  // The value -0.0f compares equal to 0 and must be worded as zero, not as "-0". The article goes
  // with the noun: "An image", "A tolerance".
  const struct {
    float value;
    QString what, words;
  } fitLimits[] = {
      {0, "image", "Zero image is not allowed."},
      {-0.0f, "tolerance", "Zero tolerance is not allowed."},
      {-1, "image", "An image of -1 is not allowed."},
      {-0.005f, "tolerance", "A tolerance of -0.005 is not allowed."},
  };
  for (const auto& [value, what, words] : fitLimits) EXPECT_EQ(FitLimitNotAllowed(value, what), words);

  // This range is narrower than the one for reading a file, which asks for a radius above 0: the
  // test above accepts 0.09 and 150.
  EXPECT_EQ(RuleOf(kDefaultRadius), "must be from 0.1 to 99.99");
  EXPECT_EQ(RuleOf(kLowImage), "must be above 0");
  EXPECT_EQ(RuleOf(kMapScale), "must be at least 0");
  EXPECT_EQ(RuleOf(kCensusYear), "must be from 0 to 9,999");
  EXPECT_TRUE(kCensusYear.Allows(0) && kCensusYear.Allows(2020) && !kCensusYear.Allows(-1));
}

TEST_F(Installed, NoTextIsTakenForAHeaderFile) {
  Installation installation = Start(shipped);
  // A fixed seed, so that a failure can be repeated with the same texts.
  std::mt19937 random(24);
  // Draws int and converts afterwards, since the standard does not provide for char as the type of
  // this distribution.
  std::uniform_int_distribution<int> printable(' ', '~');
  std::vector<QByteArray> texts;
  // One text of 4,144 bytes for each printable character, 95 in all. They have a header file's
  // size, so something other than the size must refuse them.
  for (char letter = ' '; letter <= '~'; ++letter) texts.emplace_back(4144, letter);
  for (int line = 0; line < 120; ++line) {
    // With the line end added below, 4142 + 2 = 4,144 bytes, again the right size.
    QByteArray text(4142, ' ');
    for (char& character : text) character = static_cast<char>(printable(random));
    texts.push_back(text + "\r\n");
  }
  const QString other = folder.filePath("text.sys");
  for (const QByteArray& text : texts) {
    WriteFile(other, text);
    EXPECT_FALSE(ReadAlternateHeaderFile(installation, other, Market())) << text.left(40).toStdString();
    Installation astray = installation;
    astray.SysFilePath = other;
    EXPECT_FALSE(WriteHeaderFile(astray));
    EXPECT_EQ(ReadFile(other), text);
  }
  EXPECT_EQ(installation.SysFilePath, path);
}

// What Save Header Info takes from a model it writes only where the header file reader takes it back.
TEST_F(Installed, WhatIsSavedIsWhatCanBeReadBack) {
  const Installation before = Start(shipped);
  QStringList blanked;
  // Starts each time from a copy of `before` and the header of a new model, so the cases do not
  // build on each other. `blanked` holds the list from the latest call. AdoptDefaults lets a bad
  // value through, and it is WriteHeaderFile that refuses it.
  const auto save = [&](auto change) {
    Installation installation = before;
    ModelHeader shown = Market().ModelHdr;
    change(shown);
    blanked = AdoptDefaults(installation, shown);
    return std::pair(WriteHeaderFile(installation), installation);
  };
  // Lambdas that capture nothing convert to plain function pointers, which lets them share one
  // array type. The upper limit of 5 is refused against the lower limit of 10 in the new model's
  // header.
  const std::pair<void (*)(ModelHeader&), QString> refused[] = {
      {[](ModelHeader& h) { h.DefRadius = 0; }, "its default radius is 0, and it must be above 0"},
      {[](ModelHeader& h) { h.HiImage = 0; }, "its upper image limit is 0, and it must be above 0"},
      {[](ModelHeader& h) { h.HiImage = 5; }, "the upper image limit, 5, may not be below the lower, 10"},
      {[](ModelHeader& h) { h.MapScale = -2; }, "its map scale is -2, and it must be at least 0"},
      {[](ModelHeader& h) { h.RegionPCE = NAN; }, "its Region PCE is not a number, and it must be a finite number"},
      {[](ModelHeader& h) { h.MaxBar = -4; }, "its maximum number of barriers is -4, not from 0 to 32,767"},
  };
  for (const auto& [change, reason] : refused) {
    const auto [written, installation] = save(change);
    // The wording differs from that for a bad file: here the file on disk is good and the values
    // to be saved are at fault.
    EXPECT_EQ(RefusalOf(written),
              "The header cannot be saved to " + path + ": " + reason + ".  Nothing was written to it.");
    EXPECT_EQ(ReadFile(path), shipped.bytes) << reason.toStdString();
    EXPECT_THAT(blanked, testing::IsEmpty());
  }

  // A control character becomes a blank, and the user is told; counts held from the file keep within the maxima.
  Installation held = before;
  held.SysHeader.Layout.NumFac = 300;
  const auto [written, installation] = save([](ModelHeader& h) {
    h.Analyst = "R.\tVenn";
    h.ProjNumber = "P-1\x1f";
    h.MaxFac = 20;
  });
  ASSERT_TRUE(written.has_value());
  EXPECT_THAT(blanked,
              ElementsAre("The project number held control characters, which a header file cannot keep: they were "
                          "saved there as blanks.",
                          "The analyst of record held control characters, which a header file cannot keep: they were "
                          "saved there as blanks."));
  // Starts from `before`, not from the installation that was saved, so the values checked below
  // can only come from the file.
  Installation reread = before;
  ASSERT_TRUE(ReadAlternateHeaderFile(reread, path, Market()));
  // The tab inside the analyst's name is read back as a blank. The character at the end of the
  // project number became a blank too, which cannot be told from padding, and so "P-1" comes back.
  EXPECT_EQ(std::tuple(reread.SysHeader.Analyst, reread.SysHeader.ProjNumber, reread.SysHeader.MaxFac),
            std::tuple("R. Venn", "P-1", 20));
  EXPECT_THAT(AdoptDefaults(held, Market().ModelHdr), testing::IsEmpty());
  // The 300 facilities counted before are brought down to the maximum of the adopted header.
  // Without that the save below would have a count above its own maximum.
  EXPECT_EQ(held.SysHeader.Layout.NumFac, Market().ModelHdr.MaxFac);
  EXPECT_TRUE(WriteHeaderFile(held));
}

// Every single of both records, by its offset in the file: a range of its own refuses a damaged one, and any other
// is set to 0 with the words of the model reader, which reads the same bytes of a model's header.
TEST_F(Installed, EveryNumberIsTakenWithTheModelReadersWordsOrRefused) {
  // An empty text marks a number that is set to 0; the others give the expected refusal, with %1
  // for what is wrong with the value. The last two offsets lie in the settings record.
  const std::pair<int, QString> singles[] = {
      {234, ""},  // The distance factor, which follows from the unit.
      {238, ""},  // The area factor, likewise.
      {at::DefRadius, "its default radius %1, and it must be above 0"},
      {248, ""},  // Inflation.
      {at::MapScale, "its map scale %1, and it must be at least 0"},
      {at::HiImage, "its upper image limit %1, and it must be above 0"},
      {at::LowImage, "its lower image limit %1, and it must be above 0"},
      {at::FitTolerance, "its fit tolerance %1, and it must be above 0"},
      {at::RegionPCE, ""},  // Any number computes soundly: the one command that uses it refuses it below 1.
      {362, ""},            // Region HH Siz.
      {366, ""},            // Region HH Inc.
      {480, ""},            // The PCE multiplier of people over 65.
      {kSettings, "its Low Draw %1, and it must be at least 0"},
      {kSettings + 4, "its Market Share Cutoff %1, and it must be at least 0"},
  };
  const QString other = folder.filePath("Other.sys");
  const Installation before = Start(shipped);
  for (const auto& [offset, refusal] : singles) {
    for (const auto& [value, valueText] : {std::pair(NAN, "is not a number"), std::pair(INFINITY, "is infinite")}) {
      SCOPED_TRACE(std::to_string(offset) + " " + valueText);
      Installation installation = before;
      // Damages a copy, so that each file has one bad number, as the "1 in all" in the message
      // requires.
      WriteFile(other, FileBytes(shipped).SetSingle(offset, value).bytes);
      const auto read = ReadAlternateHeaderFile(installation, other, Market());
      if (!refusal.isEmpty()) {
        EXPECT_EQ(RefusalOf(read), other + " cannot be a header file: " + refusal.arg(valueText) +
                                       ".  The header file in use is still " + path + ".");
        continue;
      }
      RecordedFeedback modelReader;
      // A model file shares the header record but not the settings record, so the comparison with
      // the model reader stops at kSettings.
      if (offset < kSettings) {
        EXPECT_TRUE(FileBytes::Town().SetSingle(offset, value).Read(modelReader));
      }
      ASSERT_TRUE(read);
      EXPECT_THAT(*read, ElementsAre("Damaged numbers in this file were set to 0 (1 in all).  Check the data before "
                                     "continuing."));
      if (offset < kSettings) {
        // value(0) gives an empty string for an empty list, where an index would be out of range.
        EXPECT_THAT(modelReader.messages, ElementsAre(read->value(0)));
      }
      feedback.messages.clear();
      ReadInstallation(other, feedback);
      EXPECT_EQ(feedback.messages, *read) << "Start-up says so too";

      // What was taken is saved as a number that is read back without a word.
      ASSERT_TRUE(WriteHeaderFile(installation));
      EXPECT_THAT(ReadAlternateHeaderFile(installation, other, Market()).value_or(QStringList{"refused"}),
                  testing::IsEmpty());
    }
  }
  // The same repair seen in the value itself, and by way of start-up: the single at 362 arrives as
  // 0 in RegionHHSize.
  EXPECT_EQ(Start(shipped.SetSingle(362, NAN)).SysHeader.RegionHHSize, 0);
}

// A file of an age without room for site evaluations or group slots counts nothing there, whatever its bytes; one
// of the current layout does.
TEST_F(Installed, WhatIsReadIsSavedAsWhatCanBeRead) {
  // The four characters of the year stand inside the signature, at offset 19. Year, version and
  // release together tell the file's age, so the cases vary all three.
  const auto aged = [&](const char* year, int version, int release) {
    return FileBytes(shipped).SetText(19, year).SetShort(at::Version, version).SetShort(at::Release, release);
  };
  // Each count here would be refused in a newer file. Compare the pairs: 1999 with version 2 and
  // release 4 ignores a site count of -1, which 2007 refuses; 2002 with version 1 and release 2
  // ignores 51 groups, which release 3 refuses. The year "20x7" is no number and is treated as an
  // old one.
  const FileBytes taken[] = {
      aged("1999", 2, 4).SetShort(at::NumSites, -1),
      aged("20x7", 2, 4).SetShort(at::NumSites, -12032).SetShort(at::NumFacGroups, 8224),
      aged("2001", 1, 2).SetShort(at::NumSites, 8224),
      aged("2001", 1, 3).SetShort(at::NumFacGroups, -12032).SetShort(at::NumSecGroups, 8224),
      aged("2002", 1, 2).SetShort(at::NumSecGroups, 51),
  };
  const QString other = folder.filePath("Other.sys");
  for (const FileBytes& file : taken) {
    // Starts again for each file, since the read before has left the installation pointing at
    // `other`.
    Installation installation = Start(shipped);
    WriteFile(other, file.bytes);
    const auto read = ReadAlternateHeaderFile(installation, other, Market());
    ASSERT_EQ(RefusalOf(read), "(done)") << file.bytes.mid(19, 4).toStdString();
    EXPECT_THAT(*read, testing::IsEmpty());
    const FileLayout& counts = installation.SysHeader.Layout;
    EXPECT_EQ(std::tuple(counts.NumSites, counts.NumFacGroups, counts.NumSecGroups), std::tuple(0, 0, 0));

    ASSERT_EQ(RefusalOf(WriteHeaderFile(installation)), "(done)");
    const QByteArray saved = ReadFile(other);
    Installation reread = Start(shipped);
    ASSERT_TRUE(ReadAlternateHeaderFile(reread, other, Market()));
    ASSERT_TRUE(WriteHeaderFile(reread));
    // The first save has already written the counts as 0. If a reread changed anything further,
    // the second save would differ from it.
    EXPECT_EQ(ReadFile(other), saved) << "Saved twice, the same bytes";
  }

  // The last case has three faults. They come in one refusal, separated by semicolons, and not
  // just the first of them.
  const std::pair<FileBytes, QString> refused[] = {
      {aged("2007", 2, 4).SetShort(at::NumSites, -1), "its number of site evaluations is -1, not from 0 to 32,767"},
      {aged("2002", 1, 3).SetShort(at::NumFacGroups, 51), "its number of facility groups is 51, not from 0 to 50"},
      {aged("2003", 0, 0).SetShort(at::NumSites, -12032).SetShort(at::MaxBar, -4).SetSingle(at::DefRadius, 0),
       "its maximum number of barriers is -4, not from 0 to 32,767; its number of site evaluations is -12032, not "
       "from 0 to 32,767; its default radius is 0, and it must be above 0"},
  };
  for (const auto& [file, reason] : refused) {
    Installation installation = Start(shipped);
    WriteFile(other, file.bytes);
    EXPECT_EQ(RefusalOf(ReadAlternateHeaderFile(installation, other, Market())),
              other + " cannot be a header file: " + reason + ".  The header file in use is still " + path + ".");
  }
}

TEST_F(Installed, ASaveNamesEveryValueThatItRefuses) {
  Installation installation = Start(shipped);
  ModelHeader shown = Market().ModelHdr;
  shown.MaxBar = -4;
  shown.DefRadius = 0;
  // An upper limit of 0 is also below the lower limit of 10, yet the refusal expected below speaks
  // only of the limit itself and adds nothing about the order.
  shown.HiImage = 0;
  // The list returned is about texts that were changed, so it is empty here although three numbers
  // are bad.
  EXPECT_THAT(AdoptDefaults(installation, shown), testing::IsEmpty());
  const QString refusal =
      "The header cannot be saved to " + path +
      ": its maximum number of barriers is -4, not from 0 to 32,767; its default radius is 0, and "
      "it must be above 0; its upper image limit is 0, and it must be above 0.  Nothing was written to it.";
  // The check gives the same words as the save, so a caller can learn the refusal before trying to
  // write.
  EXPECT_EQ(RefusalOf(CheckHeaderFile(installation)), refusal);
  EXPECT_EQ(RefusalOf(WriteHeaderFile(installation)), refusal);
  EXPECT_EQ(ReadFile(path), shipped.bytes);
}

TEST_F(Installed, AModelsHeaderBecomesTheDefaultsButForThreeFields) {
  Installation installation = Start(shipped);
  const ModelHeader before = installation.SysHeader;
  ModelHeader shown = Market().ModelHdr;
  // For kilometres the scale is not derived from the unit: the 3 set on the next line arrives as
  // it is, beside a distance factor of 0.625.
  shown.DistUnit = DistanceUnit::Kilometres;
  shown.MapScale = 3;
  // This 4 must not arrive: Inflation, MaxSister and MaxSites keep the values that the header file
  // had.
  shown.Inflation = 4;
  EXPECT_THAT(AdoptDefaults(installation, shown), testing::IsEmpty());
  const ModelHeader& after = installation.SysHeader;
  EXPECT_EQ(std::tuple(after.FieldMonth, after.MaxFac, after.DistFactor, after.MapScale),
            std::tuple(3, 100, 0.625f, 3));
  EXPECT_EQ(std::tuple(after.MaxSister, after.MaxSites, after.Inflation),
            std::tuple(before.MaxSister, before.MaxSites, before.Inflation));
}

TEST_F(Installed, ANewModelIsEmptyAndKeepsThePreviousHeader) {
  const Installation installation = Start(shipped.SetShort(at::LifestyleMode, 3).SetText(kSettings + 1446, "Income"));
  const Model previous = SampleModel("town.p1");
  // The two numbers replace the maxima of the previous header. The previous model's facilities do
  // not come along, but its field date becomes the new model's market date.
  const Model model = SetupNewModel(previous, installation, 50, 200);
  EXPECT_EQ(std::tuple(model.ModelHdr.MaxFac, model.ModelHdr.MaxSec, model.NumFac()), std::tuple(50, 200, 0));
  EXPECT_EQ(model.MarketDate(), previous.FieldDate());

  // Goes through the bytes of a model file, to show that the new model can be saved and opened.
  // Read also fails the test if opening it gives any message.
  const Model reread = FileBytes{EncodeModel(model)}.Read();
  EXPECT_EQ(reread.ModelMode, Mode::Balance);
  EXPECT_EQ(reread.ModelHdr.LifestyleMode, LifestyleCoding::DigitsOn);
  EXPECT_EQ(reread.ExtraColumnNames[1], "Income");
}

// The first line of a saved forecast file: a label padded to 18 characters in quotes, then the
// numbers. The tests below cut it at 20, which is the label with its two quotes, or replace pieces
// of it to make faulty lines, so its exact text matters to them.
const QByteArray kNewLine =
    "\"new               \",0,3,1,1.04,1.08,0,0,0,0,0,0,0,1,1.04,1.08,0,0,0,0,0,0,0,1,0,1.1,.95,.98,1\r\n";

TEST_F(Installed, BuiltInForecastsStandInForAMissingFileAndSurviveSaving) {
  auto strategies = Start(shipped).ForecastStrategies;
  ASSERT_EQ(strategies.size(), 4);
  // A comma and single quotes inside the label must not end it when the file is read back.
  strategies[2].Label = "a 'b', c";
  strategies[2].EndFactor[10] = 1.2345f;
  strategies[2].ShowPopTrend = 1;
  // Seven digits give another single for these: .1222222 and 1.000001 are not the singles nearest them.
  strategies[3].AvgFactor[4] = 0.1222222222f;
  strategies[3].EndFactor[4] = 1.0000005f;
  // Written beside the header file, where the next Start finds it and reads it in place of the
  // built-in strategies.
  WriteForecasts(forecastPath, strategies);
  EXPECT_EQ(ReadFile(forecastPath).left(kNewLine.size()), kNewLine);
  EXPECT_TRUE(ReadFile(forecastPath).contains(",.12222222,"));
  EXPECT_EQ(Start(shipped).ForecastStrategies, strategies);

  // An empty file is not a missing one: it gives no strategies at all, and no message, where a
  // missing file gives the four built-in ones.
  EXPECT_TRUE(Forecasts("").empty());
  EXPECT_EQ(feedback.messages, QStringList());
}

// A label longer than a strategy keeps is cut, as it always was, and the user is told, since two labels may become
// one. The file cannot hold a double quote in a label: such a label is refused, never written as another.
TEST_F(Installed, ForecastLabelsAreCutWithAWordAndNeverWrittenAsOthers) {
  // The label has 19 characters, one more than is kept. Cutting it drops the digit, so A1 and A2
  // both end in A, and two forecasts share one label.
  const QByteArray longer = "\"Quarterly growth A1\"" + kNewLine.mid(20),
                   other = QByteArray(longer).replace("A1", "A2");
  // The 0x1A at the end, an old end-of-file mark, must not count as a third forecast.
  const auto read = Forecasts(longer + other + "\x1A");
  ASSERT_EQ(read.size(), 2);
  EXPECT_EQ(std::pair(read[1].Label, read[2].Label),
            std::pair(QString("Quarterly growth A"), QString("Quarterly growth A")));
  EXPECT_THAT(feedback.messages,
              ElementsAre("Forecast 1 in " + forecastPath +
                          ": its label \"Quarterly growth A1\" is cut to 18 characters, \"Quarterly growth A\".\n"
                          "Forecast 2 in " +
                          forecastPath +
                          ": its label \"Quarterly growth A2\" is cut to 18 characters, \"Quarterly growth A\"."));

  feedback.messages.clear();
  // A label without quotes around it, with quotes inside. mid(21) also skips the comma after the
  // label, since the text in front brings its own.
  EXPECT_EQ(Forecasts("a \"b\" c," + kNewLine.mid(21)).size(), 0);
  EXPECT_THAT(feedback.messages,
              ElementsAre(HasText(
                  "cannot be read: its label \"a \"b\" c\" cannot be kept.  The label may not hold a double quote")));

  auto strategies = BuiltInForecasts();
  strategies[2].Label = "a \"b\", c";
  WriteFile(forecastPath, "before");
  // The label has to be refused before the file is opened for writing, or its old content, checked
  // next, would be gone.
  EXPECT_THROW(WriteForecasts(forecastPath, strategies), Failure);
  EXPECT_EQ(ReadFile(forecastPath), "before");
}

TEST_F(Installed, AFaultyForecastIsLeftOutAndTheOthersKept) {
  // Works on a copy of the line and replaces each place where `before` occurs: "1.04" stands in it
  // twice, so both become 1e30.
  const auto with = [](const char* before, const char* after) { return QByteArray(kNewLine).replace(before, after); };
  for (const QByteArray& faulty :
       {with(".98,1", ".98"), with(".95", "x"), with(",0,3,", ",0,11,"), with(",1,0,1.1", ",3,0,1.1"),
        with("1.04", "1e30"), with(",1.08,0", ",-5,0"), with(".95", "2.0001"), with(".98", "-.0001"),
        with("\",0,3", "\",0.6,3"), with(",0,3,", ",0,2.5,"), with(",1,0,1.1", ",1,0.5,1.1"), with(",0,3,", ",0,,")}) {
    feedback.messages.clear();
    // The faulty line stands between two good ones, which shows that reading goes on after it.
    EXPECT_EQ(Forecasts(kNewLine + faulty + with("new ", "next")).size(), 2);
    EXPECT_THAT(feedback.messages, ElementsAre(HasText("Forecast 2")));
    EXPECT_EQ(leftOut, (ForecastsLeftOut{forecastPath, {"forecast 2"}}));
  }
  // A value of exactly 2 is accepted, where 2.0001 was refused above.
  EXPECT_EQ(Forecasts(with("1.1", "2")).size(), 1);  // The grid's own bounds.
  feedback.messages.clear();
  const auto read = Forecasts(kNewLine + with(",0,3,", ",0,2.5,") + with("new ", "next") + with(",0,3,", ",0,,"));
  ASSERT_EQ(read.size(), 2);
  // The strategies that are kept are numbered without gaps, so the third line of the file becomes
  // number 2. The messages and `leftOut` count by place in the file, which is why they speak of
  // forecasts 2 and 4.
  EXPECT_EQ(read[2].Label, "next");
  // Both faults come in one message, a line for each, so the user is told once per file.
  ASSERT_EQ(feedback.messages.size(), 1);
  EXPECT_THAT(feedback.messages[0].split(u'\n'),
              ElementsAre("Forecast 2 in " + forecastPath +
                              " cannot be read: its Years is 2.5.  Enter a whole number from 0 to 10.  It is left "
                              "out; the others are used.",
                          HasText("Forecast 4 in")));
  EXPECT_EQ(leftOut, (ForecastsLeftOut{forecastPath, {"forecast 2", "forecast 4"}}));
  feedback.messages.clear();
  // Of 22 good lines the first 20 are kept. The rest are reported as a single entry in `leftOut`,
  // not one by one.
  EXPECT_EQ(Forecasts(kNewLine.repeated(22)).size(), 20);
  EXPECT_THAT(feedback.messages, ElementsAre(HasText("more than 20")));
  EXPECT_EQ(leftOut.forecasts, QStringList{"forecast 21 and those after it"});
}

// A save in place of a file whose reader left something out says what is lost.
TEST_F(Installed, SavingTheForecastsOverWhatTheReaderLeftOutSaysSo) {
  Installation installation = Start(shipped);
  // No forecast file has been read yet, so nothing was left out and the plain question is enough.
  EXPECT_EQ(SaveForecastsQuestion(installation), "Are you sure?");
  // The middle line breaks off after its first number, so two of the three forecasts are read.
  WriteFile(forecastPath, kNewLine + "\"broken\",1\r\n" + kNewLine);
  installation = Start(shipped);
  EXPECT_EQ(installation.ForecastStrategies.size(), 2);
  EXPECT_EQ(SaveForecastsQuestion(installation),
            "When " + forecastPath +
                " was read, forecast 2 was left out.  The save writes the 2 forecasts in use in place of the file, "
                "and what was left out is lost.\n\nAre you sure?");
  // What was left out belongs to the file it was read from. With the header file in another
  // folder, a save no longer replaces that file, and the warning goes.
  installation.SysFilePath = folder.filePath("elsewhere/Tarvo.sys");  // As after another header file is read.
  EXPECT_EQ(SaveForecastsQuestion(installation), "Are you sure?");
}

}  // namespace
}  // namespace tarvo
