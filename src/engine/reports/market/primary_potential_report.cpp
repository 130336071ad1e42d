/*
 * Writes a narrative about the trade area from computed figures: a market paragraph, a price
 * impact paragraph, a fixed sentence and a short table. Everything stands in the sheet's single
 * column, so the paragraphs are multi-line cells with set heights and the table's lines are laid
 * out with spaces. The full report starts from the title sheet and fills the rows below it.
 */
#include "engine/reports/market/primary_potential_report.h"

#include <array>

#include "engine/reports/frame/report_sheet.h"

namespace tarvo {
namespace {

constexpr int kFirstParagraphLength = 800;
constexpr int kSecondParagraphLength = 300;
constexpr int kTableIndent = 40;
constexpr int kTableLineLength = 100;
constexpr double kTallRow = 8.5;  // Lines.
constexpr double kShortRow = 3.5;

// "$10.00 in sectors 1, 3 and 8"
QString PerCapitaText(const Model& model, const Members& sectors) {
  // The list must hold at least one sector, since both takeLast and front need one. The amount is
  // that of the first sector, so the sectors should share the same figure.
  QStringList keys;
  for (const int sec : sectors) keys << Masked(KeyNumber(model.Sectors[sec].Key), u"####");
  // With the last key taken off, an empty list means a single sector. Keys 1, 3 and 8 leave "1, 3"
  // to join, and 8 follows the "and".
  const QString last = keys.takeLast();
  return Masked(model.Sectors[sectors.front()].PCE, u"$###.00") +
         (keys.isEmpty() ? " in sector " : " in sectors " + keys.join(", ") + " and ") + last;
}

QString MarketParagraph(const Model& model, const PrimaryPotential& potential) {
  const MarketProfile& market = potential.market;
  const MarketTotals& totals = market.totals;
  const QString unit = AreaUnitText(model.ModelHdr);
  const QString units = AreaUnitsText(model.ModelHdr);
  // Each sentence gets its values in one arg call, which fills the places in a single pass. A
  // value that holds a percent sign, such as a market share, is then not searched for places, as
  // it would be by a chain of calls.
  return QStringList{
      QString("The current population in the trade area is %1.").arg(Masked(totals.MktCurPop, u"###,###,###")),
      QString("The average %1 is  %2, ranging from a high of  %3 to a low of  %4.")
          .arg(TermPCSDots, Masked(totals.PerCapita(), u"$###.00"), PerCapitaText(model, market.perCapita.highest),
               PerCapitaText(model, market.perCapita.lowest)),
      QString("Total grocery store expenditure potential is %1.").arg(Masked(totals.MktPotential, u"$###,###,###,###")),
      QString("Of this potential, the %1 supermarkets surveyed contain a total of %2 %3, averaging %4 %3 with an  "
              "average dollars per %5 of  %6.")
          .arg(Masked(market.facilities, u"#,##0"), Masked(market.size, u"#,###,###,###"), units,
               Masked(market.AverageSize(), u"#,###,###,###"), unit, Masked(potential.salesPerArea, u"$##0.00")),
      QString("These %1 facilities capture %2 or a %3 market share.")
          .arg(ShortText(market.facilities), Masked(totals.MktVolume, u"$###,###,###"),
               Masked(market.FacilityShare(), u"##.00%")),
      QString("There are %1 %2 per capita, %3 persons per %4, and %5 persons per facility.")
          .arg(Masked(market.AreaPerCapita(), u"#.0"), units, Masked(market.PersonsPerArea(), u"#.000"), unit,
               Masked(market.PersonsPerFacility(), u"##,###.00")),
      QString("Total leakage in this market is  %1 or %2 and is accounted for by small convenience stores (Or explain "
              "leakage - Warehouse club, Commissaries, etc.).")
          .arg(Masked(market.Leakage(), u"$###,###,###"), Masked(market.LeakageShare(), u"##.##%"))}
      .join("  ");
}

// Counts up to ten are written as words and larger ones as digits: 10 gives "ten", 11 gives "11".
// The count indexes the words, so it must not be negative.
QString CompetitorsText(int count) {
  constexpr std::array kWords = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  const QString number = count < std::ssize(kWords) ? kWords[count] : ShortText(count);
  return QString(count == 1 ? "There is %1 price impact competitor" : "There are %1 price impact competitors ")
      .arg(number);
}

QString PriceImpactParagraph(const ModelHeader& header, const PriceImpact& impact) {
  // Without an area the area prints as 0, and the amount takes the mask with a 0 before the point,
  // which keeps a digit there for an amount below one.
  const bool hasArea = impact.area > 0;
  return QString(
             "%1 affecting this trade area capturing a %2 market share.  The price impact %3 that is attributed to "
             "the trade area is %4 %5 at %6 per %7.")
      .arg(CompetitorsText(impact.count), Masked(impact.share, u"##.00%"), AreaMeasureText(header),
           Masked(hasArea ? impact.area : 0, u"#,##0"), AreaUnitsText(header),
           Masked(impact.volumePerArea, hasArea ? u"$#.00" : u"$0.00"), AreaUnitText(header));
}

// Trimming first gives each paragraph the same indent, whatever blanks its text begins with. The
// height is fixed by the caller and does not follow the text's length.
void WriteParagraph(Sheet& sheet, int row, double lines, const QString& text) {
  sheet.Put(row, 1, {"       " + text.trimmed(), {.kind = CellKind::MultiLine, .align = Align::Left}});
  sheet.SetRowHeight(row, lines);
}

// The value fills exactly `width` characters and loses its left end if it is longer: at a width of
// 5, "12" gets three spaces before it and "1234567" becomes "34567".
QString TableLine(const QString& label, const QString& value, int width) {
  return Padded(QString(kTableIndent, u' ') + label + value.rightJustified(width).right(width), kTableLineLength);
}

void WriteTable(Sheet& sheet, const Model& model, const MarketProfile& market) {
  const auto amount = [](double value) { return Masked(value, u"###,###,###,###"); };
  const MarketTotals& totals = market.totals;
  // For a potential of 1 or less the share is not asked for and counts as 0.
  const double floatShare = totals.MktPotential > 1 ? market.FloatShare() : 0;
  sheet.Put(9, 1, {TableLine("Trade Area", DateText(model.MarketDate()), 22), kBold});
  sheet.Set(11, 1, TableLine("Population", amount(totals.MktCurPop), 26));
  sheet.Set(12, 1, TableLine("Potential", amount(totals.MktPotential), 28));
  sheet.Set(13, 1, TableLine("Facility Scripts", amount(totals.MktVolume), 17));
  sheet.Set(14, 1, TableLine(TermFloat + " Amount", amount(totals.MktFloat), 20));
  sheet.Set(15, 1, TableLine(TermFloat + " Percent", Masked(floatShare, u"###.##%"), 20));
}

}  // namespace

Sheet TAPotentialTitle() {
  // Fifteen rows reach just to the last line of WriteTable, so a line added there needs a higher
  // count here.
  Sheet sheet = ReportSheet({.widths = {80}, .rows = 15, .fontSize = 12});
  sheet.Put(1, 1, {"PRIMARY TRADE AREA POTENTIAL", kTitle});
  return sheet;
}

Sheet RptTAPotential(const Model& model, const PrimaryPotential& potential) {
  Sheet sheet = TAPotentialTitle();
  // The cut keeps the text within its fixed row when many sectors are listed. It comes before the
  // indent of seven spaces, so the cell can hold up to 807 characters.
  WriteParagraph(sheet, 3, kTallRow, MarketParagraph(model, potential).left(kFirstParagraphLength));
  WriteParagraph(sheet, 5, kShortRow,
                 PriceImpactParagraph(model.ModelHdr, potential.priceImpact).left(kSecondParagraphLength));
  // Goes out as it stands. The X is for the analyst to replace, like the bracketed hint on leakage
  // at the end of MarketParagraph.
  WriteParagraph(sheet, 7, kTallRow, "The trade area included in this study consist of X% single famiy homes.");
  WriteTable(sheet, model, potential.market);
  return sheet;
}

}  // namespace tarvo
