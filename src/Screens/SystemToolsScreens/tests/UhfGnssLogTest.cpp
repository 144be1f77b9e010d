// The UHF-to-GNSS data logger over a router of its own and a stand-in modem stream: the file's
// name, its bytes (only those routed while it ran), a second log in a new file, the file that
// cannot be made (the log stays stopped), a folder with an empty root (the log runs in the device
// root) and a modem without a stream (the log runs, routing nothing).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <regex>
#include <thread>

#include "DeviceManager/DataStreamRouter.h"
#include "Screens/SystemToolsScreens/UhfGnssLogObserver.h"
#include "Screens/SystemToolsScreens/tests/ChunkedAir.h"
#include "Utils/FileSystem/Directory.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Streams/CDataStream.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

Util::FileSystem::Directory Folder(const std::string& path) {
  return Util::FileSystem::Directory(new Util::FileSystem::WStringDevice(Util::Utf8ToWide(path)));
}

Bytes ReadAll(const std::wstring& path) {
  std::ifstream file(Util::WideToUtf8(path), std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class UhfGnssLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/uhf-log-XXXXXX";
    dir_ = ::mkdtemp(pattern);
    DataStreamObserver::UhfLogLink link;
    link.router = [this] { return &router_; };
    link.modemStream = [this] {
      ++streamRequests_;
      return std::shared_ptr<Util::IDataStream>(std::shared_ptr<void>(), &modem_);
    };
    logger_ = DataStreamObserver::MakeUhfGnssLogObserver(link);
  }
  void TearDown() override {
    logger_.reset();
    router_.RemoveAll();
    fs::remove_all(dir_);
  }
  // The router writes on its own thread: wait (bounded) until the file holds `size` bytes.
  static bool WaitForSize(const std::wstring& path, std::size_t size) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      std::error_code error;
      if (fs::file_size(Util::WideToUtf8(path), error) >= size && !error) return true;
      std::this_thread::yield();
    }
    return false;
  }

  // The logs in the folder that are not in `known`: the one a start just made.
  std::wstring NewLog(const std::vector<std::wstring>& known) const {
    std::vector<std::wstring> fresh;
    for (const fs::directory_entry& entry : fs::directory_iterator(dir_)) {
      const std::wstring path = Util::Utf8ToWide(entry.path().string());
      if (std::find(known.begin(), known.end(), path) == known.end()) fresh.push_back(path);
    }
    return fresh.size() == 1 ? fresh.front() : std::wstring();
  }

  std::string dir_;
  ChunkedAir air_;
  Util::CDataStream modem_{"uhf", &air_, nullptr};
  DataStreamRouter router_;
  int streamRequests_ = 0;
  std::unique_ptr<DataStreamObserver::IUhfGnssLogObserver> logger_;
};

TEST_F(UhfGnssLogTest, FileHoldsExactlyTheBytesRoutedWhileItRan) {
  ASSERT_TRUE(logger_->Start(Folder(dir_)));
  EXPECT_TRUE(logger_->IsStarted());
  const std::wstring first = NewLog({});
  ASSERT_FALSE(first.empty());
  const std::regex name("^UhfOut_[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}\\.log$");
  EXPECT_TRUE(std::regex_match(fs::path(Util::WideToUtf8(first)).filename().string(), name))
      << Util::WideToUtf8(first);

  Bytes sent;
  for (int chunk = 0; chunk < 8; ++chunk) {
    Bytes bytes;
    for (int i = 0; i < 100 + chunk; ++i) bytes.push_back(static_cast<unsigned char>((chunk * 37 + i) & 0xff));
    bytes.push_back(0);  // NUL bytes are data too
    air_.Push(bytes);
    sent.insert(sent.end(), bytes.begin(), bytes.end());
  }
  // Flushed per chunk: the bytes are in the file while the log still runs.
  ASSERT_TRUE(WaitForSize(first, sent.size()));
  EXPECT_EQ(ReadAll(first), sent);
  logger_->Stop();
  EXPECT_FALSE(logger_->IsStarted());
  EXPECT_EQ(router_.GetRouteCount(), 0u);

  // Nothing the modem sends while stopped reaches the closed file; the stand-in keeps it queued,
  // as a port would, for the next log, which is a new file.
  air_.Push(Bytes(50, 0xAA));
  ASSERT_TRUE(logger_->Start(Folder(dir_)));
  const std::wstring second = NewLog({first});
  ASSERT_FALSE(second.empty()) << "a new file";
  air_.Push(Bytes{1, 2, 3});
  // The queued 50 bytes, then the three sent after the start (set in place: gcc's -O3 reports an
  // insert at the vector's end as a read and write past it).
  Bytes expected(53, 0xAA);
  expected[50] = 1, expected[51] = 2, expected[52] = 3;
  ASSERT_TRUE(WaitForSize(second, expected.size()));
  // A start while running ends the running log first.
  ASSERT_TRUE(logger_->Start(Folder(dir_)));
  EXPECT_EQ(router_.GetDestinationCount(&modem_), 1u);
  logger_->Stop();
  EXPECT_EQ(ReadAll(first), sent);
  EXPECT_EQ(ReadAll(second), expected);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 3);
}

