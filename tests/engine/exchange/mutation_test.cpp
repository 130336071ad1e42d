// The readers of imported files, on garbled input. One that refuses a file leaves the model as it was.
#include "engine/base/files.h"
#include "engine/calc/market.h"
#include "engine/exchange/dbase_table.h"
#include "engine/exchange/field_pairing.h"
#include "engine/exchange/imports.h"
#include "engine/exchange/trade_area_file.h"
#include "engine/model/model_file.h"
#include "support/engine/market.h"
#include "support/engine/mutator.h"

namespace tarvo {
namespace {

QByteArray Sample(const QString& name) { return ReadFile(ProjectFile("data/samples/import/" + name)); }

// What the imports cannot take as it stands is taken as they say.
bool GoOn(const QStringList& /*notes*/) { return true; }

// A reader may refuse a damaged file or accept it, but either way the model must stay usable. A
// refusal has to leave it equal to the market it started from.
TEST_F(Mutations, OfMapLinkFiles) {
  Market market;
  market.Area(1, 1);
  market.Store(1, 1);
  const std::pair<const char*, decltype(&ImportSectors)> imports[] = {
      {"sectors.txt", ImportSectors}, {"facilities.txt", ImportFacilities}, {"barriers.txt", ImportBarriers}};
  for (const auto& [name, import] : imports) {
    const auto read = [&](const QString& path) {
      // A fresh copy for each read keeps what one damaged file left behind from reaching the next
      // comparison.
      Model model = market;
      if (!import(model, {}, path, feedback, GoOn)) {
        EXPECT_TRUE(model == market);
        return false;
      }
      // Accepted data must also survive a calculation and a round trip through the model's file
      // format, so values that were let in but break later steps show up here.
      CalcMkt(model, feedback);
      StampHeader(model.ModelHdr, model.ModelMode);
      EXPECT_TRUE(DecodeModel(EncodeModel(model), feedback));
      return true;
    };
    EXPECT_GT(Garble(name, Sample(name), read), 0);
  }
  const auto read = [&](const QString& path) { return ReadTAML(path, market.Sectors, feedback, GoOn); };
  EXPECT_GT(Garble("tradearea.txt", Sample("tradearea.txt"), read), 0);
}

TEST_F(Mutations, OfTables) {
  const auto read = [](const QString& path) {
    const DbaseTable table = ReadDbaseTable(path);
    // Damage may change the number of fields or records, yet a record must still have one value
    // per field, or code that indexes records by field would run past the end.
    for (const auto& record : table.records) EXPECT_EQ(record.size(), table.fields.size());
    return true;
  };
  for (const Damage damage : {Damage::Edits, Damage::Overwrites}) {
    EXPECT_GT(Garble("stores.dbf", Sample("stores.dbf"), read, damage), 0);
  }
}

TEST_F(Mutations, OfTemplates) {
  const auto read = [](const QString& path) {
    // The outcome of loading is not looked at, so this holds the reader just to coming back from
    // damaged input.
    FieldPairing(10, 50).LoadTemplate(path);
    return true;
  };
  EXPECT_GT(Garble("stores.fit", Sample("stores.fit"), read), 0);
}

}  // namespace
}  // namespace tarvo
