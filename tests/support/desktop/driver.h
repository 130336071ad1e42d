// Works the real main window, installed in a folder of its own:
//
//   Driver app(BindFrameReports);
//   app.Open("town.bal");
//   app.Run("mnuRptSectorSummary", {Enter("1-4")});
//   EXPECT_EQ(app.Report().Shown(6, 1), "1");
#pragma once

#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "desktop/mainwindow/form1.h"
#include "support/desktop/user.h"

namespace tarvo {

class Driver : public User {
 public:
  // Starts the program at 1280 x 720 with a fresh copy of data/, empty settings and the features that `bind` binds.
  explicit Driver(const std::function<void(Workspace&)>& bind = {});

  Workspace& Work() { return window_->Work(); }
  Model& Data() { return Work().Data(); }

  // In the program's folder, and in its samples folder.
  QString Path(const QString& name) const { return folder_.filePath(name); }
  QString Sample(const QString& name) const { return Path("samples/" + name); }

  // Opens a sample through the File menu, without saving the model that was open.
  void Open(const QString& sample);

  // Puts a model in place as if it had been read.
  void Load(Model model);

  void ShowPage(Page page);
  Page ShownPage() const;

  static const Sheet& Cells(const QString& grid);
  static const Sheet& Report() { return Cells("spReport"); }

 private:
  QTemporaryDir folder_;
  std::unique_ptr<Form1> window_;
};

}  // namespace tarvo
