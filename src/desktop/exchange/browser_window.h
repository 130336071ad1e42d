// A window that shows a page from the disk in the embedded browser.
#pragma once

#include <optional>

#include "desktop/platform/windows/process_room.h"
#include "desktop/platform/windows/window.h"

class QWebEngineProfile;
class QWebEngineView;

namespace tarvo {

// The first call starts the browser engine; until then the program needs nothing of it.
QWebEngineProfile& BrowserProfile();

// Why the browser cannot show a page with the room that the process has, naming what is short; nothing where it can.
// Where a thread or a file that it needs is refused, the browser ends the whole program, so it is asked before each
// page is made.
std::optional<QString> WhyNoRoomForAPage(const ProcessRoom& room);

// Closing it destroys it, and the browser with it.
class BrowserWindow : public Window {
 public:
  BrowserWindow(const QString& name, const QString& caption, QObject* owner);

  // Loads the page afresh and shows the window maximised.
  void Navigate(const QString& path);

 private:
  QWebEngineView* web_;
};

}  // namespace tarvo
