/*
 * Checks that text files of sectors, facilities, barriers and trade-area figures are read into a
 * model with the right values, and that unusable files are refused with a message. A test writes a
 * small file, runs an import with the shared `review` callback, then compares the model, the
 * `notes` that the callback recorded and the `feedback` messages. Refusals of a whole file go to
 * `feedback`, while records that are changed, left out or still to be corrected are listed in
 * `notes`. The trade-area tests first put sectors into the model, because that reader adds figures
 * to sectors that exist already.
 */
#include "engine/exchange/imports.h"
#include "engine/exchange/trade_area_file.h"
#include "engine/model/model_file.h"
#include "scratch.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// Records what an import shows before it changes anything, and goes on or cancels.
class MapLink : public Scratch {
 protected:
  // Holds the last list shown, as the callback overwrites it. An import that shows no list leaves
  // the previous one standing, so a test that runs several imports and may expect an empty list
  // has to clear it in between.
  QStringList notes;
  bool goOn = true;
  // The lambda captures `this`, so it writes to the fixture's own `notes` and reads `goOn` at the
  // moment of the call. A test can therefore change the answer between two imports without
  // building a new callback.
  ImportReview review = [this](const QStringList& shown) {
    notes = shown;
    return goOn;
  };

  // Imports `text` into the market twice: cancelled at the list, which must be `shown`, so that nothing changes; then
  // gone on with. The keys that the second import took.
  std::vector<MapKey> KeysTakenAfter(decltype(&ImportSectors) import, const QString& text,
                                     const std::vector<const char*>& shown) {
    // The copy keeps `market` as the yardstick for the cancelled run, and as the same starting
    // point for the next case of a table.
    Model model = market;
    goOn = false;
    // This holds only if the import asks for a review, since a file with nothing to list has
    // nothing to cancel at. The tables that use this helper give at least one note per case for
    // that reason.
    EXPECT_FALSE(import(model, {}, FileWith(text), feedback, review));
    EXPECT_TRUE(model == market);
    EXPECT_THAT(notes, testing::ElementsAreArray(shown));

    // The second run uses the same `model`, which the cancelled run must have left equal to
    // `market`. Its list is not compared again; the caller judges it by the keys returned.
    goOn = true;
    EXPECT_TRUE(import(model, {}, FileWith(text), feedback, review));
    return KeysOf(import, model);
  }

  // The keys of the table that `import` fills.
  static std::vector<MapKey> KeysOf(decltype(&ImportSectors) import, const Model& model) {
    // The imports share one signature, so a table can hold them as plain function pointers and
    // this helper can tell them apart by comparing addresses. For a function other than these
    // three the result is empty. The keys come in table order and in hundredths, so 5 in a file is
    // 500 here.
    std::vector<MapKey> taken;
    if (import == ImportFacilities) std::ranges::transform(model.Facilities, std::back_inserter(taken), &Facility::Key);
    if (import == ImportSectors) std::ranges::transform(model.Sectors, std::back_inserter(taken), &Sector::Key);
    if (import == ImportBarriers) std::ranges::transform(model.Barriers, std::back_inserter(taken), &Barrier::Key);
    return taken;
  }
};

TEST_F(MapLink, SectorsReplaceTheOldOnesUpToTheFirstBlankLine) {
  // The old sector must be gone afterwards: the count of 3 below covers the three lines of the
  // file and nothing else.
  market.Area(1, 1);
  market.ModelMode = Mode::Tactics;
  // These flags are set so that the test can see the import clear them: results computed from the
  // old sectors do not hold for the new ones.
  market.DistancesComputed = market.PullsComputed = market.ModelComputed = true;
  market.ModelHdr.Pop2Years = 5;
  market.ModelHdr.Pop3Years = 4;

  // The third key has blanks around it, which must not matter. The fourth line holds two blanks
  // and counts as blank, so reading stops there; \"not read\" has too few values and would fail
  // the import if it were reached.
  ASSERT_TRUE(ImportSectors(market, {},
                            FileWith("12.34\t-93.25\t44.5\t11.5\t1200\t8\t0.5\r\n0.37\t1\t1\t1\t1\t1\t1\r\n"
                                     " 0.12 \t1\t1\t1\t1\t1\t1\r\n  \r\nnot read\r\n"),
                            feedback, review));

  ASSERT_EQ(market.NumSec(), 3);
  // Tables are indexed from 1. The key 12.34 is kept as the whole number 1234, and the file's one
  // PCE and one float % fill both the current and the base field. Lifestyle is not a value of the
  // file, so the expected text is what the import itself puts there.
  EXPECT_EQ(market.Sectors[1], (Sector{.Key = 1234,
                                       .Lon = -93.25,
                                       .Lat = 44.5,
                                       .PCE = 11.5,
                                       .BasePCE = 11.5,
                                       .FloatPct = 8,
                                       .BaseFloat = 8,
                                       .Radius = 0.5,
                                       .Lifestyle = "O8",
                                       .Demographics = {.CensusPop = 1200}}));
  EXPECT_EQ(market.Sectors[2].Key, 37);
  EXPECT_EQ(market.Sectors[3].Key, 12);
  EXPECT_FALSE(market.InTactics() || market.DistancesComputed || market.PullsComputed || market.ModelComputed);
  EXPECT_THAT(feedback.messages, ElementsAre("Population dates of 5 and 4 are invalid and being changed to 1 &3"));
}

