// The heaps viewer over a fake heap list: the exact rows and log lines, "Dump to log" leaving the
// panel alone, a failing collection in the ten-minute tick logged instead of escaping.

#include <stdexcept>
#include <string>
#include <vector>

#include "Controls/Tables/ModelItems.h"
#include "GuiKit/Timers/CGUITimer.h"
#include "GuiKit/Values/CGUITableModel.h"
#include "Screens/SystemToolsScreens/HeapRows.h"
#include "Screens/SystemToolsScreens/HeapsViewerScreen.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"

namespace {

using SystemToolsScreens::HeapRows;

// Checks how heap records become table rows and log lines, first on the formatter alone and then
// through the open screen. Heap builds one record with six categories and gives the counts to
// "all" and "fixed" only; the others keep their defaults. The fixture hands the screen a source
// that copies heaps_ and counts its calls, so a test can tell a press that only collects from one
// that also redraws. Setting fail_ makes that same source throw.
Util::HeapRecord Heap(std::uint32_t id, std::uint32_t fixedBlocks, std::uint32_t fixedBytes) {
  Util::HeapRecord heap;
  heap.heapId = id;
  const std::pair<const wchar_t*, std::uint32_t> kinds[] = {{L"all", 0},     {L"free", 2},     {L"fixed", 1},
                                                             {L"movable", 4}, {L"decommit", 8}, {L"big block", 16}};
  for (const auto& [name, mask] : kinds) {
    Util::HeapCategory category;
    category.name = name;
    category.flagMask = mask;
    if (mask == 0 || mask == 1) {
      category.blockCount = fixedBlocks;
      category.totalBytes = fixedBytes;
    }
    heap.categories.push_back(category);
  }
  return heap;
}

TEST(HeapRowsTest, SixRowsPerHeapInOrderAndFourteenLogLines) {
  const std::vector<Util::HeapRecord> heaps = {Heap(0x1a2b3c, 1, 1000), Heap(1234, 3, 4096)};
  const auto rows = HeapRows::Rows(heaps);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[0].name, L"1a2b3c : all");
  EXPECT_EQ(rows[2].name, L"1a2b3c : fixed");
  EXPECT_EQ(rows[2].count, L"1");
  EXPECT_EQ(rows[2].size, L"0 k") << "1000 bytes are not yet a kilobyte";
  EXPECT_EQ(rows[5].name, L"1a2b3c : big block");
  // Each heap takes six rows, so row 8 is 6 + 2, the "fixed" row of the second heap; its 4096
  // bytes read as 4 k.
  EXPECT_EQ(rows[8].size, L"4 k");
  // Row names print the heap id in hexadecimal, 1234 as 4d2, while the log line below prints it in
  // decimal.
  EXPECT_EQ(rows[11].name, L"4d2 : big block");

  const auto lines = HeapRows::LogLines({Heap(1234, 10, 5120)});
  // Two heading lines and then a count and a size line for each of six categories: 2 + 6 * 2 = 14.
  ASSERT_EQ(lines.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4),
            (std::vector<std::string>{"--------", "Heap: 1234", "all count : 10", "all size : 5120"}));
  EXPECT_EQ(lines.back(), "big block size : 0");

  // A translation whose placeholders do not fit fails the refresh: nothing is made up in its place.
  HeapRows::Formats broken;
  broken.name = L"%1$x : %3%";
  EXPECT_THROW(HeapRows::Rows({Heap(1, 0, 0)}, broken), boost::io::format_error);
}

class HeapsViewerTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    HeapsViewerScreen::SetHeapSource([this](std::vector<Util::HeapRecord>& heaps) {
      // Counted before the throw, so a failed collection raises the number too.
      ++collections_;
      if (fail_) throw std::runtime_error("Can't get snapshot");
      heaps = heaps_;
    });
  }
  void TearDown() override {
    // The source captures this fixture, so it must be gone before the fixture is.
    HeapsViewerScreen::SetHeapSource(nullptr);
    SystemToolsScreensTest::TearDown();
  }
  HeapsViewerScreen* Screen() { return dynamic_cast<HeapsViewerScreen*>(Current()); }
  std::wstring Cell(int row, int column) {
    // A missing item and an item of another type both read as "(none)". Screen() is not checked
    // here, so the heaps viewer must be the current screen.
    auto* item = dynamic_cast<CKP4ModelItemText*>(Screen()->GetTableModel()->GetItem(row, column));
    return item ? item->GetText().ToWide() : L"(none)";
  }

  std::vector<Util::HeapRecord> heaps_ = {Heap(0xbeef, 2, 2048)};
  int collections_ = 0;
  bool fail_ = false;
};

TEST_F(HeapsViewerTest, RefreshShowsTheHeapsDumpOnlyLogsAndAFailingTickGoesToTheKit) {
  Open(HeapsViewerScreen::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(collections_, 1);
  ASSERT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 6);
  EXPECT_EQ(Cell(2, 0), L"beef : fixed");
  EXPECT_EQ(Cell(2, 2), L"2 k");

  heaps_ = {Heap(1, 0, 0), Heap(2, 0, 0)};
  Press("Dump to log");
  Press("Dump to log");
  // One collection from opening the screen and one from each dump.
  EXPECT_EQ(collections_, 3);
  EXPECT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 6) << "the panel keeps the last refresh";
  Press("Refresh panel");
  EXPECT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 12);

  EXPECT_TRUE(CGUITimer::Instance().HasAnimationCallback(Screen(), HeapsViewerScreen::kRefreshMs));
  fail_ = true;
  // Called directly, the tick lets the exception out to its caller; "Refresh panel" was collection
  // 4 and this is 5.
  EXPECT_THROW(Screen()->DoAnimate(eC_Value(1)), std::runtime_error);
  EXPECT_EQ(collections_, 5);
  // The ten-minute tick's failure ends in the kit's timer pass: the program and the screen go on.
  clock_.Advance(HeapsViewerScreen::kRefreshMs);
  Step();
  RunUntilIdle();
  EXPECT_EQ(collections_, 6);
  EXPECT_EQ(CurrentId(), HeapsViewerScreen::kScreenId);
  EXPECT_EQ(Screen()->GetTableModel()->GetNumberOfRows(), 12);
}

}  // namespace
