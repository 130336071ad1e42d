/*
 * Edits segment weights in a spreadsheet grid and hands them back only when the user applies them.
 * The grid holds the working values: the window fills it from a sheet made of the weights and
 * reads them back from its cells on demand, so the caller's own weights stay as they were. The
 * group commands share one path driven by a table, in which one operand is asked for and applied
 * to the selected cells. An entry still being typed is committed before a group change, a write to
 * file or the final apply.
 */
#include "desktop/reports/lifestyle/weights_editor.h"

#include <QKeyEvent>
#include <QMenuBar>

#include "desktop/platform/spreadsheet/grid.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/platform/windows/window.h"
#include "desktop/questions/save_as_question.h"
#include "engine/base/numbers.h"
#include "engine/model/lifestyle_weights.h"
#include "engine/reports/lifestyle/weights_sheet.h"

namespace tarvo {
namespace {

// A row of texts and arithmetic that ChangeGroup() works through. `apply` is a plain function
// pointer, so its lambda can capture nothing.
struct GroupCommand {
  const char *name, *caption, *prompt;
  float (*apply)(float weight, float operand);
  const char *offGrid, *notNumeric, *noTarget;
  const char* outOfRange;  // %1 is the result.
};

// With an operand of 0.5, a cell of 2 becomes 0.5 by set, 2.5 by add and 1 by multiply. The rows
// appear on the menu bar in this order.
constexpr GroupCommand kGroupCommands[] = {
    {"mnuSet", "Group Set", "The number you enter below will  \rreplace the number in each cell chosen.",
     [](float, float operand) { return operand; }, "Click on the grid before requesting a group set.",
     " Only a number can be entered in each cell.", "You must first select target area for group set",
     "The new number %1 is out of range.  "},
    {"mnuAdd", "Group Add", "The number you enter below will  \rbe added to each cell chosen.",
     [](float weight, float operand) { return weight + operand; }, "click on a grid before requesting group add",
     " The addend must be a number", "You must first select target area for group add",
     "The resulting number is %1.  "},
    {"mnuMult", "Group Multiply", "Each cell chosen will be multiplied \rby the number you enter below.",
     [](float weight, float operand) { return weight * operand; }, "Click on a grid before requesting group multiply.",
     " The multiplier must be a number", "You must first select target area for group multiply",
     "The resulting number is %1.  "},
};

class FrmLifeStyle : public Dialog {
 public:
  // The weights go through a sheet and back to make stored_, just as Weights() reads the grid. An
  // untouched grid therefore compares equal even if that trip changes a value slightly.
  FrmLifeStyle(const QString& whose, const SegmentScheme& scheme, const SegmentWeights& weights, const QString& folder)
      : Dialog("frmLifeStyle", " "),
        scheme_(scheme),
        stored_(WeightsOf(scheme, WeightsSheet(scheme, weights))),
        files_{.filter = "Text Files (*.txt)|*.txt| All files (*.*)|*.*", .folder = folder},
        grid_(new Grid("spLife")) {
    QLabel* head = Bold(Label(whose, "lblLifeHead"));
    head->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);  // A long list must not widen the window.
    QBoxLayout* heading = Across({Label("Lifestyle weights for "), head});
    heading->setStretchFactor(head, 1);
    setLayout(
        Stack({heading, grid_,
               Across({kStretch, Button("cmdApply", "Apply changes and exit", [this] { Apply(); }), CancelButton()})}));
    layout()->setMenuBar(MenuBar());
    resize(1100, 520);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    setWindowState(Qt::WindowMaximized);
    Show(weights);
  }

  // Reads the cells as they stand, so a caller that wants the entry being typed calls CommitEdit()
  // first.
  SegmentWeights Weights() const { return WeightsOf(scheme_, grid_->Cells()); }

 protected:
  // Esc also ends the entry in a cell, and one press too many must not cost every weight typed so far.
  void keyPressEvent(QKeyEvent* event) override {
    // Escape is swallowed once the grid differs from stored_; other keys pass on as usual.
    if (event->key() != Qt::Key_Escape || Weights() == stored_) Dialog::keyPressEvent(event);
  }

