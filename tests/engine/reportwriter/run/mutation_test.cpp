// A garbled request file is refused row by row, or else it can be run.
#include "engine/base/files.h"
#include "engine/model/forecast_file.h"
#include "engine/reportwriter/run/request_run.h"
#include "support/engine/market.h"
#include "support/engine/mutator.h"

namespace tarvo {
namespace {

TEST_F(Mutations, OfRequestFiles) {
  for (const auto& [sample, requestFile] : {std::pair{"town.bal", "town_balance.FI"}, {"town.p1", "town_tactics.FI"}}) {
    Model town = SampleModel(sample);
    town.Sectors.Resize(12);
    const auto run = [&](const QString& path) {
      const auto requests = ParseRequests(ReadRequestFile(path), town, BuiltInForecasts());
      if (requests) {
        RunRequests(*requests, town, {}, Path("out.txt"), Output::New, feedback);
      } else {
        feedback.Message(requests.error().at(0).Text());
      }
      return requests.has_value();
    };
    // Row by row, or nearly every copy would be refused for one row or another.
    for (const QString& row : ReadRequestFile(ProjectFile("data/samples/") + requestFile)) {
      if (row.contains(' ')) Garble(requestFile, row.toLatin1(), run, Damage::Edits, 20);
    }
  }
}

}  // namespace
}  // namespace tarvo
