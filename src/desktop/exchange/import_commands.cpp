/*
 * Reads sectors, facilities, barriers and trade areas from text files into the model, and hands
 * dBase tables to the window that pairs their fields. Each command first calls CheckLast, then
 * makes sure that the model can take the data, and only then asks for a file. A text import
 * announces the changed tables through TablesChanged; a dBase table changes nothing here, as the
 * window adds its records later.
 */
#include "desktop/exchange/import_commands.h"

#include "desktop/exchange/dbase_window.h"
#include "desktop/exchange/import_list.h"
#include "desktop/grids/facility_grid.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/paths.h"
#include "engine/exchange/imports.h"
#include "engine/exchange/trade_area_file.h"

namespace tarvo {
namespace {

std::optional<QString> AskMapLinkFile(const Workspace& work) {
  return AskOpenFile({.filter = " Text Files (*.txt)|*.txt| All Files (*.*)|*.*| Balance files (*.bal)|*.bal|"
                                " Tactic files (*.p*)|*.p*",
                      .folder = work.DefaultFolder()});
}

// Replaces `tables` by way of `import`, provided that the model `hasRoom` and the user picks a file.
void ReplaceTables(Workspace& work, decltype(&HasRoomForSectors) hasRoom, decltype(&ImportSectors) import,
                   DataTables tables) {
  const ModelHeader& defaults = work.System().SysHeader;
  if (!work.CheckLast() || !hasRoom(work.Data().ModelHdr, defaults, work.User())) return;
  const auto path = AskMapLinkFile(work);
  // Where the import returns false, whether the user cancelled or not, the grids keep their order
  // and no change is announced.
  if (!path || !import(work.Data(), defaults, *path, work.User(), AskToGoOnWith)) return;
  // The grids forget their order before TablesChanged announces the new rows.
  if (tables & DataTable::Sectors) work.Grids().Sectors().ForgetOrder();
  if (tables & DataTable::Facilities) work.Grids().Facilities().ForgetOrder();
  work.HeaderChanged();
  work.TablesChanged(tables);
}

void ImportTradeAreas(Workspace& work) {
  if (!work.CheckLast()) return;
  // Trade areas are read into sectors that already exist, so without sectors there is nothing to
  // fill.
  if (work.Data().Sectors.empty()) {
    return ShowMessage("Trade Area Information cannot be input until after the sector information.  ");
  }
  const auto path = AskMapLinkFile(work);
  if (!path) return;
  // The lines before a bad one have been stored, so the grid follows however the reading ends.
  ReadTAML(*path, work.Data().Sectors, work.User(), AskToGoOnWith);
  work.TablesChanged(DataTable::Sectors);
}

void OpenTable(Workspace& work, FrmDB& window, const ImportKind& kind) {
  const auto hasRoom = kind.isSector ? HasRoomForSectors : HasRoomForFacilities;
  if (!work.CheckLast() || !hasRoom(work.Data().ModelHdr, work.System().SysHeader, work.User())) return;
  const auto path = AskOpenFile({.title = "Open " + kind.title + " Table",
                                 .filter = " dBASE IV(*.dbf)|*.dbf| dBASE III(*.dbf)|*.dbf ",
                                 .folder = work.DefaultFolder()});
  if (!path) return;
  const QString context =
      " There is a problem reading the data base (Module ModTrvData - Sub ReadDB). If the file"
      " name is longer that 8 characters, try renaming it.    Error # ";
  // The table is read before Open is entered, so a file that cannot be read leaves the window with
  // what it had.
  Guarded(context, [&] { window.Open(kind, ReadDbaseTable(*path), FolderOf(*path)); }, {});
}

}  // namespace

void BindImports(Workspace& work) {
  work.Bind("mnuFImpSecMapLink",
            [&work] { ReplaceTables(work, HasRoomForSectors, ImportSectors, DataTable::Sectors); });
  work.Bind("mnuFImpFacMapLink", [&work] {
    // New facilities also affect the overrides, surveys and sister pairs, so all four tables are
    // announced together.
    ReplaceTables(work, HasRoomForFacilities, ImportFacilities,
                  DataTable::Facilities | DataTable::Overrides | DataTable::Surveys | DataTable::SisterPairs);
  });
  work.Bind(
      "mnuFImpBarmapInfo", [&work] { ReplaceTables(work, HasRoomForBarriers, ImportBarriers, DataTable::Barriers); },
      " mnuFImpBarMapInfo - Error # ");
  work.Bind("mnuFImpTAMaplink", [&work] { ImportTradeAreas(work); });

  // One window, created with the workspace as its owner, serves the three dBase commands. Each
  // command passes its kind anew.
  auto* window = new FrmDB(work);
  work.Bind("mnuFImpSecDB3", [&work, window] { OpenTable(work, *window, kSectorImport); });
  // Trade areas belong to the sectors, so they come in by the sector import.
  work.Bind("mnuFImpTADB3", [&work, window] { OpenTable(work, *window, kSectorImport); });
  work.Bind("mnuFImpFacDB3", [&work, window] { OpenTable(work, *window, kFacilityImport); });
}

}  // namespace tarvo