// Stores close in Tactics mode.
TEST_F(MapLink, FacilitiesComeWithFourOrNineValuesAndTakeTheirDependentsAlong) {
  // The mode matters for the second line of the file: a negative size closes a store in Tactics
  // mode, while in Balance mode it would be taken as a positive size.
  market.ModelMode = Mode::Tactics;
  market.ModelHdr.SizeKey = SizeBasis::SalesArea;
  // One entry in each dependent table is enough to show that the import empties them, as they
  // would otherwise refer to stores that have been replaced.
  market.CurveOverrides.Append({});
  market.SisterPairs.Append({});
  market.CorrelationSets.Append({});

  // The first line ends in a tab and still counts as four values, not five. The second has nine,
  // with blanks after the name that are trimmed and a thousands comma in 61,000 that is accepted
  // here, though the sector import refuses one.
  ASSERT_TRUE(ImportFacilities(
      market, {},
      FileWith("101\tCafé on the long river road\t-93.5\t44\t\n7\tShut  \t1\t2\t-900.5\t61,000\t85\t45\t1.5\n"),
      feedback, review));

  // The name is cut to 16 characters, and the chain takes the cut name. The size -900.5 is split
  // into its sign, which sets Closed, and its amount, which is rounded to 900. In Tactics mode the
  // draw of 85 fills BalDraw as well.
  EXPECT_THAT(market.Facilities,
              ElementsAre(Facility{.Key = 10100,
                                   .Name = "Café on the long",
                                   .Long = -93.5,
                                   .Lat = 44,
                                   .Draw = 1,  // What the file does not give is what a read of the model makes of it.
                                   .BalDraw = 1,
                                   .VolumeMode = VolumeKind::Standard,
                                   .Extra = {.Chain = "Café on the long"}},
                          Facility{.Key = 700,
                                   .Name = "Shut",
                                   .Long = 1,
                                   .Lat = 2,
                                   .Closed = true,
                                   .SalesArea = 900,
                                   .ObsVol = 61000,
                                   .Draw = 85,
                                   .BalDraw = 85,
                                   .Curve = 45,
                                   .Radius = 1.5,
                                   .VolumeMode = VolumeKind::Standard,
                                   .Extra = {.Chain = "Shut"}}));
  EXPECT_TRUE(market.CurveOverrides.empty() && market.SisterPairs.empty() && market.CorrelationSets.empty());
}

// A draw below 1 is taken as 1, as the model has always read it, and the list says so; a store's chain is its name,
// as a read of the saved model would make it.
TEST_F(MapLink, ADrawBelowOneIsTakenAsOneAndNamedInTheList) {
  // Collects the notes that are not about a draw. It lives outside the loop, so it is emptied at
  // the end of its checks in each pass.
  QStringList imageless;
  for (const Mode mode : {Mode::Balance, Mode::Tactics}) {
    market.ModelMode = mode;
    // The five draws are 0, -0, .5, 1E-3 and 1. The first four are below 1 in different spellings
    // and must be named; the fifth is exactly 1, needs no change and must not appear in the list.
    // A negative zero is shown as plain 0.
    const QString lines =
        "1\tA\t1\t2\t900\t61000\t0\t45\t1.5\n2\tB\t1\t2\t900\t61000\t-0\t45\t1.5\n"
        "3\tC\t1\t2\t900\t61000\t.5\t45\t1.5\n4\tD\t1\t2\t900\t61000\t1E-3\t45\t1.5\n"
        "5\tE\t1\t2\t900\t61000\t1\t45\t1.5\n";
    Model model = market;
    ASSERT_TRUE(ImportFacilities(model, {}, FileWith(lines), feedback, review));
    QStringList drawn;
    // The conditional picks the list that the note is appended to, so a note of an unexpected kind
    // ends up in `imageless` and fails the checks there.
    for (const QString& note : notes) (note.contains(", draw: ") ? drawn : imageless) << note;
    EXPECT_THAT(drawn, testing::ElementsAre(HasText("Line 1, draw: 0 would be taken as 1"),
                                            HasText("Line 2, draw: 0 would be taken as 1"),
                                            HasText("Line 3, draw: 0.5 would be taken as 1"),
                                            HasText("Line 4, draw: 0.001 would be taken as 1")));
    // The grid's store refuses a store without an image in Tactics mode, and the list says so of each.
    EXPECT_EQ(imageless.size(), mode == Mode::Tactics ? 5 : 0);
    // Passes on an empty list too, which is why the size is checked separately for the two modes.
    EXPECT_THAT(imageless, testing::Each(HasText(": zero image is not allowed in tactics - please change.")));
    imageless.clear();
    ASSERT_EQ(model.NumFac(), 5);
    for (const Facility& store : model.Facilities) {
      EXPECT_EQ(store.Draw, 1) << store.Name.toStdString();
      // BalDraw follows the draw in Tactics mode alone; in Balance mode it stays 0 although Draw
      // is raised to 1.
      EXPECT_EQ(store.BalDraw, mode == Mode::Tactics ? 1 : 0) << store.Name.toStdString();
      EXPECT_EQ(store.Extra.Chain, store.Name);
    }
    // What was imported is what a save and a read give back.
    const QString path = Path("imported.bal");
    SaveModel(model, path);
    // The reader gets a feedback of its own, apart from the fixture's, so what it may report does
    // not mix with the messages of the import.
    NoFeedback silent;
    const std::optional<Model> read = ReadData(path, silent);
    ASSERT_TRUE(read);
    EXPECT_TRUE(std::ranges::equal(read->Facilities, model.Facilities));
    notes.clear();
  }
}

