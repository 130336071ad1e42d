/*
 * Lets the user assemble a list of report requests, keep it in a file and run it into an output
 * file. Buttons add requests to the grid after asking for their parameters, and Execute() parses
 * the whole list before it runs any of it. The window compares the grid with saved_, the list as
 * last loaded or saved, to decide whether anything would be lost. Commands go through the
 * workspace's Run(), and the window enables its controls according to the model now open.
 */
#include "desktop/reportwriter/request_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>

#include "desktop/platform/windows/forms.h"
#include "desktop/questions/save_as_question.h"
#include "desktop/reportwriter/request_question.h"
#include "engine/base/files.h"
#include "engine/base/paths.h"

namespace tarvo {
namespace {

const QString kRequestExtension = QStringLiteral(".FI");
const QString kRequestFiles = QStringLiteral("FI files (*.FI)|*.FI|All Files (*.*)|*.*");
const QString kOutputFiles = QStringLiteral("Text files (*.txt)|*.txt|All Files (*.*)|*.*");

constexpr QSize kWindowSize(1000, 640);
constexpr int kButtonSpacing = 3;
constexpr std::size_t kFaultsShown = 10;

}  // namespace

// CheckLast() can refuse, and then no calculation is made. Otherwise the market calculation is
// brought up to date before the caller goes on.
bool PrepareFIReport(Workspace& work) {
  if (!work.CheckLast()) return false;
  work.EnsureMktCalc();
  return true;
}

// The menus and buttons must exist before FollowModel(), which walks both. It is called once here
// for the present model and then on each of the three signals. The quit check keeps a pointer to
// this window, so the window must live as long as the workspace may call it.
RequestWindow::RequestWindow(Workspace& work, Mode mode)
    : Window(mode == Mode::Tactics ? "frmFITac" : "frmFIBal", &work), work_(work), mode_(mode) {
  MakeMenus();
  QBoxLayout* halves = Across({MakeReportButtons(), MakeList()});
  halves->setStretch(1, 1);
  setCentralWidget(Panel(halves));
  statusBar()->show();
  resize(kWindowSize);

  work.KeepCaptionOn(*this);
  FollowModel();
  for (const auto change : {&Workspace::ModelReplaced, &Workspace::HeaderEdited, &Workspace::RecordsChanged})
    connect(&work, change, this, &RequestWindow::FollowModel);
  work.AddQuitCheck([this] { return MayDiscard(); });
}

// Wraps a command so that it runs under the name of its control. Clearing the status bar first
// keeps an old "Output written" from standing beside a later command that failed or was cancelled.
std::function<void()> RequestWindow::AsCommand(const QString& control, std::function<void()> command) {
  return [this, control, command = std::move(command)] {
    work_.Run(ClickContext(control), [&] {
      statusBar()->clearMessage();
      command();
    });
  };
}

void RequestWindow::MakeMenus() {
  const auto add = [this](QMenu* menu, const QString& name, const QString& caption, std::function<void()> command) {
    return MenuCommand(menu, name, caption, AsCommand(name, std::move(command)));
  };
  QMenu* file = menuBar()->addMenu("&File");
  add(file, "mnuFISave", "&Save FI File", [this] { Save(); })->setShortcut(QKeySequence::Save);
  add(file, "mnuFISaveAs", "Save FI File &As", [this] { SaveAs(); });
  file->addSeparator();
  // Close is not wrapped by AsCommand(), since closeEvent() calls Run() itself and the two would
  // nest.
  MenuCommand(file, "mnuFIClose", "&Close", [this] { close(); });

  execute_ = menuBar()->addMenu("&Execute");
  add(execute_, "mnuFIExecNew", "Execute - &New Output", [this] { Execute(Output::New); });
  add(execute_, "mnuFIExecAppend", "Execute - &Append Output", [this] { Execute(Output::Append); });
}

// One row per report of this mode: Add, Insert and a label. The two buttons differ only in the
// RequestGrid method they pass to AddRequest(). They keep a reference to `kind`, so the table
// behind RequestsOf() must outlive the window.
QWidget* RequestWindow::MakeReportButtons() {
  auto* table = new QGridLayout;
  table->setVerticalSpacing(kButtonSpacing);
  int row = 0;
  for (const RequestKind& kind : RequestsOf(mode_)) {
    const auto button = [&](const QString& array, const QString& verb, void (RequestGrid::*place)(const QString&)) {
      const QString name = Element(array, row);
      return Button(name, verb + " " + kind.code, AsCommand(name, [this, &kind, place] { AddRequest(kind, place); }));
    };
    const bool needsSurvey = std::ranges::count(kind.parameters, Parameter::SurveyedFacility) > 0;
    QWidget* const controls[] = {button("cmdAddRpt", "Add", &RequestGrid::Add),
                                 button("cmdInsertRpt", "Insert", &RequestGrid::Insert),
                                 Label(kind.Label(), "Label" + ShortText(row + 1))};
    for (int col = 0; QWidget * control : controls) {
      table->addWidget(control, row, col++);
      // Remembered with its need for a survey, so FollowModel() can switch the whole row on or
      // off.
      reportControls_.push_back({control, needsSurvey});
    }
    ++row;
  }
  // The empty row below the last takes up the spare height and keeps the buttons together at the
  // top.
  table->setRowStretch(row, 1);
  return Group(mode_ == Mode::Tactics ? "Tactics Reports" : "Balance Reports", table);
}

QWidget* RequestWindow::MakeList() {
  QString hint =
      "Add puts a request at the end, Insert above the current row.\nA row that begins with $ prints its text.";
  if (mode_ == Mode::Tactics) hint += "\nC 1-4,7 closes those facilities; O 1-4,7 opens them.";
  QLabel* label = WrappedLabel(hint);
  QBoxLayout* footer = Across({label, Button("cmdDeleteRow", "Delete Row", [this] { grid_->DeleteActiveRow(); })});
  footer->setStretch(0, 1);
  return list_ = Group({}, Stack({grid_, footer}));
}

// The window may stay open while a model of the other mode is loaded. Its report buttons and
// Execute commands are then disabled, but the list can still be edited and saved. Reports on a
// surveyed facility also need correlation data.
void RequestWindow::FollowModel() {
  const Model& model = work_.Data();
  const bool fits = model.ModelMode == mode_;
  for (const auto& [widget, needsSurvey] : reportControls_)
    widget->setEnabled(fits && !(needsSurvey && model.CorrelationSets.empty()));
  for (QAction* action : execute_->actions()) action->setEnabled(fits);
}

void RequestWindow::StartNew() {
  if (MayDiscard()) ShowList({}, {});
}

void RequestWindow::Retrieve() {
  // Asked before the file dialog, so the present list is dealt with before another is chosen.
  if (!MayDiscard()) return;
  const auto path = AskOpenFile({.title = "Retrieve FI File",
                                 .filter = kRequestFiles,
                                 .folder = path_.isEmpty() ? work_.DefaultFolder() : FolderOf(path_)});
  if (path) ShowList(ReadRequestFile(*path), *path);
}

void RequestWindow::closeEvent(QCloseEvent* event) {
  // Ignored first, so the window stays open if the check does not run to its end.
  event->ignore();
  work_.Run(ClickContext("mnuFIClose"), [&] { event->setAccepted(MayDiscard()); });
  if (!event->isAccepted()) return;
  // After the answer No the grid still holds the unwanted changes. Putting saved_ back stops the
  // quit check, or the next opening, from asking about them again.
  grid_->SetRequests(saved_);
  work_.MainWindow().Present();
}

// The grid is filled before Remember(), which reads it back. The output path is forgotten, so the
// next proposal is named after this list and not the one before.
void RequestWindow::ShowList(const QStringList& requests, const QString& path) {
  grid_->SetRequests(requests);
  Remember(path);
  outputPath_.clear();
  statusBar()->clearMessage();
  Present();
  grid_->setFocus();
}

void RequestWindow::Remember(const QString& path) {
  path_ = path;
  // Taken from the grid and not from the caller's list, so blank rows dropped at the end do not
  // count as a change.
  saved_ = grid_->Requests();
  // Qt reads a single & in a group box title as a shortcut mark, so those in a file name are
  // doubled.
  list_->setTitle(path.isEmpty() ? "New FI File" : FileNameOf(path).replace("&", "&&"));
}

// True when nothing changed, when the user declines to save, or when the save went through.
// Cancelling either this question or the Save As dialog it leads to gives false and keeps the
// list.
bool RequestWindow::MayDiscard() {
  if (grid_->Requests() == saved_) return true;
  const Answer answer = AskYesNoCancel("Do you wish to save the FI file first?");
  return answer == Answer::No || (answer == Answer::Yes && Save());
}

// False only when there is no path yet and the user cancels Save As.
bool RequestWindow::Save() {
  if (path_.isEmpty()) return SaveAs();
  SaveTo(path_);
  return true;
}

bool RequestWindow::SaveAs() {
  FileQuery query = Proposal("Save FI File", kRequestFiles, path_, kRequestExtension);
  query.extension = kRequestExtension;  // Retrieve lists no other.
  const auto path = GetSaveAsFileName(query);
  if (path) SaveTo(*path);
  return path.has_value();
}

void RequestWindow::SaveTo(const QString& path) {
  // Written before Remember(), so that a write that throws leaves the list marked as changed.
  WriteLines(path, grid_->Requests());
  Remember(path);
  statusBar()->showMessage("Requests saved to " + path);
}

void RequestWindow::AddRequest(const RequestKind& kind, void (RequestGrid::*place)(const QString&)) {
  if (!work_.CheckLast()) return;
  if (const auto request = AskRequest(work_, kind)) (grid_->*place)(*request);
}

// Rows are parsed before the output file is asked for, so a list with a fault writes nothing.
// Parsing follows PrepareFIReport(), because it checks the rows against the model.
void RequestWindow::Execute(Output output) {
  const QStringList rows = grid_->Requests();
  if (rows.isEmpty()) return ShowMessage("There are no requests in the FI file");
  if (!PrepareFIReport(work_)) return;
  const auto requests = ParseRequests(rows, work_.Data(), work_.System().ForecastStrategies);
  if (!requests) return ShowFaults(requests.error());
  const auto path = AskOutputFile(output);
  if (!path) return;

  Model after = RunRequests(*requests, work_.Data(), work_.System().SysSettings, *path, output, work_.User());
  // The run hands back a model, and only a difference in its facilities is taken over. The change
  // then stays in the open model, so the tables are reported as changed and the market is
  // calculated again.
  if (after.Facilities != work_.Data().Facilities) {
    work_.Data() = std::move(after);
    work_.TablesChanged(DataTable::Facilities, Stale::Results);
    work_.EnsureMktCalc();
  }
  // Kept only after the run has finished; it becomes the proposal for the next output.
  outputPath_ = *path;
  statusBar()->showMessage((output == Output::New ? "Output written to " : "Output appended to ") + *path);
}

// With 13 faults, ten are listed, followed by "and 3 more". The cursor moves to the row of the
// first one, so the list must not be empty.
void RequestWindow::ShowFaults(const std::vector<RowFault>& faults) {
  QString text;
  for (const RowFault& fault : faults | std::views::take(kFaultsShown)) text += fault.Text() + "\n";
  if (faults.size() > kFaultsShown) text += "and " + ShortText(faults.size() - kFaultsShown) + " more\n";
  grid_->SetActive(faults.front().row, 1);
  grid_->setFocus();
  ShowMessage(text + "\nCorrect Errors and rerun the FI file");
}

std::optional<QString> RequestWindow::AskOutputFile(Output output) const {
  if (output == Output::New) return GetSaveAsFileName(Proposal("New Output", kOutputFiles, outputPath_, ".txt"));
  return AskSaveFile(Proposal("Append Output", kOutputFiles, outputPath_, ".txt"));
}

// The file used last, or else one named after the list or the model.
FileQuery RequestWindow::Proposal(const QString& title, const QString& filter, const QString& last,
                                  const QString& extension) const {
  // A list saved as north.FI proposes north.txt for its output, in the same folder. Without a list
  // the model's name is used, in the default folder. If that name is empty too, the stem is just
  // the folder and gets no extension, so the dialog opens there with no name filled in.
  const QString stem = path_.isEmpty() ? work_.DefaultFolder() + FileNameOf(work_.ModelStem()) : StripExt(path_);
  const QString path = !last.isEmpty() ? last : FileNameOf(stem).isEmpty() ? stem : stem + extension;
  return {.title = title, .filter = filter, .folder = FolderOf(path), .name = FileNameOf(path)};
}

}  // namespace tarvo
