// Every Balance request of the report writer on the large market, from the file as it is opened.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include "engine/reportwriter/run/request_run.h"
#include "metro.h"

namespace tarvo {
namespace {

void AllBalanceRequests(benchmark::State& state) {
  NoFeedback silent;
  Model model = OpenedMetro();
  CorrelationSet survey{.FacKey = model.Facilities[1].Key};
  for (const int sec : OneTo(kMaxSurveyEntries)) survey.Entries.Append({model.Sectors[sec].Key, 1.0f * sec, 10});
  model.CorrelationSets = {survey};

  const QString key = KeyText(survey.FacKey);
  const QStringList rows{"B1",        "B2 *", "B3",  "B4",  "B5 " + key, "B6 3 *", "B7 " + key,
                         "B8 " + key, "B9 *", "B10", "B11", "B12 *",     "B13"};
  const QTemporaryDir folder;
  const QString path = folder.filePath("metro.txt");
  for (auto _ : state) RunRequests(ParseRequests(rows, model, {}).value(), model, {}, path, Output::New, silent);
  state.counters["megabytes"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
}

BENCHMARK(AllBalanceRequests);

}  // namespace
}  // namespace tarvo
