// Commands of the Calculate menu on the large market, as the user meets them: from the menu item to the grids
// painted with the new figures, messages answered at once.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <thread>

#include "desktop/mainwindow/form1.h"
#include "metro.h"
#include "support/engine/expected_results.h"
#include "support/engine/market.h"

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

// Puts `model` in the window's workspace, as the workspace alone would hold it after the commands that made it: a copy
// would share the matrices with `model`, and the next command would time their copying.
Model& Hold(Workspace& work, const Model& model) {
  work.ReplaceModel(model, {});
  Model& held = work.Data();
  for (Matrix* matrix : {&held.PullMatrix, &held.ShareMatrix, &held.VolumeMatrix}) {
    if (matrix->Rows() > 0) matrix->EditRow(1);
  }
  QCoreApplication::processEvents();
  return held;
}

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
    Hold(work, opened);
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

// A command from the menu, each time on `model`, after a pause of the argument's milliseconds in which the program
// waits for the user, or straight after the command before (0). Target: no slower after a pause than straight after.
void CommandAfterAPause(benchmark::State& state, const char* action, Model (*model)()) {
  const MessageDismisser dismisser;
  Form1 window;
  window.resize(1280, 720);
  window.show();
  Workspace& work = window.Work();
  const Model start = model();
  for (auto _ : state) {
    state.PauseTiming();
    Hold(work, start);
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(0)));
    state.ResumeTiming();
    work.MenuAction(action).trigger();
    QCoreApplication::processEvents();
  }
}
Model Town() { return SampleModel("town.bal"); }
Model BalancedMetro() { return CalculatedMetro(Mode::Balance); }
BENCHMARK_CAPTURE(CommandAfterAPause, TownMarket, "mnuCalcMkt", Town)->Arg(0)->Arg(1500)->Iterations(10);
BENCHMARK_CAPTURE(CommandAfterAPause, MetroMarket, "mnuCalcMkt", OpenedMetro)->Arg(0)->Arg(1500)->Iterations(6);
BENCHMARK_CAPTURE(CommandAfterAPause, MetroImage, "mnuCalcImage", BalancedMetro)->Arg(0)->Arg(1500)->Iterations(6);

}  // namespace
}  // namespace tarvo
