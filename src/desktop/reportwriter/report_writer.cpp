/*
 * Binds the two menu commands that start or retrieve a list of report requests, each acting on the
 * request window for the model's mode once PrepareFIReport() agrees.
 */
#include "desktop/reportwriter/report_writer.h"

#include "desktop/platform/windows/lazy_window.h"
#include "desktop/reportwriter/request_window.h"

namespace tarvo {

void BindReportWriter(Workspace& work) {
  const LazyWindow<RequestWindow> frmFIBal([&work] { return new RequestWindow(work, Mode::Balance); });
  const LazyWindow<RequestWindow> frmFITac([&work] { return new RequestWindow(work, Mode::Tactics); });
  // Looks up the mode at each click, since the model may have changed. The handles are copied
  // because these locals end with the function.
  const auto ofThisMode = [=, &work] { return work.Data().InTactics() ? frmFITac : frmFIBal; };

  work.Bind("mnuRWNew", [&work, ofThisMode] {
    if (PrepareFIReport(work)) ofThisMode()->StartNew();
  });
  work.Bind("mnuRWRetrieve", [&work, ofThisMode] {
    if (PrepareFIReport(work)) ofThisMode()->Retrieve();
  });
}

}  // namespace tarvo
