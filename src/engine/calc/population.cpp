/*
 * Projects each sector's population to a date from its three dated populations, and its per-capita
 * value from the base value and the inflation rate. PopulationTrend holds the dates and gives one
 * sector's figure; Project runs it over all sectors, reports those that outgrow the limit and
 * rounds to 16 bits. The public functions either return the resulting table or store it in the
 * sectors through StoreInSectors, which also marks the results stale.
 */
#include "engine/calc/population.h"

#include <algorithm>

#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr int kMonthsInYear = 12;
constexpr double kLargestPopulation = 32766;

// The market date keeps a trend beyond the third date as a double; forecasts round it to a single first.
enum class Purpose { MarketDate, Scenario, Forecast };

// Years outside the range are replaced, not held to its ends: 12 years with a range of 1 to 10 and
// a fallback of 1 give 12 months, not 120.
int MonthsOf(int years, int least, int most, int fallback) {
  return kMonthsInYear * (years >= least && years <= most ? years : fallback);
}

// The weights of the populations around one date, which are the same for all sectors.
class PopulationTrend {
 public:
  PopulationTrend(const ModelHeader& header, int months)
      : months_(months), second_(Pop2Months(header)), third_(Pop3Months(header)) {}

  bool IsBeyondThirdDate() const { return months_ > std::max(second_, third_); }

  // At the second or third date the sector's own figure is returned untouched, so no rounding of
  // weights can shift it.
  double Of(const Sector& sector) const {
    if (months_ == second_) return sector.Pop2;
    if (months_ == third_) return sector.Pop3;
    if (months_ < second_) return Between(0, sector.BasePop, second_, sector.Pop2);
    if (months_ < third_) return Between(second_, sector.Pop2, third_, sector.Pop3);
    // The last stretch goes on in a straight line: 100 at month 12 and 120 at month 36 give 140 at
    // month 60. A limit of 130 would hold that to 130, but a limit no greater than Pop3 is
    // ignored.
    const double grown = sector.Pop3 + (sector.Pop3 - sector.Pop2) * Weight(months_ - third_, third_ - second_);
    return sector.PopLimit > sector.Pop3 ? std::min<double>(grown, sector.PopLimit) : grown;
  }

 private:
  static double Weight(int months, int span) { return static_cast<float>(Ratio(months, span)); }

  // Each end is weighted by the distance to the other: from 100 at month 0 to 200 at month 12,
  // month 3 gives 200 * 0.25 + 100 * 0.75 = 125. For a month before the start, the first weight
  // turns negative and the line runs on backwards.
  double Between(int start, int first, int end, int last) const {
    return last * Weight(months_ - start, end - start) + first * Weight(end - months_, end - start);
  }

  int months_, second_, third_;
};

void ReportOverflow(const Sector& sector, float population, Purpose purpose, Feedback& feedback) {
  const bool temporary = purpose == Purpose::Forecast;
  if (temporary) feedback.Message(" in find pop");
  feedback.Message(" ERROR - Sector " + KeyText(sector.Key) + " has a current population of " + ShortText(population) +
                   " which is greater than the maximum of 32,766. " +
                   (temporary ? " The temporary current population is being set to 32767."
                              : " The current population is being set to  32,767.") +
                   "  Break the sector into 2 sectors to avoid this error. ");
}

Table<std::int16_t> Project(const Model& model, int months, Purpose purpose, Feedback& feedback) {
  const PopulationTrend trend(model.ModelHdr, months);
  Table<std::int16_t> populations;
  for (const Sector& sector : model.Sectors) {
    double population = trend.Of(sector);
    if (trend.IsBeyondThirdDate()) {
      if (purpose != Purpose::MarketDate) population = static_cast<float>(population);
      // The test comes before rounding, so 32,766.4 is reported as well and becomes 32,767, the
      // most that 16 bits with a sign can hold.
      if (population > kLargestPopulation) {
        ReportOverflow(sector, population, purpose, feedback);
        population = kLargestPopulation + 1;
      }
    }
    // A calculated population, one too great having been reported above; the calculation rounds it.
    populations.Append(ClampToInt16(std::max(population, 0.0)));
  }
  return populations;
}

