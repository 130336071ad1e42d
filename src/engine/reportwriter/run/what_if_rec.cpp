#include "engine/reportwriter/run/what_if_rec.h"

#include "engine/analysis/typed_facility.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

// Removes and returns what precedes `end`, or all that is left.
QString TakeUpTo(QString& rest, QChar end) {
  const QString field = rest.left(rest.indexOf(end));
  rest.remove(0, field.size() + 1);
  return field;
}

// Each value is taken as the facility's own cell would take it.
std::expected<Tactic, QString> TakeTactic(const ModelHeader& header, QString& rest, int number) {
  Tactic tactic;
  for (const TacticValue& value : TacticValues(header)) {
    const QString text = TakeUpTo(rest, u',');
    if (!ParseNumber(text)) return std::unexpected(kIncompleteTactic);  // A gap in the row; the door takes the value.
    const auto kept = AdmitTacticValue(value, text, number);
    if (!kept) return std::unexpected(kept.error());
    tactic.*value.member = *kept;
  }
  const bool braced = rest.startsWith(u'{') && rest.contains(u'}');
  if (braced) tactic.footnote = TakeUpTo(rest, u'}').sliced(1);
  if (!TakeUpTo(rest, u',').trimmed().isEmpty())
    return std::unexpected("Each tactic must end with a footnote in braces or with an empty field");
  return tactic;
}

}  // namespace

QString BuildWhatIfRec(const Model& model, const WhatIfRequest& request) {
  QStringList fields{KeyText(model.Facilities[request.fac].Key), ShortText(request.tactics.size())};
  for (const Tactic& tactic : request.tactics) {
    for (const TacticValue& value : TacticValues(model.ModelHdr)) fields << ShortText(tactic.*value.member);
    // A closing brace would end the footnote early.
    const QString footnote = tactic.footnote.trimmed().replace(u'{', u'(').replace(u'}', u')');
    fields << (footnote.isEmpty() ? footnote : u'{' + footnote + u'}');
  }
  return fields.join(u',');
}

std::expected<WhatIfRequest, QString> CheckWhatIfRec(const Model& model, const QString& text) {
  QString rest = text;
  const auto fac = TypedFacility(model, TakeUpTo(rest, u','));
  if (!fac) return std::unexpected(fac.error());
  // The number of tactics, which the model does not keep, read as the dialog reads it.
  const int count = ParseInt16(TakeUpTo(rest, u',')).value_or(0);
  if (count < 1 || count > kMaxTactics)
    return std::unexpected("The number of tactics must be from 1 to " + ShortText(kMaxTactics));

  WhatIfRequest request{.fac = *fac};
  while (request.tactics.size() < count) {
    const auto tactic = TakeTactic(model.ModelHdr, rest, request.tactics.size() + 1);
    if (!tactic) return std::unexpected(tactic.error());
    request.tactics.Append(*tactic);
  }
  return request;
}

}  // namespace tarvo
