/*
 * Turns a typed designation into the members it stands for, in two stages. While the input box is
 * up, only the form of a group reference is judged, and a bad one can be retyped. The accepted
 * text is then expanded against the model, and a refusal at that stage is shown once and ends the
 * question.
 */
#include "desktop/questions/designation_question.h"

#include "desktop/questions/ask_until_valid.h"

namespace tarvo {
namespace {

QString UsualPrompt(GroupKind kind) {
  const QString plural = KindPlural(kind);
  return "Please designate all " + plural + " with an asterisk (*), a " + KindWord(kind) + " group (ex. " +
         GroupName(kind, 1) + ") or a group of " + plural + " (ex. 1-4,7,9,12-14)";
}

// Leaves the preset and the ampersand rule at their defaults, so the box opens with an asterisk,
// and drops the text to keep the members.
std::optional<Members> AskMembers(const Model& model, GroupKind kind, const QString& title) {
  auto designated = AskDesignation(model, {.kind = kind, .title = title});
  return designated ? std::optional(std::move(designated->members)) : std::nullopt;
}

}  // namespace

std::optional<Designated> AskDesignation(const Model& model, const DesignationQuestion& question) {
  const GroupKind kind = question.kind;
  const auto wellFormed = [&](const QString& answer) -> std::expected<QString, QString> {
    const auto reference = ParseGroupReference(answer, kind, question.ampersand);
    // Refuses only an answer that was recognized as a group reference but yields no group. An
    // answer that is no group reference passes, and is left to GroupMembers below.
    if (reference && !reference->group) return std::unexpected(InvalidDesignationText(answer, kind));
    return answer.trimmed();
  };
  const QString prompt = question.prompt.isEmpty() ? UsualPrompt(kind) : question.prompt;
  const auto text = AskUntilValid({prompt, question.title, question.preset}, wellFormed);
  if (!text) return {};

  // The ampersand rule must be the same one as in the check above, or a reference accepted there
  // could be read differently here.
  auto members = MembersOrMessage(GroupMembers(model, kind, *text, question.ampersand));
  if (!members) return {};
  return Designated{*text, std::move(*members)};
}

std::optional<Members> AskFacilities(const Model& model, const QString& title) {
  return AskMembers(model, GroupKind::Facilities, title);
}

std::optional<Members> AskSectors(const Model& model, const QString& title) {
  return AskMembers(model, GroupKind::Sectors, title);
}

std::optional<Members> MembersOrMessage(const Expansion& expansion) {
  if (expansion) return *expansion;
  ShowMessage(expansion.error(), RefusalTitle(expansion.error()));
  return {};
}

}  // namespace tarvo
