/*
 * Lets a test run the same calculation with different numbers of threads and see whether the
 * results agree to the bit. WorkersSetting changes an environment variable for one scope, while
 * StartNoMoreThreads changes the process for good. ResultBitDifferences hands each list of results
 * to FirstBitDifference and gathers what it reports, so that an empty list means full agreement.
 * Metro supplies a model large enough for the work to be shared out.
 */
#include "support/engine/workers.h"

#include <sys/resource.h>
#include <unistd.h>

#include <QStringList>

#include "engine/model/model_file.h"
#include "support/engine/project_files.h"

namespace tarvo {

WorkersSetting::WorkersSetting(int count) {
  // The optional tells a variable that was unset from one set to an empty text, so that the
  // destructor can restore either. Nested settings unwind in turn.
  if (qEnvironmentVariableIsSet("TARVO_WORKERS")) before_ = qgetenv("TARVO_WORKERS");
  qputenv("TARVO_WORKERS", QByteArray::number(count));
}

WorkersSetting::~WorkersSetting() {
  if (before_)
    qputenv("TARVO_WORKERS", *before_);
  else
    qunsetenv("TARVO_WORKERS");
}

bool StartNoMoreThreads(int threads) {
  constexpr uid_t kUserOfNothingElse = 1'999'999'999;  // The limit counts every thread of the user.
  // This has to come before the limit, which does not bind root. Setting the real, effective and
  // saved ids together leaves no way back to root.
  if (geteuid() == 0 && setresuid(kUserOfNothingElse, kUserOfNothingElse, kUserOfNothingElse) != 0) return false;
  // The 1 is for the thread that calls: 3 allowed threads make a limit of 4. For a user who was
  // not root, threads of other processes count too.
  const rlimit limit{.rlim_cur = rlim_t(threads) + 1, .rlim_max = rlim_t(threads) + 1};
  return setrlimit(RLIMIT_NPROC, &limit) == 0;
}

QString FirstBitDifference(std::span<const float> first, std::span<const float> second) {
  if (first.size() != second.size()) return QString("%1 values / %2 values").arg(first.size()).arg(second.size());
  for (std::size_t at = 0; at < first.size(); ++at) {
    // Comparing bits tells 0 from -0, which == takes as equal, and lets a not-a-number match its
    // own copy, which == does not. Nine digits are enough to print any two different singles
    // differently.
    if (std::bit_cast<std::uint32_t>(first[at]) != std::bit_cast<std::uint32_t>(second[at]))
      return QString("[%1] %2 / %3").arg(at).arg(first[at], 0, 'g', 9).arg(second[at], 0, 'g', 9);
  }
  return {};
}

QStringList ResultBitDifferences(const Model& first, const Model& second) {
  QStringList differences;
  const auto compare = [&](const char* name, std::span<const float> one, std::span<const float> other) {
    // Each list adds at most one entry, for its first difference.
    if (const QString difference = FirstBitDifference(one, other); !difference.isEmpty())
      differences << QString(name) + " " + difference;
  };
  compare("distances", AllOf(first.DistanceMatrix), AllOf(second.DistanceMatrix));
  compare("pulls", AllOf(first.PullMatrix), AllOf(second.PullMatrix));
  compare("shares", AllOf(first.ShareMatrix), AllOf(second.ShareMatrix));
  compare("volumes", AllOf(first.VolumeMatrix), AllOf(second.VolumeMatrix));
  compare("pull sums", AllOf(first.SectorPullSum), AllOf(second.SectorPullSum));
  compare("demand", AllOf(first.SectorDemand), AllOf(second.SectorDemand));
  compare("facility volumes", AllOf(first.FacVolume), AllOf(second.FacVolume));
  // The images lie inside the facility records, not side by side, so they are gathered into tables
  // that a span can cover. The tables must outlive the call to compare, as a span owns nothing.
  Table<float> firstImages, secondImages;
  for (const Facility& facility : first.Facilities) firstImages.Append(facility.Image);
  for (const Facility& facility : second.Facilities) secondImages.Append(facility.Image);
  compare("images", AllOf(firstImages), AllOf(secondImages));
  return differences;
}

Model Metro() {
  NoFeedback silent;
  return ReadData(ProjectFile("bench/data/metro.bal"), silent).value();
}

}  // namespace tarvo
