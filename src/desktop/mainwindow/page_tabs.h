// The sixteen pages of the main window. Turning to one gives the focus to its first control.
#pragma once

#include <QTabWidget>
#include <functional>

#include "desktop/grids/page.h"

namespace tarvo {

class PageTabs : public QTabWidget {
 public:
  explicit PageTabs(const std::function<QWidget*(Page)>& makePage);

  Page Shown() const { return shown_; }
  Page ShownBefore() const { return shownBefore_; }
  void Show(Page page) { setCurrentIndex(static_cast<int>(page)); }
  void FocusControl(const QString& name);
  void FocusFirstControl();
  void SetCaptionColor(const QColor& color);

 private:
  Page shown_ = Page::HeaderInfo;
  Page shownBefore_ = Page::HeaderInfo;
};

}  // namespace tarvo
