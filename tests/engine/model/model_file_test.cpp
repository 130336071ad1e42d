/*
 * Checks the binary model file from both sides: bytes placed at fixed offsets must be read into
 * the right fields, and models built in memory must be written to the right places. Encoded turns
 * a market into bytes without a disk file, while the Saving fixture works on a real file to cover
 * replaced, missing and partial models. Offsets such as fac + 40 count from the first record of a
 * section, whose place is looked up through the header because it moves with the contents. Balance
 * and Tactics models are read differently, so some tests run once for each mode.
 */
#include "engine/model/model_file.h"

#include <QTemporaryDir>

#include "engine/base/failure.h"
#include "engine/model/signature.h"
#include "engine/model/sub_model_file.h"
#include "file_bytes.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

Market SmallMarket() {
  Market market;
  market.Store(1, 1);
  market.Store(2, 2, "Bolt");
  for (const float x : {1, 2, 3}) market.Area(x, 1);
  return market;
}

// Takes the model by value, so that stamping the signature leaves the caller's market as it was.
FileBytes Encoded(Model model) {
  StampSignature(model.ModelHdr, model.ModelMode);
  return {EncodeModel(model)};
}

TEST(ModelFile, SamplesSurviveByteForByte) {
  for (const QString name : {"data/samples/town.bal", "data/samples/town.p1", "bench/data/metro.bal"}) {
    const auto file = FileBytes::Of(name);
    const FileBytes saved = file.Resaved();
    // Two rounds are needed: the first shows that a save keeps the sample, the second that saving
    // the saved file again changes nothing more.
    EXPECT_EQ(FirstChange(file.bytes, saved.bytes), -1) << name.toStdString();
    EXPECT_EQ(FirstDifference(saved.Resaved().bytes, saved.bytes), -1) << name.toStdString();
  }
}

TEST(ModelFile, ReservedBytesSurvive) {
  for (const char fill : {'\xFF', '\0'}) {
    // The sample is saved once beforehand, so that anything a save settles in it cannot be
    // mistaken for a lost reserved byte.
    auto file = FileBytes::Town().Resaved();
    const int fac = file.Records(at::FacPos), sec = file.Records(at::SecPos);
    const std::pair<int, int> reserved[] = {
        {232, 2},       {242, 2},       {308, 8},       {334, 4},      {380, 18},     {476, 4},     {986, 38},
        {fac + 246, 2}, {fac + 250, 4}, {fac + 258, 4}, {sec + 72, 2}, {sec + 78, 4}, {sec + 90, 2}};
    // The first byte differs from the rest, so a field of 4 becomes 81 FF FF FF or 81 00 00 00.
    // Even the zero fill then leaves a mark that a writer which merely cleared the field would
    // lose.
    for (const auto& [offset, size] : reserved) file.SetText(offset, QByteArray(size, fill).replace(0, 1, "\x81"));
    EXPECT_EQ(FirstDifference(EncodeModel(file.Read()), file.bytes), -1) << int(fill);
  }
}

TEST(ModelFile, FieldsAreReadFromTheirOffsets) {
  auto file = FileBytes::Town();
  const int fac = file.Records(at::FacPos), sec = file.Records(at::SecPos);
  // The explicit length keeps the NUL inside the array; the name must end there and leave out the
  // junk. The cross street is split over two places, 22 bytes here and 10 more at 236, and is read
  // as one text.
  file.SetText(fac + 40, QByteArray("ABC\0junk", 8)).SetText(fac + 56, "Main Street and First ");
  file.SetText(fac + 236, "Avenue    ").SetShort(fac + 222, 101).SetSingle(fac + 254, 77).SetShort(fac + 262, 9);
  file.SetSingle(sec + 16, 3).SetSingle(sec + 20, 4).SetSingle(sec + 24, 5).SetSingle(sec + 28, 6);
  // A blank chain makes the reader fall back on the store's name, hence ABC in both checks below.
  file.SetText(file.Records(at::FacExtraPos) + 126, QByteArray(16, ' '));

  const Model model = file.Read();
  const Facility& store = model.Facilities[1];
  EXPECT_EQ(store.Name, "ABC");
  EXPECT_EQ(store.Extra.Chain, "ABC");
  EXPECT_EQ(store.XStreet, "Main Street and First Avenue");
  EXPECT_EQ(std::tuple(store.Pharmacists, store.BalDraw, store.ImageRank), std::tuple(0, 77, 9));
  const Sector& area = model.Sectors[1];
  EXPECT_EQ(std::tuple(area.BasePCE, area.PCE, area.BaseFloat, area.FloatPct), std::tuple(3, 4, 5, 6));
}

