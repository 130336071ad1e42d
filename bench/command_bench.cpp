// Commands of the Calculate menu on the large market, as the user meets them: from the menu item to the grids
// painted with the new figures, messages answered at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cmath>

#include "desktop/mainwindow/form1.h"
#include "metro.h"
#include "support/engine/expected_results.h"

namespace tarvo {
namespace {

// Presses OK on every message as soon as it shows.
class MessageDismisser : public QObject {
 public:
  MessageDismisser() { qApp->installEventFilter(this); }
  ~MessageDismisser() override { qApp->removeEventFilter(this); }
  MessageDismisser(const MessageDismisser&) = delete;
  MessageDismisser& operator=(const MessageDismisser&) = delete;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) {
        QTimer::singleShot(0, box, [box] { box->done(QMessageBox::Ok); });
      }
    }
    return false;
  }
};

// Calculate > Image after the market: the floats adjusted, the images fitted, the rank worked out and the grids
// refreshed. Each run starts again from the market as it was opened and calculated.
void CalculateImageCommand(benchmark::State& state) {
  const MessageDismisser dismisser;
  Form1 window;
  window.resize(1280, 720);
  window.show();
  Workspace& work = window.Work();
  const Model opened = CalculatedMetro(Mode::Balance);
  for (auto _ : state) {
    state.PauseTiming();
    work.ReplaceModel(opened, {});
    // After Open and Market the workspace alone holds the matrices; the copy would share them with `opened`, and
    // the command would time their copying.
    Model& model = work.Data();
    for (Matrix* matrix : {&model.PullMatrix, &model.ShareMatrix, &model.VolumeMatrix}) matrix->EditRow(1);
    QCoreApplication::processEvents();
    state.ResumeTiming();
    work.MenuAction("mnuCalcImage").trigger();
    QCoreApplication::processEvents();
  }
  const auto expected = ReadExpectedResults("bench/data/metro.bal.expected.tsv");
  double worst = 0;
  for (const int fac : expected.Indexes())
    worst = std::max(worst, std::abs(work.Data().Facilities[fac].Image / expected[fac].fittedImage - 1));
  state.counters["worst_error"] = worst;
  if (worst > kFitTolerance) state.SkipWithError("The images differ from the independent calculation");
}
BENCHMARK(CalculateImageCommand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvo
