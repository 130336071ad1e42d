#include "desktop/exchange/browser_window.h"

#include <unistd.h>

#include <QFileInfo>
#include <QLoggingCategory>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "desktop/platform/windows/forms.h"
#include "engine/base/paths.h"

namespace tarvo {

QWebEngineProfile& BrowserProfile() {
  // The browser's sandbox refuses to run as root, and would end the program.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");  // Its list of start-up parameters.
  return *QWebEngineProfile::defaultProfile();
}

BrowserWindow::BrowserWindow(const QString& name, const QString& caption, QObject* owner)
    : Window(name, owner), web_(Named<QWebEngineView>("Web", &BrowserProfile())) {
  setWindowTitle(caption);
  setAttribute(Qt::WA_DeleteOnClose);
  setCentralWidget(web_);
  resize(1260, 700);
  web_->setContextMenuPolicy(Qt::NoContextMenu);  // It would offer to save the page and show its source, in vain.

  // The page runs the map service's scripts, which have no business with the user's files.
  web_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  web_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, false);
}

void BrowserWindow::Navigate(const QString& path) {
  web_->load(QUrl::fromLocalFile(QFileInfo(LocalPath(path)).absoluteFilePath()));
  PresentMaximized();
}

}  // namespace tarvo
