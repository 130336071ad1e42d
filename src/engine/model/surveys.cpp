#include "engine/model/surveys.h"

#include <functional>

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/base/list_input.h"
#include "engine/base/number_text.h"
#include "engine/base/numbers.h"
#include "engine/model/field_door.h"
#include "engine/model/header_limits.h"
#include "engine/model/key_index.h"

namespace tarvo {
namespace {

constexpr float kLowestSectorKey = 0.01f;

// The volume that a survey's dots together stand for: what the facility draws from the market at `draw` (below 1, its
// own), less the volume not included. Says why where there is none.
struct Target {
  float volume = 0;
  QString cause;  // Why a target below 0 cannot be met, for a refusal.
};

std::optional<Target> TargetVolume(const Model& model, const CorrelationSet& survey, float draw, Feedback& feedback) {
  const auto fac = model.FindFacility(survey.FacKey);
  if (!fac) {
    feedback.Message("facility " + KeyText(survey.FacKey) + " is not in the current model - operation aborted");
    return {};
  }
  const Facility& facility = model.Facilities[*fac];
  const double percent = draw < 1 ? facility.Draw : draw;
  const double drawn = percent / 100 * facility.ObsVol;
  const auto volume = static_cast<float>(drawn - survey.VolNotIncluded);
  if (!(volume < 0)) return Target{volume, {}};
  return Target{volume, "The volume not included, " + ShortText(survey.VolNotIncluded) + ", is above facility " +
                            KeyText(survey.FacKey) + "'s volume times its draw, " +
                            ShortText(static_cast<float>(drawn)) + "."};
}

// Writes each entry's new dot value through the field's writer, all or none: where one is refused, none changes, and
// the message says why in the words of the group commands, with the cause where there is one. A dot value that a
// command computes keeps what single precision gives, so that the weighted sum meets the target; its cell shows it to
// the hundredth, and what is typed there keeps to the hundredth.
void WriteDotValues(CorrelationSet& survey, const std::function<float(const SurveyEntry&)>& computed,
                    const QString& cause, Feedback& feedback) {
  FieldRule rule = RuleOf<SurveyEntry>(&SurveyEntry::DotValue);
  rule.singlePlaces = -1;
  Table<SurveyEntry> entries = survey.Entries;
  int refused = 0;
  QString firstRefusal;
  for (const int row : entries.Indexes()) {
    const float result = computed(entries[row]);
    const Written written = WriteField(rule, entries[row].DotValue, double{result}, WayIn::Typed);
    if (written) continue;
    if (refused++ == 0) {
      firstRefusal = "Row " + ShortText(row) + ", " + rule.name + ": " +
                     GroupResultRefusal(rule, DecimalValue(result)).value_or(written.error());
    }
  }
  if (refused == 0) {
    survey.Entries = std::move(entries);
    return;
  }
  QString message = firstRefusal;
  if (refused > 1) message += "\n\n" + ShortText(refused) + " values were refused in all, and no dot value changed.";
  if (!cause.isEmpty()) message += "\n\n" + cause;
  feedback.Message(message);
}

// Blank lines hold no item. An item is only read as a number here: a dot count is taken through the door, and a
// sector key only names a sector of the model, matched in hundredths.
std::optional<double> NextNumber(ListInput& input) {
  while (const auto item = input.NextWord()) {
    if (item->isEmpty()) continue;
    if (const auto number = ParseNumber(*item)) return number;
    throw Failure(ErrorNumber::TypeMismatch, '"' + *item + "\" is not a number");
  }
  return {};
}

}  // namespace

void CalcDotValue(Model& model, int set, Feedback& feedback) {
  CorrelationSet& survey = model.CorrelationSets[set];
  float dots = 0;
  for (const SurveyEntry& entry : survey.Entries) dots += entry.DotCount;
  if (dots == 0) return;
  const auto target = TargetVolume(model, survey, 0, feedback);
  if (!target) return;
  const float value = target->volume / dots;
  WriteDotValues(
      survey, [value](const SurveyEntry&) { return value; }, target->cause, feedback);
}

void AdjustDotValue(Model& model, int set, float draw, Feedback& feedback) {
  CorrelationSet& survey = model.CorrelationSets[set];
  float volume = 0;
  for (const SurveyEntry& entry : survey.Entries) volume += entry.DotCount * entry.DotValue;
  if (volume == 0) return;
  const auto target = TargetVolume(model, survey, draw, feedback);
  if (!target) return;
  const float factor = target->volume / volume;
  WriteDotValues(
      survey, [factor](const SurveyEntry& entry) { return entry.DotValue * factor; }, target->cause, feedback);
}

std::optional<Table<SurveyEntry>> ReadSurveyFile(const QString& path, const Model& model, Feedback& feedback) {
  const KeyIndex sectors(model.Sectors);
  const FieldRule sectorKey = RuleOf<SurveyEntry>(&SurveyEntry::SecKey);
  // A sector a line, and no model has more sectors than the largest maximum.
  ListInput input(ReadTextFile(path, TextFileKind("a survey file", kHighestMaximum)));
  Table<SurveyEntry> entries;
  QStringList notAsGiven;  // The keys and dot counts that are not taken as the file gives them.
  for (int line = 1; const auto sector = NextNumber(input); ++line) {
    if (static_cast<float>(*sector) < kLowestSectorKey) break;
    const auto dots = NextNumber(input);
    const QString sectorText = ShortText(static_cast<float>(*sector));
    if (!dots) throw Failure(ErrorNumber::PastEndOfFile, "Sector " + sectorText + " has no dot count");
    const auto key = RoundToInt32(DecimalValue(static_cast<float>(*sector)) * 100);
    if (!key) throw Failure(ErrorNumber::Overflow, "Sector key " + sectorText + " is too large");
    if (sectors.Find(*key)) {
      // The key is matched in hundredths, as the sector grid shows it; one of more decimals is named.
      const double givenKey = DecimalValue(static_cast<float>(*sector));
      if (!Admit(sectorKey, givenKey, WayIn::Typed)) {
        notAsGiven << "Line " + ShortText(line) + ", " + sectorKey.name + ": " + ShortText(givenKey) +
                          " would be rounded to " + KeyText(*key);
      }
      SurveyEntry entry;
      bool refused = false;
      ForEachSurveyValue([&](int, auto path) {
        const QString where = "Line " + ShortText(line) + ", " + RuleOf<SurveyEntry>(path).name + ": ";
        const Written written = Write(entry, path, *dots, WayIn::Imported);
        if (!written) {
          notAsGiven << where + ShortText(*dots) + " is refused, and sector " + sectorText + " left out.  " +
                            written.error();
          refused = true;
        } else if (!written->isEmpty()) {
          notAsGiven << where + *written;
        }
      });
      if (refused) continue;
      if (entries.size() == kMaxSurveyEntries) {
        throw Failure(ErrorNumber::Overflow, "A survey holds at most " + ShortText(kMaxSurveyEntries) + " sectors");
      }
      // The key of a sector of the model, in the hundredths that it is matched in: kept exactly.
      if (!Write(entry, &SurveyEntry::SecKey, KeyNumber(*key), WayIn::Imported)) continue;
      entries.Append(entry);
    } else if (!feedback.Confirm(" Line " + ShortText(entries.size() + 1) + " has invalid sector " + sectorText +
                                     "  Do you wish to continue?",
                                 " Error while importing customer survey data")) {
      break;
    }
  }
  if (!notAsGiven.isEmpty() && !feedback.Confirm("These values cannot be taken as the file gives them:\n\n" +
                                                     notAsGiven.join(u'\n') + "\n\nDo you wish to go on?",
                                                 " Error while importing customer survey data")) {
    return std::nullopt;
  }
  return entries;
}

}  // namespace tarvo
