/*
 * Sets a facility's present settings beside a list of tactics, each with its volume, sales per
 * area and market share. The base line takes the volume that the model already holds, while each
 * tactic gets fresh pulls and a trial volume from them. LineOf then treats both alike, and the
 * model is never written to.
 */
#include "engine/analysis/what_if.h"

#include <vector>

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/row_workers.h"
#include "engine/calc/market.h"
#include "engine/calc/pulls.h"
#include "engine/calc/store_volume.h"
#include "engine/calc/totals.h"
#include "engine/model/typed_entry.h"

namespace tarvo {
namespace {

// Starts from the facility's present pull source and replaces four values, so whatever else the
// source holds stays as it is. The draw is missing here because LineOf applies it, on the way from
// the trade area to the whole store.
float TradeAreaVolume(const Model& model, int fac, const Tactic& tactic, const PullCalculator& calculator) {
  PullSource source = PullSourceOf(model, fac);
  source.size = tactic.size;
  source.image = tactic.image;
  source.curve = tactic.curve;
  source.radius = tactic.radius;
  // One pull for each sector, in a buffer of this call's own, so rows worked out at the same time
  // do not share it.
  std::vector<float> pulls(model.NumSec());
  calculator.Fill(source, model.DistanceMatrix.Row(fac), pulls);
  return TrialVolume(model, pulls, fac);
}

WhatIf::Line LineOf(const Model& model, int fac, Tactic tactic, float tradeAreaVolume, double marketPotential) {
  // StoreVolume takes the draw from a facility, so a copy carries the tactic's draw and the model
  // keeps its own.
  Facility facility = model.Facilities[fac];
  facility.Draw = tactic.draw;
  // Changes only the radius that the line shows; a tactic's pulls were worked out before this,
  // from the radius as given.
  tactic.radius = EffectiveRadius(model.ModelHdr, tactic.radius);
  const auto volume = static_cast<float>(StoreVolume(facility, tradeAreaVolume));
  // The market share comes from the trade area volume, not the whole store's: 50,000 of a
  // potential of 400,000 is 12.5.
  return {.tactic = tactic,
          .volume = volume,
          .perArea = PerUnitOfSize(volume, tactic.size),
          .marketShare = static_cast<float>(Ratio(tradeAreaVolume * 100.0, marketPotential))};
}

}  // namespace

Tactic TacticOf(const Model& model, int fac) {
  const Facility& facility = model.Facilities[fac];
  // Filled by position, so the order must follow Tactic's members; they are all floats, and a
  // swapped pair would still compile. The footnote stays empty.
  return {model.FacSize(fac), facility.Draw, facility.Image, facility.Curve, facility.Radius};
}

std::array<TacticValue, 5> TacticValues(const ModelHeader& header) {
  return {{{&Tactic::size, RuleOf<Facility>(SizeField(header.SizeKey))},
           {&Tactic::draw, RuleOf<Facility>(&Facility::Draw).Unmended()},
           {&Tactic::image, RuleOf<Facility>(&Facility::Image)},
           {&Tactic::curve, RuleOf<Facility>(&Facility::Curve)},
           {&Tactic::radius, RuleOf<Facility>(&Facility::Radius)}}};
}

std::expected<float, QString> AdmitTacticValue(const TacticValue& value, const Value& given, int tactic) {
  const auto number = AdmittedNumber<float>(value.rule, given);
  if (!number) return std::unexpected("Tactic " + ShortText(tactic) + ", " + value.rule.name + ": " + number.error());
  return *number;
}

WhatIf CompareTactics(const Model& model, const WhatIfRequest& request) {
  const int fac = request.fac;
  const double potential = CalcMktTotals(model).MktPotential;
  const PullCalculator calculator(model);
  WhatIf whatIf{.fac = fac, .base = LineOf(model, fac, TacticOf(model, fac), model.FacVolume[fac], potential)};
  // Sized before the rows run, so each row only writes its own element and the table does not grow
  // under another.
  whatIf.lines.Resize(request.tactics.size());
  ForEachRow(request.tactics.size(), [&](int row) {
    const Tactic& tactic = request.tactics[row];
    whatIf.lines[row] = LineOf(model, fac, tactic, TradeAreaVolume(model, fac, tactic, calculator), potential);
  });
  return whatIf;
}

QStringList Footnotes(const WhatIf& whatIf) {
  QStringList notes;
  // Notes keep the index of their tactic: if only 2 and 4 have one, the list reads 2 and 4.
  for (const int number : whatIf.lines.Indexes()) {
    const QString& footnote = whatIf.lines[number].tactic.footnote;
    if (!footnote.isEmpty()) notes << ShortText(number) + " - " + footnote;
  }
  return notes;
}

}  // namespace tarvo
