// Carries out a list of requests.
#pragma once

#include <QStringList>
#include <vector>

#include "engine/reportwriter/run/request_parser.h"

namespace tarvo {

enum class Output { New, Append };

// Streams the reports into the file at `path`, each from up-to-date results. Returns the model as the close and open
// rows leave it. On Failure, which names the row unless the output itself failed, a file that was there is as it was.
Model RunRequests(const std::vector<Request>& requests, Model model, const SystemSettings& settings,
                  const QString& path, Output output, Feedback& feedback);

// The rows of a file that has one a line. Throws Failure, also for a file that is not text.
QStringList ReadRequestFile(const QString& path);

}  // namespace tarvo
