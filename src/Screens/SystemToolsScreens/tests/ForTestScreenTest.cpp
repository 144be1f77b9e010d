// "For Tests": the data logger's state as it is (also when started elsewhere, and "DISABLED"
// when a start failed), the log file in the internal memory, the page's other entries.

#include <chrono>
#include <filesystem>
#include <mutex>

#include "Controls/Labels/CKP4LabelControl.h"
#include "Controls/Sliders/CKP4Slider.h"
#include "DeviceManager/DataStreamRouter.h"
#include "Screens/SystemToolsScreens/ForTestScreen.h"
#include "Screens/SystemToolsScreens/UhfGnssLogObserver.h"
#include "Screens/SystemToolsScreens/tests/ChunkedAir.h"
#include "Screens/SystemToolsScreens/tests/SystemToolsScreensFixture.h"
#include "Utils/FileSystem/Directory.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Streams/CDataStream.h"

namespace {

class ForTestScreenTest : public SystemToolsScreensTest {
 protected:
  void SetUp() override {
    SystemToolsScreensTest::SetUp();
    SetSystem(1, true);
    Link(true);
  }
  void TearDown() override {
    DataStreamObserver::SetUhfGnssLogLink({});
    router_.RemoveAll();
    SystemToolsScreensTest::TearDown();
  }
  void Link(bool withModem) {
    DataStreamObserver::UhfLogLink link;
    link.router = [this] { return &router_; };
    link.modemStream = [this, withModem] {
      return withModem ? std::shared_ptr<Util::IDataStream>(std::shared_ptr<void>(), &modem_) : nullptr;
    };
    DataStreamObserver::SetUhfGnssLogLink(link);
  }
  std::wstring Status() {
    auto* screen = dynamic_cast<ForTestScreen*>(Current());
    return screen ? screen->GetStatus()->GetLabel()->GetText().ToWide() : std::wstring();
  }
  static std::size_t LogFiles() {
    std::size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Util::GetFolderRoot(Util::FolderRoot::InternalVolume)))
      if (entry.path().filename().string().rfind("UhfOut_", 0) == 0) ++count;
    return count;
  }

  ChunkedAir air_;
  Util::CDataStream modem_{"uhf", &air_, nullptr};
  DataStreamRouter router_;
};

TEST_F(ForTestScreenTest, ShowsWhatTheLoggerDoes) {
  Open(ForTestScreen::kScreenId);
  EXPECT_EQ(Status(), L"DISABLED");
  // The page's progress bar stands hidden at its place, 0 of 0 to 100.
  const CKP4ProgressBar* bar = dynamic_cast<ForTestScreen*>(Current())->GetProgressBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->IsInvisible());
  EXPECT_FLOAT_EQ(bar->GetRelXPos(), 10);
  EXPECT_FLOAT_EQ(bar->GetRelYPos(), 110);
  EXPECT_FLOAT_EQ(bar->GetWidth(), 170);
  EXPECT_FLOAT_EQ(bar->GetHeight(), 20);
  Press("Enable uhf->gnss Logging");
  EXPECT_EQ(Status(), L"ENABLED");
  EXPECT_EQ(LogFiles(), 1u);
  EXPECT_EQ(router_.GetDestinationCount(&modem_), 1u);
  // Started elsewhere (the log manager): the page opens showing it.
  Open(ForTestScreen::kScreenId);
  EXPECT_EQ(Status(), L"ENABLED");
  Press("Disable uhf->gnss Logging");
  EXPECT_EQ(Status(), L"DISABLED");
  EXPECT_EQ(router_.GetRouteCount(), 0u);
  Press("Disable uhf->gnss Logging");
  EXPECT_EQ(Status(), L"DISABLED");

  // No modem stream: the log still counts as started, routing nothing, and the page says so.
  Link(false);
  Press("Enable uhf->gnss Logging");
  EXPECT_EQ(Status(), L"ENABLED");
  EXPECT_TRUE(DataStreamObserver::GetUhfGnssLogObserver().IsStarted());
  EXPECT_EQ(router_.GetRouteCount(), 0u);
  Press("Disable uhf->gnss Logging");
  EXPECT_EQ(Status(), L"DISABLED");
}

// At the program's exit the device manager, and its router with every route, goes before the
// process-wide logger: stopping a log still running then must not reach the router.
TEST_F(ForTestScreenTest, ALogStillRunningAfterItsRouterWentStopsAlone) {
  auto router = std::make_unique<DataStreamRouter>();
  bool closed = false;
  DataStreamObserver::UhfLogLink link;
  link.router = [&]() -> DataStreamRouter* { return closed ? nullptr : router.get(); };
  link.modemStream = [this] { return std::shared_ptr<Util::IDataStream>(std::shared_ptr<void>(), &modem_); };
  std::unique_ptr<DataStreamObserver::IUhfGnssLogObserver> log = DataStreamObserver::MakeUhfGnssLogObserver(link);
  ASSERT_TRUE(log->Start(Util::FileSystem::Directory(
      new Util::FileSystem::WStringDevice(Util::GetFolderRoot(Util::FolderRoot::InternalVolume)))));
  EXPECT_EQ(router->GetDestinationCount(&modem_), 1u);
  closed = true;
  router.reset();
  log->Stop();
  EXPECT_FALSE(log->IsStarted());
}

// A start the logger refuses (here no router takes the modem's data) leaves the page on
// "DISABLED": the label tells what the logger does, not which button was pressed.
TEST_F(ForTestScreenTest, ARefusedStartReadsDisabled) {
  DataStreamObserver::UhfLogLink link;
  link.router = []() -> DataStreamRouter* { return nullptr; };
  link.modemStream = [this] { return std::shared_ptr<Util::IDataStream>(std::shared_ptr<void>(), &modem_); };
  DataStreamObserver::SetUhfGnssLogLink(link);
  Open(ForTestScreen::kScreenId);
  Press("Enable uhf->gnss Logging");
  EXPECT_FALSE(DataStreamObserver::GetUhfGnssLogObserver().IsStarted());
  EXPECT_EQ(Status(), L"DISABLED");
}

TEST_F(ForTestScreenTest, OpensTheApplyTestAndSwitchesTheMapDatabase) {
  Open(ForTestScreen::kScreenId);
  const std::wstring before = Value("Stng/Common/UormSelector/IsOldUormUsed");
  Press("Is old map data base used");
  EXPECT_NE(Value("Stng/Common/UormSelector/IsOldUormUsed"), before);
  Press("Test apply button");
  EXPECT_EQ(CurrentId(), ForTestScreen::kApplyTestScreenId);
}

}  // namespace
