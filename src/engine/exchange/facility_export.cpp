/*
 * Writes the facilities as a tab file or a dBase table, both from the one list that FieldsOf makes
 * for a facility. The tab file takes the list as it stands and turns values into text with
 * TabText. The table goes through InTableOrder, which puts each entry at its tablePlace, with
 * TableField for the definitions and TableText for the values. A field added to or changed in
 * FieldsOf therefore changes both files.
 */
#include "engine/exchange/facility_export.h"

#include <algorithm>
#include <array>
#include <variant>

#include "engine/base/files.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/exchange/dbase_table.h"

namespace tarvo {
namespace {

// How the dBase table holds a value.
struct Storage {
  DbaseType type;
  int width;
  int decimals = 0;
  // Applied only to whole values in the dBase table: 1234567 with a divisor of 100 and 2 decimals
  // is written as 12345.67.
  int divisor = 1;
};

// The widths count the sign and the point. -32768 takes the 6 characters here, -2147483648 the 11
// of kLong, and -21474836.48 the 12 of kKey.
constexpr Storage kShort{DbaseType::Number, 6};
constexpr Storage kLong{DbaseType::Number, 11};
constexpr Storage kDecimal{DbaseType::Number, 19, 8};
constexpr Storage kKey{DbaseType::Number, 12, 2, 100};
constexpr Storage Text(int width) { return {DbaseType::Text, width}; }

struct ExportField {
  const char* tabName;
  // Counts from 1. The places must run up to the number of fields without gap or repeat: a repeat
  // would overwrite one entry and leave another blank.
  int tablePlace;
  Storage storage;
  // The alternative held decides how the value is turned into text, in TabText and TableText
  // alike.
  std::variant<QString, int, float> value;
  // The same as tabName unless the entry gives another, as General_Merchandise does with GenMerch
  // to stay within 10 characters. It must be declared after tabName, from which it is initialised.
  const char* tableName = tabName;
};

// In the order of the tab file.
auto FieldsOf(const ModelHeader& header, const Facility& f) {
  // FieldMonth counts from 0, so a stored 0 is written as month 1.
  return std::to_array<ExportField>({
      {"Key", 1, kKey, f.Key},
      {"Name", 2, Text(16), f.Name},
      {"Obs_Vol", 3, kLong, f.ObsVol},
      {"Long", 4, kDecimal, f.Long},
      {"Lat", 5, kDecimal, f.Lat},
      {"Sales_Area", 6, kLong, f.SalesArea},
      {"Total_Area", 7, kLong, f.TotalArea},
      {"XStreet", 8, Text(32), f.XStreet},
      {"Parking", 9, kShort, f.Parking},
      {"Checkouts", 11, kShort, f.Checkouts},
      {"Drive_Thru", 10, kShort, f.DriveThru, "DriveThru"},
      {"Pharmacists", 23, kShort, f.Pharmacists, "Pharmacist"},
      {"Script_Cnt", 24, kShort, f.ScriptCnt, "scriptCnt"},
      {"Avg_Script", 25, kDecimal, f.AvgScript, "AvgScript"},
      {"Operation", 12, kDecimal, f.Operation},
      {"Ext_Cond", 13, kDecimal, f.ExtCond},
      {"Int_Cond", 14, kShort, f.IntCond},
      {"OTC", 15, kDecimal, f.OTC},
      {"HBC", 16, kDecimal, f.HBC},
      {"Cosmetics", 17, kDecimal, f.Cosmetics},
      {"General_Merchandise", 18, kDecimal, f.GenMerch, "GenMerch"},
      {"Rx", 19, kDecimal, f.RxRating},
      {"Seasonal", 20, kShort, f.Seasonal, "seasonal"},
      {"Snack", 21, kShort, f.Snack, "snack"},
      {"Grocery", 22, kShort, f.Grocery, "grocery"},
      {"Hours", 26, Text(32), f.Hours},
      {"Rx_Hours", 27, Text(32), f.RxHours},
      {"Adj_Ret1", 28, Text(32), f.AdjRetail},
      {"Comment", 29, Text(8), f.Comment},
      {"Project", 30, Text(22), header.ProjNumber},
      {"Field_Mo", 31, kShort, header.FieldMonth + 1},
      {"Field_Yr", 32, kShort, header.FieldYear},
      {"Address", 33, Text(30), f.Extra.Address},
      {"Quadrant", 34, Text(2), f.Extra.Quadrant},
      {"City", 35, Text(25), f.Extra.City},
      {"State", 36, Text(2), f.Extra.State},
      {"Zipcode", 37, Text(10), f.Extra.Zipcode},
      {"Phone", 38, Text(12), f.Extra.Phone},
      {"Shop_Ctr", 39, Text(25), f.Extra.ShopCtr},
      {"Supplier", 40, Text(20), f.Extra.Supplier},
      {"Chain", 41, Text(16), f.Extra.Chain},
      {"Fac_Type", 42, Text(5), f.Extra.FacType},
      {"Loc_Type", 43, Text(5), f.Extra.LocType},
      {"Fac_Age", 44, kShort, f.Extra.FacAge},
      {"Remod_Yr", 45, kShort, f.Extra.RemodYr},
      {"QZC_ID", 46, Text(10), f.Extra.QzcId},
  });
}

// A tab or a line end would shift the columns, and a NUL would cut the text short.
QString FullWidthText(const QString& text, int width) {
  QString padded = Padded(text, width);
  // Each such character becomes one blank instead of being removed, so the text keeps its width.
  std::ranges::replace_if(
      padded, [](QChar c) { return c == u'\t' || c == u'\r' || c == u'\n' || c.isNull(); }, u' ');
  return padded;
}

// Of the storage only the width of texts matters here. The divisor is not applied, which is why
// the key stays in hundredths.
QString TabText(const ExportField& field) {
  if (const auto* whole = std::get_if<int>(&field.value)) return BareNumber(*whole);
  if (const auto* single = std::get_if<float>(&field.value)) return BareNumber(*single);
  return FullWidthText(std::get<QString>(field.value), field.storage.width);
}

// Writes a file from the model, and takes nothing into it.
QString TableText(const ExportField& field) {
  const Storage& storage = field.storage;
  if (const auto* text = std::get_if<QString>(&field.value)) return FullWidthText(*text, storage.width);
  if (const auto* whole = std::get_if<int>(&field.value)) {
    // Made a double before dividing, so that the fraction survives: 1250 over 100 is 12.50, not
    // 12.
    return FixedText(static_cast<double>(*whole) / storage.divisor, storage.decimals);
  }
  const float single = std::get<float>(field.value);
  // Held to the range of a 32-bit integer, so that the text needs no more than the 11 characters
  // of kLong.
  if (storage.decimals == 0) return ShortText(ClampToInt32(single));
  const QString fixed = FixedText(DecimalValue(single), storage.decimals);
  // With 8 decimals, a width of 19 leaves 10 characters before the point. A number with 11 digits
  // there would take 20, so its short form is written instead.
  return fixed.size() <= storage.width ? fixed : ShortText(single);
}

// What `describe` makes of each field, in the order of the dBase table.
template <class Describe>
auto InTableOrder(const ModelHeader& header, const Facility& facility, Describe describe) {
  const auto fields = FieldsOf(header, facility);
  // Sized first and then filled by place, since the list runs in the tab file's order. The element
  // type is whatever `describe` returns.
  Table<std::invoke_result_t<Describe, ExportField>> ordered(static_cast<int>(fields.size()));
  for (const ExportField& field : fields) ordered[field.tablePlace] = describe(field);
  return ordered;
}

DbaseField TableField(const ExportField& field) {
  return {field.tableName, field.storage.type, field.storage.width, field.storage.decimals};
}

}  // namespace

void WriteFacilityTabFile(const Model& model, const QString& path) {
  SafeFile file(path);
  QString names;  // Every name is followed by a tab, the last one too.
  // An empty header and facility will do, as only the names are read.
  for (const ExportField& field : FieldsOf({}, {})) names += QString(field.tabName) + u'\t';
  file.WriteLine(names);
  for (const Facility& facility : model.Facilities) {
    QStringList values;
    for (const ExportField& field : FieldsOf(model.ModelHdr, facility)) values << TabText(field);
    // Joined, so unlike the line of names a facility's line has no tab after its last value.
    file.WriteLine(values.join(u'\t'));
  }
  file.Commit();
}

void WriteFacilityTable(const Model& model, const QString& path) {
  // The definitions and the records take their order from the same function, so a record's values
  // line up with the fields.
  DbaseTable table{.fields = InTableOrder({}, {}, TableField)};
  for (const Facility& facility : model.Facilities) {
    table.records.Append(InTableOrder(model.ModelHdr, facility, TableText));
  }
  WriteDbaseTable(path, table);
}

}  // namespace tarvo
