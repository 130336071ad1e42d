#include "desktop/questions/facility_question.h"

#include "desktop/questions/ask_until_valid.h"
#include "engine/analysis/survey_fit.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

constexpr double kShortKeyLimit = 99999.99;

std::expected<int, QString> Judge(const Model& model, const QString& answer, FacilityNeed need) {
  const auto number = ParseNumber(answer);
  if (!number) return std::unexpected(" The facility map key must be a number");
  if (need == FacilityNeed::ShortKey && *number >= kShortKeyLimit) {
    return std::unexpected(answer + " is not a valid facilty number.");
  }
  const auto key = ParseKey(answer);
  const auto fac = key ? model.FindFacility(*key) : std::nullopt;
  if (!fac) return std::unexpected(answer + " cannot be found");
  if (need == FacilityNeed::Open && model.FacClosed(*fac)) return std::unexpected(" The facility must be open");
  if (need == FacilityNeed::Surveyed && !FirstSurveyOf(model, *fac)) {
    return std::unexpected(answer + " does not have survey data.");
  }
  return *fac;
}

}  // namespace

std::optional<int> AskFacility(const Model& model, const QString& title, FacilityNeed need) {
  return AskUntilValid({"For which facility?  (please put in the facility map key)", title},
                       [&](const QString& answer) { return Judge(model, answer, need); });
}

}  // namespace tarvo