TEST_F(MapLink, CrosspointsGoToTheBarrierWithTheirKey) {
  // With 0 in the model, the limit has to come from the defaults passed below, and the import must
  // write the 3 it used into the model's header.
  market.ModelHdr.MaxBar = 0;
  // Values are read one after another, whatever line they stand on: \"12, 5, 6\" and \"7,8\"
  // together make one barrier, and blank lines between records are passed over. After POINTS a
  // record is a key and two coordinates. Key 9 has no barrier, so its crosspoint must not land on
  // another one.
  ASSERT_TRUE(ImportBarriers(
      market, {.MaxBar = 3},
      FileWith("\"BARRIERS\"\n7,1,2,3,4\n\n12, 5, 6\n7,8\n8,0,0,0,0\nPOINTS\n7,1.5,2.5\n9,0,0\n7,2,3\n\n"), feedback,
      review));

  ASSERT_EQ(market.Barriers.size(), 3);
  // The two crosspoints with key 7 are kept in file order even though the one with key 9 stands
  // between them.
  EXPECT_EQ(market.Barriers[1], (Barrier{.Key = 700,
                                         .Lon1 = 1,
                                         .Lat1 = 2,
                                         .Lon2 = 3,
                                         .Lat2 = 4,
                                         .XptLon = {1.5, 2},
                                         .XptLat = {2.5, 3},
                                         .NumXpts = 2}));
  EXPECT_EQ(market.Barriers[2], (Barrier{.Key = 1200, .Lon1 = 5, .Lat1 = 6, .Lon2 = 7, .Lat2 = 8}));
  // A barrier without crosspoints is valid and simply has a count of 0.
  EXPECT_EQ(market.Barriers[3].NumXpts, 0);
  EXPECT_EQ(market.ModelHdr.MaxBar, 3);
}

TEST_F(MapLink, ABadFileIsExplainedAndChangesNothing) {
  const QString sector = "1\t1\t1\t1\t1\t1\t1\n";
  // The bytes of a Unicode file, each as the character of the code page that the scratch file is written in.
  const QString utf8 = QString::fromLatin1("\xEF\xBB\xBF") + sector;
  // The length is passed explicitly because UTF-16 text of plain digits has a zero byte in each
  // character, and a length taken from the first zero would cut it short.
  const QString utf16 = QString::fromLatin1(
      QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char*>(sector.utf16()), sector.size() * 2));
  // The `opening` tells which step refused the file and the `detail` tells why. For sectors, part
  // 1 covers an empty file or a wrong number of values, and part 2 covers a missing first sector
  // or a value that is not a number. A barrier file that ends inside a record but with a line end
  // is refused as a whole, unlike one without a line end. Ten crosspoints fit on a barrier, and
  // the eleventh stops the import.
  const struct {
    decltype(&ImportSectors) import;
    QString text, opening, detail;
  } cases[] = {
      {ImportSectors, "", " Sub ReadSecML part 1 - Error #  62", "first sector"},
      {ImportSectors, sector + "2\t1\t1\t1\t1\t1\n", " Sub ReadSecML part 1", "Line 2"},
      {ImportSectors, "\n" + sector, " Sub ReadSecML part 2", "first sector"},
      {ImportSectors, "1\t1\t1\t1\t1,200\t1\t1\n", " Sub ReadSecML part 2", "comma"},
      {ImportSectors, "1\t\"1\"\t1\t1\t1\t1\t1\n", " Sub ReadSecML part 2",
       "Line 1, longitude: \"\"1\"\" is not a number."},
      {ImportSectors, "1\t1\t1\t1\t1\t1\t0x10\n", " Sub ReadSecML part 2", "Line 1, radius: \"0x10\" is not a number."},
      {ImportSectors, "1\t11." + QString(QChar(0)) + "5\t1\t1\t1\t1\t1\n", " Sub ReadSecML part 2",
       "Line 1, longitude: \"11.[0x00]5\" is not a number."},
      {ImportSectors, sector.repeated(3), "The number of sectors (3) is greater", "Header Info"},
      {ImportSectors, utf8, " Sub ReadSecML part 1",
       "cannot be a map-link file: it is Unicode text in UTF-8 with a byte-order mark, and the program reads text in "
       "the Windows code page (Windows-1252) alone.  Save it as ANSI or Windows-1252 text"},
      {ImportFacilities, utf16, " Sub ReadFacML  - Error #", "it is Unicode text in UTF-16, and the program reads"},
      {ImportFacilities, "\n1\ta\t1\t1\n", " Sub ReadFacML  - Error #", "first facility"},
      {ImportFacilities, "1\ta\t1\n", " Sub ReadFacML  - Error #", "not 3"},
      {ImportFacilities, "1\ta\t1\t1\t900\t5\n", " Sub ReadFacML  - Error #", "not 6"},
      {ImportFacilities, "1\ta\tnan\t1\n", " Sub ReadFacML  - Error #", "Line 1, longitude: \"nan\" is not a number."},
      {ImportFacilities, "1\ta\t1\t1\t900\t5\tmost\t45\t1\n", " Sub ReadFacML  - Error #",
       "Line 1, draw: \"most\" is not a number."},
      {ImportFacilities, QString("1\ta\t1\t1\n").repeated(3), " Sub ReadFacML  - Error #", "maximum is 2"},
      {ImportBarriers, "", " Sub ReadBarML - Error #", "BARRIERS"},
      {ImportBarriers, "barriers\n1,1,1,1,1\n", "Unexpected format for line 1", "Barrier File"},
      {ImportBarriers, "BARRIERS\n1,1,x,1,1\n", " Sub ReadBarML - Error #",
       "Barrier 1, latitude: \"x\" is not a number."},
      {ImportBarriers, "BARRIERS,1,1,1,1,1,POINTS\nA,2,2\n", " Sub ReadBarML - Error #",
       "Crosspoint 1, key: \"A\" is not a number."},
      {ImportBarriers, "BARRIERS\n1,1,1\n", " Sub ReadBarML - Error #", "file ends"},
      {ImportBarriers, "BARRIERS" + QString("\n1,1,1,1,1").repeated(3) + "\n", "Cannot read complete", "too low"},
      {ImportBarriers, "BARRIERS,1,1,1,1,1,POINTS" + QString("\n1,2,2").repeated(11) + "\n", " Sub ReadBarML",
       "Crosspoint 11"},
      {ImportBarriers, "BARRIERS\r\n1,1,1,1,1\r\n2,1,1,1\r\n", " Sub ReadBarML - Error #  62", "file ends"},
  };
  // The model is filled so that there is something to lose. An import that emptied a table or
  // cleared the computed flag before it found the error would make the final comparison fail.
  market.Area(1, 1);
  market.Store(1, 1);
  market.Barriers.Append({});
  market.CurveOverrides.Append({});
  market.DistancesComputed = true;
  // The limit of 2 is what makes the cases with three records overflow; the defaults passed below
  // are empty and cannot raise it.
  market.ModelHdr.MaxSec = market.ModelHdr.MaxFac = market.ModelHdr.MaxBar = 2;

  // `goOn` is still true here, so a false result comes from the file and not from a cancelled
  // review.
  for (const auto& [import, text, opening, detail] : cases) {
    SCOPED_TRACE(text.toStdString());
    Model model = market;
    feedback.messages.clear();
    EXPECT_FALSE(import(model, {}, FileWith(text), feedback, review));
    // ElementsAre with one matcher also demands that there is exactly one message, so an error is
    // not reported a second time on its way up.
    EXPECT_THAT(feedback.messages, ElementsAre(testing::AllOf(HasText(opening), HasText(detail))));
    EXPECT_TRUE(model == market);
  }
}

