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
namespace {

// Whether a page has been made: the first starts the browser's engine, which is one for the process and stays, and
// the rest only a page of it.
bool gBrowserStarted = false;

// What Qt WebEngine 6.4 took when it showed a page here (bench/browser_figures.md), with room to spare. The first page
// started 20 threads and opened 41 files in the process, which mapped 211 MB more; it started three processes, which
// the limit of processes counts as well (another 15 threads). A later page started a process of its own, of 13
// threads. Each page's process maps 41.4 GB, and did not start under a limit of 40 GB of address space.
constexpr qint64 kMegabyte = qint64{1} << 20, kGigabyte = qint64{1} << 30;
constexpr RoomNeeded kFirstPage{
    .addressSpace = 256 * kMegabyte, .addressSpaceLimit = 42 * kGigabyte, .threads = 48, .files = 48};
constexpr RoomNeeded kLaterPage{
    .addressSpace = 64 * kMegabyte, .addressSpaceLimit = 42 * kGigabyte, .threads = 24, .files = 16};

}  // namespace

std::optional<QString> WhyNoRoomForAPage(const ProcessRoom& room) {
  const QStringList lines = WhatIsShort(room, gBrowserStarted ? kLaterPage : kFirstPage);
  if (lines.isEmpty()) return {};
  return "The map cannot be shown: the embedded browser needs more than the limits of the system leave the "
         "program.\n\n" +
         lines.join(u'\n');
}

QWebEngineProfile& BrowserProfile() {
  // The browser's sandbox refuses to run as root, and would end the program.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QLoggingCategory::setFilterRules("qt.webenginecontext.info=false");  // Its list of start-up parameters.
  return *QWebEngineProfile::defaultProfile();
}

BrowserWindow::BrowserWindow(const QString& name, const QString& caption, QObject* owner)
    : Window(name, owner), web_(Named<QWebEngineView>("Web", &BrowserProfile())) {
  gBrowserStarted = true;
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
