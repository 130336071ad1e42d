// The date and unit words that grid reports, text reports and graphs put into their headings.
#pragma once

#include <QString>

#include "engine/model/model.h"

namespace tarvo {

// Model::MarketDate() is the date that heads a report in either mode.
QString DateText(MonthYear date);       // "Mar 2009"
QString WideDateText(MonthYear date);   // "Mar  2009"
QString LongDateText(MonthYear date);   // "March 2009"
QString SlashDateText(MonthYear date);  // "3/2009"

MonthYear YearsAfter(MonthYear date, int years);

// For the periods of a forecast, which number ten at most.
QString YearLabel(int year);        // "2nd Year"
QString QuarterLabel(int quarter);  // "2nd Qtr."

QString AreaAbbr(const ModelHeader& header);        // "SqFt" or "SqMt"
QString PerAreaText(const ModelHeader& header);     // "/SqFt" or "/SqMt"
QString DottedAreaAbbr(const ModelHeader& header);  // "Sq.Ft." or "Sq.Mt."
QString AreaInitials(const ModelHeader& header);    // "SF" or "SM"
QString AreaUnitTitle(const ModelHeader& header);   // "Square Foot" or "Square Meter"
QString AreaUnitText(const ModelHeader& header);    // "square foot" or "square meter"
QString AreaUnitsText(const ModelHeader& header);   // "square feet" or "square meters"
QString DistanceAbbr(const ModelHeader& header);    // "mi." or "km."

// What the size is called in a sentence: "square footage", or "floor area" where it is counted in square meters.
QString AreaMeasureText(const ModelHeader& header);

// The word before "Area" that tells which area is the size: "Sales", or else `totalWord`.
QString SizeWord(const ModelHeader& header, const QString& totalWord = "Total");

QString InflationText(const ModelHeader& header);         // "Inflation is 3.5%"
QString FacilityKeyText(const Facility& facility);        // "Facility Map Key = 12.5"
QString SpacedFacilityKeyText(const Facility& facility);  // "Facility Map Key =  12.5"

}  // namespace tarvo