TEST_F(MapLink, NeedsAMaximumFromTheModelOrTheDefaults) {
  // MaxBar is left at its default, which must be 0 for the barrier check below to fail.
  const ModelHeader none{.MaxFac = 0, .MaxSec = 0};
  // Facilities pass because the second header has a maximum, although the first has none.
  EXPECT_TRUE(HasRoomForFacilities(none, market.ModelHdr, feedback));
  EXPECT_FALSE(HasRoomForBarriers(none, none, feedback));
  // Sectors are refused on account of the facilities: a first header with a MaxFac of 0 is not
  // helped by the second header's maximum, the same one that was enough for the facilities above.
  EXPECT_FALSE(HasRoomForSectors(none, market.ModelHdr, feedback));
  EXPECT_THAT(feedback.messages, ElementsAre("Barriers cannot be input when the maximum is 0.  "
                                             "Please change the maximum number of barriers on the header info.",
                                             HasText("cannot run when the maximum number of facilities is 0")));
}

TEST_F(MapLink, AKeyThatCannotBeKeptExactlyOrOnceLeavesItsRecordOut) {
  // Keys are kept in hundredths, so 1.004 has no exact form and is left out instead of becoming
  // 100, which the first line already has. Of two equal keys the first line stays. In a barrier
  // file a key must be whole: rounded half to even, 1.5 and 2.5 would both turn into 2 and clash
  // with the real barrier 2 or hand it their crosspoints. A file whose records are all left out
  // still imports, with no keys.
  const struct {
    decltype(&ImportSectors) import;
    QString text;
    std::vector<MapKey> keys;
    std::vector<const char*> notes;
  } cases[] = {
      {ImportFacilities,
       "1\tA\t1\t1\n1.004\tB\t2\t2\n",
       {100},
       {"Line 1: Zero curve is not allowed - please change.  zero size is not allowed - please change.  The line is "
        "taken, to be changed in the grid.",
        "Line 2, key: 1.004 cannot be taken.  Enter a number from 0 to 99,999.99, with at most 2 decimals.  The line "
        "is left out."}},
      {ImportSectors,
       QString("5\t1\t1\t1\t1\t1\t1\n").repeated(2) + "6\t1\t1\t1\t1\t1\t1\n",
       {500, 600},
       {"Line 2, key: 5 is given twice: line 1 has it too.  The line is left out."}},
      {ImportSectors,
       "-1\t1\t1\t1\t1\t1\t1\n",
       {},
       {"Line 1, key: -1 cannot be taken.  Enter a number from 0 to 99,999.99, with at most 2 decimals.  The line is "
        "left out."}},
      {ImportBarriers,
       "BARRIERS\n1.5,1,1,2,2\n2.5,3,3,4,4\n2,5,5,6,6\nPOINTS\n1.5,7,7\n2.5,8,8\n2,9,9\n",
       {200},
       {"Barrier 1, key: 1.5 cannot be taken.  A key of this file is a whole number.  The barrier is left out.",
        "Barrier 2, key: 2.5 cannot be taken.  A key of this file is a whole number.  The barrier is left out.",
        "Crosspoint 1, key: 1.5 cannot be taken.  A key of this file is a whole number.  The crosspoint is left out.",
        "Crosspoint 2, key: 2.5 cannot be taken.  A key of this file is a whole number.  The crosspoint is left out."}},
  };
  market.ModelHdr.MaxSec = market.ModelHdr.MaxFac = market.ModelHdr.MaxBar = 5;
  for (const auto& [import, text, keys, shown] : cases) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(KeysTakenAfter(import, text, shown), keys);
  }
  // Records left out are a matter for the review list; the error channel stays silent.
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
}