TEST(ModelFile, EveryTextIsSavedPaddedWithBlanksThoughNothingWasPutInIt) {
  Market market;  // Records as a new row or a new site starts them: numbers and no texts.
  market.Facilities = {{.Key = 100, .SalesArea = 1000}, {.Key = 200, .SalesArea = 1000}};
  market.Sectors = {{.Key = 100, .BasePop = 10, .PCE = 10}};
  market.Barriers = {{.Key = 100}};
  market.SisterPairs = {{.Key = 100, .Fac1 = 100, .Fac2 = 200}};
  market.SiteEvaluations = {{}};
  const FileBytes file = Encoded(market);
  const int fac = file.Records(at::FacPos), bar = file.Records(at::BarPos);
  // The barrier of a sister pair starts 20 bytes into the record and then has the same layout as a
  // barrier of its own, with its comment at 118.
  const int sisterBar = file.Records(at::SisterPos) + 20, site = file.Records(at::SitePos);
  std::vector<TextAt> texts = RecordTexts(file, 1);
  texts.insert(texts.end(), {{"project number", 98, 22},
                             {"map path", 398, 66},
                             {"cross street end", fac + 236, 10},
                             {"barrier comment", bar + 118, 32},
                             {"sister bar comment", sisterBar + 118, 32},
                             {"site items", site + 12, 18 * 64},
                             {"spare lines", file.Long(at::SpareLinesPos), 5 * 62},
                             {"history", file.Long(at::HistoryPos), 32 * 64},
                             {"extra column names", static_cast<int>(file.bytes.size()) - 120, 120}});
  for (const auto& [text, offset, width] : texts)
    EXPECT_EQ(file.bytes.mid(offset, width), QByteArray(width, ' ')) << text;
}

// The model as read, less where its file kept its sections.
Model Contents(const FileBytes& file) {
  Model model = file.Read();
  // A save may move sections without changing the model, so their positions must not count in the
  // comparison.
  model.ModelHdr.Layout = {};
  return model;
}

TEST(ModelFile, ASecondSaveIsTheSameAsTheFirstWhateverTheTextsHold) {
  // The cases turn on what counts as empty. NULs and blanks alone leave the chain empty, so the
  // name is taken, but a tab, a vertical tab or a form feed is text and stays. A NUL between other
  // characters stays too, unlike in the name, which ends at its first NUL.
  const struct {
    QByteArray name, chain;
    QString read;           // The chain.
    QByteArray group = {};  // In the last of the facility groups.
  } cases[] = {{"Drug", QByteArray("\0\0\0\v\0", 5), "\v"},
               {"Drug", QByteArray("Acme\0\f", 6), QString("Acme") + QChar(0) + "\f"},
               {"Drug", " \tAcme", "\tAcme"},
               {"Drug", QByteArray("\0 ", 2), "Drug"},
               {" Lead", "", "Lead"},
               {"Drug", "", "Drug", "\t"},
               {"Drug", "", "Drug", QByteArray(" \f\0", 3)},
               {"Drug", "", "Drug", "\xA0"}};
  for (const auto& [name, chain, read, group] : cases) {
    SCOPED_TRACE(chain.toHex().toStdString() + " " + group.toHex().toStdString());
    FileBytes file = FileBytes::Town();
    file.SetText(file.Records(at::FacPos) + 40, name.leftJustified(16, '\0'));
    file.SetText(file.Records(at::FacExtraPos) + 126, chain.leftJustified(16, '\0'));
    // The group texts start 2 bytes into their section, so with three groups the last is 2 + 2 *
    // kGroupTextWidth from its start. The last one is used because losing it as empty would change
    // how many groups are read back.
    const int lastGroup = file.Long(at::FacGrpPos) + 2 + (file.Short(at::NumFacGroups) - 1) * kGroupTextWidth;
    if (!group.isEmpty()) file.SetText(lastGroup, group.leftJustified(kGroupTextWidth));
    const FileBytes saved = file.Resaved();
    EXPECT_EQ(saved.Read().Facilities[1].Extra.Chain, read);
    EXPECT_EQ(FirstDifference(saved.Resaved().bytes, saved.bytes), -1);
    EXPECT_TRUE(Contents(saved) == Contents(file)) << "The model read back is not the one saved";
  }
}

