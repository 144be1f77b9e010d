// The system statistics rows from fake records: the space rows with unknown figures, the rate
// rows' exact form, "Unlimited" for a growing or undefined rate, the virtual-minus-physical row
// beyond 32 bits, and the receiver's row kept while it does not answer. One run compares the
// data folder's row with what statvfs says of the same volume.

#include <sys/statvfs.h>

#include <cmath>
#include <limits>
#include <string>

#include "Coordinates/TimeTexts.h"
#include "Screens/SystemToolsScreens/SystemStatisticsScreen.h"
#include "Screens/SystemToolsScreens/SystemStatisticsTexts.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

using Texts = SystemToolsScreens::SystemStatisticsTexts;

TEST(SystemStatisticsTextsTest, RowsFromFakeRecords) {
  DiskSpaceInfo none;
  EXPECT_EQ(Texts::Space(none), L"total: -- bytes / free: -- bytes");
  DiskSpaceInfo card;
  card.totalBytes = 8000000000;
  card.freeBytes = 123;
  EXPECT_EQ(Texts::Space(card), L"total: 8000000000 bytes / free: 123 bytes");

  Core::MemoryLossTracker rate;
  rate.lastAvailable = 500000;
  rate.lastDifference = 8193;
  rate.samples = 7;
  EXPECT_EQ(Texts::Rate(rate), L"2 4kB (7)  / free 500000bytes");
  EXPECT_EQ(Texts::Rate(Core::MemoryLossTracker()), L"0 4kB (0)  / free 0bytes");

  const struct {
    std::uint64_t available;
    double lossPerHour;
    std::wstring text;
  } remains[] = {
      {1000, 0, L"Unlimited"},
      {1000, -50, L"Unlimited"},
      {1000, std::nan(""), L"Unlimited"},
      {1000, std::numeric_limits<double>::infinity(), L"Unlimited"},
      {3600, 3600, FormatDuration(3600)},
      // A rate this small would overflow a 32-bit count of seconds: the longest duration shows.
      {1ull << 40, 1e-6, FormatDuration(std::numeric_limits<int>::max())},
  };
  for (const auto& c : remains) EXPECT_EQ(Texts::Remains(c.available, c.lossPerHour), c.text) << c.lossPerHour;

  EXPECT_EQ(Texts::VirtualBeyondPhysical(6ull << 30, 1ull << 30), L"5368709120 bytes");
  EXPECT_EQ(Texts::VirtualBeyondPhysical(1, 3), L"-2 bytes");
}

class SystemStatisticsScreenTest : public SystemToolsScreensTest {
 protected:
  void TearDown() override {
    SystemStatistics::SetSources({});
    SystemToolsScreensTest::TearDown();
  }
  SystemStatistics* Screen() { return dynamic_cast<SystemStatistics*>(Current()); }
};

TEST_F(SystemStatisticsScreenTest, TheRowsShowAtOnceAndTheReceiverRowWaitsForAnAnswer) {
  bool answers = false;
  SystemStatistics::Sources sources;
  sources.memory = [] {
    Core::MemoryInfo memory;
    memory.totalPhysical = 4000;
    memory.availablePhysical = 1000;
    memory.totalVirtual = 9000;
    memory.availableVirtual = 6000;
    return memory;
  };
  sources.rates = [] {
    std::array<Core::MemoryLossTracker, 3> rates{};
    rates[1].lossPerHour = -1;
    return rates;
  };
  sources.sdCard = [] { return DiskSpaceInfo(); };
  sources.receiverMemory = [&answers](std::int64_t& free, std::int64_t& size) {
    free = 10;
    size = 20;
    return answers;
  };
  SystemStatistics::SetSources(sources);
  Open(SystemStatistics::kScreenId);
  ASSERT_NE(Screen(), nullptr);
  EXPECT_EQ(Screen()->GetRowText(0), L"-- bytes/ -- bytes");
  EXPECT_EQ(Screen()->GetRowText(1), L"total: -- bytes / free: -- bytes");
  EXPECT_EQ(Screen()->GetRowText(4), L"total: 4000 bytes / free: 1000 bytes");
  EXPECT_EQ(Screen()->GetRowText(5), L"0 4kB (0)  / free 0bytes");
  EXPECT_EQ(Screen()->GetRowText(8), L"Unlimited");
  EXPECT_EQ(Screen()->GetRowText(9), L"total: 9000 bytes / free: 6000 bytes");
  EXPECT_EQ(Screen()->GetRowText(10), L"5000 bytes");

  // The data folder's volume as statvfs sees it.
  struct statvfs figures {};
  ASSERT_EQ(::statvfs(Util::WideToUtf8(Util::GetDataDirectory()).c_str(), &figures), 0);
  const std::wstring storage = Screen()->GetRowText(3);
  EXPECT_EQ(storage.rfind(L"total: " + std::to_wstring(std::int64_t(figures.f_blocks) * std::int64_t(figures.f_frsize)), 0),
            0u)
      << Util::WideToUtf8(storage);

  answers = true;
  clock_.Advance(SystemStatistics::kRefreshMs);
  Step();
  EXPECT_EQ(Screen()->GetRowText(0), L"total: 20 bytes / free: 10 bytes");
}

}  // namespace
