// A market whose every figure can be done in the head, and a page to print it on.
#pragma once

#include "engine/calc/market.h"
#include "engine/reportwriter/reports/text_layout.h"
#include "support/engine/market.h"
#include "support/engine/testing.h"

namespace tarvo {

// Two stores pull alike from one spot, so each takes half of what does not float: 4,000 of the near sector's
// 10,000 scripts and 15,000 of the far one's 30,000.
class TwinStores : public testing::Test {
 protected:
  explicit TwinStores(Mode mode) {
    market.ModelMode = mode;
    market.ModelHdr.MarketMonths = mode == Mode::Tactics ? 12 : 0;
    market.Store(0, 0, "Acme").XStreet = "Main & 1st";
    Facility& bolt = market.Store(0, 0, "Bolt");
    bolt.Key = 1250;
    bolt.Draw = 80;
    bolt.ObsVol = 20000;

    Sector& near = market.Area(0.2f, 0, 1000);
    near.FloatPct = near.BaseFloat = 20;
    near.Tract = 7;
    near.Demographics = {.CensusPop = 800, .PctWhite = 500, .AvgHHSize = 200, .MedHHInc = 40000};
    Sector& far = market.Area(0.7f, 0, 3000);
    far.Tract = 3.5f;
    far.Demographics = {.CensusPop = 3000, .PctWhite = 900, .AvgHHSize = 300, .MedHHInc = 54000};
  }

  // The text of a report, starting on a new line. A "|" marks the end of a line that ends in a blank.
  template <class... Parameters>
  std::string Printed(void (*report)(const ReportJob&, Parameters...), std::type_identity_t<Parameters>... arguments) {
    market.MarkStale(Stale::Distances);
    CalcMkt(market, feedback);
    QString text = "\n";
    const auto print = [&text](const QString& line) { text += line + (line.endsWith(u' ') ? "|\n" : "\n"); };
    report({market, settings, feedback, print}, arguments...);
    return text.toStdString();
  }

  Market market;
  SystemSettings settings;
  RecordedFeedback feedback;
};

inline const std::string kNothing = "\n";

}  // namespace tarvo
