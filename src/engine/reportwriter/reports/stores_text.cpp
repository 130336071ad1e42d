/*
 * Prints facility lists in three forms: two of stores in operation, with observed volumes, and one
 * of modelled volumes with market shares. The first two take their rows, totals and averages from
 * SummarizeStores and share the sales columns, while the third reads the model's volumes and the
 * market totals directly. Rows hold an index into the model's facilities, which supplies the name
 * and the other attributes.
 */
#include "engine/reportwriter/reports/stores_text.h"

#include "engine/analysis/selections.h"
#include "engine/analysis/store_facts.h"
#include "engine/analysis/stores_in_operation.h"
#include "engine/analysis/wording.h"
#include "engine/calc/totals.h"

namespace tarvo {
namespace {

void PrintHeadings(const ReportJob& job, int trailingBlanks, const QString& lastColumns) {
  const ModelHeader& header = job.model.ModelHdr;
  job.Print("Facility" + Spc(27) + "---" + SpacedDateText(job.model.FieldDate()) + "---" + Spc(6) + SizeWord(header) +
            Spc(trailingBlanks));
  job.Print(" Map Key    Name" + Spc(21) + "Volume   " + PerAreaText(header) + "       Area     Draw" + lastColumns);
  job.Print();
}

// These columns take 3 + 12 + 9 + 11 + 9 = 44 characters in both reports; what follows them
// differs.
QString SalesColumns(const Facility& facility, const StoresInOperation::Line& line) {
  return Spc(3) + Amount(12, facility.ObsVol) + Hundredths(9, line.scriptsPerArea) + Amount(11, line.size) +
         Hundredths(9, facility.Draw);
}

// The image width has to be the one used in the rows above: 8 in the plain report, 7 in the other.
// The 9 blanks skip the draw, which is not averaged.
QString AverageLine(const StoresInOperation& stores, int imageWidth) {
  return " Average " + Spc(21) + Amount(12, stores.average.scripts) + Hundredths(9, stores.scriptsPerArea) +
         Amount(11, stores.average.size) + Spc(9) + Right(imageWidth, u"0", stores.average.image);
}

}  // namespace

void FIBalStoresOper(const ReportJob& job, const Members& facilities) {
  const StoresInOperation stores = SummarizeStores(job.model, facilities);
  PrintHeadings(job, 18, "    Image");
  for (const StoresInOperation::Line& line : stores.lines) {
    const Facility& facility = job.model.Facilities[line.fac];
    job.Print(KeyAndName(facility, 3) + SalesColumns(facility, line) + Right(8, u"0", facility.Image));
    PrintAddress(job, facility, 12);
  }
  job.Print();
  // The blanks skip what is not totalled: 9 for the volume per area, 17 for draw (9) and image
  // (8).
  job.Print(" Total   " + Spc(21) + Amount(12, stores.total.scripts) + Spc(9) + Amount(11, stores.total.size) +
            Spc(17));
  // An empty list still gets its total line but no averages.
  if (!stores.lines.empty()) job.Print(AverageLine(stores, 8));
}

void FIBalStoresOperPlus(const ReportJob& job, const Members& facilities) {
  const StoresInOperation stores = SummarizeStores(job.model, facilities);
  PrintHeadings(job, 0, "   Image  Curve  Radius");
  for (const StoresInOperation::Line& line : stores.lines) {
    const Facility& facility = job.model.Facilities[line.fac];
    job.Print(KeyAndName(facility, 4) + SalesColumns(facility, line) + Right(7, u"0", facility.Image) +
              Hundredths(8, facility.Curve) + Hundredths(8, line.radius));
  }
  // With no stores the report ends after its headings, without even the blank line.
  if (stores.lines.empty()) return;
  job.Print();
  job.Print(AverageLine(stores, 7));
}

void FIRptFacMS(const ReportJob& job) {
  job.Print("Facility" + Spc(16) + " -----" + SpacedDateText(job.model.MarketDate()) + "----- ");
  job.Print(" Map Key    Name" + Spc(11) + " M.S.      Volume");
  job.Print();
  const MarketTotals totals = CalcMktTotals(job.model);
  // This guards the division in the totals line and also stops potentials between 0 and 1. The
  // headings are already out by then, and the explanation goes into the report itself, not through
  // `feedback`.
  if (totals.MktPotential < 1)
    return job.Print(" Report T5 facility market share is not available when market potential is 0.");

  const Table<StoreFacts> facts = FactsOfStores(job.model);
  for (const int fac : OpenFacilities(job.model)) {
    // The share is held as a fraction: 0.125 is printed as 12.50. `facts` and `FacVolume` are both
    // indexed by facility.
    job.Print(KeyAndName(job.model.Facilities[fac], 2) + Hundredths(6, facts[fac].marketShare * 100) +
              Amount(12, job.model.FacVolume[fac]));
  }
  job.Print();
  // The totals come from CalcMktTotals, not from adding up the rows. A volume of 50,000 against a
  // potential of 200,000 gives 25.00. Unlike the rows, a total below 1 keeps its leading zero.
  job.Print("Totals" + Spc(20) + Rate(6, totals.MktVolume * 100 / totals.MktPotential) + Amount(12, totals.MktVolume));
}

}  // namespace tarvo
