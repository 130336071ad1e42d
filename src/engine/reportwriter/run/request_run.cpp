#include "engine/reportwriter/run/request_run.h"

#include "engine/base/failure.h"
#include "engine/base/files.h"
#include "engine/calc/market.h"
#include "engine/calc/sister_bars.h"
#include "engine/model/header_limits.h"

namespace tarvo {
namespace {

// The output could not take a line: the device's fault, not the row's.
struct OutputFailure : Failure {
  explicit OutputFailure(const Failure& failure) : Failure(failure) {}
};

std::function<void(const QString&)> LinesInto(SafeFile& file) {
  return [&file](const QString& line) {
    try {
      file.WriteLine(line);
    } catch (const Failure& failure) {
      throw OutputFailure(failure);
    }
  };
}

struct Executor {
  Model& model;
  const ReportJob& job;
  Feedback& calculation;

  void operator()(const Comment& comment) const { job.Print(comment.text); }

  void operator()(const Closure& closure) const {
    for (const int fac : closure.facilities) SetFacClosed(model, fac, closure.closed);
  }

  void operator()(const ReportRequest& report) const {
    if (!model.IsCalculated()) CalcMkt(model, calculation);
    job.feedback.Progress(report.kind->Label());
    report.kind->print(job, report.arguments);
  }
};

}  // namespace

Model RunRequests(const std::vector<Request>& requests, Model model, const SystemSettings& settings,
                  const QString& path, Output output, Feedback& feedback) {
  SafeFile file(path);
  if (output == Output::Append && FileExists(path)) file.WriteFileOf(path);
  const ReportJob job{model, settings, feedback, LinesInto(file)};
  UnrepeatedFeedback calculation(feedback);
  for (const Request& request : requests) {
    try {
      std::visit(Executor{model, job, calculation}, request.action);
    } catch (const OutputFailure&) {
      throw;
    } catch (const Failure& failure) {
      throw Failure(failure.Number(), RowFault{request.row, "- " + QString(failure.what())}.Text());
    }
  }
  file.Commit();
  return model;
}

QStringList ReadRequestFile(const QString& path) {
  // A request a line: no list is longer than the largest count of records that a file can hold.
  QString text = ReadTextFile(path, TextFileKind("a request file", kHighestMaximum));
  // Shown as rows, a model file would be one Save away from ruin.
  if (text.contains(QChar::Null)) throw Failure(ErrorNumber::TypeMismatch, "Not an FI file: " + path);
  // A spreadsheet that has saved the list may have left tabs in it.
  return SplitLines(text.replace(u'\t', u' '));
}

}  // namespace tarvo
