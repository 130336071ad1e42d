// A window that shows a page from the disk in the embedded browser.
#pragma once

#include "desktop/platform/windows/window.h"

class QWebEngineProfile;
class QWebEngineView;

namespace tarvo {

// The first call starts the browser engine; until then the program needs nothing of it.
QWebEngineProfile& BrowserProfile();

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
