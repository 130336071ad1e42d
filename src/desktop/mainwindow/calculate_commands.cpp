/*
 * Binds the Calculate menu to the calculations on the open model. Most commands run only after the
 * workspace's last check has passed, change the model and then report which table changed. Float
 * changes stand between two checks of the totals, and the image and curve fits go on only if both
 * pass. Closing and opening facilities works on the grid's cells instead, as an ordinary edit.
 */
#include "desktop/mainwindow/calculate_commands.h"

#include "desktop/grids/facility_grid.h"
#include "desktop/questions/ask_until_valid.h"
#include "desktop/questions/designation_question.h"
#include "engine/base/numbers.h"
#include "engine/calc/alignment.h"
#include "engine/calc/fit.h"
#include "engine/calc/floats.h"
#include "engine/calc/population.h"
#include "engine/calc/sector_values.h"
#include "engine/model/terms.h"
#include "engine/model/typed_entry.h"

namespace tarvo {
namespace {

bool IsInFacilityGrid(Workspace& work) {
  return work.MainWindow().Events().ActiveControl() == &work.Grids().Facilities().View();
}

void CalculateMarket(Workspace& work) {
  // In tactics the totals do not hold up the calculation; elsewhere a failed check stops it before
  // the results are marked stale.
  if (!work.Data().InTactics() && !work.CheckTotals()) return;
  work.Data().MarkStale(Stale::Results);
  work.Recalculate();
  work.CheckTotals();
}

// Floats

// Runs `method` if the market check passes, and returns whether it did.
bool ChangeFloats(Workspace& work, const Workspace::Calculation& method) {
  if (!work.CheckTotals()) return false;
  work.Calculate(method);
  work.TablesChanged(DataTable::Sectors);
  // The floats have already changed when this second check fails. A false result keeps a fit from
  // following, but does not undo them.
  return work.CheckTotals();
}

void LogFloat(Workspace& work) {
  const Answer reset = AskYesNoCancel("Do you want to reset the images to 100?");
  // Cancel gives up the whole command, while No keeps the images as they are and still calculates
  // the floats.
  if (reset == Answer::Cancel) return;
  if (reset == Answer::Yes) {
    ResetImages(work.Data());
    work.TablesChanged(DataTable::Facilities);
  }
  ChangeFloats(work, CalcFloatLog);
}

// Fits

void ShowFit(Workspace& work) {
  work.FacilitiesRecalculated();
  work.CheckTotals();
}

void CalculateImage(Workspace& work) {
  if (!ChangeFloats(work, AdjustFloat)) return;
  work.Calculate(FitImage);
  CalcIPA(work.Data(), work.User());
  ShowFit(work);
}

// Returns the first reason why the active cell cannot be fitted, or nothing when it can. The focus
// is tested before the column and row, because the active cell of a grid the user is not in says
// nothing about what was chosen.
std::optional<QString> CurveRefusal(Workspace& work) {
  const Model& model = work.Data();
  const CellPos cell = work.Grids().Facilities().View().Active();
  if (model.InTactics()) return "Adjust Curve is only available in the balance model";
  if (!IsInFacilityGrid(work)) return "You must click on a row in the facility table in order to adjust the curve.";
  if (cell.col != FacCol::kCurve) return "Select a curve before selecting the Adjust Curve menu item";
  if (cell.row < 1) return "You must select a curve in the facility table in order to adjust the curve.";
  if (!model.HasMarket()) return "You must have facilities and sectors in order to calculate image.";
  return {};
}

void AdjustActiveCurve(Workspace& work) {
  if (const auto refusal = CurveRefusal(work)) return ShowMessage(*refusal);
  FacilityGrid& grid = work.Grids().Facilities();
  if (!grid.View().CommitEdit()) return;
  // By its key, since storing the grid may put the rows in another order.
  const MapKey key = grid.KeyAt(grid.View().Active().row);
  if (!work.CheckLast() || !ChangeFloats(work, AdjustFloat)) return;
  // Looked up only now, after the check and the float change, and allowed to fail: the key may no
  // longer belong to a facility in the model.
  const auto fac = work.Data().FindFacility(key);
  if (!fac) return;
  work.Calculate([&](Model& model, Feedback& feedback) {
    // The results are shown and the totals checked again only when the fit reports success.
    if (AdjustCurve(model, *fac, feedback)) ShowFit(work);
  });
}

// Sector values

void ChangeSectors(Workspace& work, bool (*change)(Model&, Feedback&)) {
  // The sector table is reported as changed only when the calculation returns true.
  if (change(work.Data(), work.User())) work.TablesChanged(DataTable::Sectors);
}

void ModifyByAge(Workspace& work, const HeaderPage& header) {
  const auto multiplier = header.TypedMultiplier();
  if (!multiplier) {
    ShowMessage("The " + TermPCS + " multiplier on the Header Info page must be filled in and numeric.");
    header.ReturnToMultiplier();
  } else if (ModifyPCEByAge(work.Data(), *multiplier, work.User())) {
    // Only a multiplier of 0 gets further when the calculation returns false: the header then
    // takes 1 in its place and is reported as changed. Any other value stays as typed.
    work.TablesChanged(DataTable::Sectors);
  } else if (*multiplier == 0) {
    work.Data().ModelHdr.PCEOver65 = 1;
    work.HeaderChanged();
  }
}

void CalculateRadii(Workspace& work) {
  const auto sectors = AskSectors(work.Data(), "Calculate Sector Radius");
  if (!sectors) return;
  CalcSectorRadii(work.Data(), *sectors);
  work.TablesChanged(DataTable::Sectors);
}

// The radius as a sector's own cell takes it.
std::expected<float, QString> JudgeRadius(const QString& answer) {
  const auto radius = TypedEntry<float>(RuleOf<Sector>(&Sector::Radius), answer);
  if (radius) return *radius;
  return std::unexpected(answer + " is not a valid sector radius (0-99.99)");
}

void UpdateRadii(Workspace& work) {
  const QString title = "Update Sector Radius";
  const auto sectors = AskSectors(work.Data(), title);
  if (!sectors) return;
  const auto radius = AskUntilValid({"Please enter the new radius (0-99.99)", title}, JudgeRadius);
  // Both questions come before the first change, so giving up at either one leaves all radii as
  // they were.
  if (!radius) return;
  SetSectorRadii(work.Data(), *sectors, *radius);
  work.TablesChanged(DataTable::Sectors);
}

// Closing and opening

// An edit of the rows like any other, so that a row can be opened before it is complete enough to store.
void SetHighlightedClosed(Workspace& work, bool closed) {
  if (!IsInFacilityGrid(work)) {
    return ShowMessage(QString("click on a facility before requesting to %1 facility").arg(closed ? "close" : "open"));
  }
  FacilityGrid& grid = work.Grids().Facilities();
  if (!grid.View().CommitEdit()) return;
  // The writes are gathered and handed over in one call. Closing highlighted rows 3 and 5 gives
  // two writes of 1 to the closed column; opening them gives two of 0.
  std::vector<CellWrite> cells;
  for (const int row : HighlightedRows(grid.View())) cells.push_back({row, FacCol::kClosed, closed ? 1 : 0});
  if (cells.empty()) {
    return ShowMessage(QString("No rows were selected - no facilities were %1").arg(closed ? "closed" : "opened"));
  }
  grid.Write(cells);
}

}  // namespace

void BindCalculateCommands(Workspace& work, const HeaderPage& header) {
  // The wrapper keeps its own copy of the command but refers to the workspace, and the age
  // commands refer to the header page, so both must outlive the bindings.
  const auto bindAfterCheck = [&work](const QString& menuItem, auto command) {
    work.Bind(menuItem, [&work, command] {
      if (work.CheckLast()) command();
    });
  };
  bindAfterCheck("mnuCalcMkt", [&work] { CalculateMarket(work); });
  bindAfterCheck("mnuCalcImage", [&work] { CalculateImage(work); });
  // Bound without the wrapper because the command must read the active row's key before the check,
  // which may store the grid and move its rows. It makes the check itself afterwards.
  work.Bind(
      "mnuCalcCurve", [&work] { AdjustActiveCurve(work); }, " calc " + TermImageLc + " error - Error # ");

  bindAfterCheck("mnuCalcFltEven", [&work] { ChangeFloats(work, CalcFloatEven); });
  bindAfterCheck("mnuCalcFltMod", [&work] { ChangeFloats(work, CalcFloatMod); });
  bindAfterCheck("mnuCalcFltLog", [&work] { LogFloat(work); });
  bindAfterCheck("mnuCalcAdjFlt", [&work] { ChangeFloats(work, AdjustFloat); });

  bindAfterCheck("mnuCalcPop", [&work] { ChangeSectors(work, CalcIntermediatePop); });
  bindAfterCheck("mnuCalcPCE", [&work] { ChangeSectors(work, CalcRegularPCE); });
  bindAfterCheck("mnuCalcPCEage", [&work, &header] { ModifyByAge(work, header); });
  bindAfterCheck("mnuCalcPCEplus", [&work, &header] {
    // The regular values come first, so that the age step works on them and not the other way
    // round.
    ChangeSectors(work, CalcRegularPCE);
    ModifyByAge(work, header);
  });
  bindAfterCheck("mnuCalcUpdSecRadius", [&work] { UpdateRadii(work); });
  bindAfterCheck("mnuCalcCalcSecRadius", [&work] { CalculateRadii(work); });

  work.Bind("mnuCalcCloseFac", [&work] { SetHighlightedClosed(work, true); });
  work.Bind("mnuCalcOpenFac", [&work] { SetHighlightedClosed(work, false); });
}

}  // namespace tarvo
