// The window in which a list of requests is put together, saved and run: frmFIBal or frmFITac.
#pragma once

#include <QGroupBox>
#include <vector>

#include "desktop/mainwindow/workspace.h"
#include "desktop/platform/windows/prompts.h"
#include "desktop/reportwriter/request_grid.h"
#include "engine/reportwriter/run/request_run.h"

namespace tarvo {

// Stores what is being typed and brings the results up to date. A market that fails its check is complained of,
// but may still be reported on.
bool PrepareFIReport(Workspace& work);

// It stays open when the model changes. While that is of the other mode, the list can only be edited and saved.
class RequestWindow : public Window {
 public:
  RequestWindow(Workspace& work, Mode mode);

  // Each offers to save the list that it replaces, and shows the window unless the user gives up.
  void StartNew();
  void Retrieve();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  // A button or label of one report.
  struct ReportControl {
    QWidget* widget;
    bool needsSurvey = false;
  };

  std::function<void()> AsCommand(const QString& control, std::function<void()> command);
  void MakeMenus();
  QWidget* MakeReportButtons();
  QWidget* MakeList();
  void FollowModel();

  void ShowList(const QStringList& requests, const QString& path);
  void Remember(const QString& path);
  bool MayDiscard();
  bool Save();
  bool SaveAs();
  void SaveTo(const QString& path);

  void AddRequest(const RequestKind& kind, void (RequestGrid::*place)(const QString&));
  void Execute(Output output);
  void ShowFaults(const std::vector<RowFault>& faults);
  std::optional<QString> AskOutputFile(Output output) const;
  FileQuery Proposal(const QString& title, const QString& filter, const QString& last, const QString& extension) const;

  Workspace& work_;
  const Mode mode_;
  RequestGrid* grid_ = new RequestGrid;
  QGroupBox* list_ = nullptr;
  QMenu* execute_ = nullptr;
  std::vector<ReportControl> reportControls_;

  QString path_;       // Empty until the list has a file.
  QStringList saved_;  // The list as that file has it.
  QString outputPath_;
};

}  // namespace tarvo
