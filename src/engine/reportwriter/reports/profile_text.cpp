/*
 * Prints the market profile as tables and sentences, followed by either a page section for each
 * store or a paragraph for each chain. Both reports begin with FIBalMktProfile(), which calculates
 * one MarketProfile and hands it to each section, so the figures in tables and text agree. Figures
 * are formatted through masks, and a percent sign inside a mask multiplies by 100. The sentences
 * are broken into lines by hand, so one sentence often runs over several Print() calls.
 */
#include "engine/reportwriter/reports/profile_text.h"

#include <algorithm>

#include "engine/analysis/chain_totals.h"
#include "engine/analysis/market_profile.h"
#include "engine/analysis/selections.h"
#include "engine/analysis/store_facts.h"
#include "engine/analysis/wording.h"
#include "engine/base/numbers.h"
#include "engine/model/terms.h"

namespace tarvo {
namespace {

constexpr QStringView kDollars = u"$#,##0";
constexpr QStringView kCents = u"$#.00";
constexpr QStringView kShare = u"0.00%";

constexpr int kPageWidth = 75;
constexpr int kRatingsIndent = 51;

void PrintPopulationTable(const ReportJob& job, const MarketTotals& totals) {
  const ModelHeader& header = job.model.ModelHdr;
  const int shift = static_cast<int>(MonthNames(job.model.FieldDate().month).size()) + 1;
  job.Print("   Population and Potential Profile");
  job.Print(Spc(41) + Masked(header.FieldYear, u" 0000"));
  job.Print();
  job.Print("Potential" + Spc(shift + 16) + Right(15, kDollars, totals.MktPotential));
  // Without people there is no per capita figure, and the row is left out.
  if (totals.MktCurPop > 0) job.Print(TermPCSDots + Spc(shift + 19) + Right(15, kCents, totals.PerCapita()));
  job.Print();
  job.Print(ShortText(header.CensusYear) + " Census Population   " + Spc(shift) +
            Right(15, kBlankAtZero, totals.MktCensusPop));
  job.Print(ShortText(header.FieldYear) + " Estimated Population" + Right(21, kBlankAtZero, totals.MktCurPop));
  // The year is the field year plus the projection span: 2000 with a Pop3Years of 5 gives 2005.
  job.Print(ShortText(header.FieldYear + header.Pop3Years) + " Estimated Population" +
            Right(21, kBlankAtZero, totals.MktPop3));
}

// "$12.50 in Sector 7", of the first of `sectors`.
QString PerCapitaIn(const Model& model, const Members& sectors) {
  // With no sector to name, an empty Sector supplies the figure and key, so the sentence still
  // prints. The sector is held by value because that empty one is a temporary.
  const Sector sector = sectors.empty() ? Sector() : model.Sectors[sectors.front()];
  return Masked(sector.PCE, kCents) + " in Sector " + Masked(KeyNumber(sector.Key), u"#");
}

// Each Print() ends a line in mid-sentence and the next one carries on, so a change of wording
// must be read across both. The shares here are fractions, scaled by the percent sign in the mask:
// 0.125 becomes 12.5 percent.
void PrintPotentialSentences(const ReportJob& job, const MarketProfile& profile) {
  const MarketTotals& totals = profile.totals;
  job.Print("The current population in the study area is " + Masked(totals.MktCurPop, kBlankAtZero) +
            " people and the average");
  job.Print(TermPCSDots + " is " + Masked(totals.PerCapita(), kCents) + ", ranging from a high of " +
            PerCapitaIn(job.model, profile.perCapita.highest) + " to a low");
  job.Print("of " + PerCapitaIn(job.model, profile.perCapita.lowest) + ".  The total potential is " +
            Masked(totals.MktPotential, kDollars) + ", and the " + Masked(profile.facilities, kBlankAtZero));
  job.Print("facilities identified are receiving " + Masked(totals.MktVolume, kDollars) + " or a " +
            Masked(profile.FacilityShare(), u"#.##%") + " market share.");
  job.Print("Total " + TermFloatLc + ", which consists of minor facilities and leakage, is " +
            Masked(profile.Leakage(), kDollars));
  job.Print("or " + Masked(profile.LeakageShare(), u"#.##%") + ".");
}

void PrintPeopleSentences(const ReportJob& job, const AreaProfile& people) {
  // These shares are percentages already, so the sign is added after the mask and not inside it,
  // where it would multiply them by 100.
  const auto percent = [](double share) { return Masked(share, u"#.0") + u'%'; };
  const PopulationShares& shares = people.shares;
  job.Print("The " + Masked(job.model.ModelHdr.CensusYear, u"#") + " median income for the trade area is " +
            Masked(people.income, kDollars) + " with an average family ");
  job.Print("size of " + Masked(people.householdSize, u"#.##") + " people.  Its demographic makeup is " +
            percent(shares.white) + " white, " + percent(shares.black) + " black,");
  job.Print(percent(shares.hispanic) + " Hispanic and " + percent(shares.asian) + " Asian, with " +
            percent(shares.under18) + " under the age of 18, " + percent(shares.over65) + " over");
  job.Print("the age of 65, " + percent(shares.college) + " college and " + percent(shares.military) + " military.");
}

void PrintFacilityTotals(const ReportJob& job, const MarketProfile& profile) {
  // Label and figure take 35 + 15 = 50 characters, which ends the figures under the year in the
  // heading (45 + 5). The unit follows as character 51, a blank for amounts, so that a percent
  // sign does not shift the digits.
  const auto print = [&job](const QString& label, const QString& figure, QChar unit = u' ') {
    job.Print(Padded(label, 35) + Right(15, figure) + unit);
  };
  // Shares of the potential are left out when there is none. The fraction is multiplied here
  // because this mask has no percent sign: 0.125 times 100 is 12.5.
  const auto printPercent = [&](const QString& label, double fraction) {
    if (profile.totals.MktPotential > 0) print(label, Masked(fraction * 100, u"#.##"), u'%');
  };
  job.Print("               Facility Profile");
  job.Print();
  job.Print(Spc(45) + Masked(job.model.ModelHdr.FieldYear, u" 0000"));
  job.Print();
  print("Number of Facilities - Total", Masked(profile.facilities, kBlankAtZero));
  job.Print();
  print("Total Trade Area Potential", Masked(profile.totals.MktPotential, kDollars));
  print("Facility Sales Within Trade Area", Masked(profile.totals.MktVolume, kDollars));
  printPercent("Facility Percent", profile.FacilityShare());
  print(TermFloat, Masked(profile.totals.MktFloat, kDollars));
  printPercent(TermFloat + " Percent", profile.FloatShare());
}

// Padded to `width`, or followed by one blank when it is longer.
QString Caption(const QString& text, int width) { return text.size() > width ? text + u' ' : Padded(text, width); }

// Prints the facilities that stand out, first by volume and size, then by sales per area. A
// Standout that tests false has no holder, and its lines are left out.
void PrintStandouts(const ReportJob& job, const MarketProfile& profile) {
  const auto nameOf = [&job](const Standout& standout) {
    const Facility& facility = job.model.Facilities[standout.fac];
    return StoreName(facility) + " - Map Key " + FacNumText(facility.Key).trimmed();
  };
  // The title has a line of its own, 53 wide, and the holder's line comes to the same width: 35
  // for the name, 15 for the figure and 3 for the unit. A longer name pushes the figure to the
  // right and is not cut.
  const auto printHolder = [&](const QString& title, const Standout& standout, QStringView mask, const QString& unit) {
    if (!standout) return;
    job.Print(Padded(title, 53));
    job.Print(Caption("    " + nameOf(standout), 35) + Right(15, mask, standout.value) + unit);
  };
  // Gives the name 40 characters and the figure 10, so the figure still ends at 50, as in
  // printHolder().
  const auto printExtreme = [&](const QString& word, const Standout& standout) {
    if (!standout) return;
    job.Print(Caption("    " + word + " (" + nameOf(standout) + ")", 40) + Right(10, kCents, standout.value) + Spc(3));
  };
  const ModelHeader& header = job.model.ModelHdr;
  printHolder("Highest Volume Facility", profile.highestVolume, kDollars, Spc(3));
  printHolder("Largest Facility", profile.largest, kBlankAtZero, " " + AreaInitials(header));
  // Sales per area need an area, so with no size on record the average and its two extremes are
  // left out.
  if (profile.size <= 0) return;
  job.Print();
  job.Print("Sales Per " + AreaUnitTitle(header) + " - Average" + Spc(4) + Right(15, kCents, profile.SalesPerArea()) +
            Spc(3));
  printExtreme("High", profile.highSalesPerArea);
  printExtreme("Low", profile.lowSalesPerArea);
}

// The sales total here is MktObsVolume, while the table and sentences above use MktVolume, the
// sales within the trade area. The two amounts can therefore differ within one report.
void PrintFacilitySentences(const ReportJob& job, const MarketProfile& profile) {
  const ModelHeader& header = job.model.ModelHdr;
  job.Print("Combined, the " + ShortText(profile.facilities) + " facilities contain a total of " +
            Masked(profile.size, kBlankAtZero) + " " + AreaUnitsText(header) + " with total");
  job.Print("sales of " + Masked(profile.totals.MktObsVolume, kDollars) + ".  The facilities average " +
            Masked(profile.AverageSize(), kBlankAtZero) + " " + AreaUnitsText(header) + " and " +
            Masked(profile.AverageSales(), kDollars));
  job.Print("in sales.  The average sales per " + AreaUnitText(header) + " are " +
            Masked(profile.SalesPerArea(), kCents) + ". ");
}

// The common first part of both profile reports. The sections only read `profile`, so their order
// matters to the page and not to the figures.
void FIBalMktProfile(const ReportJob& job) {
  const MarketProfile profile = ProfileMarket(job.model);
  PrintPopulationTable(job, profile.totals);
  job.Print();
  PrintPotentialSentences(job, profile);
  job.Print();
  PrintPeopleSentences(job, profile.people);
  job.PrintEmpty(5);
  PrintFacilityTotals(job, profile);
  job.Print();
  PrintStandouts(job, profile);
  job.Print();
  PrintFacilitySentences(job, profile);
  job.PrintEmpty(2);
}

// Columns count from 1, so a title at column 25 has 24 blanks before it: 25 characters leave 75 -
// 25 = 50, and half of that is 25. A title as wide as the page or wider starts at the left edge,
// since the column is never taken as less than 1.
QString Centred(const QString& text) {
  // Where the title stands on the page.
  const auto column = static_cast<int>(RoundEven(static_cast<double>(kPageWidth - text.size()) / 2));
  return Spc(std::max(column, 1) - 1) + text;
}

// A fact too long for its column pushes the rating down a line.
void PrintBeside(const ReportJob& job, const QString& fact, const QString& rating) {
  // A fact of exactly 51 characters still shares its line. A longer one is printed first, and the
  // rating follows on the next line behind 51 blanks, so the ratings stay in one column.
  const bool fits = fact.size() <= kRatingsIndent;
  if (!fits) job.Print(fact);
  job.Print(Padded(fits ? fact : QString(), kRatingsIndent) + rating);
}

// One for each rating.
QStringList FactsBesideRatings(const Facility& facility, const StoreFacts& facts, const QString& unit) {
  // The order decides which rating each fact stands beside. The hours are padded, and
  // PrintBeside() counts that padding as part of the fact's length.
  return {"Total Area - " + Masked(facility.TotalArea, kBlankAtZero) + unit,
          "Sales Area - " + Masked(facility.SalesArea, kBlankAtZero) + unit,
          "Checkouts - " + Masked(facility.Checkouts, kBlankAtZero),
          "Primary parking - " + Masked(facility.Parking, kBlankAtZero),
          facility.DriveThru != 0 ? "Drive Thru - Yes" : "Drive Thru - No",
          "Store Hours - " + Padded(facility.Hours, kRemarkWidth),
          "Rx Hours - " + Padded(facility.RxHours, kRemarkWidth),
          "Number of Pharmacists - " + Masked(facility.Pharmacists, kBlankAtZero),
          "Number of Scripts - " + Masked(facility.ScriptCnt, kBlankAtZero),
          "Average Script - " + Masked(facility.AvgScript, u"$#,###.00"),
          "Total Script - " + Masked(facts.totalScript, u"$#,###")};
}

// Prints one store: a centred title, the facts with the ratings beside them, then the remaining
// figures and the legend of the ratings.
void PrintStore(const ReportJob& job, const Facility& facility, const StoreFacts& facts) {
  const QString unit = job.model.ModelHdr.InSquareFeet() ? " sq. ft." : " sq. met.";
  const QString city = CityText(facility);
  job.PrintEmpty(2);
  job.Print(Centred("Map Key " + FacNumText(facility.Key).trimmed()));
  job.Print(Centred(StoreName(facility)));
  job.Print(Centred(facility.XStreet.trimmed()));
  // An unknown city gives a truly empty line, where Centred() would give a line of blanks. Either
  // way the lines below keep their place.
  job.Print(city.isEmpty() ? city : Centred(city));
  job.Print();
  PrintBeside(
      job,
      "Weekly volume - " + Masked(facility.ObsVol, kDollars) + " or " + Masked(facts.perSize, u"$0.00") + " per" + unit,
      "Ratings");
  job.Print(Masked(facts.marketShare, kShare) + " Market Share");
  const QStringList beside = FactsBesideRatings(facility, facts, unit);
  // Pairs ratings and facts by position. There are eleven facts, so RatingsOf() must not give more
  // than eleven ratings, or the index would run past the end of the list. With fewer ratings the
  // last facts would go unprinted.
  for (int line = 0; const Rating& rating : RatingsOf(facility))
    PrintBeside(job, beside[line++], rating.label + " - " + BareNumber(rating.value));
  job.Print("% Rx Distribution - " + Masked(facts.rxDistribution, u"#.0%"));
  job.Print("Adjacent Retail - " + Padded(facility.AdjRetail, kRemarkWidth));
  job.Print(TermDraw + " - " + Masked(facility.Draw, kBlankAtZero));
  job.Print(TermImage + " - " + Masked(facility.Image, kBlankAtZero));
  job.Print(TermImage + " Rank - " + Masked(facility.ImageRank, kBlankAtZero) + " of " + ShortText(job.model.NumFac()));
  job.Print();
  job.Print(kRatingsLegend);
}

void PrintChain(const ReportJob& job, const ChainSummaryLine& chain) {
  const ModelHeader& header = job.model.ModelHdr;
  job.PrintEmpty(2);
  job.Print(chain.Name);
  job.Print(ShortText(chain.FacCount) + (chain.FacCount == 1 ? " Facility" : " Facilities"));
  job.Print(Masked(chain.SizeTotal, kBlankAtZero) + " " + AreaUnitsText(header));
  // A chain's share is a percentage already, so the sign stands outside the mask. The store's
  // market share is a fraction and has it inside.
  job.Print(Masked(chain.Share, u"0.00") + "% Market Share");
  job.Print("The average weekly sales for the chain are " + Masked(chain.AverageScripts(), kDollars) + " or " +
            Masked(chain.ScriptsPerArea(), u"$0.00") + " per " + AreaUnitText(header));
}

}  // namespace

// The facts are indexed by facility number, so one index serves both tables, and the stores appear
// in the order of the model.
void FIBalProfileSt(const ReportJob& job) {
  FIBalMktProfile(job);
  job.Print("COMPETITION");
  const Table<StoreFacts> facts = FactsOfStores(job.model);
  for (const int fac : facts.Indexes()) PrintStore(job, job.model.Facilities[fac], facts[fac]);
}

void FIBalProfileCh(const ReportJob& job) {
  FIBalMktProfile(job);
  job.Print("Chains");
  // StoreName is passed as the function that names a facility's chain, so facilities with the same
  // store name are added together. No low-draw limit is given, as PrintChain() shows no mark.
  ChainSummary chains = SummarizeChains(job.model, GroupByChain(job.model, OpenFacilities(job.model), StoreName));
  // Sorting has to follow the summary, because the shares are known only once the chains are added
  // up.
  SortChains(chains, ChainOrder::Share);
  for (const ChainSummaryLine& chain : chains.lines) PrintChain(job, chain);
}

}  // namespace tarvo
