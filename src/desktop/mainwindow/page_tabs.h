// The sixteen pages of the main window. Turning to one gives the focus to its first control.
#pragma once

#include <QTabWidget>
#include <functional>

#include "desktop/grids/page.h"

namespace tarvo {

class PageTabs : public QTabWidget {
 public:
  explicit PageTabs(const std::function<QWidget*(Page)>& makePage);

  Page Shown() const { return static_cast<Page>(currentIndex()); }
  void Show(Page page) { setCurrentIndex(static_cast<int>(page)); }
  void FocusFirstControl();
  void SetCaptionColour(const QColor& colour);
};

}  // namespace tarvo
