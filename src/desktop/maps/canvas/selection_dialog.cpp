/*
 * Asks for a field, a comparison and a threshold, and classes the sectors by that condition. The
 * dialog keeps its choices in the map state's Selection and lets OK through only when a field and
 * a comparison are chosen. AskSectorSelection then checks that the model can give the field, fills
 * SecThemeClass and returns the condition in words for the caller to show.
 */
#include "desktop/maps/canvas/selection_dialog.h"

#include "desktop/maps/canvas/dialog_parts.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/numbers.h"

namespace tarvo {
namespace {

// The choices go straight into `choice`: they are there at the next showing, however this one ends.
class FrmShowSelSec : public Dialog {
 public:
  FrmShowSelSec(const Table<SectorField>& fields, SelectionChoice& choice)
      : Dialog("FrmShowSelSec", "Select Sectors to be Displayed"), choice_(choice) {
    QComboBox* field = FieldChoice("cmbField", fields, choice.field);
    connect(field, &QComboBox::currentIndexChanged, this, [this](int index) { choice_.field = index; });
    QLineEdit* value = NumberField(
        "txtValue", choice.value, "0", [](const QString&) { return "Only numeric values are accepted"; },
        [this](const QString& text) { choice_.value = text; });
    setLayout(Stack({Group("Show all sectors where", Across({field, ComparisonChoice(), value})),
                     OkCancelRow([this] { Confirm(); })}));
  }

 private:
  QComboBox* ComparisonChoice() {
    // The blank entry takes index 0, so Less, Equal and Greater stand at 1, 2 and 3. The index is
    // later cast straight to Comparison, so this order must match the values of the enum.
    QStringList symbols{" "};
    for (const Comparison comparison : {Comparison::Less, Comparison::Equal, Comparison::Greater})
      symbols << ComparisonSymbol(comparison);
    QComboBox* list = Choice("cmbCompare", symbols, [this](int index) { choice_.comparison = index; });
    list->setCurrentIndex(choice_.comparison);
    return list;
  }

  void Confirm() {
    if (choice_.field < 1) return ShowMessage("you must choose a field from the first combo box");
    if (choice_.comparison < 1) return ShowMessage("you must choose a comparison symbol from the second combo box");
    accept();
  }

  SelectionChoice& choice_;
};

}  // namespace

std::optional<QString> AskSectorSelection(const Model& model, MapState& state) {
  const Table<SectorField> fields = SelectionFields(model);
  const bool confirmed = FrmShowSelSec(fields, state.Selection).Ask();
  // Cleared before the early returns, so a cancel or an unavailable field also ends a selection
  // that was showing before.
  state.ShowSelSectors = false;
  if (!confirmed) return std::nullopt;

  const SectorField& field = fields[state.Selection.field];
  if (!IsAvailable(model, field)) {
    ShowMessage(kNoFutureGrowth);
    return std::nullopt;
  }
  const auto comparison = Comparison(state.Selection.comparison);
  // The threshold of a selection on the map, not a value of the model.
  state.SecThemeClass = SelectSectors(model, field.measure, comparison, *ParseTypedSingle(state.Selection.value));
  state.ShowSelSectors = true;
  // Shading keeps its classes in the same SecThemeClass, which now holds the selection, so the two
  // must not be on together.
  state.ThematicOn = false;
  return field.caption.trimmed() + " " + ComparisonSymbol(comparison) + " " + state.Selection.value.trimmed();
}

}  // namespace tarvo
