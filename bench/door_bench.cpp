// What the way in costs: importing sectors from a map-link file and a dBase table, and reading the largest market,
// each value through the rule of its field.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "desktop/exchange/dbase_window.h"
#include "desktop/mainwindow/form1.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/exchange/imports.h"
#include "metro.h"
#include "sector_files.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

// Whichever arguments the import of this build takes.
void ImportSectorFile(auto& work, const QString& path) {
  if constexpr (requires { ImportSectors(work.Data(), {}, path, work.User(), {}); }) {
    ImportSectors(work.Data(), {}, path, work.User(), {});
  } else {
    ImportSectors(work.Data(), {}, path, work.User());
  }
}

void MapLinkSectors(benchmark::State& state) {
  const int sectors = static_cast<int>(state.range());
  const QTemporaryDir folder;
  const QString path = folder.filePath("sectors.txt");
  WriteMapLinkSectors(path, sectors);

  Form1 window;
  Workspace& work = window.Work();
  work.ReplaceModel(RoomForSectors(sectors), {});
  for (auto _ : state) {
    ImportSectorFile(work, path);
    if (work.Data().NumSec() != sectors) state.SkipWithError("The sectors were not imported.");
  }
}
BENCHMARK(MapLinkSectors)->Arg(9000)->Arg(30000)->Unit(benchmark::kMillisecond);

// A table of `sectors` records and `fields` fields, the first seven paired with sector columns (as SectorValues), the
// rest with the census shares and figures, each a number that its field keeps.
void DbaseSectors(benchmark::State& state) {
  const int sectors = static_cast<int>(state.range(0)), fields = static_cast<int>(state.range(1));
  // Key, longitude, latitude, PCS, population, float and radius; then tract, census, the later populations, household
  // size and income, the nine shares, the pop limit and the area. The fields past them are not paired.
  QStringList columns = {"1",  "31", "32", "8",  "4",  "10", "14", "2",  "3",  "6",  "7",  "15",
                         "16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27"};
  while (columns.size() < fields) columns << "0";
  const QTemporaryDir folder;
  DbaseTable table{.fields = Table<DbaseField>(fields, {"FIELD", DbaseType::Number, 12, 6})};
  for (const int key : OneTo(sectors)) {
    Table<QString> values = SectorValues(key);
    for (int field = values.size() + 1; field <= fields; ++field) values.Append(ShortText(field % 3 + key % 2));
    table.records.Append(values);
  }
  WriteDbaseTable(folder.filePath("sectors.dbf"), table);
  WriteLines(folder.filePath("sectors.sit"), columns.first(fields));

  Form1 window;
  Workspace& work = window.Work();
  FrmDB dbase(work);
  const Model model = RoomForSectors(sectors);
  for (auto _ : state) {
    work.ReplaceModel(model, {});
    dbase.Open(kSectorImport, ReadDbaseTable(folder.filePath("sectors.dbf")), folder.path());
    dbase.ApplyTemplate(folder.filePath("sectors.sit"));
    dbase.AddRecords();
    if (work.Data().NumSec() != sectors) state.SkipWithError("The sectors were not stored.");
  }
}

BENCHMARK(DbaseSectors)->Args({9000, 7})->Args({32000, 30})->Unit(benchmark::kMillisecond);

// Reading the largest market from its file: every field of every record through its reader.
void ReadLargest(benchmark::State& state) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("largest.bal");
  Model largest = LargestMarket();
  SaveModel(largest, path);
  NoFeedback silent;
  for (auto _ : state) {
    if (!ReadData(path, silent)) state.SkipWithError("The market was not read.");
  }
}
BENCHMARK(ReadLargest)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvo
