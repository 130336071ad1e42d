/*
 * Turns typed text into a facility's index in steps, each with its own refusal: the text must be a
 * number, must name a facility and, for TypedOpenFacility, that facility must be open.
 */
#include "engine/analysis/typed_facility.h"

#include "engine/base/numbers.h"

namespace tarvo {

// A lookup of a facility by the key typed.
std::expected<int, QString> TypedFacility(const Model& model, const QString& typed, const QString& role) {
  if (!ParseNumber(typed)) return std::unexpected(" The " + role + " map key must be a number");
  // A number that gives no key and a key that no facility has both come out empty, and share one
  // refusal.
  const auto fac = ParseKey(typed).and_then([&](MapKey key) { return model.FindFacility(key); });
  if (!fac) return std::unexpected(typed + " cannot be found");
  return *fac;
}

std::expected<int, QString> TypedOpenFacility(const Model& model, const QString& typed) {
  auto fac = TypedFacility(model, typed);
  // `fac` is tested first, so an earlier refusal passes through unchanged.
  if (fac && model.FacClosed(*fac)) return std::unexpected(" The facility must be open");
  return fac;
}

}  // namespace tarvo
