/*
 * Takes model files written in today's layout, relabels them with an older year, version and
 * release, and checks what the reader keeps and what it fills in. Aged fills the fields that came
 * late with telltale values and encodes them, WithOldGroups appends the group blocks that early
 * files carried, and Survivors turns the model read back into a row of words to compare. The later
 * tests patch the bytes at known offsets to try wrong sizes, a file cut short and small survey
 * sets, and end with the mode letter of the signature.
 */
#include "engine/model/signature.h"
#include "file_bytes.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

using testing::ElementsAre;

// A market with something in every field that some layout lacks, relabelled as a file of that age.
FileBytes Aged(const QByteArray& year, int version, int release) {
  Market market;
  ModelHeader& header = market.ModelHdr;
  StampSignature(header, Mode::Balance);
  header.MaxDist = 20;
  header.ProgName = "Writer";
  header.MapLayerOn[1] = true;
  header.MapMarket = {7, 8, 0, 0};
  // The first weight is 60 because a file without these weights reads as 20 there, and Survivors
  // tells the two apart by that.
  header.IPAWeight = {60, 10, 10, 10, 10};
  header.LifestyleMode = LifestyleCoding::LettersOn;
  Facility& store = market.Store(1, 1, "Name");
  store.Extra.Chain = "Chain";
  store.LifestyleWeights[1] = 150;
  Sector& sector = market.Area(1, 1);
  sector.Tract = 12;
  sector.PctOther = 30;
  sector.Lifestyle = "A1";
  sector.ExtraValues[1] = 5;
  market.SiteEvaluations.Append({.SiteId = "S1"});
  market.FacilityGroups[1] = "slots";

  FileBytes file{EncodeModel(market)};
  // Only the label changes. The newer fields still lie in the bytes, so a reader that took them in
  // spite of the label would show up as a word too many.
  file.SetText(19, year).SetShort(at::Version, version).SetShort(at::Release, release);
  return file;
}

// Texts "F1" to "F9", "S1" to "S9" and "G1" to "G9".
FileBytes WithOldGroups(FileBytes file) {
  for (const auto& [field, letter] : {std::pair(at::FacGrpPos, "F"), {at::SecGrpPos, "S"}, {at::GenGrpPos, "G"}}) {
    // The position is taken before anything is appended, so it points at the block's two size
    // bytes, with the texts right after them.
    file.SetLong(field, static_cast<int>(file.bytes.size()));
    // Low byte first: 7 x 256 + 8 = 1800, the room of nine texts of 200. The size does not count
    // its own two bytes.
    file.bytes += "\x08\x07";  // 1800
    for (const int n : OneTo(9)) file.bytes += (letter + QByteArray::number(n)).leftJustified(200);
  }
  return file;
}

// One word for each thing that came through.
QString Survivors(const Model& model) {
  const ModelHeader& header = model.ModelHdr;
  const Sector& sector = model.Sectors[1];
  const Facility& store = model.Facilities[1];
  // Each test must be false for the value that a lacking field is given: a chain reads as the
  // store's name, a weight as 100, a lifestyle as O8. MapMarket counts from 1, so its second value
  // is the 8.
  const std::pair<const char*, bool> things[] = {
      {"tract", sector.Tract == 12 || header.MaxDist == 20},
      {"other", sector.PctOther == 30},
      {"extras", store.Extra.Chain != "Name"},
      {"sites", !model.SiteEvaluations.empty()},
      {"layers", header.MapLayerOn[1]},
      {"markets", header.MapMarket[2] == 8},
      {"slots", model.FacilityGroups[1] == "slots"},
      {"stamp", header.ProgName == "Writer"},
      {"ipa", header.IPAWeight[1] != 20},
      {"lifestyles", header.LifestyleMode != LifestyleCoding::LettersOff || store.LifestyleWeights[1] != 100 ||
                         sector.Lifestyle != "O8" || sector.ExtraValues[1] != 0},
  };
  QStringList words;
  for (const auto& [word, present] : things) {
    if (present) words << word;
  }
  return words.join(u' ');
}

TEST(OldLayouts, EachAgeHoldsWhatHadBeenAddedByThen) {
  // The words stand in the order in which the fields were added, the same as in Survivors, so that
  // each age is described by a count: 3 means "tract other extras" and nothing after.
  const QStringList additions =
      QString("tract other extras sites layers markets slots stamp ipa lifestyles").split(u' ');
  const struct {
    const char* year;
    int version, release, added;
  } ages[] = {{"    ", 1, 4, 0}, {"1999", 1, 4, 0}, {"2000", 2, 4, 1}, {"2001", 1, 1, 1},
              {"2001", 1, 2, 3}, {"2001", 1, 3, 4}, {"2001", 2, 1, 4}, {"2002", 1, 1, 5},
              {"2002", 1, 2, 6}, {"2002", 1, 3, 7}, {"2002", 1, 4, 8}, {"2002", 2, 1, 8},
              {"2003", 1, 1, 8}, {"2004", 1, 1, 9}, {"2006", 2, 4, 9}, {"2007", 2, 4, 10}};
  for (const auto& [year, version, release, added] : ages) {
    const FileBytes file = Aged(year, version, release);
    // "slots" has index 6, so an age with 6 additions still needs the old group blocks, and one
    // with 7 has the slots themselves.
    const bool oldGroups = added <= additions.indexOf("slots");
    EXPECT_EQ(Survivors((oldGroups ? WithOldGroups(file) : file).Read()), additions.first(added).join(u' '))
        << year << " V" << version << " R" << release;
  }
}

