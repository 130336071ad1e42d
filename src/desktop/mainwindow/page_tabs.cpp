#include "desktop/mainwindow/page_tabs.h"

#include <QProxyStyle>
#include <QShortcut>
#include <QTabBar>

#include "desktop/platform/windows/screen_room.h"

namespace tarvo {
namespace {

struct Tab {
  const char* caption;
  const char* firstControl;
};

// In the order of Page.
constexpr Tab kTabs[] = {
    {"Header Info", "CmbFldMo"},     {"Facilities", "spfacil1"},     {"Sectors", "spsector1"},
    {"Barriers", "spbarr"},          {"Curve Override", "spCurOvr"}, {"Image Override", "spImgOvr"},
    {"Radius Override", "spRadOvr"}, {"Sister Pairs", "spSister"},   {"Project Info", "txtProj_0"},
    {"Facility Groups", "spfacgrp"}, {"Sector Groups", "spsecgrp"},  {"Correlation", "CmbFac"},
    {"Site Evaluation", "spSite"},   {"Market Totals", nullptr},     {"Report", "cmdPrint"},
    {"Forecast", "spForecast"},
};

// Small type and narrow margins let all the tabs stand side by side on a screen 1280 wide.
constexpr int kCaptionPoints = 9;
constexpr int kCaptionMargins = 12;

class NarrowTabStyle : public QProxyStyle {
 public:
  explicit NarrowTabStyle(QObject* owner) : QProxyStyle("Fusion") { setParent(owner); }

  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    return metric == PM_TabBarTabHSpace ? kCaptionMargins : QProxyStyle::pixelMetric(metric, option, widget);
  }
};

QTabBar* MakeTabBar() {
  auto* bar = new QTabBar;
  bar->setDrawBase(false);
  bar->setStyle(new NarrowTabStyle(bar));
  bar->setFont(QFont(bar->font().family(), kCaptionPoints));
  // The bar holds the focus while the page turns. Otherwise Qt would pass it through the control that had it last
  // on the new page, which would then count as left and be validated again.
  QObject::connect(bar, &QTabBar::currentChanged, bar, qOverload<>(&QWidget::setFocus));
  return bar;
}

}  // namespace

PageTabs::PageTabs(const std::function<QWidget*(Page)>& makePage) {
  setObjectName("tabdata");
  setTabBar(MakeTabBar());
  // A page that the screen cannot hold scrolls under the tabs.
  for (const Tab& tab : kTabs) addTab(new ScrollingPanel(makePage(static_cast<Page>(count()))), tab.caption);
  connect(this, &QTabWidget::currentChanged, this, [this](int index) {
    shownBefore_ = std::exchange(shown_, static_cast<Page>(index));
    FocusFirstControl();
  });
  // QTabWidget knows these keys too, but grids and lists would not pass them on to it.
  const auto turnOn = [this](QKeyCombination keys, int pages) {
    new QShortcut(QKeySequence(keys), this,
                  [this, pages] { setCurrentIndex((currentIndex() + pages + count()) % count()); });
  };
  turnOn(Qt::CTRL | Qt::Key_Tab, 1);
  turnOn(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, -1);
}

void PageTabs::SetCaptionColor(const QColor& color) {
  for (int tab = 0; tab < count(); ++tab) tabBar()->setTabTextColor(tab, color);
}

void PageTabs::FocusControl(const QString& name) { findChild<QWidget*>(name)->setFocus(); }

void PageTabs::FocusFirstControl() {
  if (const char* name = kTabs[currentIndex()].firstControl) FocusControl(name);
}

}  // namespace tarvo