TEST(ModelFile, SectionsStandWhereTheyShould) {
  const FileBytes file = Encoded(SmallMarket());
  EXPECT_EQ(file.bytes.size(), 5318);
  // Each position follows from the sizes before it: three sector records of 92 bytes and 4 bytes
  // more make 280, which takes 1560 to 1840. Empty group sections take no room, so three sections
  // share 1840, and a position of 0 means that the section is absent.
  const std::pair<int, int> positions[] = {{at::FacPos, 1024},       {at::SecPos, 1560},        {at::FacGrpPos, 1840},
                                           {at::SecGrpPos, 1840},    {at::SpareLinesPos, 1840}, {at::HistoryPos, 2150},
                                           {at::TradeAreaPos, 4198}, {at::FacExtraPos, 4262},   {at::BarPos, 0},
                                           {at::SisterPos, 0},       {at::SitePos, 0},          {at::DistPos, 0}};
  for (const auto& [field, position] : positions) EXPECT_EQ(file.Long(field), position) << field;

  const FileBytes empty = Encoded(Market());
  // Without records, only the header of 1024, the spare lines (5 * 62 = 310) and the history (32 *
  // 64 = 2048) stand before the trade areas.
  EXPECT_EQ(empty.Long(at::TradeAreaPos), 1024 + 310 + 2048);
  EXPECT_EQ(empty.Read().NumSec(), 0);
}

TEST(ModelFile, CurrentResultsAreKept) {
  Market market = SmallMarket();
  market.FacVolume = {10, 20};
  market.DistanceMatrix = Matrix(2, 3);
  market.DistanceMatrix.Set(2, 1, 1.5);
  market.ModelComputed = market.PullsComputed = market.DistancesComputed = true;
  FileBytes file = Encoded(market);
  EXPECT_EQ(file.Long(at::FacVolPos), 1024);
  // Results come straight after the header, and two volumes of 4 bytes put the distances at 1024 +
  // 8.
  EXPECT_EQ(file.Long(at::DistPos), 1032);
  // The matrix is stored facility by facility, so the entry for facility 2 and sector 1 comes
  // after the three of facility 1. Long reads an integer, hence the comparison by bit pattern.
  EXPECT_EQ(file.Long(1032 + 3 * 4), std::bit_cast<std::int32_t>(1.5f));

  const Model model = file.Read();
  EXPECT_TRUE(model.ModelComputed && model.DistancesComputed && !model.PullsComputed);
  EXPECT_EQ(model.FacVolume, market.FacVolume);
  EXPECT_EQ(model.DistanceMatrix, market.DistanceMatrix);

  // One distance that is not a number is enough for the whole matrix to count as not computed.
  EXPECT_FALSE(file.SetSingle(1032, NAN).Read().DistancesComputed);
}

TEST(ModelFile, OnlyTacticsKnowsClosedStoresAndAMarketDate) {
  Market market = SmallMarket();
  market.Facilities[1].TotalArea = 0;  // The model's size, so that only the other area can tell.
  market.Facilities[1].Closed = true;
  market.Facilities[2].BalDraw = 0;
  market.SisterPairs.Append({.Key = 100, .Fac1 = 100, .Fac2 = 200});
  market.DistanceMatrix = Matrix(2, 3);
  market.DistancesComputed = true;
  market.ModelHdr.MarketMonths = 18;
  for (const Mode mode : {Mode::Balance, Mode::Tactics}) {
    market.ModelMode = mode;
    const FileBytes file = Encoded(market);
    // The negated area is written in both modes; it is the reader that decides by mode whether it
    // means a closed store.
    EXPECT_EQ(file.Long(file.Records(at::FacPos) + 12), -1000);

    const Model model = file.Read();
    const bool tactics = mode == Mode::Tactics;
    EXPECT_EQ(model.ModelMode, mode);
    EXPECT_EQ(model.Facilities[1].SalesArea, 1000);
    EXPECT_EQ(model.FacClosed(1), tactics);
    // A BalDraw of 0 is read as 100 in Tactics, while Balance keeps the 0.
    EXPECT_EQ(model.Facilities[2].BalDraw, tactics ? 100 : 0);
    EXPECT_EQ(model.SisterPairs[1].SisterBarrier.NumXpts, tactics);
    // The same distances are in both files, yet a Tactics model is read as not having them
    // computed.
    EXPECT_EQ(model.DistancesComputed, !tactics);
    EXPECT_EQ(model.CurPopComputed, !tactics);
    EXPECT_EQ(model.ModelHdr.MarketMonths, tactics ? 18 : 0);
  }
}

