/*
 * Writes one small market through both facility exports, the tab-separated file and the dBase
 * table, and compares the results with texts spelled out in full. The fixture fills the market
 * before each test with one facility complete in its details and one nearly empty, so the same
 * values serve both formats. The table is read back by a Python library, not by the program's own
 * reader, so an error shared by writer and reader cannot hide.
 */
#include "engine/exchange/facility_export.h"

#include "scratch.h"

namespace tarvo {
namespace {

// Every field has a value of its own, so that two that change places are noticed.
class FacilityExport : public Scratch {
 protected:
  FacilityExport() {
    market.ModelHdr.ProjNumber = "P-1";
    // Both exports write this month 0 as 1.
    market.ModelHdr.FieldMonth = 0;
    market.Facilities.Append(
        {.Key = 250,
         .Name = "Café\tA",
         .Long = -93.26545f,
         .Lat = 0.5,
         .Closed = true,
         .SalesArea = 6,
         .TotalArea = 7,
         .ObsVol = 2e7,
         .Operation = 15,
         .ExtCond = 16,
         .OTC = 18,
         .HBC = 19,
         .Cosmetics = 20,
         .RxRating = 22,
         .GenMerch = 21,
         .IntCond = 17,
         .Seasonal = 23,
         .Snack = 24,
         .Grocery = 25,
         .XStreet = "xs",
         .Hours = "h",
         .RxHours = "rxh",
         .AdjRetail = "adj",
         .Comment = "c",
         .Parking = 9,
         .Checkouts = 10,
         .Pharmacists = 12,
         .ScriptCnt = 13,
         .DriveThru = 11,
         .AvgScript = 14.25,
         .Extra = {"ad", "NE", "ci", "MN", "zip", "ph", "sc", "su", "ch", "ft", "lt", 44, 45, "id"}});
    // Leaves the other fields at their defaults, to show how empty ones are written. In the table
    // 10.75 is rounded to 11, while 3e30 must survive in its field.
    market.Facilities.Append({.ObsVol = 10.75, .AvgScript = 3e30f});
  }
};

TEST_F(FacilityExport, TheTabFileKeepsItsWidthsAndColumns) {
  WriteFacilityTabFile(market, Path("stores"));

  const QStringList lines = ReadTextFile(Path("stores")).split("\r\n");
  // The headings, two facilities and the empty piece after the last line break.
  ASSERT_EQ(lines.size(), 4);
  EXPECT_EQ(QString(lines[0]).replace(u'\t', u'|'),
            "Key|Name|Obs_Vol|Long|Lat|Sales_Area|Total_Area|XStreet|Parking|Checkouts|Drive_Thru|Pharmacists|"
            "Script_Cnt|Avg_Script|Operation|Ext_Cond|Int_Cond|OTC|HBC|Cosmetics|General_Merchandise|Rx|Seasonal|Snack|"
            "Grocery|Hours|Rx_Hours|Adj_Ret1|Comment|Project|Field_Mo|Field_Yr|Address|Quadrant|City|State|Zipcode|"
            "Phone|Shop_Ctr|Supplier|Chain|Fac_Type|Loc_Type|Fac_Age|Remod_Yr|QZC_ID|");
  // Looks at the padding, which the next check removes to compare the order of the values. The tab
  // inside the name has become a blank, as it would otherwise start a new column.
  EXPECT_THAT(lines[1], HasText(" 250 \tCafé A          \t 2E+07 \t-93.26545 \t .5 \t 6 \t"));
  EXPECT_EQ(QString(lines[1]).remove(u' ').replace(u'\t', u'|'),
            "250|CaféA|2E+07|-93.26545|.5|6|7|xs|9|10|11|12|13|14.25|15|16|17|18|19|20|21|22|23|24|25|h|rxh|adj|c|P-1|"
            "1|2009|ad|NE|ci|MN|zip|ph|sc|su|ch|ft|lt|44|45|id");
  EXPECT_EQ(lines[2].split(u'\t')[7], QString(32, u' '));
}

TEST_F(FacilityExport, AnIndependentReaderReadsTheTable) {
  WriteFacilityTable(market, Path("stores.dbf"));
  // The second table has no records but must still describe all 46 fields.
  market.Facilities.Clear();
  WriteFacilityTable(market, Path("none.dbf"));

  // The unpacking fails unless the table has exactly two records.
  EXPECT_EQ(Python(R"(
from dbfread import DBF
first, second = DBF('stores.dbf')
print(' '.join(f'{name}={value}' for name, value in first.items()))
print(second['Obs_Vol'], second['AvgScript'], len(DBF('none.dbf').fields), len(DBF('none.dbf')))
)"),
            "Key=2.5 Name=Café A Obs_Vol=20000000 Long=-93.26545 Lat=0.5 Sales_Area=6 Total_Area=7 XStreet=xs "
            "Parking=9 DriveThru=11 Checkouts=10 Operation=15.0 Ext_Cond=16.0 Int_Cond=17 OTC=18.0 HBC=19.0 "
            "Cosmetics=20.0 GenMerch=21.0 Rx=22.0 seasonal=23 snack=24 grocery=25 Pharmacist=12 scriptCnt=13 "
            "AvgScript=14.25 Hours=h Rx_Hours=rxh Adj_Ret1=adj Comment=c Project=P-1 Field_Mo=1 Field_Yr=2009 "
            "Address=ad Quadrant=NE City=ci State=MN Zipcode=zip Phone=ph Shop_Ctr=sc Supplier=su Chain=ch "
            "Fac_Type=ft Loc_Type=lt Fac_Age=44 Remod_Yr=45 QZC_ID=id\n"
            "11 3e+30 46 0");
}

}  // namespace
}  // namespace tarvo
