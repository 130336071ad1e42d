// What a facility would sell under other settings, with everything else in the market as it is.
#pragma once

#include <QStringList>
#include <array>
#include <expected>

#include "engine/model/field_door.h"
#include "engine/model/model.h"

namespace tarvo {

inline constexpr int kMaxTactics = 99;

inline const QString kIncompleteTactic =
    QStringLiteral("All fields except footnotes must be filled in for What If request");

// A whole set of values: tactics do not build on each other.
struct Tactic {
  float size = 0;
  float draw = 0;
  float image = 0;
  float curve = 0;
  float radius = 0;  // As a facility stores it: 0 stands for the default.
  QString footnote;  // Empty when it has none.

  bool operator==(const Tactic&) const = default;
};

// The values that the facility has now.
Tactic TacticOf(const Model& model, int fac);

// Each value of a tactic, and the rule of the facility's field that it stands for, which it keeps to as the facility's
// own cells do: the size by the area that is the model's size.
struct TacticValue {
  float Tactic::*member;
  FieldRule rule;
};
std::array<TacticValue, 5> TacticValues(const ModelHeader& header);

// A value given for a tactic, typed or read, as the facility's field would keep it; or why not, naming the tactic and
// the value: "Tactic 2, image: Enter a number from 0 to 1,000, with at most 2 decimals.".
std::expected<float, QString> AdmitTacticValue(const TacticValue& value, const Value& given, int tactic);

struct WhatIfRequest {
  int fac = 0;
  Table<Tactic> tactics;
};

struct WhatIf {
  struct Line {
    Tactic tactic;     // With the radius that is in effect.
    float volume = 0;  // The whole store's.
    float perArea = 0;
    float marketShare = 0;  // Percent.
  };

  int fac = 0;
  Line base;
  Table<Line> lines;
};

// The market must be calculated. Only the one facility's pulls are worked out again.
WhatIf CompareTactics(const Model& model, const WhatIfRequest& request);

// "2 - With a drive-through", for each tactic that has a footnote.
QStringList Footnotes(const WhatIf& whatIf);

}  // namespace tarvo
