/*
 * Asks which facilities a sub-model takes, with four options that share one text field. Choosing
 * an option sets the rule, changes the field's caption and empties the field. Next keeps the
 * dialog open until the rule and its text are acceptable, and AskChoice then turns them into the
 * answer.
 */
#include "desktop/mainwindow/sub_model_dialog.h"

#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

using enum SubModRule;

struct RuleWords {
  const char* option;
  const char* field;
};

// Indexed by the value of SubModRule, so the rows must stay in the order of that enum.
constexpr RuleWords kRuleWords[] = {
    {"Include all facilities", ""},
    {"Include selected facilities", "Selected facilities"},
    {"Include facilities with MS > MS Cutoff", "MS Cutoff"},
    {"Include facilities with new TA Vol > Vol Cutoff", "TA Volume Cutoff"},
};

// A cutoff that chooses the facilities of the sub-model, and is not stored.
std::optional<QString> RefusalOf(std::optional<SubModRule> rule, const QString& text) {
  // Must be tested: an unset rule equals none of the rules below, so it would pass, and AskChoice
  // would read an empty optional.
  if (!rule) return "You must choose a facility option or cancel request";
  if (rule == Selected && text.isEmpty()) return "You must enter selected facilities or a facility group";
  if (rule == ShareCutoff && !ParseTypedSingle(text)) return " The MS Cutoff must be numeric - not " + text;
  if (rule == VolumeCutoff && !ParseTypedSingle(text)) return " The Volume Cutoff must be numeric - not " + text;
  return {};
}

}  // namespace

FrmSubModFac::FrmSubModFac()
    : Dialog("FrmSubModFac", "Which facilities are to be included in the sub model?"),
      caption_(Label({}, "lblSubFac")),
      text_(TextField("txtSubFac", 30)) {
  std::vector<FormItem> options;
  for (int index = 0; index < std::ssize(kRuleWords); ++index) {
    options.push_back(Option(Element("OptFac", index), kRuleWords[index].option,
                             [this, index] { Choose(static_cast<SubModRule>(index)); }));
    // The caption takes the width of the widest of the four texts, so the field does not shift
    // when the option changes.
    caption_->setMinimumWidth(
        std::max(caption_->minimumWidth(), fontMetrics().horizontalAdvance(kRuleWords[index].field)));
  }
  caption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // No option is chosen at first, so there is nothing to type yet.
  text_->setEnabled(false);
  // Room for the whole caption in the title bar.
  setMinimumWidth(fontMetrics().horizontalAdvance(windowTitle()) * 3 / 2);
  setLayout(Stack({Group("Facilities in Sub Model", Stack(options)), Across({caption_, text_}),
                   Across({kStretch, DefaultButton("cmdNext", "Next", [this] { Next(); }), CancelButton()})}));
}

// The cutoff chooses facilities, and is not stored.
std::optional<SubModChoice> FrmSubModFac::AskChoice() {
  if (!Ask()) return {};
  // Next accepts only once a rule is set, so it can be read here. Text that is not a number, such
  // as a designation, gives a cutoff of 0.
  return SubModChoice{*rule_, text_->text().trimmed(), ParseTypedSingle(text_->text()).value_or(0)};
}

void FrmSubModFac::Choose(SubModRule rule) {
  rule_ = rule;
  caption_->setText(kRuleWords[static_cast<int>(rule)].field);
  // Otherwise a 5 typed as the MS cutoff would stay and be taken as the volume cutoff.
  text_->clear();
  text_->setEnabled(rule != All);
}

void FrmSubModFac::Next() {
  if (const auto refusal = RefusalOf(rule_, text_->text())) return ShowMessage(*refusal);
  accept();
}

}  // namespace tarvo
