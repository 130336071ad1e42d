// A save writes the file as it goes: the same bytes as the file laid out in memory, in little room.
#include <QTemporaryDir>

#include "engine/base/files.h"
#include "engine/model/model_file.h"
#include "engine/model/signature.h"
#include "file_bytes.h"
#include "support/engine/small_memory.h"

namespace tarvo {
namespace {

using testing::ExitedWithCode;

// Distances and volumes for every store and sector, each cell its own value, as a calculated market has them.
void GiveResults(Model& model) {
  model.DistanceMatrix = Matrix(model.NumFac(), model.NumSec());
  const Matrix::RowEditor rows = model.DistanceMatrix.EditRows();
  for (const int fac : model.Facilities.Indexes()) {
    for (const int sec : model.Sectors.Indexes()) rows[fac][sec - 1] = fac + sec / 65536.0f;
  }
  model.FacVolume = Table<float>(model.NumFac(), 1234.5f);
  model.DistancesComputed = model.ModelComputed = true;
}

Model Opened(const QString& name) { return FileBytes::Of(name).Read(); }

Model CalculatedMetro() {
  Model metro = Opened("bench/data/metro.bal");
  GiveResults(metro);
  return metro;
}

Model Empty() {
  Model model;
  StampSignature(model.ModelHdr, model.ModelMode);
  return model;
}

// A market of `stores` x `sectors` default records with all its results.
Model Blank(int stores, int sectors) {
  Model model = Empty();
  model.Facilities.Resize(stores);
  model.Sectors.Resize(sectors);
  GiveResults(model);
  return model;
}

class StreamedSave : public testing::Test {
 protected:
  QTemporaryDir folder;
  const QString path = folder.filePath("saved.bal");
};

TEST_F(StreamedSave, WritesTheBytesOfTheFileLaidOutInMemory) {
  const struct {
    const char* what;
    Model model;
    GroupSections groups = GroupSections::Written;
  } cases[] = {
      {"town", Opened("data/samples/town.bal")},
      {"town in Tactics", Opened("data/samples/town.p1")},
      {"metro", Opened("bench/data/metro.bal")},
      // 32 MB of distances: many buffers' worth, and a header written over once they are in the file.
      {"metro with its results", CalculatedMetro()},
      {"town as a sub-model", Opened("data/samples/town.bal"), GroupSections::Omitted},
      {"no records", Empty()},
  };
  for (const auto& [what, model, groups] : cases) {
    WriteModelFile(path, model, model.ModelHdr, groups);
    EXPECT_EQ(FirstDifference(ReadFile(path), EncodeModel(model, groups)), -1) << what;
  }
}

TEST_F(StreamedSave, WritesTheHeaderThatTheSaveStamps) {
  Model town = Opened("data/samples/town.bal");
  const ModelHeader stamped = WriteData(town, path);
  EXPECT_EQ(stamped.Tag, "Gold");
  EXPECT_EQ(town.ModelHdr, Opened("data/samples/town.bal").ModelHdr);  // The model itself is not stamped.
  town.ModelHdr = stamped;
  EXPECT_EQ(FirstDifference(ReadFile(path), EncodeModel(town)), -1);
}

TEST_F(StreamedSave, ReadsBackTheResultsItWrote) {
  const Model metro = CalculatedMetro();
  WriteData(metro, path);
  RecordedFeedback feedback;
  const std::optional<Model> read = ReadData(path, feedback);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->DistancesComputed);
  EXPECT_EQ(read->DistanceMatrix, metro.DistanceMatrix);
  EXPECT_EQ(read->FacVolume, metro.FacVolume);
}

// 1,000 stores by 16,000 sectors: 64 MB of distances, in a process with half that room to spare.
TEST_F(StreamedSave, NeedsNoRoomOfTheFilesSize) {
  TARVO_SKIP_WITHOUT_ADDRESS_LIMIT();
  const Model large = Blank(1000, 16000);
  const auto save = [&] { WriteData(large, path); };
  EXPECT_EXIT(ExitAfterWorkWithin(rlim_t{32} << 20, save), ExitedWithCode(kWorked), "");
  const FileBytes file{ReadFile(path)};
  EXPECT_EQ(file.Long(at::DistPos), 1024 + 1000 * 4);
  EXPECT_EQ(file.bytes.size(), EncodeModel(large).size());
}

}  // namespace
}  // namespace tarvo