// Editors often leave the last line without a line end. Such a line is judged by what it holds, as every other line
// is; only one that holds less than a whole record tells that the file has been cut short, and is named.
TEST_F(MapLink, ALastLineWithoutALineEndIsJudgedByWhatItHolds) {
  const QString cut = ": the file's last line has no line end, and holds ";
  // The grid's store refuses a line with a location only until its curve and size are given.
  const QString located =
      ": Zero curve is not allowed - please change.  zero size is not allowed - please change.  The line is taken, to "
      "be changed in the grid.";
  const struct {
    decltype(&ImportSectors) import;
    QString text;
    std::vector<MapKey> keys;
    QStringList notes;
  } cases[] = {
      {ImportSectors, "1\t1\t1\t1\t1\t1\t1\r\n2\t1\t1\t1\t1\t1\t1", {100, 200}, {}},
      {ImportSectors,
       "1\t1\t1\t1\t1\t1\t1\r\n2\t1\t1\t1\t1",
       {100},
       {"Line 2" + cut +
        "5 values where 7 are expected, so the file has been cut short there.  The line is left out."}},
      {ImportFacilities, "1\ta\t1\t1\n2\ta\t1\t1\t900\t5\t85\t45\t1.", {100, 200}, {"Line 1" + located}},
      {ImportFacilities, "1\ta\t1\t1\n2\ta\t1\t1", {100, 200}, {"Line 1" + located, "Line 2" + located}},
      {ImportFacilities,
       "1\ta\t1\t1\n2\ta\t1\t1\t900\t5",
       {100},
       {"Line 2" + cut +
            "6 values where 4 or 9 are expected, so the file has been cut short there.  The line is left "
            "out.",
        "Line 1" + located}},
      {ImportBarriers, "BARRIERS\r\n1,1,1,1,1\r\n2,1,1,1,4", {100, 200}, {}},
      {ImportBarriers,
       "BARRIERS\r\n1,1,1,1,1\r\n2,1,1,1",
       {100},
       {"Barrier 2" + cut +
        "4 values where 5 are expected, so the file has been cut short there.  The barrier is "
        "left out."}},
      {ImportBarriers,
       "BARRIERS\n1,1,1,1,1\nPOINTS\n1,2,2\n1,3",
       {100},
       {"Crosspoint 2" + cut +
        "2 values where 3 are expected, so the file has been cut short there.  The crosspoint "
        "is left out."}},
  };
  market.ModelHdr.MaxSec = market.ModelHdr.MaxFac = market.ModelHdr.MaxBar = 5;
  for (const auto& [import, text, keys, shown] : cases) {
    SCOPED_TRACE(text.toStdString());
    Model model = market;
    // An import with nothing to list need not call the review, so the list of the previous case
    // would otherwise be compared here.
    notes.clear();
    ASSERT_TRUE(import(model, {}, FileWith(text), feedback, review));
    EXPECT_EQ(KeysOf(import, model), keys);
    EXPECT_EQ(notes, shown);
    if (import == ImportBarriers) {
      // Only the case with POINTS gives barrier 1 a crosspoint: the complete \"1,2,2\" counts and
      // the cut \"1,3\" does not, so the count is 1 and not 2.
      EXPECT_EQ(model.Barriers[1].NumXpts, text.contains("POINTS") ? 1 : 0);
    }
  }
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
}

// What the samples give with the line end of their last line, they give without it.
TEST_F(MapLink, TheSampleFilesImportAsWellWithoutTheirLastLineEnd) {
  const auto sample = [](const QString& name) { return ReadTextFile(ProjectFile("data/samples/import/" + name)); };
  // Runs the whole chain of imports on a fresh copy of the model, with the samples either as they
  // are or without their final line end.
  const auto imported = [&](bool ended) {
    const auto text = [&](const QString& name) {
      const QString whole = sample(name);
      // Checks that the two characters chopped below really are the line end; otherwise the test
      // would remove data and compare something else.
      EXPECT_TRUE(whole.endsWith("\r\n"));
      return ended ? whole : whole.chopped(2);
    };
    Model model = market;
    model.ModelHdr.MaxSec = model.ModelHdr.MaxFac = model.ModelHdr.MaxBar = 30;
    EXPECT_TRUE(ImportSectors(model, {}, FileWith(text("sectors.txt")), feedback, review));
    // Must come after the sectors, whose keys the trade-area lines are matched with.
    EXPECT_TRUE(ReadTAML(FileWith(text("tradearea.txt")), model.Sectors, feedback, review));
    EXPECT_TRUE(ImportFacilities(model, {}, FileWith(text("facilities.txt")), feedback, review));
    EXPECT_TRUE(ImportBarriers(model, {}, FileWith(text("barriers.txt")), feedback, review));
    return model;
  };
  const Model ended = imported(true);
  const Model open = imported(false);
  // Fixed figures are checked as well as equality, since two imports that both lost the same
  // record would still be equal to each other.
  EXPECT_EQ(open.NumSec(), 20);
  EXPECT_EQ(open.Sectors[20].Demographics.MedHHInc, 62'700);
  EXPECT_EQ(open.NumFac(), 6);
  EXPECT_EQ(open.Barriers[2].NumXpts, 1);
  EXPECT_TRUE(open == ended);
  EXPECT_THAT(notes, testing::IsEmpty());
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
}

// The cells' ranges hold for the files too; a free text is cut, and a fraction into a whole number rounded.
TEST_F(MapLink, AValueOutOfItsRangeLeavesItsLineOutAndAChangeIsNamed) {
  const QString sector = "1\t1\t1\t1\t1\t1\t1\n";
  // One value out of range costs the whole line, and the remaining lines are still read. Limits
  // belong to a field: 150 passes as a draw in the first facility but not as a curve in the
  // second. 900.5 lies halfway and goes to the even neighbour, 900. The second facility's name is
  // listed as cut although its line is then left out for the curve.
  const struct {
    decltype(&ImportSectors) import;
    QString text;
    std::vector<MapKey> taken;
    std::vector<const char*> notes;
  } cases[] = {
      {ImportSectors,
       sector + "2\t1\t1\t1\t1\t150\t1\n3\t1\t1\t1\t1\t1\t500\n4\t1\t1\t-5\t1\t1\t1\n5\t1\t1\t1e30\t1\t1\t1\n" +
           "6\t1\t1\t1\t32768\t1\t1\n7\t400\t1\t1\t1\t1\t1\n",
       {100},
       {"Line 2, float %: 150 cannot be taken.  Enter a number from 0 to 100.  The line is left out.",
        "Line 3, radius: 500 cannot be taken.  Enter a number from 0 to 99.99.  The line is left out.",
        "Line 4, PCS: -5 cannot be taken.  Enter a number from 0 to 9,999.99.  The line is left out.",
        "Line 5, PCS: 1E+30 cannot be taken.  Enter a number from 0 to 9,999.99.  The line is left out.",
        "Line 6, census: 32768 cannot be taken.  Enter a whole number from 0 to 32,767.  The line is left out.",
        "Line 7, longitude: 400 cannot be taken.  Enter a number from -360 to 360.  The line is left out."}},
      {ImportFacilities,
       "1\tQuillfern Drug Stores West\t1\t1\t900.5\t61000\t150\t45\t1.5\n"
       "2\tQuillfern Drug Stores East\t1\t1\t900\t61000\t90\t150\t1.5\n",
       {100},
       {"Line 1, name: 'Quillfern Drug Stores West' would be cut to 16 characters",
        "Line 1, Rx area: 900.5 would be rounded to 900",
        "Line 2, name: 'Quillfern Drug Stores East' would be cut to 16 characters",
        "Line 2, curve: 150 cannot be taken.  Enter a number from 1 to 99.  The line is left out."}},
  };
  // Room for all seven sector lines, so that no case fails on the count.
  market.ModelHdr.MaxSec = market.ModelHdr.MaxFac = 9;
  for (const auto& [import, text, taken, shown] : cases) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_EQ(KeysTakenAfter(import, text, shown), taken);
  }
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
}

