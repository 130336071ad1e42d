/*
 * Builds the field rows for the model's maximum record counts from one table, kMaxima, with an
 * entry for each limit. A number that the field's rule lets through goes to Store, which checks it
 * against the records now in the model before setting the limit. Text that the rule refuses goes
 * through the same Check, so both routes share their wording.
 */
#include "desktop/mainwindow/maxima_fields.h"

#include "engine/model/field_door.h"
#include "engine/model/header_limits.h"

namespace tarvo {
namespace {

// Turns a table member into a plain function, so that tables of different record types can share
// one function-pointer field in Maximum.
template <auto table>
int Count(const Model& model) {
  return (model.*table).size();
}

struct Maximum {
  const char* name;
  const char* captionWords;
  const char* records;
  std::int16_t ModelHeader::*limit;
  int (*count)(const Model&);
  bool spansMarket = false;  // A side of the facility-by-sector matrices.
  // Used only where spansMarket is false; the facility and sector limits have a sentence of their
  // own.
  const char* toBeLess = "to be less";
};

// clang-format off
constexpr Maximum kMaxima[] = {
    {"txtMaxFac",  "facilities",       "facilities",       &ModelHeader::MaxFac,       Count<&Model::Facilities>, true},
    {"txtMaxSec",  "sectors",          "sectors",          &ModelHeader::MaxSec,       Count<&Model::Sectors>, true},
    {"txtMaxBar",  "barriers",         "barriers",         &ModelHeader::MaxBar,       Count<&Model::Barriers>},
    {"txtMaxCor",  "correlation sets", "correlations",     &ModelHeader::MaxCorr,      Count<&Model::CorrelationSets>},
    {"txtMaxCOV",  "curve overrides",  "curve overrides",  &ModelHeader::MaxCurveOvr,  Count<&Model::CurveOverrides>,
     false, "tobe less"},
    {"txtMaxIOV",  "image overrides",  "image overrides",  &ModelHeader::MaxImageOvr,  Count<&Model::ImageOverrides>},
    {"txtMaxROV",  "radius overrides", "radius overrides", &ModelHeader::MaxRadiusOvr, Count<&Model::RadiusOverrides>},
    {"txtMaxSis",  "sister pairs",     "sister pairs",     &ModelHeader::MaxSister,    Count<&Model::SisterPairs>},
    {"txtMaxSite", "site evaluations", "site evaluations", &ModelHeader::MaxSites,     Count<&Model::SiteEvaluations>},
};
// clang-format on

Verdict Check(const Maximum& maximum, std::optional<double> number, int count) {
  const QString records = maximum.records;
  const QString must = "The maximum number of " + records + " must ";
  const std::int16_t least = LeastMaximum(maximum.limit);
  // With no number this comparison is false, since an empty optional ranks below any value, and
  // the tests further down deal with it.
  if (number > kHighestMaximum) return FieldRefusal{MaximumTooHigh(records)};
  if (maximum.spansMarket) {
    if (!number || *number < least) return FieldRefusal{must + "be a number greater than 0"};
    if (*number < count) return FieldRefusal{must + "greater than the current number of " + records};
  }
  if (!number) return FieldRefusal{must + "be a number"};
  if (*number < least) return FieldRefusal{must + "not be negative"};
  // A limit equal to the count is allowed: with 12 barriers in the model, 12 is taken and 11
  // refused.
  if (*number >= count) return {};
  return FieldRefusal{QString("You may not reduce the maximum number of %1 %2 than the current number of %1")
                          .arg(records, maximum.toBeLess)};
}

Verdict Store(const Maximum& maximum, Model& model, std::int16_t number) {
  // The count is taken now, not when the field was made, since the number of records may have
  // changed in between.
  if (Verdict refusal = Check(maximum, number, maximum.count(model))) return refusal;
  model.ModelHdr.*maximum.limit = number;
  if (maximum.spansMarket) model.MarkStale(Stale::Distances);
  return {};
}

}  // namespace

std::vector<FieldRow> MaximaFields(BoundFields& fields, Model& model) {
  std::vector<FieldRow> rows;
  for (const Maximum& maximum : kMaxima) {
    // The door has refused the text; it is read again only for the words.
    const auto outOfRange = [&maximum, &model](const QString& typed) {
      return Check(maximum, ParseNumber(typed), maximum.count(model));
    };
    // The lambdas outlive this call: kMaxima has static storage, but the model is held by
    // reference and must last as long as the fields.
    rows.push_back(fields.Number(
        maximum.name, QString("maximum number of ") + maximum.captionWords, RuleOf<ModelHeader>(maximum.limit),
        model.ModelHdr.*maximum.limit,
        [&maximum, &model](std::int16_t number) { return Store(maximum, model, number); }, outOfRange));
  }
  return rows;
}

QString MaximumTooHigh(const QString& records) {
  return "The maximum number of " + records + " must not be more than " + ShortText(kHighestMaximum);
}

}  // namespace tarvo
