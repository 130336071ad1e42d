#include <malloc.h>

#include "desktop/exchange/exchange.h"
#include "desktop/platform/spreadsheet/grid.h"
#include "engine/base/files.h"
#include "support/desktop/driver.h"
#include "support/engine/digit_table.h"

namespace tarvo {
namespace {

// What the program has taken from the allocator and not given back.
qint64 HeapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return static_cast<qint64>(heap.uordblks + heap.hblkhd);
}

// The largest table that the bounds take, 255 fields of 32,767 records, is shown in the window in little more than
// its own 8 MB, and as much as reading it was reckoned to take: held as a cell for each value, it took nearly a hundred
// times that.
TEST(DbaseWindow, ShowsTheLargestTableInAboutItsOwnBytes) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "The sanitizer allocates through an allocator of its own";
#endif
  Driver app{BindExchange};
  WriteFile(app.Path("small.dbf"), DigitTable(255, 2));
  app.Run("mnuFImpSecDB3", {Enter(app.Path("small.dbf"))});  // The window and its fonts, which any table takes.
  app.Find<QWidget>("frmDB").close();
  const QByteArray largest = DigitTable(255, 32'767);
  WriteFile(app.Path("largest.dbf"), largest);
  const qint64 before = HeapInUse();

  app.Run("mnuFImpSecDB3", {Enter(app.Path("largest.dbf"))});

  const Sheet& records = app.Find<Grid>("spDB").Cells();
  ASSERT_EQ(records.Rows(), 32'767);
  EXPECT_EQ(records.Text(32'767, 255), "2");
  const qint64 taken = HeapInUse() - before;
  const qint64 reckoned = largest.size() + 32'767 * 128;  // As the bound reckons it: the bytes, and 128 a record.
  EXPECT_GT(taken, largest.size());
  EXPECT_NEAR(double(taken), double(reckoned), reckoned / 10.0) << "The bound's estimate, give or take what the "
                                                                   "window's other allocations vary by";
}

}  // namespace
}  // namespace tarvo
