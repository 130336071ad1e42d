/*
 * Checks how a process's room for memory, threads and open files is measured and put into words.
 * The first test feeds made-up figures to WhatIsShort; the second lowers the real limits of the
 * test process, reads them with CurrentProcessRoom and puts them back.
 */
#include "desktop/platform/windows/process_room.h"

#include <sys/resource.h>

#include "support/engine/testing.h"

namespace tarvo {
namespace {

constexpr qint64 kMegabyte = qint64{1} << 20, kGigabyte = qint64{1} << 30;

// Each figure against the need: what is short is named with how much is needed and how much is left.
TEST(ProcessRoom, NamesWhatIsShortAndHowMuchIsNeeded) {
  const RoomNeeded need{
      .addressSpace = 256 * kMegabyte, .addressSpaceLimit = 42 * kGigabyte, .threads = 48, .files = 48};
  // A figure left out means no limit, and exactly 48 threads or files is enough. A limit below 42
  // GB is the only thing said of the address space, even when more than it is mapped. Amounts are
  // rounded down: 3 GB and a byte is no whole number of gigabytes and reads 3,072 MB, and 100 MB
  // and a byte reads 100 MB. What is left never reads below 0, so -3 threads become 0.
  const struct {
    ProcessRoom room;
    QStringList said;
  } cases[] = {
      {{}, {}},  // Nothing is limited.
      {{.addressSpaceLimit = 64 * kGigabyte,
        .addressSpaceMapped = 2 * kGigabyte,
        .threadsLeft = 48,
        .threadsBound = "ulimit -u",
        .filesLeft = 48},
       {}},
      {{.addressSpaceLimit = 2 * kGigabyte, .addressSpaceMapped = kGigabyte},
       {"Address space: it needs a limit of at least 42 GB, and the limit is 2 GB (ulimit -v)."}},
      {{.addressSpaceLimit = 3 * kGigabyte + 1, .addressSpaceMapped = 3 * kGigabyte + 2},
       {"Address space: it needs a limit of at least 42 GB, and the limit is 3,072 MB (ulimit -v)."}},
      {{.addressSpaceLimit = 42 * kGigabyte, .addressSpaceMapped = 42 * kGigabyte - 100 * kMegabyte - 1},
       {"Address space: it needs 256 MB more, and 100 MB is left under the limit of 42 GB (ulimit -v)."}},
      {{.addressSpaceLimit = 42 * kGigabyte, .addressSpaceMapped = 43 * kGigabyte},
       {"Address space: it needs 256 MB more, and 0 MB is left under the limit of 42 GB (ulimit -v)."}},
      {{.threadsLeft = 47, .threadsBound = "the control group's pids.max", .filesLeft = 40},
       {"Threads: it needs 48 more, and 47 more can be started (the control group's pids.max).",
        "Open files: it needs 48 more, and 40 more can be opened (ulimit -n)."}},
      {{.threadsLeft = -3, .threadsBound = "ulimit -u"},
       {"Threads: it needs 48 more, and 0 more can be started (ulimit -u)."}},
  };
  for (const auto& [room, said] : cases) EXPECT_EQ(WhatIsShort(room, need), said);
}

// A limit lowered while the process runs is read as it is now.
TEST(ProcessRoom, IsReadFromTheLimitsAsTheyAreNow) {
  rlimit files{}, space{};
  getrlimit(RLIMIT_NOFILE, &files);
  getrlimit(RLIMIT_AS, &space);
  const ProcessRoom before = CurrentProcessRoom();
  ASSERT_TRUE(before.filesLeft);
  EXPECT_GT(before.addressSpaceMapped, 0);
  // The limit less what is left gives the files in use, so a limit of `open` + 7 must leave 7.
  const rlim_t open = files.rlim_cur - rlim_t(*before.filesLeft);
  const rlim_t mapped = rlim_t(before.addressSpaceMapped);

  // The hard limits are kept, since a process without privileges could not raise them again. 4 GB
  // above what is mapped leaves the test itself room to run.
  const rlimit fewFiles{open + 7, files.rlim_max}, littleSpace{mapped + (rlim_t{4} << 30), space.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &fewFiles), 0);
  ASSERT_EQ(setrlimit(RLIMIT_AS, &littleSpace), 0);
  const ProcessRoom lowered = CurrentProcessRoom();
  // Restored before the checks, so that a failing one leaves no lowered limit to the tests that
  // follow.
  setrlimit(RLIMIT_NOFILE, &files);
  setrlimit(RLIMIT_AS, &space);

  EXPECT_EQ(lowered.filesLeft, 7);
  EXPECT_EQ(lowered.addressSpaceLimit, qint64(littleSpace.rlim_cur));
  // The mapped size may shift a little between the two readings.
  EXPECT_NEAR(double(lowered.addressSpaceMapped), double(mapped), 64.0 * kMegabyte);
}

}  // namespace
}  // namespace tarvo