// A closed store is marked by its negated areas, which a store without either area cannot carry: it would be read
// back open. One area is enough; a Balance model keeps no closed stores.
TEST(ModelFile, AClosedStoreWithoutAreasIsNotSavedAsAnOpenOne) {
  Market market = SmallMarket();
  market.ModelMode = Mode::Tactics;
  Facility& store = market.Facilities[2];
  store.Closed = true;
  store.SalesArea = store.TotalArea = 0;
  const QString reason =
      "Facility 2 is closed and has neither a sales area nor an Rx area: a model file marks a closed facility by its "
      "negated areas, so it would be read back open.  Give it an area, or open it.";
  EXPECT_EQ(SaveRefusal(market), reason);
  QTemporaryDir folder;
  const QString path = folder.filePath("closed.p1");
  // Known contents show that the refusal comes before the old file is touched.
  WriteFile(path, "before");
  EXPECT_THROW(SaveModel(market, path), Failure);
  EXPECT_EQ(ReadFile(path), "before");

  store.TotalArea = 1;
  EXPECT_EQ(SaveRefusal(market), std::nullopt);
  EXPECT_TRUE(Encoded(market).Read().FacClosed(2));
  // The store is still closed and again without areas, so the mode alone lifts the refusal.
  market.ModelMode = Mode::Balance;
  store.TotalArea = 0;
  EXPECT_EQ(SaveRefusal(market), std::nullopt);
}

// The fixed-float mark is a number, which Adjust Float tells apart: 1 fixes and counts, any other but 0 only keeps.
TEST(ModelFile, TheFixedFloatMarkIsKeptAsTheNumberItIs) {  // A sector record has 92 bytes.
  const std::int16_t marks[] = {2, -1, 1};
  Market market = SmallMarket();
  for (int sec = 1; sec <= 3; ++sec) market.Sectors[sec].FixFloat = marks[sec - 1];
  FileBytes file = Encoded(market);
  const int sec = file.Records(at::SecPos);
  // The mark is a 16-bit number 62 bytes into a sector record, and the next record starts 92 bytes
  // further on.
  EXPECT_EQ(std::tuple(file.Short(sec + 62), file.Short(sec + 92 + 62)), std::tuple(2, -1));
  const Model model = file.Read();
  for (int sec = 1; sec <= 3; ++sec) EXPECT_EQ(model.Sectors[sec].FixFloat, marks[sec - 1]) << sec;
  EXPECT_EQ(FirstChange(file.bytes, file.Resaved().bytes), -1);
}

TEST(ModelFile, DigitCodingHoldsNinetyWeights) {
  Market market = SmallMarket();
  market.ModelHdr.LifestyleMode = LifestyleCoding::DigitsOn;
  for (Sector& sector : market.Sectors) sector.Lifestyle = "89";
  // Weight 90 is the last that digit coding keeps, so a count one too short would lose it.
  market.Facilities[2].LifestyleWeights[90] = 250;
  market.ExtraColumnNames[10] = "Last";
  const FileBytes file = Encoded(market);
  // Each of the two stores saves 30 weights fewer, 90 instead of 120, at 2 bytes each: 120 bytes
  // less. The extra column names close the file, so they would be misread if reader and writer
  // disagreed on that count.
  EXPECT_EQ(file.bytes.size(), 5318 - 2 * 30 * 2);
  EXPECT_EQ(file.Read().Facilities, market.Facilities);
  EXPECT_EQ(file.Read().ExtraColumnNames[10], "Last");
}

// GoogleTest builds a new fixture for each test, so no test sees another's file. The folder must
// be declared before the path, which is initialized from it.
class Saving : public testing::Test {
 protected:
  Model Reopened() { return FileBytes{ReadFile(path)}.Read(); }

  QTemporaryDir folder;
  const QString path = folder.filePath("market.bal");
};

TEST_F(Saving, StampsTheHeaderAndTakesBaseValuesInBalanceMode) {
  for (const Mode mode : {Mode::Balance, Mode::Tactics}) {
    Market market = SmallMarket();
    market.ModelMode = mode;
    // A stale release, which saving must overwrite with 4.
    market.ModelHdr.Release = 1;
    market.Facilities[1].Draw = 80;
    market.Sectors[1].PCE = 12;
    market.Sectors[1].FloatPct = 5;
    SaveModel(market, path);

    const Model saved = Reopened();
    const bool balance = mode == Mode::Balance;
    EXPECT_EQ(ReadFile(path).left(26), balance ? "QZK RX  LB : TARVO 2007** " : "QZK RX  LT : TARVO 2007** ");
    EXPECT_EQ(saved.ModelHdr.Release, 4);
    EXPECT_EQ(saved.ModelHdr.Tag, "Gold");
    EXPECT_EQ(saved.ModelHdr.SaveDate, market.ModelHdr.SaveDate);
    // Balance copies the current draw, PCE and float percentage into the base values; Tactics
    // leaves the base values as they were.
    EXPECT_EQ(std::tuple(saved.Facilities[1].BalDraw, saved.Sectors[1].BasePCE, saved.Sectors[1].BaseFloat),
              balance ? std::tuple(80, 12, 5) : std::tuple(100, 10, 0));
  }
}

