#include "desktop/reportwriter/report_writer.h"

#include "desktop/reportwriter/request_window.h"

namespace tarvo {
namespace {

// Each window is made when it is first wanted.
class RequestWindows : public QObject {
 public:
  explicit RequestWindows(Workspace& work) : QObject(&work), work_(work) {}

  RequestWindow& OfThisMode() {
    RequestWindow*& window = work_.Data().InTactics() ? frmFITac_ : frmFIBal_;
    if (!window) window = new RequestWindow(work_, work_.Data().ModelMode);
    return *window;
  }

 private:
  Workspace& work_;
  RequestWindow* frmFITac_ = nullptr;
  RequestWindow* frmFIBal_ = nullptr;
};

}  // namespace

void BindReportWriter(Workspace& work) {
  auto* windows = new RequestWindows(work);
  work.Bind("mnuRWNew", [&work, windows] {
    if (PrepareFIReport(work)) windows->OfThisMode().StartNew();
  });
  work.Bind("mnuRWRetrieve", [&work, windows] {
    if (PrepareFIReport(work)) windows->OfThisMode().Retrieve();
  });
}

}  // namespace tarvo
