// Raw-data recording: the board-memory names, refused texts, card paths, and against the
// simulated board the memory recording's commands and growing file and the disk recording whose
// file holds exactly the bytes the board sent on its raw-data port.

#include "ReceiverServices/Recording/DataRecorder.h"
#include "ReceiverServices/Recording/GnssDataRecorderDisk.h"
#include "ReceiverServices/Recording/GnssDataRecorderMem.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <atomic>
#include <mutex>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/tests/Support/WaitFor.h"

namespace WQRM {
namespace {

TEST(RecordingNamesTest, BoardMemoryNamesAreShortenedToThirtyOneBytes) {
  struct Case {
    std::wstring name;
    std::string shortened, prefix;
  } cases[] = {
      {L"abcdefghijklmnopqrstuvwxyz0123456789ABCD", "abcdefghijklmnopqrst56789ABCD" + std::string(), ""},
      {std::wstring(31, L'x'), std::string(31, 'x'), std::string(20, 'x')},
      {L"ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRST"},
      {L"short", "short", "short"},
  };
  // 40 characters: the first 20 and the last 11.
  cases[0].shortened = "abcdefghijklmnopqrst" + std::string("3456789ABCD");
  cases[0].prefix = "abcdefghijklmnopqrst";
  for (const Case& c : cases) {
    EXPECT_EQ(GnssDataRecorderMem::ShortenName(c.name), c.shortened);
    EXPECT_EQ(GnssDataRecorderMem::RotationPrefix(c.name), c.prefix);
  }
  EXPECT_EQ(GnssDataRecorderMem::ShortenName(std::wstring(40, L'\u00e9')).size(), 31u);  // UTF-8 bytes
}

TEST(RecordingNamesTest, EventTextsThatCouldStartACommandAreLeftOut) {
  const std::vector<std::string> marks = GnssDataRecorderBase::MakeEventMarks(
      {"Point 12", "x\";set,reset,yes", "a;b", "50%", "x@00", "line\nbreak", std::string("bell\a")});
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks[0], "event,\"Point 12\"");
  EXPECT_TRUE(GnssDataRecorderBase::BuildMessageList(true, 1.0).IsEmpty());
  ASSERT_EQ(GnssDataRecorderBase::BuildMessageList(false, 0.5).Entries().size(), 1u);
  EXPECT_EQ(GnssDataRecorderBase::BuildMessageList(false, 0.5).Entries()[0].format, 1);
}

TEST(RecordingNamesTest, RotatedFilesCarryTheBoardsDateAndTime) {
  SYSTEMTIME when{};
  when.wYear = 2024;
  when.wMonth = 3;
  when.wDay = 1;
  when.wHour = 10;
  when.wMinute = 0;
  when.wSecond = 5;
  EXPECT_EQ(GnssDataRecorderDisk::RotatedName(L"\\Storage Card\\raw.bwx", when),
            L"\\Storage Card\\raw_20240301_100005.bwx");
  EXPECT_EQ(GnssDataRecorderDisk::RotatedName(L"\\Storage Card\\raw", when), L"\\Storage Card\\raw_20240301_100005");
  EXPECT_EQ(Gnss::GnssStreamLogger::TemporaryName(L"\\Storage Card\\raw.bwx"), L"\\Storage Card\\~raw.tmp");
}

// The board's times of day ("~~" frames: four bytes of milliseconds, low byte first) in a file.
std::vector<std::uint32_t> EpochTimes(const std::string& bytes) {
  std::vector<std::uint32_t> times;
  for (std::size_t at = bytes.find("~~005"); at != std::string::npos && at + 9 <= bytes.size();
       at = bytes.find("~~005", at + 1)) {
    std::uint32_t ms = 0;
    for (int i = 3; i >= 0; --i) ms = ms << 8 | static_cast<unsigned char>(bytes[at + 5 + static_cast<std::size_t>(i)]);
    times.push_back(ms);
  }
  return times;
}

class RecordingBoardTest : public Testing::SimulatedBoardTest {
 protected:
  void TearDown() override {
    recorder_.reset();
    command_.reset();
    raw_.reset();
    Testing::SimulatedBoardTest::TearDown();
  }

  void Board(const std::string& scenario) {
    command_ = StartLocalModel(scenario, {L"GTA1", L"GTA2"});
    raw_ = ModelOn(L"sharedmem:GTA2");
    recorder_ = std::make_unique<DataRecorder>(
        [this](int port) { return port == 1 ? raw_ : command_; }, nullptr);
  }

  void Card() {
    std::filesystem::create_directories(root_ + "/device/Storage Card");
    ASSERT_TRUE(Util::IsStorageDevicePresent());
  }

  // The board's clock on by whole seconds. Each step ends on conditions, never on pauses, so a
  // loaded machine only makes it slower: the board has sent the second's epoch; a disk recording
  // has taken it (with time tracking: the logger's clock has seen its time, so a switch to the next
  // file that epoch completed is queued) and any switch has finished, with the next file's enable
  // lines read by the board before it sends the next epoch.
  void Seconds(int count) {
    auto disk = std::dynamic_pointer_cast<GnssDataRecorderDisk>(recorder_->HasRecorder(1) ? recorder_->GetRecorder(1)
                                                                                            : nullptr);
    for (int i = 0; i < count; ++i) {
      const std::int64_t before = disk ? disk->GetLogger().GetBytesWritten() : 0;
      simClock_->Advance(1000);
      BoardServiced();
      if (!disk || !disk->GetLogger().IsLogging()) continue;
      Gnss::GnssStreamLogger& logger = disk->GetLogger();
      if (!logger.IsReceiverTimeTracking()) {
        EXPECT_TRUE(TestSupport::WaitFor([&] { return logger.GetBytesWritten() > before; }, kLongWaitMs));
        continue;
      }
      const std::vector<std::uint32_t> sent = EpochTimes(sim_->GetTranscript().SentBytes("dev/ser/b"));
      if (sent.empty()) continue;  // the board has not yet read the enable lines
      EXPECT_TRUE(TestSupport::WaitFor([&] { return MsOfDay(logger.GetReceiverTime()) == sent.back(); }, kLongWaitMs))
          << "epoch " << sent.back();
      EXPECT_TRUE(TestSupport::WaitFor([&] { return !logger.IsRotating(); }, kLongWaitMs));
      BoardServiced();
    }
  }

  // The board's loop has run a whole round after this call: what was due has been sent and what
  // had reached its ports has been read.
  void BoardServiced() {
    for (int round = 0; round < 30 && !sim_->Sync(); ++round) {
    }
  }

  static std::uint32_t MsOfDay(const SYSTEMTIME& t) {
    return ((t.wHour * 60u + t.wMinute) * 60u + t.wSecond) * 1000u + t.wMilliseconds;
  }

  static constexpr int kLongWaitMs = 30000;

  static std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  ReceiverModelPtr command_, raw_;
  std::unique_ptr<DataRecorder> recorder_;
};

constexpr const char* kScenario = "position 55.75 37.6 150\naccuracy 0 fixed 0.01 0.02\nsatellites 9 6\n";

TEST_F(RecordingBoardTest, MemoryRecordingNamesTheFileOrdersTheSetAndGrowsTheBoardsFile) {
  Board(kScenario);
  std::vector<std::pair<int, std::wstring>> closed;
  recorder_->SetFileClosedHook([&](int kind, const std::wstring& file) { closed.emplace_back(kind, file); });
  const std::wstring name = L"abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  ASSERT_TRUE(recorder_->StartDataRecording(name, false, 1.0, 0, {"Start", "x\";set,reset,yes"}, 0));
  EXPECT_EQ(recorder_->GetRecordingPeriod(0), 1.0);
  ASSERT_FALSE(WaitForReceived("set,/cur/file/a,abcdefghijklmnopqrst3456789ABCD", 1).empty());
  ASSERT_FALSE(WaitForReceived("em,/cur/file/a,{/msg/def:1}", 1).empty());
  ASSERT_FALSE(WaitForReceived("event,\"Start\"", 1).empty());
  EXPECT_TRUE(ReceivedWith("reset").empty());  // the injected command never reached the board

  Seconds(3);
  std::vector<FileListEntry> files;
  ASSERT_EQ(command_->GetFileManager()->ListFiles(files), 1);
  ASSERT_EQ(files.size(), 1u);
  EXPECT_EQ(files[0].name, "abcdefghijklmnopqrst3456789ABCD");
  const std::int64_t first = files[0].size;
  EXPECT_GT(first, 0);
  Seconds(2);
  files.clear();
  ASSERT_EQ(command_->GetFileManager()->ListFiles(files), 1);
  EXPECT_GT(files[0].size, first);

  EXPECT_TRUE(closed.empty());
  recorder_->StopDataRecording(0);
  ASSERT_FALSE(WaitForReceived("dm,/cur/file/a", 1).empty());
  // The closed file is told by the name the board lists.
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].first, 0);
  EXPECT_EQ(closed[0].second, L"abcdefghijklmnopqrst3456789ABCD");
  EXPECT_FALSE(recorder_->HasRecorder(0));
  EXPECT_EQ(recorder_->GetRecordingPeriod(0), static_cast<double>(INT_MAX)) << "no period once it stopped";
}

TEST_F(RecordingBoardTest, MemoryRotationWritesItsFiveSettingsInOrderAndNoOutputLine) {
  // The pieces the board made of an earlier rotating recording and of this one, and a stranger.
  Board(kScenario + std::string("file ABCDEFGHIJKLMNOPQRST0002 200\nfile ABCDEFGHIJKLMNOPQRST0001 100\n"
                                "file OTHER 10\nfile ABCDEFGHIJKLMNOPQRS 10\n"));
  std::mutex lock;
  std::vector<std::pair<int, std::wstring>> closed;
  recorder_->SetFileClosedHook([&](int kind, const std::wstring& file) {
    std::lock_guard<std::mutex> guard(lock);
    closed.emplace_back(kind, file);
  });
  ASSERT_TRUE(recorder_->StartDataRecording(L"ABCDEFGHIJKLMNOPQRSTUVWXY", false, 0.5, 60, {}, 0));
  const char* writes[] = {"set,/par/log/rot/rmold,on", "set,/par/log/rot/sc/period,60", "set,/par/log/a/sc/period,0.5",
                          "set,/par/cmd/create/pre/a,ABCDEFGHIJKLMNOPQRST", "set,/par/log/rot/mode,on"};
  std::int64_t previous = -1;
  for (const char* write : writes) {
    const auto found = WaitForReceived(write, 1);
    ASSERT_EQ(found.size(), 1u) << write;
    EXPECT_GE(found[0].timeMs, previous);
    previous = found[0].timeMs;
  }
  const auto received = sim_->GetTranscript().Received("dev/ser/a");
  std::size_t last = 0;
  for (const char* write : writes) {  // in this order
    std::size_t at = last;
    while (at < received.size() && received[at].bytes.find(write) == std::string::npos) ++at;
    EXPECT_LT(at, received.size()) << write;
    last = at;
  }
  EXPECT_TRUE(ReceivedWith("em,/cur/file/a").empty());
  EXPECT_TRUE(ReceivedWith("cur/file/a,").empty());
  {
    std::lock_guard<std::mutex> guard(lock);
    EXPECT_TRUE(closed.empty()) << "nothing is told while the recording runs";
  }
  recorder_->StopDataRecording(0);
  EXPECT_EQ(WaitForReceived("set,/par/log/rot/mode,off", 1).size(), 1u);
  EXPECT_TRUE(ReceivedWith("dm,/cur/file/a").empty());
  // The board names the pieces after the prefix: those it lists are told, in name order.
  std::lock_guard<std::mutex> guard(lock);
  EXPECT_EQ(closed, (std::vector<std::pair<int, std::wstring>>{{0, L"ABCDEFGHIJKLMNOPQRST0001"},
                                                               {0, L"ABCDEFGHIJKLMNOPQRST0002"}}));
}

// The board is asked for its file list at a rotating recording's stop only when the hook's
// taker wants the pieces: not without a hook, not while it answers no.
TEST_F(RecordingBoardTest, RotatedPiecesAreListedOnTheBoardOnlyWhenSomeoneWantsThem) {
  Board(kScenario + std::string("file ABCDEFGHIJKLMNOPQRST0001 100\n"));
  std::atomic<bool> wanted{false};
  std::vector<std::wstring> closed;
  auto record = [&] {
    ASSERT_TRUE(recorder_->StartDataRecording(L"ABCDEFGHIJKLMNOPQRSTUVWXY", false, 1.0, 60, {}, 0));
    recorder_->StopDataRecording(0);
  };
  record();  // no hook
  recorder_->SetFileClosedHook([&](int, const std::wstring& file) { closed.push_back(file); },
                               [&] { return wanted.load(); });
  record();  // a hook that wants nothing now
  EXPECT_EQ(ReceivedWith("set,/par/log/rot/mode,off").size(), 2u);
  EXPECT_TRUE(ReceivedWith("/log:on").empty());
  EXPECT_TRUE(closed.empty());
  wanted = true;
  record();
  EXPECT_EQ(ReceivedWith("/log:on").size(), 1u);
  EXPECT_EQ(closed, std::vector<std::wstring>{L"ABCDEFGHIJKLMNOPQRST0001"});
}

TEST_F(RecordingBoardTest, ARefusedWriteEndsTheStartWithTheStepsDoneKept) {
  Board(kScenario + std::string("fault 0 error 5 set,/par/log/rot/sc/period\n"));
  EXPECT_FALSE(recorder_->StartDataRecording(L"rotating", false, 1.0, 60, {}, 0));
  EXPECT_EQ(WaitForReceived("set,/par/log/rot/rmold,on", 1).size(), 1u);
  EXPECT_TRUE(ReceivedWith("/par/log/a/sc/period").empty());
  EXPECT_TRUE(ReceivedWith("/par/log/rot/mode").empty());
}

TEST_F(RecordingBoardTest, KindsWithoutARecorderAndIdleRecordersAnswerNoValue) {
  Board(kScenario);
  EXPECT_FALSE(recorder_->StartDataRecording(L"x", false, 1.0, 0, {}, 2));
  EXPECT_FALSE(recorder_->HasRecorder(2));
  EXPECT_EQ(recorder_->GetEpochCount(0), 2147483647);
  EXPECT_TRUE(recorder_->HasRecorder(0));
  EXPECT_EQ(recorder_->GetFileSize(0), 2147483647);
  // A name that would leave its place in the command line is refused before anything goes out.
  EXPECT_FALSE(recorder_->StartDataRecording(L"a,b;set,reset,yes", false, 1.0, 0, {}, 0));
  EXPECT_TRUE(ReceivedWith("cur/file/a").empty());
}

TEST_F(RecordingBoardTest, DiskRecordingHoldsExactlyTheBytesOfTheRawDataPort) {
  Board(kScenario);
  // Without a card the start fails and the port is left alone.
  EXPECT_FALSE(recorder_->StartDataRecording(L"raw.bwx", false, 1.0, 0, {}, 1));
  EXPECT_TRUE(ReceivedWith("cur/term").empty());
  Card();
  EXPECT_FALSE(recorder_->StartDataRecording(L"..\\outside.bwx", false, 1.0, 0, {}, 1));

  std::vector<std::pair<int, std::wstring>> closed;
  recorder_->SetFileClosedHook([&](int kind, const std::wstring& file) { closed.emplace_back(kind, file); });
  ASSERT_TRUE(recorder_->StartDataRecording(L"raw.bwx", false, 1.0, 0, {"Begin"}, 1));
  ASSERT_FALSE(WaitForReceived("em,,{/msg/def:1}", 1).empty());
  ASSERT_FALSE(WaitForReceived("event,\"Begin\"", 1).empty());
  Seconds(4);
  EXPECT_GT(recorder_->GetFileSize(1), 0);
  recorder_->StopDataRecording(1);
  ASSERT_EQ(closed.size(), 1u);
  EXPECT_EQ(closed[0].first, 1);
  EXPECT_EQ(Util::ToHostPathUtf8(closed[0].second), root_ + "/device/Storage Card/raw.bwx");

  const std::string file = ReadFile(root_ + "/device/Storage Card/raw.bwx");
  const std::string sent = sim_->GetTranscript().SentBytes("dev/ser/b");
  ASSERT_GT(file.size(), 300u);
  EXPECT_NE(file.find("~~"), std::string::npos);
  // One unbroken run of the board's bytes, from the first epoch to the reply to the stop.
  const std::size_t at = sent.find(file);
  ASSERT_NE(at, std::string::npos);
  EXPECT_EQ(at + file.size(), sent.size());
}

// A crash leaves the file being written under its temporary name, which nothing lists or sends;
// the next rotated start in that folder gives it its own name back, unless that name is taken.
TEST_F(RecordingBoardTest, AFileACrashLeftUnderItsTemporaryNameGetsItsNameBack) {
  const std::string folder = root_ + "/crash";
  std::filesystem::create_directories(folder);
  for (const char* name : {"~raw_1.tmp", "~raw_2.tmp", "raw_2.bwx", "~.tmp"}) std::ofstream(folder + "/" + name) << name;
  EXPECT_EQ(Gnss::GnssStreamLogger::RecoverTemporaryFiles(Util::Utf8ToWide(folder + "/"), L".bwx"), 1);
  EXPECT_EQ(ReadFile(folder + "/raw_1.bwx"), "~raw_1.tmp");
  EXPECT_EQ(ReadFile(folder + "/raw_2.bwx"), "raw_2.bwx");
  EXPECT_TRUE(std::filesystem::exists(folder + "/~raw_2.tmp"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/~.tmp"));
}

TEST_F(RecordingBoardTest, DiskRecordingWithTheRawPortDownFailsAndTouchesNothing) {
  Board(kScenario);
  Card();
  raw_->Disconnect();
  EXPECT_FALSE(recorder_->StartDataRecording(L"raw.bwx", false, 1.0, 0, {}, 1));
  EXPECT_FALSE(std::filesystem::exists(root_ + "/device/Storage Card/raw.bwx"));
}

}  // namespace
}  // namespace WQRM

namespace WQRM {
namespace {

std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(RecordingBoardTest, RotatedDiskFilesEndAtTheSlotBordersOfBoardTime) {
  Board(kScenario + std::string("start 2024-03-01T10:00:00Z\n"));
  Card();
  ASSERT_TRUE(recorder_->StartDataRecording(L"raw.bwx", false, 1.0, 10, {}, 1));
  const std::string card = root_ + "/device/Storage Card";
  Seconds(2);
  // While a file is written it carries its temporary name.
  std::vector<std::string> names = FolderNames(card);
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].substr(0, 5), "~raw_");
  EXPECT_EQ(names[0].substr(names[0].size() - 4), ".tmp");
  Seconds(30);
  // The byte count is the current file's only: it started again with each rotation.
  auto disk = std::dynamic_pointer_cast<GnssDataRecorderDisk>(recorder_->GetRecorder(1));
  const std::string current = Util::ToHostPathUtf8(disk->GetLogger().GetFileName());
  EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(current)), disk->GetLogger().GetBytesWritten());
  std::int64_t allFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(card)) allFiles += static_cast<std::int64_t>(entry.file_size());
  EXPECT_LT(recorder_->GetFileSize(1) * 2, allFiles);
  recorder_->StopDataRecording(1);

  names = FolderNames(card);
  int boardNamed = 0;
  for (const std::string& name : names) {
    ASSERT_NE(name.front(), '~') << name;
    // Files closed by a rotation are named from the board's date and time of their first epoch
    // (the last one may close before the board's time was seen and then has the local time).
    if (name.compare(0, 13, "raw_20240301_") != 0) continue;
    const std::vector<std::uint32_t> times = EpochTimes(ReadFile(card + "/" + name));
    ASSERT_FALSE(times.empty()) << name;
    if (times.size() < 2) continue;  // the file the stop closed right after it began
    ++boardNamed;
    char first[16];
    std::snprintf(first, sizeof first, "%02u%02u%02u", times.front() / 3600000, times.front() / 60000 % 60,
                  times.front() / 1000 % 60);
    EXPECT_EQ(name.substr(13, 6), first);
    // Every epoch of a file lies in one ten-second slot of board time; only the very first epoch
    // comes before the board's epoch interval is known and the file is aligned.
    for (std::size_t i = 1; i < times.size(); ++i) EXPECT_EQ(times[i] / 10000, times.back() / 10000) << name;
  }
  EXPECT_GE(boardNamed, 2);
}

}  // namespace
}  // namespace WQRM
