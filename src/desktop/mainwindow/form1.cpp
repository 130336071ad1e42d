#include "desktop/mainwindow/form1.h"

#include "desktop/mainwindow/edit_grid_commands.h"
#include "desktop/mainwindow/print_commands.h"
#include "desktop/mainwindow/report_page.h"
#include "desktop/platform/forms.h"
#include "desktop/platform/prompts.h"
#include "engine/base/paths.h"
#include "engine/model/model_file.h"

namespace tarvo {
namespace {

constexpr const char* kPageCaptions[] = {
    "Header Info",     "Facilities",    "Sectors",      "Barriers",        "Curve Override", "Image Override",
    "Radius Override", "Sister Pairs",  "Project Info", "Facility Groups", "Sector Groups",  "Correlation",
    "Site Evaluation", "Market Totals", "Report",       "Forecast",
};

}  // namespace

Form1::Form1() : Window("Form1"), work_(*this), pages_(Named<QTabWidget>("tabdata")) {
  setCentralWidget(pages_);
  for (const char* caption : kPageCaptions) pages_->addTab(MakePage(static_cast<Page>(pages_->count())), caption);
  connect(&work_, &Workspace::PageWanted, this, [this](Page page) { pages_->setCurrentIndex(static_cast<int>(page)); });
  connect(&work_, &Workspace::CaptionChanged, this, &QWidget::setWindowTitle);
  setWindowTitle(work_.Caption());
  BindPrintCommands(work_, *pages_);
  BindEditGridCommands(work_);

  work_.Bind("mnuFOpenFile", [this] {
    const auto path = AskOpenFile({.folder = work_.DefaultFolder()});
    if (auto model = path ? ReadData(*path, work_.User()) : std::nullopt) work_.ReplaceModel(std::move(*model), *path);
  });
}

bool Form1::StartUp(const QString& programFolder) {
  work_.System().SysFilePath = AsFolder(programFolder) + "Tarvo.sys";
  return true;
}

QWidget* Form1::MakePage(Page page) {
  if (page == Page::ProjectInfo || page == Page::MarketTotals) return new QWidget;
  if (page != Page::Report) return work_.Grids().PageWidget(page);
  return new ReportPage(work_);
}

}  // namespace tarvo