TEST_F(UhfGnssLogTest, FailuresLeaveItStoppedAndStopWhileStoppedOnlyAsksForTheModemsStream) {
  // A stop while stopped still asks for the modem's stream (which opens its port) and routes nothing.
  logger_->Stop();
  EXPECT_EQ(streamRequests_, 1);
  EXPECT_FALSE(logger_->IsStarted());
  EXPECT_EQ(router_.GetRouteCount(), 0u);

  // A file that cannot be made is refused before the modem is asked, unreported.
  {
    const TestSupport::LogCapture log;
    EXPECT_FALSE(logger_->Start(Folder(dir_ + "/missing")));
    EXPECT_TRUE(log.TextNow().empty()) << Util::WideToUtf8(log.TextNow());
  }
  EXPECT_FALSE(logger_->IsStarted());
  EXPECT_EQ(router_.GetRouteCount(), 0u);
  EXPECT_TRUE(fs::is_empty(dir_));
  EXPECT_EQ(streamRequests_, 1);
  // A start while stopped asks for the modem's stream once, after its file is made.
  ASSERT_TRUE(logger_->Start(Folder(dir_)));
  EXPECT_EQ(streamRequests_, 2);
  logger_->Stop();
  EXPECT_EQ(streamRequests_, 2) << "a running log's stop removes its route without asking again";

  int noModemRequests = 0;
  DataStreamObserver::UhfLogLink noModem;
  noModem.router = [this] { return &router_; };
  noModem.modemStream = [&noModemRequests] {
    ++noModemRequests;
    return std::shared_ptr<Util::IDataStream>();
  };
  auto logger = DataStreamObserver::MakeUhfGnssLogObserver(noModem);
  // Without a modem stream the log still counts as started, its file made; nothing is routed.
  EXPECT_TRUE(logger->Start(Folder(dir_)));
  EXPECT_TRUE(logger->IsStarted());
  EXPECT_EQ(router_.GetRouteCount(), 0u);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
  logger.reset();
  EXPECT_EQ(noModemRequests, 1);
}

// The card's root while no card is in has an empty root text: the log then runs in the device's
// root (never this machine's "/"), and so does a folder with no root at all.
TEST_F(UhfGnssLogTest, AFolderWithAnEmptyRootLogsInTheDeviceRoot) {
  const fs::path device = fs::path(dir_) / "device";
  fs::create_directories(device);
  ::setenv("YQ_DEVICE_ROOT", device.c_str(), 1);
  Util::ReloadFolderRoots();
  struct Restore {
    ~Restore() {
      ::unsetenv("YQ_DEVICE_ROOT");
      Util::ReloadFolderRoots();
    }
  } restore;
  const struct {
    const char* what;
    Util::FileSystem::Directory folder;
  } cases[] = {{"empty root text", Folder("")}, {"no root", Util::FileSystem::Directory()}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    std::vector<std::wstring> before;
    for (const fs::directory_entry& entry : fs::directory_iterator(device))
      before.push_back(Util::Utf8ToWide(entry.path().string()));
    ASSERT_TRUE(logger_->Start(each.folder));
    EXPECT_TRUE(logger_->IsStarted());
    EXPECT_EQ(router_.GetDestinationCount(&modem_), 1u);
    std::wstring log;
    for (const fs::directory_entry& entry : fs::directory_iterator(device)) {
      const std::wstring path = Util::Utf8ToWide(entry.path().string());
      if (std::find(before.begin(), before.end(), path) == before.end()) log = path;
    }
    ASSERT_FALSE(log.empty()) << "a new file in the device root";
    EXPECT_EQ(fs::path(log).filename().string().rfind("UhfOut_", 0), 0u);
    air_.Push(Bytes{7, 0, 9});
    EXPECT_TRUE(WaitForSize(log, 3));
    logger_->Stop();
    EXPECT_EQ(ReadAll(log), (Bytes{7, 0, 9}));
  }
}

// Without the device manager's router the start is refused and nothing is made.
TEST(UhfGnssLogRouter, AStartWithoutARouterIsRefused) {
  DataStreamObserver::UhfLogLink link;
  link.router = [] { return static_cast<DataStreamRouter*>(nullptr); };
  link.modemStream = [] { return std::shared_ptr<Util::IDataStream>(); };
  auto logger = DataStreamObserver::MakeUhfGnssLogObserver(link);
  EXPECT_FALSE(logger->Start(Folder("/tmp")));
  EXPECT_FALSE(logger->IsStarted());
}

TEST_F(UhfGnssLogTest, ALoggerDestroyedStoppedLeavesTheModemAlone) {
  logger_.reset();
  EXPECT_EQ(streamRequests_, 0);
}

// At the program's exit the device manager's close has taken the routes away first: the logger's
// end neither asks for the modem's stream nor touches the router.
TEST_F(UhfGnssLogTest, ALoggerDestroyedRunningOnlyLetsItsPartsGo) {
  ASSERT_TRUE(logger_->Start(Folder(dir_)));
  ASSERT_EQ(router_.GetRouteCount(), 1u);
  // Nothing is sent meanwhile, so the route left behind writes nothing before the router's close.
  logger_.reset();
  EXPECT_EQ(streamRequests_, 1);
  EXPECT_EQ(router_.GetRouteCount(), 1u) << "the route is the router's close to take";
  router_.RemoveAll();
}

TEST(UhfGnssLogNames, AreNewEveryTime) {
  EXPECT_NE(DataStreamObserver::MakeUhfLogFileName(), DataStreamObserver::MakeUhfLogFileName());
}

}  // namespace
