/*
 * Builds the short phrases of headings from a date, a period number, a facility's key or the
 * model's header. The unit words each pick one of two fixed texts by the header's setting; they
 * convert no figures, so the number beside them must already be in that unit.
 */
#include "engine/analysis/wording.h"

#include "engine/base/number_text.h"
#include "engine/base/text.h"

namespace tarvo {
namespace {

// Looks up endings for 1, 2 and 3 and gives all else "th", so 4 becomes "4th". That holds up to
// 20, since 11 to 13 take "th" as well; from 21 on the last digit would have to count.
QString Ordinal(int period) {
  constexpr Slots<const char*, 3> kEndings{{"st", "nd", "rd"}};
  return ShortText(period) + (kEndings.Has(period) ? kEndings[period] : "th");
}

}  // namespace

QString DateText(MonthYear date) { return MonthAbbr(date.month) + " " + ShortText(date.year); }
QString WideDateText(MonthYear date) { return MonthAbbr(date.month) + "  " + ShortText(date.year); }
QString LongDateText(MonthYear date) { return MonthNames(date.month) + " " + ShortText(date.year); }
QString SlashDateText(MonthYear date) { return ShortText(date.month) + "/" + ShortText(date.year); }

// Moves by whole years and leaves the month alone: 3/2009 and 2 years give 3/2011.
MonthYear YearsAfter(MonthYear date, int years) { return {date.month, date.year + years}; }

QString YearLabel(int year) { return Ordinal(year) + " Year"; }
QString QuarterLabel(int quarter) { return Ordinal(quarter) + " Qtr."; }

QString AreaAbbr(const ModelHeader& header) { return header.InSquareFeet() ? "SqFt" : "SqMt"; }
// Built on AreaAbbr, so a change of the abbreviation there shows here too.
QString PerAreaText(const ModelHeader& header) { return "/" + AreaAbbr(header); }
QString DottedAreaAbbr(const ModelHeader& header) { return header.InSquareFeet() ? "Sq.Ft." : "Sq.Mt."; }

QString AreaInitials(const ModelHeader& header) { return header.InSquareFeet() ? "SF" : "SM"; }

QString AreaUnitTitle(const ModelHeader& header) { return header.InSquareFeet() ? "Square Foot" : "Square Meter"; }

QString AreaUnitText(const ModelHeader& header) { return header.InSquareFeet() ? "square foot" : "square meter"; }
QString AreaUnitsText(const ModelHeader& header) { return header.InSquareFeet() ? "square feet" : "square meters"; }
QString AreaMeasureText(const ModelHeader& header) { return header.InSquareFeet() ? "square footage" : "floor area"; }
// Asks InMiles, not InSquareFeet, so the words for distance and for area are chosen independently.
QString DistanceAbbr(const ModelHeader& header) { return header.InMiles() ? "mi." : "km."; }

// Only the sales area has a word of its own here; for any other size basis the caller's word comes
// back unchanged.
QString SizeWord(const ModelHeader& header, const QString& totalWord) {
  return header.SizeKey == SizeBasis::SalesArea ? "Sales" : totalWord;
}

QString InflationText(const ModelHeader& header) { return "Inflation is " + ShortText(header.Inflation) + "%"; }
QString FacilityKeyText(const Facility& facility) { return "Facility Map Key = " + KeyText(facility.Key); }

// Goes through KeyNumber and NumberText instead of KeyText, which is where the second space before
// 12.5 comes from.
QString SpacedFacilityKeyText(const Facility& facility) {
  return "Facility Map Key = " + NumberText(KeyNumber(facility.Key));
}

}  // namespace tarvo