// A record that the grid's store will refuse is taken as it stands, and named in the list in the store's words, so that
// the analyst knows before going on what must be changed in the grid.
TEST_F(MapLink, ARecordThatTheGridsStoreRefusesIsTakenAndNamedInItsWords) {
  const QString taken = "  The line is taken, to be changed in the grid.";
  // A refusal by the grid does not keep a record out, unlike a value out of range. A record with
  // several faults gets one note that joins them, and latitude comes before longitude. The same
  // complete store, number 5, passes without a note in Balance mode and is named in Tactics mode
  // for its missing image.
  const struct {
    decltype(&ImportSectors) import;
    Mode mode;
    QString text;
    std::vector<QString> notes;
  } cases[] = {
      {ImportFacilities,
       Mode::Balance,
       "1\tA\t-93\t44\n2\tB\t-93\t0\t900\t61000\t85\t45\t1.5\n"
       "3\tC\t0\t44\t900\t61000\t85\t45\t1.5\n4\tD\t-93\t44\t0\t61000\t85\t45\t1.5\n"
       "5\tE\t-93\t44\t900\t61000\t85\t45\t1.5\n",
       {"Line 1: Zero curve is not allowed - please change.  zero size is not allowed - please change." + taken,
        "Line 2: zero latitude is not allowed - please change." + taken,
        "Line 3: zero longitude is not allowed - please change." + taken,
        "Line 4: zero size is not allowed - please change." + taken}},
      {ImportFacilities,
       Mode::Tactics,
       "5\tE\t-93\t44\t900\t61000\t85\t45\t1.5\n",
       {"Line 1: zero image is not allowed in tactics - please change." + taken}},
      {ImportSectors,
       Mode::Balance,
       "1\t-93\t0\t1\t1\t1\t1\n2\t-93\t44\t1\t1\t1\t1\n3\t0\t0\t1\t1\t1\t1\n",
       {"Line 1: zero latitude is not allowed - please change." + taken,
        "Line 3: zero latitude is not allowed - please change.  zero longitude is not allowed - please change." +
            taken}},
  };
  market.ModelHdr.MaxSec = market.ModelHdr.MaxFac = 9;
  for (const auto& [import, mode, text, shown] : cases) {
    SCOPED_TRACE(text.toStdString());
    Model model = market;
    // The mode is set on the copy, so one case does not carry it over to the next.
    model.ModelMode = mode;
    ASSERT_TRUE(import(model, {}, FileWith(text), feedback, review));
    EXPECT_THAT(notes, testing::ElementsAreArray(shown));
    // Each text here ends in a line end, so the number of line ends is the number of records.
    EXPECT_EQ(KeysOf(import, model).size(), text.count(u'\n'));  // Every line is taken.
  }
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
}