template <class T>
void StoreInSectors(Model& model, T Sector::*field, const Table<T>& values) {
  // The values are matched to the sectors by index, so the table needs one for every sector, in
  // their order.
  for (const int sec : model.Sectors.Indexes()) model.Sectors[sec].*field = values[sec];
  model.MarkStale(Stale::Results);
}

float InflationFactor(float percent, int months) {
  const float yearly = 1 + percent / 100.0;
  float factor = 1;
  // At 5 percent, 30 months give 1.05 * 1.05 for the two years, times 1 + 0.05 * 6 / 12 = 1.025
  // for the rest, about 1.13. Negative months pass both steps by and leave 1.
  for (; months >= kMonthsInYear; months -= kMonthsInYear) factor *= yearly;
  if (months > 0) factor *= 1 + percent / 100.0 * months / kMonthsInYear;
  return factor;
}

}  // namespace

int Pop2Months(const ModelHeader& header) { return MonthsOf(header.Pop2Years, 1, 10, 1); }
int Pop3Months(const ModelHeader& header) { return MonthsOf(header.Pop3Years, 2, 11, 3); }

Table<std::int16_t> FindCurPop(const Model& model, int months, Feedback& feedback) {
  return Project(model, std::max(months, 0), Purpose::Forecast, feedback);
}

Table<float> InflatePCS(const Model& model, int months) {
  const float factor = InflationFactor(model.ModelHdr.Inflation, months);
  Table<float> values;
  // Starts from the base value and not from the current PCE, so repeated calls do not pile
  // inflation upon inflation.
  for (const Sector& sector : model.Sectors) values.Append(factor * sector.BasePCE);
  return values;
}

void CapCurPop(Model& model, int months, Feedback& feedback) {
  StoreInSectors(model, &Sector::CurPop, Project(model, months, Purpose::Scenario, feedback));
}

void InflateSecPCE(Model& model, int months) { StoreInSectors(model, &Sector::PCE, InflatePCS(model, months)); }

void CalcCurPop(Model& model, Feedback& feedback) {
  StoreInSectors(model, &Sector::CurPop, Project(model, model.ModelHdr.MarketMonths, Purpose::MarketDate, feedback));
  model.CurPopComputed = true;
}

void ApplyInflation(Model& model) {
  if (model.Sectors.empty()) return;
  const ModelHeader& header = model.ModelHdr;
  // With inflation set, a market date before the field date leaves the values as they are. Without
  // inflation the factor is 1 and every sector goes back to its base value.
  if (header.MarketMonths >= 0 || header.Inflation == 0) InflateSecPCE(model, header.MarketMonths);
  model.MarkStale(Stale::Results);
}

bool CalcIntermediatePop(Model& model, Feedback& feedback) {
  const int second = Pop2Months(model.ModelHdr), third = Pop3Months(model.ModelHdr);
  // Each date has been through its own range and fallback, yet they can still clash: 5 years for
  // the second and 4 for the third are both accepted and end here.
  if (second >= third) {
    feedback.Message("The 2nd population date must be >0 and < the 3rd population date");
    return false;
  }
  if (model.Sectors.empty()) {
    feedback.Message("You must have sectors to calculate intermediate populations");
    return false;
  }
  // With 1,000 at the field date, 1,600 at month 36 and the second date at month 12, Pop2 becomes
  // 1,000 + 600 / 36 * 12 = 1,200. The cast to double keeps the division from dropping its
  // fraction.
  for (Sector& sector : model.Sectors)
    // Calculated between two populations that the sector holds, so always in range; the calculation rounds it.
    sector.Pop2 = ClampToInt16(sector.BasePop + static_cast<double>(sector.Pop3 - sector.BasePop) / third * second);
  return true;
}

}  // namespace tarvo
