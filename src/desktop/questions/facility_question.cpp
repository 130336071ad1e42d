/*
 * Asks for a map key until it leads to a facility that meets the command's need, and gives that
 * facility's index. Judge makes the decision for each answer, and AskUntilValid repeats the
 * question with the refusal it returns.
 */
#include "desktop/questions/facility_question.h"

#include "desktop/questions/ask_until_valid.h"
#include "engine/analysis/survey_fit.h"
#include "engine/analysis/survey_sectors.h"
#include "engine/analysis/typed_facility.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr double kShortKeyLimit = 99999.99;

// A lookup of a facility by its key.
std::expected<int, QString> Judge(const Model& model, const QString& answer, FacilityNeed need) {
  // Tested before the lookup, so a key of 100000 is refused even if a facility has it. Text that
  // is no number counts as 0, passes here and is left to the lookup.
  if (need == FacilityNeed::ShortKey && ParseNumber(answer).value_or(0) >= kShortKeyLimit) {
    return std::unexpected(answer + " is not a valid facilty number.");
  }
  auto fac = need == FacilityNeed::Open ? TypedOpenFacility(model, answer) : TypedFacility(model, answer);
  if (fac && need == FacilityNeed::Surveyed && !FirstSurveyOf(model, *fac)) {
    return std::unexpected(answer + " does not have survey data.");
  }
  if (fac && need == FacilityNeed::Spotted && !FirstSpottingOf(model, *fac)) {
    return std::unexpected(answer + " does not have customer survey data.");
  }
  // Either the index or the lookup's own refusal, which skipped the survey tests above.
  return fac;
}

}  // namespace

std::optional<int> AskFacility(const Model& model, const QString& title, FacilityNeed need) {
  return AskUntilValid({"For which facility?  (please put in the facility map key)", title},
                       [&](const QString& answer) { return Judge(model, answer, need); });
}

}  // namespace tarvo