// In both modes, and with a closed store (a negative size) among the facilities.
TEST_F(MapLink, WhatEachImportTakesASaveAndAReadGiveBack) {
  const auto sample = [](const QString& name) { return ProjectFile("data/samples/import/" + name); };
  for (const Mode mode : {Mode::Balance, Mode::Tactics}) {
    SCOPED_TRACE(int(mode));
    Model model = market;
    model.ModelHdr.MaxSec = model.ModelHdr.MaxFac = model.ModelHdr.MaxBar = 30;
    ASSERT_TRUE(ImportSectors(model, {}, sample("sectors.txt"), feedback, review));
    // The mode is set after the sectors are in, because importing sectors takes a model out of
    // Tactics mode.
    model.ModelMode = mode;
    ASSERT_TRUE(ReadTAML(sample("tradearea.txt"), model.Sectors, feedback, review));
    // Turns a size of 700 into -700. The surrounding tabs keep the replacement to a whole value,
    // so that 700 inside a longer number is left alone.
    const QString facilities = ReadTextFile(sample("facilities.txt")).replace("\t700\t", "\t-700\t");
    ASSERT_TRUE(ImportFacilities(model, {}, FileWith(facilities), feedback, review));
    ASSERT_TRUE(ImportBarriers(model, {}, sample("barriers.txt"), feedback, review));
    // The same file gives a closed store in Tactics mode and an open one with size 700 in Balance
    // mode, where the change of sign is listed.
    EXPECT_EQ(model.Facilities[6].Closed, mode == Mode::Tactics);
    // In Tactics mode the grid's store refuses a store without an image, which the file does not give.
    QStringList imageless;
    for (const int line : model.Facilities.Indexes()) {
      imageless << "Line " + ShortText(line) +
                       ": zero image is not allowed in tactics - please change.  The line is taken, to be changed in "
                       "the grid.";
    }
    // These are the facility notes. The barrier import ran after them and must have shown no list,
    // or it would have overwritten them. The exchange also empties `notes` for the next pass.
    EXPECT_EQ(std::exchange(notes, {}),
              mode == Mode::Tactics ? imageless
                                    : QStringList{"Line 6, size: -700 would be taken as 700: a store is closed in "
                                                  "Tactics mode only."});
    for (Facility& facility : model.Facilities) facility.Extra.Chain = facility.Name;  // As the reader names them.

    StampHeader(model.ModelHdr, model.ModelMode);
    const std::optional<Model> read = DecodeModel(EncodeModel(model), feedback);
    ASSERT_TRUE(read);
    // Compared table by table, so that a failure names the record that differs and not just that
    // the models are unequal.
    EXPECT_THAT(read->Sectors, testing::ElementsAreArray(model.Sectors));
    EXPECT_THAT(read->Facilities, testing::ElementsAreArray(model.Facilities));
    EXPECT_THAT(read->Barriers, testing::ElementsAreArray(model.Barriers));
  }
}

class TradeArea : public MapLink {
 protected:
  // Each text ends in its column.
  static QString Line(const std::vector<std::pair<int, QString>>& texts) {
    // Builds a fixed-width line from pairs of a column and a text. Each text is padded by what is
    // still missing up to its column: after \"2\" ends in column 17, a population for column 61 is
    // padded to 44 characters. The columns must rise, and a text longer than its gap is not cut
    // but pushes the rest to the right.
    QString line;
    for (const auto& [column, text] : texts) line += text.rightJustified(column - line.size());
    return line + "\r\n";
  }
  static QString Census(const QString& key, const QString& population) { return Line({{17, key}, {61, population}}); }

  bool Read(const QString& lines, const QString& heading = Line({{17, "Sector"}})) {
    return ReadTAML(FileWith("\n\n\n" + heading + "\n\n" + lines), market.Sectors, feedback, review);
  }
};

TEST_F(TradeArea, StoresTheNumericFiguresOfEachLine) {
  // Gives the first sector a key with decimals, which the file writes as 12.50.
  market.Area(1, 1).Key = 1250;
  // Line \"2\" has no income column, so this figure must survive the read.
  market.Area(2, 2).Demographics.MedHHInc = 999;
  // The blank line before the last record ends the reading. If it did not, sector 2 would take the
  // population 7 instead of keeping 50.
  ASSERT_TRUE(Read(Line({{17, "2"}, {26, "n/a"}, {61, "50"}}) + Census("3", "1") +
                   Line({{17, "12.50"},
                         {26, "101.02"},
                         {61, "1500.5"},
                         {88, "12.34"},
                         {97, "12.35"},
                         {106, "12.45"},
                         {115, "1"},
                         {124, "2"},
                         {133, "3"},
                         {142, "4"},
                         {151, "5"},
                         {159, "2.57"},
                         {169, "48,200"}}) +
                   "\n" + Census("2", "7")));

  const Sector& sector = market.Sectors[1];
  // Percentages are kept in tenths and household size in hundredths, with halves going to the even
  // neighbour: 12.34 gives 123, 12.35 is 123.5 and gives 124, 12.45 is 124.5 and also gives 124.
  // The population 1500.5 becomes 1500 by the same rule. The column for Hispanic stands before the
  // one for Asian, so 2 and 3 become 20 and 30.
  EXPECT_EQ(std::tuple(sector.Tract, sector.PctCollege, sector.PctMilitary), std::tuple(101.02f, 123, 124));
  EXPECT_EQ(sector.Demographics, (SectorDemographics{.CensusPop = 1500,
                                                     .PctWhite = 124,
                                                     .PctBlack = 10,
                                                     .PctAsian = 30,
                                                     .PctHispanic = 20,
                                                     .AvgHHSize = 257,
                                                     .PctUnder18 = 40,
                                                     .PctOver65 = 50,
                                                     .MedHHInc = 48200}));
  EXPECT_EQ(market.Sectors[2].Demographics, (SectorDemographics{.CensusPop = 50, .MedHHInc = 999}));
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
  EXPECT_THAT(notes, testing::Contains("Sector Map Key       3 in trade area file is not found in model and is not "
                                       "being used."));
}

// A field that holds a text keeps the sector's figure and is named; a sector named on two lines takes its last, named.
TEST_F(TradeArea, NamesAFieldThatIsNoNumberAndASectorNamedTwice) {
  Sector& sector = market.Area(1, 1);
  sector.Tract = 12;
  sector.PctCollege = 250;
  sector.Demographics.PctWhite = 500;
  // \"1\" and \"1.00\" are the same key, so both lines go to one sector. \"88,8\" is refused
  // although 48,200 is accepted as an income: a comma is not taken as a decimal sign.
  ASSERT_TRUE(Read(Line({{17, "1"}, {26, "0x10"}, {61, "40"}, {88, "n/a"}, {106, "88,8"}, {115, "2"}}) +
                   Line({{17, "1.00"}, {61, "50"}, {169, QString("1") + QChar(0) + "2"}})));
  // Within a line the percentages are listed before the tract, although the tract stands further
  // left.
  EXPECT_THAT(notes,
              ElementsAre("Line 7, % College: \"n/a\" is not a number, so the sector keeps the figure it has",
                          "Line 7, % White: \"88,8\" is not a number, so the sector keeps the figure it has",
                          "Line 7, tract: \"0x10\" is not a number, so the sector keeps the figure it has",
                          "Line 8, key: sector 1 is named on line 7 too; it takes the figures of its last line",
                          "Line 8, MedHHInc: \"1[0x00]2\" is not a number, so the sector keeps the figure it has"));
  // The second line replaces only what it gives. The population is its 50, while PctBlack keeps
  // the 20 that the first line set, and the unreadable fields keep the figures from before the
  // read.
  const Sector& taken = market.Sectors[1];
  EXPECT_EQ(std::tuple(taken.Tract, taken.PctCollege, taken.Demographics.PctWhite, taken.Demographics.PctBlack,
                       taken.Demographics.CensusPop),
            std::tuple(12, 250, 500, 20, 50));
}

