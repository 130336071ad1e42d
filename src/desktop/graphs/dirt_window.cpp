/*
 * Sets the dirt value chart beside a column of buttons and turns their clicks into calls on it.
 * The chart holds the move mode, and this window changes it through its own SetMoveMode so that
 * the button shows the same state. Showing new values, exiting, redrawing, printing and activating
 * the window all end that mode.
 */
#include "desktop/graphs/dirt_window.h"

#include "desktop/platform/pictures/printing.h"
#include "desktop/platform/windows/forms.h"
#include "desktop/platform/windows/prompts.h"
#include "engine/base/paths.h"

namespace tarvo {
namespace {

constexpr int kButtonsWidth = 150;
constexpr double kChartProportion = 1.2;

}  // namespace

FrmDirtValue::FrmDirtValue(Workspace& work) : Window("frmDirtValue", &work), work_(work) {
  setWindowTitle("Dirt Value");
  // Buttons() also sets moveButton_, which SetMoveMode dereferences, so it has to run before any
  // change of mode.
  QBoxLayout* contents = Across({Buttons(), chart_});
  contents->addStretch();
  // The chart takes the spare width up to its maximum; the stretch added after it takes the rest.
  contents->setStretchFactor(chart_, 1);
  setCentralWidget(WhitePanel(contents));
  setMinimumSize(640, 480);
  resize(work.MainWindow().size());
  // Coming back to the window starts with move mode off and no move to undo.
  Events().OnActivated([this] {
    SetMoveMode(false);
    chart_->ForgetMove();
  });
}

QWidget* FrmDirtValue::Buttons() {
  moveButton_ = Button("cmdMoveLbl", "Move Labels", [this] { ToggleMoveMode(); });
  QLabel* hint = WrappedLabel("Label location is at the top left of the first letter", "Label1");
  QWidget* column = Panel(Stack({
      Button("cmdExit", "Exit", [this] { Exit(); }),
      Button("cmdRedraw", "Redraw", [this] { Redraw(); }),
      Button("cmdPrint", "Print", [this] { Print(); }),
      moveButton_,
      hint,
      Button("cmdUndo", "Undo Last Move", [this] { Undo(); }),
      Button("cmdSave", "Write to bmp file", [this] { Save(); }),
      kStretch,
  }));
  column->setFixedWidth(kButtonsWidth);
  return column;
}

void FrmDirtValue::Show(const DirtValues& values) {
  SetMoveMode(false);
  chart_->Show(values);
  PresentMaximized();
}

void FrmDirtValue::resizeEvent(QResizeEvent* event) {
  Window::resizeEvent(event);
  // A window 500 pixels high lets the chart be at most 600 wide.
  chart_->setMaximumWidth(qRound(height() * kChartProportion));
}

void FrmDirtValue::SetMoveMode(bool on) {
  chart_->SetMoveMode(on);
  ShowAsOn(*moveButton_, on);
}

void FrmDirtValue::Exit() {
  SetMoveMode(false);
  hide();
  work_.MainWindow().Present();
}

void FrmDirtValue::Redraw() {
  SetMoveMode(false);
  chart_->Refresh();
}

void FrmDirtValue::Print() {
  // Comes first because the whole form is captured, and the move button would otherwise be printed
  // as on.
  SetMoveMode(false);
  AskAndPrint({" frmDirtValue ShowPrinter - Error # ", " FrmDdrtValue CmdPrint - Error # "},
              [this](PrintJob& job) { job.PrintPictureToFitPage(CaptureForm(*this)); });
}

void FrmDirtValue::ToggleMoveMode() {
  if (chart_->InMoveMode()) return Redraw();
  // The answer is the new mode, so No leaves it off. Leaving the mode asks nothing.
  SetMoveMode(
      AskYesNo("Are you sure you want to move Lables? ", "Click 'Move Labels' again to exit move mode and redraw"));
}

void FrmDirtValue::Undo() {
  if (!chart_->UndoMove()) return ShowMessage("There is no label move to undo");
  // A successful undo also ends move mode, through Redraw; a failed one leaves it as it is.
  Redraw();
}

void FrmDirtValue::Save() {
  // A model without a path has no folder of its own, so the default one is offered.
  const QString folder = work_.ModelPath().isEmpty() ? work_.DefaultFolder() : FolderOf(work_.ModelPath());
  if (const auto path = AskSaveFile({.filter = "BMP Files (*.bmp)|*.bmp", .folder = folder}))
    Guarded(" Error from sub FrmDirtValue.cmd_Click - Error # ", [&] { chart_->SaveBitmap(*path); });
}

}  // namespace tarvo
