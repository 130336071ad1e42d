// Garbles the sample files at random, with a fixed seed. A reader may take or refuse the result, but must not crash,
// refuse in silence, or change a model that it leaves unfinished.
#include <random>

#include "engine/base/failure.h"
#include "engine/exchange/dbase_table.h"
#include "engine/exchange/field_pairing.h"
#include "engine/exchange/imports.h"
#include "engine/exchange/trade_area_file.h"
#include "scratch.h"

namespace tarvo {
namespace {

class Mutations : public Scratch {
 protected:
  // `read` returns whether it took the file.
  void Garble(const QString& sample, const std::function<bool(const QString& path)>& read) {
    constexpr int kRounds = 150;
    const QByteArray sound = ReadFile(ProjectFile("data/samples/import/" + sample));
    int taken = 0;
    for (int round = 0; round < kRounds; ++round) {
      SCOPED_TRACE(sample.toStdString() + " round " + std::to_string(round));
      QFile file(Path(sample));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(Mutated(sound));
      file.close();
      feedback.messages.clear();
      try {
        if (read(Path(sample))) {
          ++taken;
        } else {
          EXPECT_FALSE(feedback.messages.isEmpty());
        }
      } catch (const Failure& failure) {
        EXPECT_STRNE(failure.what(), "");
      }
    }
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, kRounds);
  }

 private:
  QByteArray Mutated(QByteArray bytes) {
    const QByteArrayList splinters{"\t", ",", "\r\n", "\"", "-", "9999999999", "1e999", QByteArray(1, 0), "\xFF\xFF"};
    for (int count = 1 + Below(3); count > 0 && !bytes.isEmpty(); --count) {
      const qsizetype at = Below(1 + Below(bytes.size()));  // Most often near the start, where the headers are.
      switch (Below(5)) {
        case 0: bytes.truncate(Below(bytes.size())); break;
        case 1: bytes.remove(at, 1 + Below(8)); break;
        case 2: bytes.insert(at, splinters[Below(splinters.size())]); break;
        default: bytes[at] = static_cast<char>(Below(256));
      }
    }
    return bytes;
  }

  qsizetype Below(qsizetype limit) { return random_() % limit; }

  std::mt19937 random_{2009};
};

TEST_F(Mutations, OfMapLinkFiles) {
  market.Area(1, 1);
  market.Store(1, 1);
  const std::pair<const char*, decltype(&ImportSectors)> imports[] = {
      {"sectors.txt", ImportSectors}, {"facilities.txt", ImportFacilities}, {"barriers.txt", ImportBarriers}};
  for (const auto& [sample, import] : imports) {
    Garble(sample, [&](const QString& path) {
      Model model = market;
      const bool taken = import(model, {}, path, feedback);
      EXPECT_TRUE(taken || model == market);
      return taken;
    });
  }
  Garble("tradearea.txt", [&](const QString& path) { return ReadTAML(path, market.Sectors, feedback); });
}

TEST_F(Mutations, OfTablesAndTemplates) {
  Garble("stores.dbf", [](const QString& path) {
    const DbaseTable table = ReadDbaseTable(path);
    for (const auto& record : table.records) EXPECT_EQ(record.size(), table.fields.size());
    return true;
  });
  Garble("stores.fit", [](const QString& path) {
    FieldPairing(10, 50).LoadTemplate(path);
    return true;
  });
}

}  // namespace
}  // namespace tarvo
