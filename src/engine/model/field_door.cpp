/*
 * Describes the fields of the model's records as tables of rules, and decides by them which values
 * may enter. A Describer builds each table, filing a rule under the byte offset of its field, and
 * FieldsOf hands the table out. Admit sends a value to AdmitText or AdmitNumber and returns it
 * with a note of what changed, or a refusal. Where a typed value is refused, an import may be cut,
 * rounded or mended. Records that have been read go through MendRead. Rules speak in shown units,
 * and KeptNumber turns these into what the record holds.
 */
#include "engine/model/field_door.h"

#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include "engine/base/code_page.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/model/header_limits.h"
#include "engine/model/lifestyle_weights.h"
#include "engine/sheet/typing.h"

namespace tarvo {
namespace {

constexpr Range kKeys{0, 99'999.99};
constexpr Range kPercent{0, 100};
constexpr Range kRadius{0, 99.99};
constexpr Range kLongitudes{-360, 360}, kLatitudes{-90, 90};
constexpr Range kPopulations{0, 32'767};
constexpr Range kStrengths{0, 10};
// A default Range sets no limits; TypedLimits compares with one to tell that a bound is missing.
constexpr Range kAnyNumber;
constexpr int kCoordinateDecimals = 6;

// Writes a table's rules: each field's kind from its type, a text's width from the field list of `Stored`, which
// keeps the records of type `Record` in the files.
template <class Record, class Stored = Record>
class Describer {
 public:
  // Calls are chained, and a mend applies to the field described just before it. mendLast_
  // captures this object's address, so the object must not be copied or moved between a field and
  // its mend.
  explicit Describer(FieldTable& table) : table_(table) {}

  // A number, whole or single as its field is, shown with `decimals`.
  Describer& Number(const QString& name, auto path, Range range, int decimals = 0, int scale = 1) {
    using Field = FieldOf<decltype(path)>;
    // The range is given in shown units and cut to what the field's type can hold at this scale.
    // With a scale of 10, 45.5 is held as 455, so the scale has a part in the limit.
    return Add({.name = name,
                .kind = KindOf<Field>(),
                .range = HeldByField<Field>(range, scale),
                .scale = scale,
                .decimals = decimals},
               path);
  }
  Describer& Numbers(const QString& name, auto list, Range range, int decimals = 0, int scale = 1) {
    using Field = typename std::remove_cvref_t<decltype(std::declval<Record&>().*list)>::value_type;
    // The name carries a "%1" for the place in the list. Kind and range come from the type of the
    // list's elements and serve all its places.
    return AddList({.name = name,
                    .kind = KindOf<Field>(),
                    .range = HeldByField<Field>(range, scale),
                    .scale = scale,
                    .decimals = decimals},
                   list);
  }
  // A single that holds only whole numbers: a count, or a rating.
  Describer& Count(const QString& name, auto path, Range range) {
    static_assert(std::is_same_v<FieldOf<decltype(path)>, float>);
    return Add({.name = name, .kind = FieldKind::Whole, .range = HeldBySingles(range)}, path);
  }
  Describer& Key(const QString& name, auto path) {
    using Field = FieldOf<decltype(path)>;
    // The kind sets keys apart from other scaled numbers: AdmitNumber does not round them, even
    // from an import.
    return Add({.name = name,
                .kind = FieldKind::Key,
                .range = HeldByField<Field>(kKeys, kKeyStep),
                .scale = kKeyStep,
                .decimals = 2},
               path);
  }
  Describer& Flag(const QString& name, auto path) {
    return Add({.name = name, .kind = FieldKind::Flag, .range = Range{0, 1}}, path);
  }
  // `places`: the decimals that the single keeps, where it keeps no more than it shows; -1 for any.
  Describer& Single(const QString& name, auto path, Range range, bool aboveLeast, int decimals, int places = -1) {
    static_assert(std::is_same_v<FieldOf<decltype(path)>, float>);
    // With aboveLeast the least value itself is shut out, so that a range from 0 begins just above
    // 0.
    return Add({.name = name,
                .kind = FieldKind::Single,
                .range = HeldBySingles(range),
                .aboveLeast = aboveLeast,
                .decimals = decimals,
                .singlePlaces = places},
               path);
  }
  // A single that keeps no more decimals than it shows, as a dot value is kept to the hundredth.
  Describer& Fixed(const QString& name, auto path, Range range, int decimals) {
    return Single(name, path, range, false, decimals, decimals);
  }
  Describer& Text(const QString& name, auto path, bool lines = false) {
    return Add({.name = name, .kind = FieldKind::FreeText, .width = Width(path), .lines = lines}, path);
  }
  Describer& Code(const QString& name, auto path) {
    return Add({.name = name, .kind = FieldKind::Code, .width = Width(path)}, path);
  }
  // A free text whose width no field list gives, as it is kept in a file of its own.
  Describer& Sized(const QString& name, auto path, int width) {
    return Add({.name = name, .kind = FieldKind::FreeText, .width = width}, path);
  }
  Describer& Texts(const QString& name, auto list, int width) {
    return AddList({.name = name, .kind = FieldKind::FreeText, .width = width}, list);
  }

 private:
  template <class Path>
  using FieldOf = std::remove_cvref_t<std::invoke_result_t<Path, Record&>>;

  static int Width(auto path) {
    const int width = TextWidth<Stored>(path);
    // Thrown while the table is being made, so a text missing from the field list shows itself on
    // the first use of the table and not as a rule of width 0.
    if (width <= 0) throw std::logic_error("A text without a width in its field list");
    return width;
  }

  Describer& Add(FieldRule rule, auto path) {
    table_.Add({.rule = std::move(rule), .offset = OffsetOf<Record>(path)});
    // The path is kept for a possible mend, because the table knows offsets alone and a mender has
    // to reach the typed field.
    mendLast_ = [this, path](const FieldRule& mended) { AddMender(mended, path); };
    return *this;
  }
  Describer& AddList(FieldRule rule, auto list) {
    using List = std::remove_cvref_t<decltype(std::declval<Record&>().*list)>;
    // Slots count from 1. The distance between the first two is the step to all the others; a list
    // of one has no second slot to measure, and its step of 0 is multiplied by place 0 alone.
    const std::ptrdiff_t first = OffsetOf<Record>(Slot(list, 1));
    const std::ptrdiff_t stride = List::size() > 1 ? OffsetOf<Record>(Slot(list, 2)) - first : 0;
    table_.Add({.rule = std::move(rule), .offset = first, .count = List::size(), .stride = stride});
    mendLast_ = [this, list](const FieldRule& mended) {
      // A mender for each place, with its own name and number, lets a message say which place was
      // changed and lets unused places be passed over.
      for (int place = 1; place <= List::size(); ++place) {
        FieldRule named = mended;
        named.name = mended.name.arg(place);
        AddMender(named, Slot(list, place), place);
      }
    };
    return *this;
  }

  // Gives the field described last a mend, and mends it on reading.
  Describer& Mending(const std::function<void(FieldRule&)>& mend) {
    // Amend has to come first: the mender copies the rule, and a copy taken before the change
    // would lack the mend.
    mendLast_(table_.Amend(mend));
    return *this;
  }

  void AddMender(const FieldRule& rule, auto path, int place = 0) {
    table_.AddMender([rule, path, place](void* record, int inList) -> std::optional<std::pair<QString, QString>> {
      // Places beyond inList are left as they are. A field outside a list has place 0, so it is
      // mended whenever inList is not negative.
      if (place > inList) return std::nullopt;
      auto& field = std::invoke(path, *static_cast<Record*>(record));
      // Compared in shown units, as the rule's limits are, and written back through the same rule.
      const double held = Shown(rule, field).Number();
      const std::optional<double> mended = rule.Mended(held);
      if (!mended) return std::nullopt;
      AssignAdmitted(rule, field, *mended);
      return std::pair(rule.name, ShortText(held) + " is taken as " + ShortText(*mended));
    });
  }

 public:
  // Leaves the rule's range alone: a draw of 0 stays inside it, and TypedRange is what raises the
  // lower limit for typing.
  Describer& RaisedTo(double least) {
    return Mending([least](FieldRule& rule) { rule.raisedTo = least; });
  }
  Describer& LoweredToGreatest() {
    return Mending([](FieldRule& rule) { rule.loweredToGreatest = true; });
  }
  Describer& ZeroMeans(double value) {
    return Mending([value](FieldRule& rule) { rule.zeroMeans = value; });
  }

 private:
  // Adds the menders of the field described last. It is empty until a field has been described, so
  // a mend cannot open the chain.
  std::function<void(const FieldRule&)> mendLast_;
  FieldTable& table_;
};

FieldTable FacilityFields() {
  FieldTable table("facilities");
  constexpr Range kVolumes{0, 999'999'999}, kSixDigits{0, 999'999}, kRatings{0, 5}, kHundred{0, 100};
  // Reaches a field of the nested Extra by a path from Facility, so that its offset is counted
  // from the facility like those of the direct fields.
  const auto extra = [](auto field) { return Inside(&Facility::Extra, field); };
  // Order matters where a mend follows a field: RaisedTo, LoweredToGreatest and ZeroMeans belong
  // to the line above them, and a field put in between would take the mend over.
  Describer<Facility, StoredFacility>(table)
      .Key("key", &Facility::Key)
      .Text("name", &Facility::Name)
      .Number("yrly scrpt", &Facility::ObsVol, kVolumes)
      .Number("sales area", &Facility::SalesArea, kSixDigits)
      .Number("Rx area", &Facility::TotalArea, kSixDigits)
      .Number("draw", &Facility::Draw, kSixDigits)
      .RaisedTo(1)
      .Number("balanced draw", &Facility::BalDraw, kSixDigits)
      .Number("image", &Facility::Image, Range{0, 1000}, 2)
      .Number("i-rank", &Facility::ImageRank, kSixDigits)
      .Code("IPA", &Facility::IpaRank)
      .Number("curve", &Facility::Curve, Range{1, 99}, 2)
      .Number("radius", &Facility::Radius, kRadius, 2)
      .Number("longitude", &Facility::Long, kLongitudes, kCoordinateDecimals)
      .Number("latitude", &Facility::Lat, kLatitudes, kCoordinateDecimals)
      .Text("cross street", &Facility::XStreet)
      .Number("parking", &Facility::Parking, Range{0, 10'000})
      .Number("checkouts", &Facility::Checkouts, kHundred)
      .Number("drive thru", &Facility::DriveThru, kHundred)
      .Count("operation", &Facility::Operation, kRatings)
      .Count("ext cond", &Facility::ExtCond, kRatings)
      .Number("int cond", &Facility::IntCond, kRatings)
      .LoweredToGreatest()
      .Count("OTC", &Facility::OTC, kRatings)
      .Count("HBC", &Facility::HBC, kRatings)
      .Count("cosmetics", &Facility::Cosmetics, kRatings)
      .Count("gen merch", &Facility::GenMerch, kRatings)
      .Count("Rx", &Facility::RxRating, kRatings)
      .Number("seasonal", &Facility::Seasonal, kRatings)
      .Number("snack", &Facility::Snack, kRatings)
      .Number("grocery", &Facility::Grocery, kRatings)
      .Number("# pharmacists", &Facility::Pharmacists, Range{0, 99})
      .Number("wkly scripts", &Facility::ScriptCnt, Range{0, 32'767})
      .Number("avg script $", &Facility::AvgScript, Range{0, 10'000}, 2)
      .Text("hours", &Facility::Hours)
      .Text("Rx hours", &Facility::RxHours)
      .Text("adjacent retail", &Facility::AdjRetail)
      .Text("comment", &Facility::Comment)
      .Text("address", extra(&FacilityExtra::Address))
      .Code("quadrant", extra(&FacilityExtra::Quadrant))
      .Text("city", extra(&FacilityExtra::City))
      .Code("state", extra(&FacilityExtra::State))
      .Code("zipcode", extra(&FacilityExtra::Zipcode))
      .Code("phone", extra(&FacilityExtra::Phone))
      .Text("center name", extra(&FacilityExtra::ShopCtr))
      .Text("supplier", extra(&FacilityExtra::Supplier))
      .Code("chain", extra(&FacilityExtra::Chain))
      .Code("facil type", extra(&FacilityExtra::FacType))
      .Code("loc type", extra(&FacilityExtra::LocType))
      .Number("facil age", extra(&FacilityExtra::FacAge), kHundred)
      .Number("remodel yr", extra(&FacilityExtra::RemodYr), Range{0, 2100})
      .Code("QZC_ID", extra(&FacilityExtra::QzcId))
      .Number("1-Std 2-Mkt 3-Spcl", &Facility::VolumeMode, Range{1, 3})
      .RaisedTo(1)
      .Flag("closed", &Facility::Closed)
      .Numbers("lifestyle weight %1", &Facility::LifestyleWeights, Range{kLowestWeight, kHighestWeight})
      .ZeroMeans(kNeutralWeight);
  // A store without a chain is a chain of its own name, as the model has always read it.
  table.AddMender([](void* record, int) -> std::optional<std::pair<QString, QString>> {
    Facility& facility = *static_cast<Facility*>(record);
    QString& chain = facility.Extra.Chain;
    // A chain of blanks counts as none. Without a name there is nothing to put in its place, and
    // the record stays as it is.
    if (!chain.trimmed().isEmpty() || facility.Name.isEmpty()) return std::nullopt;
    chain = facility.Name;
    return std::pair(QString("chain"), "blank is taken as the name " + facility.Name);
  });
  return table;
}

FieldTable SectorFields() {
  FieldTable table("sectors");
  constexpr Range kShare{0, 100};
  const auto census = [](auto field) { return Inside(&Sector::Demographics, field); };
  // Where a fifth argument stands, it is the scale: an AvgHHSize of 2.53 is held as 253, and a
  // share of 45.5 as 455. The decimals before it match it, two for 100 and one for 10, so what is
  // shown is what is kept.
  Describer<Sector>(table)
      .Key("key", &Sector::Key)
      .Number("tract", &Sector::Tract, Range{0, 999'999.99}, 2)
      .Number("census", census(&SectorDemographics::CensusPop), kPopulations)
      .Number("Pop", &Sector::BasePop, kPopulations)
      .Number("Cur Pop", &Sector::CurPop, kPopulations)
      .Number("2nd Pop", &Sector::Pop2, kPopulations)
      .Number("3rd Pop", &Sector::Pop3, kPopulations)
      .Number("PCS", &Sector::PCE, Range{0, 9'999.99}, 2)
      .Number("base PCS", &Sector::BasePCE, Range{0, 9'999.99}, 2)
      .Number("float %", &Sector::FloatPct, kPercent, 2)
      .Number("base float %", &Sector::BaseFloat, kPercent, 2)
      .Flag("fix flt", &Sector::FixFloat)
      .Number("radius", &Sector::Radius, kRadius, 2)
      .Number("AvgHHSize", census(&SectorDemographics::AvgHHSize), Range{0, 10}, 2, 100)
      .Number("MedHHInc", census(&SectorDemographics::MedHHInc), Range{0, 1'000'000})
      .Number("% White", census(&SectorDemographics::PctWhite), kShare, 1, 10)
      .Number("% Black", census(&SectorDemographics::PctBlack), kShare, 1, 10)
      .Number("% Asian", census(&SectorDemographics::PctAsian), kShare, 1, 10)
      .Number("% Other", &Sector::PctOther, kShare, 1, 10)
      .Number("% Hispanic", census(&SectorDemographics::PctHispanic), kShare, 1, 10)
      .Number("% under 18", census(&SectorDemographics::PctUnder18), kShare, 1, 10)
      .Number("% over 65", census(&SectorDemographics::PctOver65), kShare, 1, 10)
      .Number("% College", &Sector::PctCollege, kShare, 1, 10)
      .Number("% Military", &Sector::PctMilitary, kShare, 1, 10)
      .Number("pop limit", &Sector::PopLimit, kPopulations)
      .Number("area", &Sector::Area, kPercent, 2)
      .Number("natural food share", &Sector::NatFoodProp, kAnyNumber, 2)
      .Text("comment", &Sector::Comment)
      .Number("longitude", &Sector::Lon, kLongitudes, kCoordinateDecimals)
      .Number("latitude", &Sector::Lat, kLatitudes, kCoordinateDecimals)
      .Code("Lifestyle Segment", &Sector::Lifestyle)
      .Numbers("extra column %1", &Sector::ExtraValues, kAnyNumber, 2);
  return table;
}

FieldTable BarrierFields() {
  FieldTable table("barriers");
  Describer<Barrier>(table)
      .Key("map key", &Barrier::Key)
      .Number("longitude", &Barrier::Lon1, kLongitudes, kCoordinateDecimals)
      .Number("latitude", &Barrier::Lat1, kLatitudes, kCoordinateDecimals)
      .Number("2nd long", &Barrier::Lon2, kLongitudes, kCoordinateDecimals)
      .Number("2nd lat", &Barrier::Lat2, kLatitudes, kCoordinateDecimals)
      .Number("side long", &Barrier::SideLon, kLongitudes, kCoordinateDecimals)
      .Number("side lat", &Barrier::SideLat, kLatitudes, kCoordinateDecimals)
      .Fixed("wt 1", &Barrier::Weight1, kStrengths, 2)
      .Fixed("wt 2", &Barrier::Weight2, kStrengths, 2)
      .Number("# crosspts", &Barrier::NumXpts, Range{0, kMaxCrosspoints})
      .Numbers("Xpt%1 long", &Barrier::XptLon, kLongitudes, kCoordinateDecimals)
      .Numbers("Xpt%1 lat", &Barrier::XptLat, kLatitudes, kCoordinateDecimals)
      .Text("comment", &Barrier::Comment);
  return table;
}

FieldTable SisterFields() {
  FieldTable table("sister pairs");
  Describer<SisterPair>(table)
      .Key("sister id", &SisterPair::Key)
      .Key("facility 1", &SisterPair::Fac1)
      .Key("facility 2", &SisterPair::Fac2)
      .Number("strength 1", &SisterPair::Strength1, kStrengths, 2)
      .Number("strength 2", &SisterPair::Strength2, kStrengths, 2);
  return table;
}

FieldTable OverrideFields() {
  FieldTable table("overrides");
  Describer<OverrideEntry>(table).Key("facility id", &OverrideEntry::FacKey).Key("sector id", &OverrideEntry::SecKey);
  return table;
}

FieldTable SurveyFields() {
  FieldTable table("surveys");
  Describer<CorrelationSet>(table)
      .Key("facility", &CorrelationSet::FacKey)
      .Number("Volume not included", &CorrelationSet::VolNotIncluded, kAnyNumber);
  return table;
}

FieldTable SurveyEntryFields() {
  FieldTable table("survey entries");
  Describer<SurveyEntry>(table)
      .Key("sector", &SurveyEntry::SecKey)
      .Count("dot count", &SurveyEntry::DotCount, Range{0, 99'999})
      .Fixed("dot value", &SurveyEntry::DotValue, Range{0, 9'999'999.99}, 2);
  return table;
}

FieldTable SiteFields() {
  FieldTable table("site evaluations");
  // All of Items is described with the width of its first slot.
  Describer<SiteEvaluation>(table)
      .Code("Site", &SiteEvaluation::SiteId)
      .Code("Traffic Cnt Year", &SiteEvaluation::TrafficYear)
      .Texts("item %1", &SiteEvaluation::Items, TextWidth<SiteEvaluation>(Slot(&SiteEvaluation::Items, 1)))
      .Text("Analysis", &SiteEvaluation::Analysis, true)
      .Text("spare", &SiteEvaluation::Spare);
  return table;
}

FieldTable ForecastFields() {
  FieldTable table("forecast strategies");
  constexpr Range kFactors{kLeastForecastFactor, kGreatestForecastFactor};
  Describer<ForecastStrategy>(table)
      .Sized("Label", &ForecastStrategy::Label, kForecastLabelWidth)
      .Number("Rpt Fmt", &ForecastStrategy::RptFmt, Range{0, 1})
      .Number("Years", &ForecastStrategy::Years, Range{0, kForecastYears})
      .Numbers("Qtr %1", &ForecastStrategy::QtrFactor, kFactors, 4)
      .Numbers("Avg %1", &ForecastStrategy::AvgFactor, kFactors, 4)
      .Numbers("End %1", &ForecastStrategy::EndFactor, kFactors, 4)
      .Number("Calc Meth", &ForecastStrategy::CalcMeth, Range{0, 2})
      .Number("Show Pop Trend", &ForecastStrategy::ShowPopTrend, Range{0, 1});
  return table;
}

Range RangeOf(const SingleRange& range) {
  // The lowest float stands for no lower limit. It is replaced by the least of a default Range, as
  // otherwise TypedLimits would take it for a real bound and name it.
  return {range.least == std::numeric_limits<float>::lowest() ? Range().min : DecimalValue(range.least),
          range.HasGreatest() ? DecimalValue(range.greatest) : Range().max};
}

FieldTable HeaderFields() {
  FieldTable table("header");
  // Kept in a variable, unlike in the other tables, because the loops below go on describing
  // fields after the chain has ended.
  Describer<ModelHeader> fields(table);
  fields.Text("Project  Number", &ModelHeader::ProjNumber)
      .Text("Study Location", &ModelHeader::StudyLocation)
      .Text("Analyst of Record", &ModelHeader::Analyst)
      .Text("Client Description", &ModelHeader::ClientDesc)
      .Number("Field work  month", &ModelHeader::FieldMonth, Range{0, 11})
      .Number("year", &ModelHeader::FieldYear, Range{0, 9999})
      .Number("Census Year", &ModelHeader::CensusYear, Range{kCensusYear.least, kCensusYear.greatest})
      .Number("Pop 2 years", &ModelHeader::Pop2Years, Range{0, 8})
      .Number("Pop 3 years", &ModelHeader::Pop3Years, Range{0, 9})
      .Number("market months", &ModelHeader::MarketMonths, Range{0, 32'767})
      .Number("Max Distance", &ModelHeader::MaxDist, Range{0, 1000})
      .Number("adjustment %", &ModelHeader::PriceAdjust, Range{10, 100})
      .Numbers("IPA weight %1", &ModelHeader::IPAWeight, Range{0, 100})
      .Text("default file path", &ModelHeader::MapPath)
      .Texts("map layer %1", &ModelHeader::MapLayerFile, kPathWidth);
  for (const MaximumRange& maximum : kMaximumRanges) {
    fields.Number(QString("maximum number of ") + maximum.records, maximum.field,
                  Range{double(maximum.least), double(kHighestMaximum)});
  }
  for (const auto& limit : kHeaderSingles) {
    // leastAllowed is turned round into aboveLeast, so a limit that shuts out its least value
    // keeps doing so in the rule.
    fields.Single(limit.range.name, limit.field, RangeOf(limit.range), !limit.range.leastAllowed, 3);
    // A map scale of 0, which earlier builds kept, stands for 1: every distance would be 0.
    if (limit.field == &ModelHeader::MapScale) fields.ZeroMeans(1);
  }
  return table;
}

FieldTable ModelLines() {
  FieldTable table("model texts");
  Describer<Model>(table)
      .Texts("history line %1", &Model::ModelHistory, kHistoryLineWidth)
      .Texts("spare line %1", &Model::SpareTextLines, kSpareLineWidth)
      .Texts("column name %1", &Model::ExtraColumnNames, kColumnNameWidth);
  return table;
}

// Each table is made once, when it is first asked for.
template <FieldTable (*Make)()>
const FieldTable& Made() {
  // There is one static for each Make, so the references that FieldsOf gives out stay valid while
  // the program runs. If making the table throws, the next call tries again.
  static const FieldTable table = Make();
  return table;
}

// The decimals that a scale keeps, for a scale that is a power of ten: 100 gives 2, and 1 gives 0.
int PowerOfTen(int scale) {
  int places = 0;
  for (; scale > 1; scale /= 10) ++places;
  return places;
}

std::expected<Admitted, QString> AdmitText(const FieldRule& rule, const Value& given, WayIn way) {
  const QString text = given.Text();
  // This is the style that a cell of the field has, so a text given here is held to the rules of
  // typing in a cell.
  const Format format = Format().With(CellStyle(rule));
  auto typed = TypedValue(text, format);
  // A code is not cut, even from an import; one that is too long goes on to the refusal below.
  if (!typed && way == WayIn::Imported && rule.kind == FieldKind::FreeText) {
    // Too long: a free text is cut, and the cut named.
    Format unbounded = format;
    unbounded.maxLength = 0;
    // If the text passes without a width, its length was the sole trouble. Otherwise it is refused
    // below with the first error.
    if (const auto whole = TypedValue(text, unbounded)) {
      // Blanks around the text go before the cut, so they use up none of the width, and blanks
      // that the cut leaves at the end go after it.
      const QString cut = TrimmedRight(CutText(whole->Text().trimmed(), rule.width));
      if (const auto refusal = CodePageRefusal(cut)) return std::unexpected(*refusal);
      // The second part is a note for the user. Where it is not empty, the value differs from what
      // was given.
      return Admitted{cut, "would be cut to " + ShortText(rule.width) + " characters"};
    }
  }
  if (!typed) return std::unexpected(typed.error());
  // A text cell's typing has refused a character that the code page lacks.
  return Admitted{*std::move(typed), {}};
}

// The text of a number as it was given, for a message.
QString GivenText(const Value& given) { return given.IsText() ? given.Text() : ShortText(given.Number()); }

std::expected<Admitted, QString> Refused(const FieldRule& rule, double number, const Value& given) {
  // By what typing takes: what a read would mend is refused as out of it, a draw of .5 as a number from 1, and a map
  // scale of 0, which stands for 1, as not above 0.
  if (auto refusal = TypedNumberRefusal(rule, number, GivenText(given))) return std::unexpected(*std::move(refusal));
  // A mend inside the range, which no rule has yet.
  return std::unexpected("Enter a number other than " + ShortText(number) + '.');
}

// Whether the field keeps the number exactly as it is given. Only this is asked of a value that is kept, so that it
// costs no text.
bool KeptExactly(const FieldRule& rule, double number, int places) {
  if (!std::isfinite(number) || !rule.range.Holds(number) || IsTooNearZero(number)) return false;
  // The range test has let the least value through, so a rule that wants more than that has to bar
  // it here.
  if (rule.aboveLeast && number <= rule.range.min) return false;
  return !NumberRefusal(number, rule.range, places, {});
}

// Tries in turn the mend of an import, the number as it is, and for an import the number rounded.
// The mend goes first because a value it replaces may lie inside the range, as a draw of 0 does,
// and would otherwise be kept.
std::expected<Admitted, QString> AdmitNumber(const FieldRule& rule, const Value& given, WayIn way) {
  const std::optional<double> number = given.IsText() ? ParseNumber(given.Text()) : std::optional(given.Number());
  const int places = rule.Places();
  // An import takes the sound value that a rule puts in place of a number that the model would not keep as it is.
  if (const auto mended = number && way == WayIn::Imported ? rule.Mended(*number) : std::nullopt) {
    return Admitted{*mended, GivenText(given) + " would be taken as " + ShortText(*mended)};
  }
  if (number && KeptExactly(rule, *number, places)) {
    // What a read would mend, a typed value may not make: it would be kept until the next load, and then changed.
    if (way == WayIn::Typed && rule.Mended(*number)) return Refused(rule, *number, given);
    return Admitted{*number, {}};
  }
  if (!number || !std::isfinite(*number)) {
    // A text that is no number is passed on as a NaN, to be refused in the usual words. The result
    // is dereferenced without a test, so a NaN has to be refused under every rule that comes here.
    return std::unexpected(*TypedNumberRefusal(rule, std::numeric_limits<double>::quiet_NaN(), GivenText(given)));
  }
  // A key from an import is not rounded: 12.347 would become 12.35, which may be the key of
  // another record.
  if (way == WayIn::Typed || rule.kind == FieldKind::Key) return Refused(rule, *number, given);
  // Without a fixed number of decimals there is nothing to round to, so the number has failed for
  // another reason.
  if (places < 0) return Refused(rule, *number, given);
  // An import keeps a number that the field can hold, rounded to the decimals it keeps.
  const double scale = std::pow(10.0, places);
  // A share of 45.47, kept to one decimal, goes from 454.7 to 455 and comes out as 45.5.
  const double kept = RoundEven(*number * scale) / scale;
  // Tested again, as rounding can move a number across a limit either way. With a greatest value
  // of 100 and one decimal, 100.04 becomes 100 and is kept, while 100.06 becomes 100.1 and is
  // refused.
  if (!KeptExactly(rule, kept, places)) return Refused(rule, kept, Value(kept));
  return Admitted{kept, GivenText(given) + " would be rounded to " + ShortText(kept)};
}

}  // namespace

double KeptNumber(const FieldRule& rule, const Value& admitted) {
  // From shown units to what the record holds. The product is rounded because binary fractions can
  // fall short: 0.29 * 100 comes out just under 29, and conversion to a whole number would make it
  // 28. A single keeps the product as it is.
  const double held = admitted.Number() * rule.scale;
  return rule.kind == FieldKind::Single || rule.IsText() ? held : RoundEven(held);
}

// Takes a number in shown units; nothing means that it may stay. The first mend that fits wins, so
// a zero with a meaning of its own is not raised. The negated comparison raises a NaN as well.
std::optional<double> FieldRule::Mended(double number) const {
  if (zeroMeans && number == 0) return *zeroMeans;
  if (raisedTo && !(number >= *raisedTo)) return *raisedTo;
  if (loweredToGreatest && number > range.max) return range.max;
  return std::nullopt;
}

// The decimals that the field keeps, while `decimals` is how many it shows. -1 means that their
// number is not fixed.
int FieldRule::Places() const {
  switch (kind) {
    case FieldKind::Single: return scale > 1 ? PowerOfTen(scale) : singlePlaces;
    case FieldKind::Key:
    case FieldKind::Whole: return PowerOfTen(scale);
    case FieldKind::Flag: return 0;
    case FieldKind::FreeText:
    case FieldKind::Code: break;
  }
  return -1;
}

// Narrower than the rule's range where a read raises small values: a draw is within range from 0,
// but is typed from 1. A mend at the upper end needs no such step, as it uses the greatest value
// of the range itself.
Range TypedRange(const FieldRule& rule) {
  Range range = rule.range;
  if (rule.raisedTo) range.min = std::max(range.min, *rule.raisedTo);
  return range;
}

Limits TypedLimits(const FieldRule& rule) {
  const Range range = TypedRange(rule), none;
  // A bound equal to that of a default Range is left out, as it limits nothing. The least value is
  // also not allowed when a read would replace it, so a field that starts at 0 and gives 0 another
  // meaning takes numbers above 0.
  return {.least = range.min != none.min ? std::optional(range.min) : std::nullopt,
          .greatest = range.max != none.max ? std::optional(range.max) : std::nullopt,
          .leastAllowed = !rule.aboveLeast && !rule.Mended(range.min)};
}

// Uses the limits for typing, not the wider range of the rule, so that the user is not told of a
// value that would be refused next.
std::optional<QString> TypedNumberRefusal(const FieldRule& rule, double number, QStringView typed) {
  return NumberRefusal(number, TypedRange(rule), rule.Places(), typed, TypedLimits(rule).leastAllowed);
}

Style CellStyle(const FieldRule& rule) {
  switch (rule.kind) {
    case FieldKind::FreeText:
      return {.kind = rule.lines ? CellKind::MultiLine : CellKind::Text, .maxLength = rule.width};
    case FieldKind::Code: return {.kind = CellKind::Text, .wholeText = true, .maxLength = rule.width};
    case FieldKind::Flag: return {.kind = CellKind::Check, .range = rule.range};
    case FieldKind::Whole:
      // A scaled whole number falls through to a number cell: the record holds 455, but the user
      // types 45.5, which needs a decimal.
      if (rule.scale == 1) return {.kind = CellKind::Whole, .decimals = 0, .places = 0, .range = TypedRange(rule)};
      [[fallthrough]];
    case FieldKind::Key:
    case FieldKind::Single: break;
  }
  return {.kind = CellKind::Number,
          .decimals = rule.decimals,
          .places = static_cast<std::int8_t>(rule.Places()),
          .range = TypedRange(rule)};
}

std::expected<Admitted, QString> Admit(const FieldRule& rule, const Value& given, WayIn way) {
  // Blank input is admitted under any rule as a default Admitted, so a caller that requires a
  // value has to test for that itself.
  if (given.IsEmpty() || (given.IsText() && given.Text().trimmed().isEmpty())) return Admitted{};
  if (rule.IsText()) return AdmitText(rule, given, way);
  return AdmitNumber(rule, given, way);
}

// The way back from CellStyle, for a cell that has a format and no rule. A check cell gets the
// range 0 to 1 whatever range its format has.
FieldRule CellRule(const QString& name, const Format& format) {
  switch (format.kind) {
    case CellKind::General:
    case CellKind::Text:
    case CellKind::MultiLine:
      return {.name = name,
              .kind = format.wholeText ? FieldKind::Code : FieldKind::FreeText,
              .width = format.maxLength,
              .lines = format.kind == CellKind::MultiLine};
    case CellKind::Whole: return {.name = name, .kind = FieldKind::Whole, .range = format.range};
    case CellKind::Check: return {.name = name, .kind = FieldKind::Flag, .range = Range{0, 1}};
    case CellKind::Number: break;
  }
  // Two places give a scale of 100, from which Places() gets 2 again. Negative places leave the
  // scale at 1 and make the rule a single with any decimals.
  const int scale = format.places > 0 ? static_cast<int>(std::pow(10, format.places)) : 1;
  return {.name = name,
          .kind = format.places >= 0 ? FieldKind::Whole : FieldKind::Single,
          .range = format.range,
          .scale = scale,
          .decimals = format.decimals};
}

// Tests a computed number as if it had been typed, and puts that number in front of the refusal. A
// result that a read would mend is therefore refused too.
std::optional<QString> GroupResultRefusal(const FieldRule& rule, double result, bool roundsFractions) {
  const QString resulting = "The resulting number is " + ShortText(static_cast<float>(result)) + ".  ";
  // Limits of 1e15 and more count as none. No range is named for them, and the number is left to
  // Admit.
  const bool bounded = std::abs(rule.range.min) < 1e15 && std::abs(rule.range.max) < 1e15;
  // Looks at the result before it is rounded: against a limit of 100, a result of 100.04 is
  // refused here, although with one decimal it would round to 100.
  if (!rule.IsText() && bounded && std::isfinite(result) && !rule.range.Holds(result)) {
    return resulting + "The range is " + LimitText(rule.range.min) + " to " + LimitText(rule.range.max) + '.';
  }
  const double scale = rule.Places() >= 0 ? std::pow(10.0, rule.Places()) : 1;
  // With two places and rounding asked for, 12.347 becomes 12.35. Otherwise the surplus decimals
  // reach Admit as they are.
  const double kept = roundsFractions && std::isfinite(result) ? RoundEven(result * scale) / scale : result;
  const auto admitted = Admit(rule, kept, WayIn::Typed);
  if (!admitted) return resulting + admitted.error();
  if (!rule.codes.empty()) {
    const QString text = admitted->value.Text();
    // Where the rule has a spelt, the codes are searched for what it makes of the text and not for
    // the text itself.
    if (std::ranges::find(rule.codes, rule.spelt ? rule.spelt(text) : text) == rule.codes.end()) {
      return resulting + rule.notACode;
    }
  }
  return std::nullopt;
}

// Rows count from 1, while the span counts from 0. `row` is passed over, so that a key is not
// refused for standing in its own row; a row of 0 passes over none.
std::optional<QString> KeyRefusal(std::span<const MapKey> keys, MapKey key, int row) {
  for (int other = 1; other <= std::ssize(keys); ++other) {
    if (other != row && keys[other - 1] == key) {
      return "The key " + FixedText(KeyNumber(key), 2) + " is that of row " + ShortText(other) +
             ", and a key may stand only once.";
    }
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> RepeatedKey(std::span<const MapKey> keys) {
  std::unordered_map<MapKey, int> rowOf;
  for (int row = 1; row <= std::ssize(keys); ++row) {
    // emplace leaves an earlier row in place when the key is already there, so the pair names the
    // repeat first and then the row where the key first stood: keys 5, 8, 5 give 3 and 1.
    const auto [first, added] = rowOf.emplace(keys[row - 1], row);
    if (!added) return std::pair(row, first->second);
  }
  return std::nullopt;
}

// Files a rule for each place of the entry under the offset of that place, with the place number,
// from 1, put into the name. The entry itself keeps its "%1", because Amend adds it again and
// AddList's menders fill in the numbers themselves.
void FieldTable::Add(Entry entry) {
  for (int place = 0; place < entry.count; ++place) {
    FieldRule rule = entry.rule;
    if (rule.name.contains("%1")) rule.name = rule.name.arg(place + 1);
    // Has to overwrite, as an amended entry comes back to offsets that already have a rule.
    byOffset_.insert_or_assign(entry.offset + place * entry.stride, std::move(rule));
  }
  entries_.push_back(std::move(entry));
}

// Takes the last entry out and adds it again, since the rules filed by offset are copies and would
// miss a change made in the entry alone. It needs at least one entry. The reference it returns is
// good until the next Add or Amend.
const FieldRule& FieldTable::Amend(const std::function<void(FieldRule&)>& change) {
  Entry entry = std::move(entries_.back());
  entries_.pop_back();
  change(entry.rule);
  Add(std::move(entry));
  return entries_.back().rule;
}

// Finds a field by the offset where it starts. An offset in the middle of a field gives null, like
// one that belongs to none.
const FieldRule* FieldTable::At(std::ptrdiff_t offset) const {
  const auto found = byOffset_.find(offset);
  return found == byOffset_.end() ? nullptr : &found->second;
}

std::vector<FieldRule> FieldTable::All() const {
  std::vector<FieldRule> rules;
  for (const Entry& entry : entries_) {
    // At finds a rule for each of these places, because Add filed one there. The names come out
    // with their numbers filled in.
    for (int place = 0; place < entry.count; ++place) rules.push_back(*At(entry.offset + place * entry.stride));
  }
  return rules;
}

// `record` must be of the type that this table describes, as the menders cast it without a test.
// They run in the order in which they were added and change the record in place, so a later one
// sees what an earlier one did. `inList` is the last list place to be mended.
std::vector<std::pair<QString, QString>> FieldTable::MendRead(void* record, int inList) const {
  std::vector<std::pair<QString, QString>> changes;
  for (const Mender& mend : menders_) {
    if (auto change = mend(record, inList)) changes.push_back(*std::move(change));
  }
  return changes;
}

// The tag picks the table by type at compile time, so no record is needed to ask for one.
const FieldTable& FieldsOf(std::type_identity<Facility>) { return Made<FacilityFields>(); }
const FieldTable& FieldsOf(std::type_identity<Sector>) { return Made<SectorFields>(); }
const FieldTable& FieldsOf(std::type_identity<Barrier>) { return Made<BarrierFields>(); }
const FieldTable& FieldsOf(std::type_identity<SisterPair>) { return Made<SisterFields>(); }
const FieldTable& FieldsOf(std::type_identity<OverrideEntry>) { return Made<OverrideFields>(); }
const FieldTable& FieldsOf(std::type_identity<CorrelationSet>) { return Made<SurveyFields>(); }
const FieldTable& FieldsOf(std::type_identity<SurveyEntry>) { return Made<SurveyEntryFields>(); }
const FieldTable& FieldsOf(std::type_identity<SiteEvaluation>) { return Made<SiteFields>(); }
const FieldTable& FieldsOf(std::type_identity<ForecastStrategy>) { return Made<ForecastFields>(); }
const FieldTable& FieldsOf(std::type_identity<ModelHeader>) { return Made<HeaderFields>(); }
const FieldTable& FieldsOf(std::type_identity<Model>) { return Made<ModelLines>(); }

// Kept by hand: a table given a new FieldsOf is missing here until it is added. The call makes
// those tables that have not been made yet, and so throws if a text in one of them has no width.
std::vector<const FieldTable*> AllFieldTables() {
  return {&FieldsOf(std::type_identity<Facility>()),
          &FieldsOf(std::type_identity<Sector>()),
          &FieldsOf(std::type_identity<Barrier>()),
          &FieldsOf(std::type_identity<SisterPair>()),
          &FieldsOf(std::type_identity<OverrideEntry>()),
          &FieldsOf(std::type_identity<CorrelationSet>()),
          &FieldsOf(std::type_identity<SurveyEntry>()),
          &FieldsOf(std::type_identity<SiteEvaluation>()),
          &FieldsOf(std::type_identity<ForecastStrategy>()),
          &FieldsOf(std::type_identity<ModelHeader>()),
          &FieldsOf(std::type_identity<Model>())};
}

// An override has limits of its own: its curve goes up to 99.99 and its radius starts at 0.1,
// where the facility's own fields stop at 99 and start at 0.
FieldRule OverrideRule(OverrideOf kind) {
  switch (kind) {
    case OverrideOf::Curve: return {.name = "curve", .range = HeldBySingles({1, 99.99}), .decimals = 2};
    case OverrideOf::Image: return {.name = "image", .range = HeldBySingles({0, 1000}), .decimals = 2};
    case OverrideOf::Radius: break;
  }
  return {.name = "radius", .range = HeldBySingles({0.1, 99.99}), .decimals = 2};
}

}  // namespace tarvo
