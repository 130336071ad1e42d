// Importing 9,000 sectors, from the file to the records and the grid.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "desktop/exchange/dbase_window.h"
#include "desktop/mainwindow/form1.h"
#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/exchange/imports.h"
#include "sector_files.h"
#include "support/engine/market.h"

namespace tarvo {
namespace {

// Times 9,000 sectors on two ways into a workspace: a map-link text file read by ImportSectors,
// and a dBase table taken through the import window with a template. The source files are written
// before the loops and are not timed. The map-link runs import into the same model again and
// again, while the dBase runs put the starting model back each time.
constexpr int kSectors = 9000;

void ImportMapLinkSectors(benchmark::State& state) {
  const QTemporaryDir folder;
  const QString path = folder.filePath("sectors.txt");
  WriteMapLinkSectors(path, kSectors);

  Form1 window;
  Workspace& work = window.Work();
  work.ReplaceModel(RoomForSectors(kSectors), {});
  for (auto _ : state) {
    ImportSectors(work.Data(), {}, path, work.User(), {});
    // ImportSectors is given the model and not the grids, so the workspace is told here that the
    // header and the sector table have changed.
    work.HeaderChanged();
    work.TablesChanged(DataTable::Sectors);
  }
}

// With 0 the grid is empty; with 1 it has a row, so that every record is first looked up.
void ImportDbaseSectors(benchmark::State& state) {
  const QTemporaryDir folder;
  DbaseTable table{.fields = Table<DbaseField>(7, {"FIELD", DbaseType::Number, 12, 6})};
  for (const int key : OneTo(kSectors)) table.records.Append(SectorValues(key));
  WriteDbaseTable(folder.filePath("sectors.dbf"), table);
  WriteLines(folder.filePath("sectors.sit"), {"1", "31", "32", "8", "4", "10", "14"});

  Form1 window;
  Workspace& work = window.Work();
  FrmDB dbase(work);
  Model model = RoomForSectors(kSectors);
  // With 1, the total checked below stays at 9,000 only if an imported record takes the place of
  // this one instead of being added to it.
  model.Sectors.Resize(static_cast<int>(state.range()), {.Key = 100, .Lifestyle = "O8"});
  for (auto _ : state) {
    // Without this, the second run would start with the 9,000 sectors of the first, and the
    // arguments 0 and 1 would no longer differ.
    work.ReplaceModel(model, {});
    dbase.Open(kSectorImport, ReadDbaseTable(folder.filePath("sectors.dbf")), folder.path());
    dbase.ApplyTemplate(folder.filePath("sectors.sit"));
    dbase.AddRecords();
    if (work.Data().NumSec() != kSectors) state.SkipWithError("The sectors were not stored.");
  }
}

BENCHMARK(ImportMapLinkSectors);
BENCHMARK(ImportDbaseSectors)->Arg(0)->Arg(1);

}  // namespace
}  // namespace tarvo