TEST_F(TradeArea, SkipsThePageHeadersAndNamesTheLineOfABadKey) {
  market.Area(1, 1);
  const QString pageHeader = Census("heading", "").repeated(6);
  // The first page has 52 sectors and the next 53, each followed by six heading lines that must be
  // passed over, though their text in the key column is no number. If the count were off by one, a
  // heading would be read as a bad key. The faulty key is then the second record of page 3.
  EXPECT_FALSE(Read(Census("1", "5").repeated(52) + pageHeader + Census("1", "6").repeated(53) + pageHeader +
                    Census("1", "7") + Census("x", "8")));
  // The message places the key within its page; counted from the top, that line would be 125.
  EXPECT_THAT(feedback.messages, ElementsAre("Non-numeric mapkey on line 7 cols 11-17 (page 3)."));
  // The figures of the lines before the bad key are already in the sector although the read
  // returned false, so 7 stands here and not the first page's 5.
  EXPECT_EQ(market.Sectors[1].Demographics.CensusPop, 7);
}

// 32,767 sectors take 619 pages, of 52 sectors on the first and of 53 on the others: 36,481 lines with their headings.
TEST_F(TradeArea, TakesAsManySectorsAsAModelCanHold) {
  // One sector is enough, since all the lines name the same key; the test is about the number of
  // lines, not about matching.
  market.Area(1, 1);
  QString lines = Census("1", "5").repeated(52);
  // Adds a heading and up to 53 sectors a pass. The last pass starts at 32,753 and adds the
  // remaining 14. With the headings the number of lines goes past 32,767 although the number of
  // sectors does not, so a line counter needs a wider range than a sector counter.
  for (int sectors = 52; sectors < 32'767; sectors += 53)
    lines += Census("heading", "").repeated(6) + Census("1", "5").repeated(std::min(53, 32'767 - sectors));
  EXPECT_TRUE(Read(lines));
  EXPECT_THAT(feedback.messages, ElementsAre());
}

TEST_F(TradeArea, RefusesAWrongHeadingACutFileAndAnOverflow) {
  // A copy, not a reference, so that it keeps the figures from before the three reads.
  const Sector before = market.Area(1, 1);
  // The word ends in column 16 instead of 17, which is enough for the heading to be refused.
  EXPECT_FALSE(Read(Census("1", "5"), Line({{16, "Sector"}})));
  EXPECT_FALSE(Read(""));
  // Returns true, because values out of range cost the line and not the file. The population of 5
  // on that line is valid but is left out with the rest, as the comparison at the end shows.
  EXPECT_TRUE(Read(Line({{17, "1"}, {61, "5"}, {88, "9999"}, {106, "188.8"}, {159, "12.48"}})));
  EXPECT_THAT(feedback.messages,
              ElementsAre(HasText("not in correct maplink format"), HasText(" mnuFImpTAmaplink - Error #  62")));
  EXPECT_THAT(notes, ElementsAre("Line 7, % College: 9999 cannot be taken.  Enter a number from 0 to 100, with at "
                                 "most 1 decimal.  % White: 188.8 cannot be taken.  Enter a number from 0 to 100, "
                                 "with at most 1 decimal.  AvgHHSize: 12.48 cannot be taken.  Enter a number from 0 "
                                 "to 10, with at most 2 decimals.  The line is left out."))
      << "One entry for the line, which is left out once";
  EXPECT_EQ(market.Sectors[1], before);
}

// The figures stand at the right of their columns: a last line without a line end that stops inside one is cut.
TEST_F(TradeArea, ALastLineWithoutALineEndIsCutOnlyWhereItStopsInsideAFigure) {
  market.Area(1, 1);
  market.Area(2, 2);
  // Chopping two characters removes just the line end. The figure still ends in column 61, the
  // right edge of its field, so the line is whole.
  ASSERT_TRUE(Read(Census("1", "5") + Census("2", "6").chopped(2)));
  EXPECT_EQ(market.Sectors[2].Demographics.CensusPop, 6);
  EXPECT_THAT(notes, testing::IsEmpty());

  // Chopping four characters removes the line end and the digits 23. What is left, 61, is a number
  // in itself, and only the column where the line stops shows that it is not the whole figure.
  ASSERT_TRUE(Read(Census("1", "7") + Census("2", "6123").chopped(4)));
  EXPECT_EQ(market.Sectors[1].Demographics.CensusPop, 7);
  // Still the 6 from the first read: the cut line must not store 61.
  EXPECT_EQ(market.Sectors[2].Demographics.CensusPop, 6);
  EXPECT_THAT(notes, ElementsAre("Line 8: the file's last line has no line end, and ends in column 59, inside the "
                                 "figure of columns 55-61, so the file has been cut short there.  The line is left "
                                 "out."));
  EXPECT_THAT(feedback.messages, testing::IsEmpty());
}

}  // namespace
}  // namespace tarvo