TEST_F(Saving, AFailureLeavesTheOldFile) {
  Market market = SmallMarket();
  WriteData(market, path);
  const QByteArray before = ReadFile(path);
  // A survey set of 501 entries cannot be written, which makes the save fail on a model that is
  // otherwise sound.
  market.CorrelationSets.Append({.Entries = Table<SurveyEntry>(501)});
  EXPECT_THROW(WriteData(market, path), Failure);
  EXPECT_EQ(ReadFile(path), before);
  EXPECT_THROW(WriteData(SmallMarket(), folder.filePath("nowhere/market.bal")), Failure);
}

TEST_F(Saving, AMissingOrEmptyFileDoesNotExist) {
  RecordedFeedback feedback;
  EXPECT_FALSE(ReadData(path, feedback));
  // A file of no bytes gets the same answer and message as one that is not there.
  WriteFile(path, {});
  EXPECT_FALSE(ReadData(path, feedback));
  EXPECT_THAT(feedback.messages, ElementsAre(path + " does not exist!", path + " does not exist!"));
}

TEST_F(Saving, ASubModelKeepsWhatConcernsOnlyItsRecords) {
  Market market = SmallMarket();
  market.Store(3, 3).Draw = 70;
  market.ModelMode = Mode::Tactics;
  market.FacVolume = {1, 2, 3};
  market.ModelComputed = true;
  market.FacilityGroups[1] = "1-3";
  market.Barriers.Append({.Key = 100});
  // An override names two records by key and stays only if both are in the part: the second and
  // third each involve 200, which is left out.
  market.ImageOverrides = {{100, 100, 1}, {100, 200, 2}, {200, 100, 3}, {300, 300, 4}};
  market.SisterPairs = {{100, 100, 200}, {200, 300, 100}};
  // Entries for records outside the part are dropped from a set. The set keyed 200 goes although
  // its entry names 100, and the set keyed 300 goes because its only entry names 200.
  market.CorrelationSets = {
      {100, 3, 7, {{100, 1}, {200, 2}, {300, 3}}}, {200, 3, 0, {{100, 1}}}, {300, 3, 0, {{200, 1}}}};

  // The choice is out of order and names facility 3 twice; the part must still hold each record
  // once, in the order of the model.
  WriteSubMod(market, path, {.facilities = {3, 1, 3}, .sectors = {3, 1}});
  const Model part = Reopened();
  EXPECT_EQ(part.ModelMode, Mode::Balance);
  EXPECT_THAT(part.Facilities, ElementsAre(market.Facilities[1], market.Facilities[3]));
  EXPECT_EQ(part.Facilities[2].BalDraw, 70);
  EXPECT_THAT(part.Sectors, ElementsAre(market.Sectors[1], market.Sectors[3]));
  EXPECT_EQ(part.Barriers, market.Barriers);
  EXPECT_THAT(part.ImageOverrides, ElementsAre(market.ImageOverrides[1], market.ImageOverrides[4]));
  EXPECT_THAT(part.SisterPairs, ElementsAre(market.SisterPairs[2]));
  EXPECT_THAT(part.CorrelationSets, ElementsAre(CorrelationSet{100, 3, 7, {{100, 1}, {300, 3}}}));
  // Groups, tag and computed state belong to the whole market, so the part carries none of them.
  EXPECT_EQ(part.ModelHdr.Layout.FacGrpPos, 0);
  EXPECT_EQ(part.ModelHdr.Tag, "");
  EXPECT_FALSE(part.ModelComputed);

  // The first override and the first survey set concern records that are in this part, so only the
  // two switches can keep them out.
  WriteSubMod(market, path, {.facilities = {1}, .sectors = {1}, .overrides = false, .surveys = false});
  EXPECT_TRUE(Reopened().ImageOverrides.empty() && Reopened().CorrelationSets.empty());
}

}  // namespace
}  // namespace tarvo