 private:
  QMenuBar* MenuBar() {
    auto* bar = new QMenuBar;
    MenuCommand(bar, "mnuCopy", "Copy", [this] {
      if (!OnGrid()) return ShowMessage("Select the cells to be copied");
      grid_->Copy();
    });
    MenuCommand(bar, "mnuPaste", "Paste", [this] {
      if (OnGrid()) grid_->Paste();
    });
    // The menu commands keep a reference to their row, which holds because the table has static
    // storage.
    for (const GroupCommand& command : kGroupCommands) {
      MenuCommand(bar, command.name, command.caption, [this, &command] { ChangeGroup(command); });
    }
    MenuCommand(bar, "mnuReadWeights", "Read Weights from File", [this] { ReadFromFile(); });
    MenuCommand(bar, "mnuWriteWeights", "Write Weights to File",
                [this] { Guarded(" **Error in sub WriteWeights - Error # ", [this] { WriteToFile(); }); });
    return bar;
  }

  bool OnGrid() const { return Events().ActiveControl() == grid_; }

  // stored_ is left alone, so weights read from a file count as a change when Escape is pressed.
  void Show(const SegmentWeights& weights) {
    grid_->SetSheet(WeightsSheet(scheme_, weights));
    grid_->SetActive(1, 1);
    grid_->setFocus();
  }

  // The cell entry is committed before the prompt, so that the change works on what was typed and
  // a refused entry stops the command early. Cancelling the prompt ends it without a message,
  // while text that is no number gets one.
  void ChangeGroup(const GroupCommand& command) {
    if (!OnGrid()) return ShowMessage(command.offGrid);
    if (!grid_->CommitEdit()) return;
    const auto answer = AskText(command.prompt);
    if (!answer) return;
    // The operand only; each result passes the door before any cell changes.
    const auto operand = ParseTypedSingle(*answer);
    if (!operand) return ShowMessage(command.notNumeric);
    const std::vector<Block> blocks = grid_->SelectedBlocks();
    if (blocks.empty()) return ShowMessage(command.noTarget);

    std::optional<float> refused;
    grid_->Edit([&](Sheet& sheet) {
      refused = ChangeWeights(sheet, blocks, [&](float weight) { return command.apply(weight, *operand); });
    });
    // If a 2 multiplied by 3 were out of range, the message would give 6 as the result, followed
    // by the permitted range.
    if (refused) ShowMessage(QString(command.outOfRange).arg(ShortText(*refused)) + WeightRangeText());
    grid_->setFocus();
  }

  // The file is checked against the scheme before the grid is touched, so a refused file leaves
  // the present weights on screen.
  void ReadFromFile() {
    const auto path = AskOpenFile(files_);
    if (!path) return;
    const auto weights = ReadValidWeights(*path, scheme_);
    if (!weights) return ShowMessage("No weights were read.\n" + weights.error(), "Error");
    Show(*weights);
  }

  // Writes what the grid holds now, applied or not. It does not update stored_, so Escape stays
  // blocked after changed weights are written.
  void WriteToFile() {
    if (!grid_->CommitEdit()) return;
    const auto path = GetSaveAsFileName(files_);
    if (!path) return;
    WriteWeights(*path, scheme_, Weights());
    ShowMessage("Lifestyle multipliers written to " + *path);
  }

  // The window closes only if the last entry can be committed; otherwise the focus returns to the
  // grid to correct it.
  void Apply() {
    if (grid_->CommitEdit()) return accept();
    grid_->setFocus();
  }

  SegmentScheme scheme_;
  SegmentWeights stored_;  // As Weights() gives them before any change.
  FileQuery files_;
  // Owned by the window through Qt's parent links once the layout is set.
  Grid* grid_;
};

}  // namespace

std::optional<SegmentWeights> EditWeights(const QString& whose, const SegmentScheme& scheme,
                                          const SegmentWeights& weights, const QString& folder) {
  // The window is a local, so its weights are read after the dialog ends but before the grid is
  // destroyed.
  FrmLifeStyle window(whose, scheme, weights, folder);
  return window.Ask() ? std::optional(window.Weights()) : std::nullopt;
}

}  // namespace tarvo
