/*
 * Builds the main window and joins its pages and menu commands to the one workspace they share.
 * The workspace signals which page or field is wanted and when the model or header has changed,
 * and the window passes this on to the tabs. StartUp comes after construction and returns false
 * when no installation could be loaded. Closing is settled in closeEvent, which emits Ended once
 * the event has been accepted.
 */
#include "desktop/mainwindow/form1.h"

#include <QCloseEvent>
#include <QTimer>

#include "desktop/mainwindow/about.h"
#include "desktop/mainwindow/calculate_commands.h"
#include "desktop/mainwindow/edit_grid_commands.h"
#include "desktop/mainwindow/file_commands.h"
#include "desktop/mainwindow/installation_commands.h"
#include "desktop/mainwindow/mode_switch.h"
#include "desktop/mainwindow/print_commands.h"
#include "desktop/mainwindow/project_page.h"
#include "desktop/mainwindow/save_model.h"
#include "desktop/mainwindow/sub_model_command.h"
#include "desktop/platform/windows/prompts.h"

namespace tarvo {

// The order of the members in the class matters: work_ is built first, because the pages take it,
// and pages_ last, so that MakePage can hand out the three pages made here.
Form1::Form1()
    : Window("Form1"),
      work_(*this),
      header_(new HeaderPage(work_)),
      totals_(new TotalsPage(work_)),
      report_(new ReportPage(work_)),
      pages_(new PageTabs([this](Page page) { return MakePage(page); })) {
  setCentralWidget(pages_);
  work_.KeepCaptionOn(*this);
  connect(&work_, &Workspace::PageWanted, pages_, &PageTabs::Show);
  connect(&work_, &Workspace::FieldWanted, pages_, &PageTabs::FocusControl);
  connect(&work_, &Workspace::ModelReplaced, this, &Form1::ShowMode);
  connect(&work_, &Workspace::HeaderEdited, this, &Form1::ShowMode);
  // The control that was left comes first: its refusal turns the page back.
  connect(pages_, &QTabWidget::currentChanged, this, [this] { Events().Post([this] { PageTurned(); }); });
  BindCommands();
}

bool Form1::StartUp(const QString& programFolder) {
  work_.Recent().Load();
  if (!LoadInstallation(work_, programFolder)) return false;
  ReturnToHeader();
  return true;
}

void Form1::closeEvent(QCloseEvent* event) {
  // The window stays open unless the command below runs to its end and accepts the event.
  // ConfirmQuit is not called when MayQuit is false.
  event->ignore();
  work_.Run(ClickContext("mnuFQuit"), [&] { event->setAccepted(work_.MayQuit() && ConfirmQuit(work_)); });
  if (event->isAccepted()) emit Ended();
}

void Form1::resizeEvent(QResizeEvent* event) {
  Window::resizeEvent(event);
  if (event->size() != event->oldSize()) ReturnToHeader();
}

QWidget* Form1::MakePage(Page page) {
  switch (page) {
    case Page::HeaderInfo: return header_;
    case Page::ProjectInfo: return new ProjectPage(work_);
    case Page::MarketTotals: return totals_;
    case Page::Report: return report_;
    default: return work_.Grids().PageWidget(page);
  }
}

void Form1::BindCommands() {
  BindFileCommands(work_);
  BindInstallationCommands(work_, *header_);
  BindSubModelCommand(work_);
  BindEditGridCommands(work_, report_->View());
  BindCalculateCommands(work_, *header_);
  BindPrintCommands(work_, *pages_, report_->View());
  work_.Bind("mnuAbout", [this] { ShowMessage(AboutText(work_)); });
  // Closing is a command of its own, so it waits for this one to end.
  work_.Bind("mnuFQuit", [this] { QTimer::singleShot(0, this, &QWidget::close); });
}

void Form1::PageTurned() {
  // This runs from the event queue, so the page is asked for anew: a refused entry may have turned
  // it back by now.
  if (pages_->Shown() != Page::MarketTotals) return;
  work_.Run(ClickContext("tabdata"), [this] { totals_->Refresh(pages_->ShownBefore()); });
}

void Form1::ReturnToHeader() {
  pages_->Show(Page::HeaderInfo);
  pages_->FocusFirstControl();
}

// Connected to both ModelReplaced and HeaderEdited, so the tab colour keeps up with the mode.
void Form1::ShowMode() { pages_->SetCaptionColor(LookOf(work_.Data().ModelMode).tabText); }

}  // namespace tarvo