TEST(OldLayouts, GeneralGroupsAreSharedOutAndTheStampIsMadeUp) {
  NoFeedback silent;
  const auto model = DecodeModel(WithOldGroups(Aged("2001", 1, 3)).bytes, silent, QDate(2001, 3, 7).startOfDay());
  ASSERT_TRUE(model);
  const auto &fac = model->FacilityGroups, &sec = model->SectorGroups;
  // The nine general groups follow each kind's own nine: the first five go to facility slots 10 to
  // 14, the other four to sector slots 10 to 13, and the slot after stays empty.
  EXPECT_EQ(QStringList({fac[1], fac[9], fac[10], fac[14], fac[15]}), QStringList({"F1", "F9", "G1", "G5", ""}));
  EXPECT_EQ(QStringList({sec[1], sec[9], sec[10], sec[13], sec[14]}), QStringList({"S1", "S9", "G6", "G9", ""}));
  const ModelHeader& header = model->ModelHdr;
  // This age has no stamp, so the "Writer" set by Aged is not read; the save date comes from the
  // time handed to DecodeModel.
  EXPECT_EQ(QStringList({header.SaveDate, header.ProgDate, header.ProgName}),
            QStringList({"3/7/2001", "Unknown", "2001Tarvo"}));
}

TEST(OldLayouts, OldGroupsNeedTheirOwnSize) {
  for (const auto& [field, name] :
       {std::pair(at::FacGrpPos, "facility"), {at::SecGrpPos, "sector"}, {at::GenGrpPos, "general"}}) {
    FileBytes file = WithOldGroups(Aged("2001", 1, 3));
    RecordedFeedback feedback;
    // The long at the field is the block's position, and the short found there its size. One block
    // is spoiled at a time, so the message must name that one.
    EXPECT_FALSE(file.SetShort(file.Long(field), 500).Read(feedback));
    EXPECT_THAT(feedback.messages, ElementsAre(HasText(name + QString(" group structure size is 500 - only 1800"))));
  }
}

TEST(OldLayouts, AFileMayEndAfterItsHistory) {
  FileBytes file = Aged("2007", 2, 4);
  // The label stays current, yet all from the trade areas on is gone; the reader must fill in
  // defaults instead of refusing the file.
  file.bytes.truncate(file.Long(at::TradeAreaPos));
  const Model model = file.Read();
  EXPECT_EQ(model.Facilities[1].Extra.Chain, "Name");
  EXPECT_EQ(model.Facilities[1].LifestyleWeights[1], 100);
  EXPECT_EQ(model.Sectors[1].Lifestyle, "O8");
  EXPECT_TRUE(model.SiteEvaluations.empty());
}

TEST(OldLayouts, TheExtraColumnNamesThatAnOldFileLacksAreSavedBlank) {
  const QByteArray saved = EncodeModel(Aged("2006", 2, 4).Read());
  EXPECT_EQ(saved.right(120), QByteArray(120, ' '));
}

TEST(OldLayouts, ShortSurveySetsAreRead) {
  FileBytes file = Aged("2007", 2, 4);
  // A long with the size of one set comes first, then the sets end to end. Each has 12 bytes of
  // head and 150 entries of 12: 12 + 1,800 = 1,812.
  const int start = static_cast<int>(file.bytes.size()), second = start + 4 + 1812;
  file.bytes += QByteArray(4 + 2 * 1812, 0);
  file.SetShort(at::NumCorr, 2).SetLong(at::CorrPos, start).SetLong(start, 1812).SetShort(start + 4 + 6, 200);
  file.SetLong(second, 700).SetShort(second + 6, 1).SetLong(second + 12, 300);
  // Entry 150 starts at 12 + 149 x 12 = 1,800 within its set. An entry 151 would start at 1,812,
  // on the second set's key of 700, so reading all 200 would take the neighbour's bytes.
  file.SetLong(start + 4, 600).SetLong(start + 4 + 12 + 149 * 12, 900);  // The first set's last entry.
  RecordedFeedback feedback;
  const auto model = file.Read(feedback);
  ASSERT_TRUE(model);
  // The first set counts 200 entries, but its 1,812 bytes hold 150: nothing past them is its own.
  EXPECT_THAT(feedback.messages, ElementsAre("A correlation set of this file's layout has room for 150 entries, yet "
                                             "the file counts more in the set of facility 6.  The 150 entries of "
                                             "each were read."));
  EXPECT_EQ(model->CorrelationSets[1].Entries.size(), 150);
  EXPECT_EQ(model->CorrelationSets[1].Entries[150].SecKey, 900);
  EXPECT_EQ(model->CorrelationSets[2], (CorrelationSet{700, 0, 0, {{300}}}));
  // Saved in the current layout, the sets read back as they were, without a word.
  EXPECT_EQ(FileBytes{EncodeModel(*model)}.Read().CorrelationSets, model->CorrelationSets);
}

// Counted from 1, the letter is found in column 9, 10 or 13. In the second text column 9 has a T
// and column 10 a B, and the B decides. Neither an L nor a small t is a mode.
TEST(OldLayouts, TheModeLetterHasStoodInThreeColumns) {
  EXPECT_EQ(SignatureMode("QZK RX  T  : TARVO"), Mode::Tactics);
  EXPECT_EQ(SignatureMode("QZK RX  TB : TARVO"), Mode::Balance);
  EXPECT_EQ(SignatureMode("QZK RX      T"), Mode::Tactics);
  EXPECT_EQ(SignatureMode("QZK RX  Lt"), std::nullopt);
}

}  // namespace
}  // namespace tarvo
