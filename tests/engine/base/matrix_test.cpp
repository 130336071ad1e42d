#include "engine/base/matrix.h"

#include "support/engine/small_memory.h"
#include "support/engine/testing.h"

namespace tarvo {
namespace {

using testing::ExitedWithCode;

// A failed allocation is thrown, so that a command shows the out-of-memory message, and not a crash.
TEST(Matrix, ThrowWhereThereIsNoRoomForItsCells) {
  TARVO_SKIP_WITHOUT_ADDRESS_LIMIT();
  const auto large = [] {
    Matrix cells(20000, 20000);  // 1.6 GB
    EXPECT_EQ(cells(20000, 20000), 0);
  };
  EXPECT_EXIT(ExitAfterWorkWithin(rlim_t{256} << 20, large), ExitedWithCode(kThrewBadAlloc), "");
  const auto copied = [] {
    Matrix cells(8000, 8000);  // 256 MB
    Matrix copy = cells;
    copy.EditRows()[1][0] = 1;
    EXPECT_EQ(cells(1, 1), 0);
  };
  EXPECT_EXIT(ExitAfterWorkWithin(rlim_t{400} << 20, copied), ExitedWithCode(kThrewBadAlloc), "");
  EXPECT_EXIT(ExitAfterWorkWithin(rlim_t{600} << 20, copied), ExitedWithCode(kWorked), "");
}

}  // namespace
}  // namespace tarvo
