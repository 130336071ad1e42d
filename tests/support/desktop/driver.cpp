/*
 * Installs the main window in a temporary program folder and works it through its menu or directly
 * through its workspace. Load and ShowPage settle the event queue, so a test can look at the
 * window straight afterwards.
 */
#include "support/desktop/driver.h"

#include <QSettings>

#include "desktop/platform/spreadsheet/grid.h"

namespace tarvo {

Driver::Driver(const std::function<void(Workspace&)>& bind) {
  CopyProgramData(folder_.path());
  // Set before the window exists, so that settings it reads while being built come from this
  // folder.
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, Path("settings"));

  window_ = std::make_unique<Form1>();
  if (bind) bind(Work());
  window_->resize(1280, 720);
  window_->Present();
  EXPECT_TRUE(window_->StartUp(folder_.path()));
  Settle();
}

void Driver::Open(const QString& sample) {
  QList<Reply> replies{Enter(Sample(sample))};
  // Replies are used in order, and the question about the open model comes before the file dialog.
  if (Work().ModelLoaded()) replies.prepend(Press(QMessageBox::No));
  Run("mnuFOpenFile", replies);
  ASSERT_EQ(Work().ModelPath(), Sample(sample));
  TakeMessages();
}

void Driver::Load(Model model) {
  Work().ReplaceModel(std::move(model), {});
  Settle();
}

void Driver::ShowPage(Page page) {
  Work().ShowPage(page);
  Settle();
}

Page Driver::ShownPage() const { return static_cast<Page>(Find<QTabWidget>("tabdata").currentIndex()); }

const Sheet& Driver::Cells(const QString& grid) { return Find<Grid>(grid).Cells(); }

}  // namespace tarvo
