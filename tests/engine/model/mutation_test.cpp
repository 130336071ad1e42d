// The readers of the model's lesser files, on garbled input. Model files are in damaged_files_test.cpp.
#include <QFile>

#include "engine/base/files.h"
#include "engine/calc/market.h"
#include "engine/model/designation.h"
#include "engine/model/forecast_file.h"
#include "engine/model/header_file.h"
#include "engine/model/lifestyle.h"
#include "engine/model/lifestyle_weights.h"
#include "engine/model/model_file.h"
#include "engine/model/surveys.h"
#include "support/engine/market.h"
#include "support/engine/mutator.h"

namespace tarvo {
namespace {

// However the header file is damaged, the model made from it must go all the way: room for 10 and
// 10, calculated, stamped, encoded and decoded again. ReadInstallation returns an installation
// rather than a refusal, so the lambda has no false to give.
TEST_F(Mutations, OfTheHeaderFile) {
  const auto read = [&](const QString& path) {
    const Installation installation = ReadInstallation(path, feedback);
    Model model = SetupNewModel(DefaultModel(installation), installation, 10, 10);
    CalcMkt(model, feedback);
    StampHeader(model.ModelHdr, model.ModelMode);
    EXPECT_TRUE(DecodeModel(EncodeModel(model), feedback)) << feedback.messages.join('|').toStdString();
    return true;
  };
  const QByteArray sound = ReadFile(ProjectFile("data/Tarvo.sys"));
  Garble("Tarvo.sys", sound, read, Damage::Overwrites);
  EXPECT_GT(Garble("Tarvo.sys", sound, read), 0);
}

// Whatever Read Alternate takes, Save Header Info writes back, and the saved file reads back as it was saved.
TEST_F(Mutations, OfTheHeaderFileSaveWhatTheyTake) {
  const QString saved = Path("saved.sys");
  const auto read = [&](const QString& path) {
    Installation installation{.SysFilePath = saved};
    const auto taken = ReadAlternateHeaderFile(installation, path, Market());
    if (!taken) {
      feedback.Message(taken.error());
      return false;
    }
    // The file of the round before goes first, so that a write that leaves nothing behind cannot
    // pass on that round's bytes.
    QFile::remove(saved);
    // Set again after the read, so that the write goes to saved.sys whatever the read left in the
    // installation.
    installation.SysFilePath = saved;
    EXPECT_EQ(RefusalOf(WriteHeaderFile(installation)), "(done)");
    const QByteArray bytes = ReadFile(saved);
    Installation reread;
    EXPECT_EQ(RefusalOf(ReadAlternateHeaderFile(reread, saved, Market())), "(done)");
    EXPECT_TRUE(WriteHeaderFile(reread));
    // The first save may settle a damaged value into what the layout can hold; from then on
    // reading and writing must change no byte.
    EXPECT_EQ(ReadFile(saved), bytes);
    return true;
  };
  const QByteArray sound = ReadFile(ProjectFile("data/Tarvo.sys"));
  Garble("Tarvo.sys", sound, read, Damage::Overwrites, 400);
  Garble("Tarvo.sys", sound, read, Damage::Smudges);
}

TEST_F(Mutations, OfForecastStrategies) {
  WriteForecasts(Path("fcst.txt"), BuiltInForecasts());
  Garble("fcst.txt", ReadFile(Path("fcst.txt")), [&](const QString& path) {
    const auto strategies = ReadForecasts(path, feedback).strategies;
    // What could be read is written over the garbled file itself, and as many strategies must come
    // back, even if that is none.
    WriteForecasts(path, strategies);
    EXPECT_EQ(ReadForecasts(path, feedback).strategies.size(), strategies.size());
    // Checked after both reads: if the damaged file gave a message, the file just written may not
    // add another.
    EXPECT_LE(feedback.messages.size(), 1);
    return true;
  });
}

TEST_F(Mutations, OfSurveys) {
  Market market;
  market.Store(1, 1);
  for (const int x : OneTo(3)) market.Area(x, 2);
  CalcMkt(market, feedback);
  const auto read = [&](const QString& path) {
    // A cancelled survey comes back without a table; the empty one put in its place gives the loop
    // nothing to check.
    for (const SurveyEntry& entry : ReadSurveyFile(path, market, feedback).value_or(Table<SurveyEntry>{})) {
      EXPECT_TRUE(std::isfinite(entry.DotCount));
    }
    return true;
  };
  // The sound text has pairs split by a comma and by a space, and ends with the key of 0 at which
  // reading stops.
  EXPECT_GT(Garble("survey.txt", "1,12\r\n2 7.5\r\n3,40\r\n0,0\r\n", read), 0);
}

TEST_F(Mutations, OfWeightsAndSegmentNames) {
  const SegmentScheme scheme(LifestyleCoding::LettersOn);
  Garble("weights.txt", QByteArray("100,85\r\n").repeated(61), [&](const QString& path) {
    const auto weights = ReadValidWeights(path, scheme);
    // ReadValidWeights takes no feedback and returns its refusal, so the text is passed on here.
    if (!weights) feedback.Message(weights.error());
    EXPECT_TRUE(!weights || std::ranges::all_of(*weights, IsValidWeight));
    return weights.has_value();
  });
  Garble("LifestyleA1.txt", QByteArray("\"Town, 1\"\r\nFarms\r\n").repeated(60), [&](const QString& path) {
    // The reader is given the folder and not the path, so the garbled file must bear the name it
    // looks for there. Damage may spoil names but not their number: one for each segment of the
    // scheme.
    EXPECT_EQ(ReadLifestyleNames(scheme, FolderOf(path)).size(), scheme.Count());
    return true;
  });
}

TEST_F(Mutations, OfDesignations) {
  const Model town = SampleModel();
  for (const QByteArray sound : {"1-4,7,17.5,Quillfern Drug,20-22", "&FG1"}) {
    Garble("designation.txt", sound, [&](const QString& path) {
      const Expansion members = FacGroupMembers(town, ReadTextFile(path));
      if (!members) {
        feedback.Message(members.error());
        return false;
      }
      // Ranges and names may overlap once garbled, as 1-4 with 3, so repeats are dropped before
      // the group is composed.
      const ComposedGroup composed = ComposeGroup(town, GroupKind::Facilities, Distinct(*members));
      // A complete text must expand to the same facilities in the same order; one that could not
      // hold them all is not compared.
      EXPECT_TRUE(!composed.complete || FacGroupMembers(town, composed.text) == Distinct(*members));
      return true;
    });
  }
}

}  // namespace
}  // namespace tarvo
