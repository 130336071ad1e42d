/*
 * Prints the base case of a facility and the tactics to compare with it, one line each, then any
 * footnotes. CompareTactics does the calculation, and the base and the tactics share the columns
 * after the volume.
 */
#include "engine/reportwriter/reports/what_if_text.h"

#include "engine/analysis/wording.h"

namespace tarvo {
namespace {

QString ShortAmount(float value) { return ShortPadded(12, Masked(value, u"#,##0")); }

QString AfterVolume(const WhatIf::Line& line) {
  const Tactic& tactic = line.tactic;
  QString columns = Rate(9, line.perArea) + Rate(9, line.marketShare) + ShortAmount(tactic.size);
  // The order of these values must follow the heading: draw, image, curve, radius.
  for (const float value : {tactic.draw, tactic.image, tactic.curve, tactic.radius}) columns += Hundredths(8, value);
  return columns;
}

}  // namespace

void FIRptWhatIf(const ReportJob& job, const WhatIfRequest& request) {
  const Model& model = job.model;
  const WhatIf whatIf = CompareTactics(model, request);
  job.Print("Facility Map Key " + KeyText(model.Facilities[request.fac].Key) + Spc(40) + DateText(model.MarketDate()));
  job.Print();
  job.Print(QString("Tactic     Volume  /%1  Mkt Shr       Size    Draw   Image   Curve  Radius")
                .arg(DottedAreaAbbr(model.ModelHdr)));
  job.Print();
  // Label and volume normally take 5 + 12 characters here and 4 + 13 in a tactic's line, 17 in
  // both.
  job.Print(" Base" + ShortAmount(whatIf.base.volume) + AfterVolume(whatIf.base));
  job.Print();
  for (const int number : whatIf.lines.Indexes())
    job.Print(Right(4, u"0", number) + Amount(13, whatIf.lines[number].volume) + AfterVolume(whatIf.lines[number]));

  const QStringList footnotes = Footnotes(whatIf);
  // Without footnotes the whole block is dropped, blank lines included.
  if (footnotes.isEmpty()) return;
  job.Print();
  job.Print("Footnotes");
  // The block has a line for every tactic.
  for (const QString& footnote : footnotes) job.Print(Spc(3) + footnote);
  // Five tactics with two footnotes leave three blank lines to print.
  job.PrintEmpty(whatIf.lines.size() - static_cast<int>(footnotes.size()));
}

}  // namespace tarvo
