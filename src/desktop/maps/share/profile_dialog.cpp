/*
 * Asks for the lower limits of the lifestyle weight groups and returns them once they can be read
 * as valid. What is typed goes straight into the caller's texts, and Apply checks those texts, not
 * the fields. An error is shown with the dialog still open; on success the caller gets the limits
 * read from the same texts.
 */
#include "desktop/maps/share/profile_dialog.h"

#include "desktop/maps/canvas/dialog_parts.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "engine/base/number_text.h"

namespace tarvo {
namespace {

constexpr int kCaptionGap = 20;
constexpr std::array<const char*, kProfileGroups> kRules{
    "The highest weight - Lifestyle weights >=", "The weights are < group 1 weights and >=",
    "The weights are < group 2 weights and >="};

class frmLSProfile : public Dialog {
 public:
  explicit frmLSProfile(LSProfileTexts& texts) : Dialog("frmLSProfile", "LIfestyle Profile"), texts_(texts) {
    std::vector<FieldRow> rows;
    for (int group = 0; group < kProfileGroups; ++group) rows.push_back(Row(group));
    setLayout(
        Stack({Bold(Label("Sectors will be colored according tor their lifestyle weights for the current facility")),
               Fields(rows), Label("Note:  Sectors with lower weights will be green."),
               Across({kStretch, DefaultButton("cmdApply", "Apply weights", [this] { Apply(); }), CancelButton()})}));
  }

 private:
  FieldRow Row(int group) {
    // Groups are counted from 0 in the arrays and from 1 on screen: texts_[0] belongs to the row
    // captioned Group 1.
    const QString number = ShortText(group + 1);
    QLineEdit* limit = NumberField(
        Element("txtGT", group), texts_[group], "0",
        [number](const QString&) -> QString {
          return "The lower limit for group " + number + " weight must be numeric";
        },
        [this, group](const QString& text) { texts_[group] = text; });
    return {"Group " + number + " -" + QString(kCaptionGap, u' ') + kRules[group],
            Across({limit, Swatch(Element("WtColor", group), kProfileColors[group]), kStretch})};
  }

  void Apply() {
    const auto limits = ReadProfileLimits(texts_);
    // Returning before accept keeps the dialog open, so the user can correct the entry.
    if (!limits) return ShowMessage(limits.error());
    accept();
  }

  // Refers to the caller's texts, which must outlive the dialog; cancelling does not undo what was
  // typed.
  LSProfileTexts& texts_;
};

}  // namespace

std::optional<LSProfileLimits> AskProfileLimits(LSProfileTexts& texts) {
  // The limits are read again without a check, relying on Apply having accepted the same texts
  // just before.
  return frmLSProfile(texts).Ask() ? std::optional(*ReadProfileLimits(texts)) : std::nullopt;
}

}  // namespace tarvo
