/*
 * Lets the user choose a sector field, thresholds and a legend, and sorts the sectors into colour
 * classes by them. The controls write to the map state as they change, but the thresholds are read
 * as numbers, and SecThemeClass is filled, only in Confirm. AskTheme then sets the flags that
 * decide what the map shows; shading and sector selection share SecThemeClass, so a confirmed
 * theme ends the selection. CheckThemeField tests the remembered field again later, when the model
 * may have changed.
 */
#include "desktop/maps/canvas/thematic_dialog.h"

#include "desktop/maps/canvas/dialog_parts.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/maps/map_colors.h"

namespace tarvo {
namespace {

constexpr std::array<const char*, kThresholds> kExampleThresholds{"85000", "65000", "45000", "25000"};
// Only names the swatches: the dialog's own rows count from 0, and the example's start here so
// that the element names do not clash.
constexpr int kFirstExampleSwatch = 6;
constexpr int kThresholdCharacters = 12;
constexpr int kExampleWidth = 230;

// A row per class: its colour, then ">" and its threshold. The last class has `lastRow` instead.
QGridLayout* ClassRows(int firstSwatch, const std::function<QWidget*(int)>& threshold, const QString& lastRow) {
  auto* rows = new QGridLayout;
  // The empty space goes to the last column, which keeps swatch, sign and threshold close
  // together.
  rows->setColumnStretch(3, 1);
  for (int row = 0; row < kThemeClasses; ++row)
    rows->addWidget(Swatch(Element("Shape1", firstSwatch + row), kThemeColors[row]), row, 0);
  for (int row = 0; row < kThresholds; ++row) {
    rows->addWidget(Bold(Label(">")), row, 1);
    rows->addWidget(threshold(row), row, 2);
  }
  // The last class has no threshold of its own, so its text starts in the column of the signs and
  // spans the three columns to the right of the swatch.
  rows->addWidget(Bold(Label(lastRow)), kThresholds, 1, 1, 3);
  return rows;
}

QGroupBox* Example() {
  // This must agree with kExampleThresholds and the theme colours. A value of 50000 is not above
  // 85000 or 65000 but is above 45000, so it falls in the third row.
  QLabel* reading = WrappedLabel(
      "The sector node would be yellow if the median household income for the sector were greater than 45000 and "
      "less than or equal to 65000.");
  reading->setFixedWidth(kExampleWidth);
  const auto threshold = [](int row) { return Label(kExampleThresholds[row]); };
  return Group("For Example With",
               Stack({Label("Median Household Income"), ClassRows(kFirstExampleSwatch, threshold, {}), reading}));
}

// The choices go straight into the state: they are there at the next showing, however this one ends.
class frmThematic : public Dialog {
 public:
  frmThematic(const Model& model, MapState& state)
      : Dialog("frmThematic", " Thematic Sector Nodes"), model_(model), state_(state), fields_(ThemeFields(model)) {
    QComboBox* field = FieldChoice("CmbTheFld", fields_, state.Theme.field);
    // Connected after the stored field has been handed to FieldChoice, so opening the dialog does
    // not run Choose, which could reject it at once.
    connect(field, &QComboBox::currentIndexChanged, this, &frmThematic::Choose);
    // Room for two lines is kept even while the range is empty.
    range_->setMinimumHeight(2 * fontMetrics().lineSpacing());
    ShowRange();
    QLayout* classes = ClassRows(
        0, [this](int row) { return ThresholdField(row); }, "<= to the above amount");
    setLayout(Stack({Across({Stack({field, range_, classes, kStretch}), Example()}), LegendOptions(),
                     Across({kStretch, DefaultButton("CmdOK", "OK", [this] { Confirm(); }), CancelButton()})}));
  }

 private:
  QLineEdit* ThresholdField(int row) {
    boxes_[row] = TextField(Element("txtGT", row), kThresholdCharacters, state_.Theme.thresholds[row]);
    connect(boxes_[row], &QLineEdit::textChanged, this,
            [this, row](const QString& text) { state_.Theme.thresholds[row] = text; });
    return boxes_[row];
  }

  QGroupBox* LegendOptions() {
    QRadioButton* off = Option("LegOff", "Legend Off", [this] { state_.ThematicLegendOn = false; });
    QRadioButton* on = Option("LegOn", "Legend On", [this] { state_.ThematicLegendOn = true; });
    (state_.ThematicLegendOn ? on : off)->setChecked(true);
    return Group("Legend - upper left corner of map", Across({off, on, kStretch}));
  }

  void Choose(int field) {
    // Stored first, because ShowRange and CheckAvailable both read the field from the state. If
    // the index stands for no field, only the range text is cleared.
    state_.Theme.field = field;
    ShowRange();
    if (fields_.Has(field)) CheckAvailable();
  }

  void ShowRange() {
    const int field = state_.Theme.field;
    range_->setText(fields_.Has(field) && IsAvailable(model_, fields_[field]) ? FieldRangeText(model_, fields_[field])
                                                                              : QString());
  }

  // A field that the model cannot give ends the dialog.
  bool CheckAvailable() {
    // The field is looked up without a test, so callers must first make sure that fields_ has it.
    if (IsAvailable(model_, fields_[state_.Theme.field])) return true;
    ShowMessage(kNoFutureGrowth);
    reject();
    return false;
  }

  void Confirm() {
    if (!fields_.Has(state_.Theme.field)) return ShowMessage("you must choose a field from the combo box");
    const auto thresholds = ReadThresholds(state_.Theme.thresholds);
    if (!thresholds) {
      ShowMessage(thresholds.error().message);
      // The error carries the index of the box at fault, which is why ThresholdField keeps every
      // box in boxes_.
      return boxes_[thresholds.error().box]->setFocus();
    }
    // Needed although Choose checks too: a field remembered from an earlier showing can be
    // confirmed without Choose having run.
    if (!CheckAvailable()) return;
    state_.SecThemeClass = ThemeClasses(model_, fields_[state_.Theme.field].measure, *thresholds);
    accept();
  }

  const Model& model_;
  MapState& state_;
  Table<SectorField> fields_;
  QLabel* range_ = Bold(WrappedLabel({}, "lblRange"));
  std::array<QLineEdit*, kThresholds> boxes_{};
};

}  // namespace

bool AskTheme(const Model& model, MapState& state) {
  const bool classed = frmThematic(model, state).Ask();
  state.ThematicOn = classed;
  if (classed)
    state.ShowSelSectors = false;
  else
    state.LSProfileOn = false;
  return classed;
}

void CheckThemeField(const Model& model, MapState& state) {
  const Table<SectorField> fields = ThemeFields(model);
  // With no field chosen there is nothing to refuse, and Has must come first, as it guards the
  // lookup.
  if (!fields.Has(state.Theme.field) || IsAvailable(model, fields[state.Theme.field])) return;
  // Switched off before the message, since a message box lets events through and the map may be
  // painted behind it.
  state.ThematicOn = false;
  ShowMessage(kNoFutureGrowth);
}

}  // namespace tarvo
