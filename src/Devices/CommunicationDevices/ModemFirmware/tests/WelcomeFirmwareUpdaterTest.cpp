// The wait for the welcome text after an upload, on a scripted line and a clock that never
// sleeps.
#include "Devices/CommunicationDevices/ModemFirmware/WelcomeFirmwareUpdater.h"

#include <gtest/gtest.h>

#include "Devices/CommunicationDevices/ModemFirmware/BasicPortLine.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Ports/BasicPort.h"
#include "Utils/Ports/PortMap.h"
#include "Utils/Ports/PseudoTerminal.h"
#include "Utils/Text/TextConversion.h"

#include <chrono>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace ModemFirmware {
namespace {

// Stands in for the device's line. Once the script is used up, further reads get nothing, so an
// empty script is a silent device; readCount goes on counting.
class ScriptedLine : public Firmware::IFirmwareLine {
 public:
  std::deque<std::string> reads;  // one entry per read; "" is a read that gets nothing
  int readCount = 0;
  int Write(const void*, int count, int) override { return count; }
  int Read(void* buffer, int count, int) override {
    ++readCount;
    if (reads.empty()) return 0;
    const std::string next = reads.front();
    reads.pop_front();
    // The entry has already left the queue, so whatever exceeds the caller's buffer is dropped and
    // not kept for the next read.
    const int n = std::min<int>(count, static_cast<int>(next.size()));
    std::memcpy(buffer, next.data(), static_cast<std::size_t>(n));
    return n;
  }
  bool Purge(unsigned) override { return true; }
  bool IsOpen() const override { return true; }
  void Close() override {}
  bool ReapplyBaudRate() override { return true; }
  bool IsFileSystemInitialized() override { return false; }
};

// Sleeping only moves the time forward, so a test ends at once and sleptMs shows the sleep the
// updater asked for: reads times readMs.
class CountingClock : public Firmware::IFirmwareClock {
 public:
  std::int64_t sleptMs = 0;
  std::int64_t NowMs() override { return sleptMs; }
  void SleepMs(int ms) override { sleptMs += ms; }
};

// Every record the trace's default category receives while the object lives, one entry each.
class Captured {
 public:
  Captured() {
    Util::Logger& logger = Util::Logger::Instance();
    // The logger is shared by the whole process, so its settings are remembered here for the
    // destructor to put back.
    wasEnabled_ = logger.IsCategoryEnabled(0);
    hadPort_ = logger.HasOutput(Util::LogOutput::Port);
    logger.EnableCategory(0, true);
    logger.SetOutput(true, Util::LogOutput::Port);
    // The sink holds its own share of the state and not a pointer to this object, so the records
    // and their lock stay alive for as long as the sink does.
    Util::SetDebugOutputSink([state = state_](const std::wstring& text) {
      std::lock_guard<std::mutex> guard(state->lock);
      state->records.push_back(Util::WideToUtf8(text));
    });
  }
  ~Captured() {
    Util::Logger& logger = Util::Logger::Instance();
    // Recording stops first; then the category and the port output return to what they were, so
    // that later tests find the logger unchanged.
    Util::SetDebugOutputSink(nullptr);
    logger.EnableCategory(0, wasEnabled_);
    if (!hadPort_) logger.SetOutput(false, Util::LogOutput::Port);
  }
  // The records as lines: a record without a line end runs on into the next one.
  std::vector<std::string> Lines() const {
    // Starts with one open line that characters are added to. The records "at x:50]" and "0\n"
    // give the single line "at x:50]0"; the empty line opened by the last line end is removed
    // below.
    std::vector<std::string> lines(1);
    for (const std::string& record : Records()) {
      for (char c : record) {
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
      }
    }
    if (lines.back().empty()) lines.pop_back();
    return lines;
  }
  std::vector<std::string> Records() const {
    // Copied under the lock, since the sink may be adding a record from another thread.
    std::lock_guard<std::mutex> guard(state_->lock);
    return state_->records;
  }
  bool Has(const std::string& part) const {
    for (const auto& line : Lines())
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  struct State {
    std::mutex lock;
    std::vector<std::string> records;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
  bool wasEnabled_ = false;
  bool hadPort_ = false;
};

// The first read gets nothing, the second 12 bytes and the third the rest, which completes the
// welcome. The wait must stop there: three reads, three sleeps of 1000 ms, and the fourth entry
// stays in the script.
TEST(WelcomeFirmwareUpdater, SplitWelcomeEndsTheWaitAtTheSecondPart) {
  CountingClock clock;
  UHFModemFirmwareUpdater updater(clock);
  Captured log;
  ScriptedLine line;
  line.reads = {"", "AWRocs Real ", "Time Software 2.2\r\n", "never read"};
  EXPECT_TRUE(updater.AfterInstallFirmware(line));
  EXPECT_EQ(3, line.readCount);
  EXPECT_EQ(3000, clock.sleptMs);
  EXPECT_TRUE(log.Has("[UHFModemFirmwareUpdater::AfterInstallFirmware at "));
  // Matches only when the location and the result were joined into one line: 50 is the table's
  // sourceLine, followed by the result of the empty read.
  EXPECT_TRUE(log.Has(":50]0"));
  EXPECT_TRUE(log.Has(":50]2"));
  // The location is a record without a line end; the read result is one of its own.
  const std::vector<std::string> records = log.Records();
  int locations = 0;
  // Stops one short of the end because each location is checked together with the record after it.
  for (std::size_t i = 0; i + 1 < records.size(); ++i) {
    if (records[i].find("[UHFModemFirmwareUpdater::AfterInstallFirmware at ") != 0) continue;
    ++locations;
    EXPECT_EQ(":50]", records[i].substr(records[i].size() - 4)) << records[i];
    EXPECT_TRUE(records[i + 1] == "0\n" || records[i + 1] == "2\n") << records[i + 1];
  }
  EXPECT_EQ(3, locations);
  EXPECT_TRUE(log.Has("Read from port[size=12]"));
  EXPECT_TRUE(log.Has("UHFModemFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - "
                      "sucessfully received \"AWRocs Real Time Software\" wecome string."));
}

// An empty script makes every read come back with nothing, so the limit of 80 reads ends the wait,
// after 80 sleeps of 1000 ms.
TEST(WelcomeFirmwareUpdater, SilentModemUsesEveryReadThenFails) {
  CountingClock clock;
  UHFModemFirmwareUpdater updater(clock);
  Captured log;
  ScriptedLine line;
  EXPECT_FALSE(updater.AfterInstallFirmware(line));
  EXPECT_EQ(80, line.readCount);
  EXPECT_EQ(80000, clock.sleptMs);
  EXPECT_EQ("UHFModemFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - No \"AWRocs "
            "Real Time Software\" wecome string received.",
            log.Lines().back());
}

TEST(WelcomeFirmwareUpdater, BoardWithOtherTextLogsEveryReadAndFails) {
  CountingClock clock;
  ComBoardFirmwareUpdater updater(clock);
  Captured log;
  ScriptedLine line;
  // Five entries more than the 20 reads allowed, so it is the limit that ends the wait and not the
  // end of the script.
  for (int i = 0; i < 25; ++i) line.reads.push_back("boot ");
  EXPECT_FALSE(updater.AfterInstallFirmware(line));
  EXPECT_EQ(20, line.readCount);
  EXPECT_EQ(10000, clock.sleptMs);
  int sizes = 0;
  for (const auto& text : log.Lines()) sizes += text == "Read from port[size=5]";
  EXPECT_EQ(20, sizes);
  std::string everything;
  for (int i = 0; i < 20; ++i) everything += "boot ";
  // All 20 pieces, 100 characters, stand together only in the answer traced after the last read,
  // which shows that earlier pieces are kept.
  EXPECT_TRUE(log.Has(everything)) << "the full answer so far after the last read";
  const std::vector<std::string> lines = log.Lines();
  const std::size_t n = lines.size();
  // Must stop the test here: with fewer than two lines, n - 2 would wrap round and index far
  // outside the vector.
  ASSERT_GE(n, 2u);
  EXPECT_EQ("ComBoardFirmwareUpdater::AfterInstallFirmware - Have not received the \"ORVANTE Y.Q. COM FW Version\" string "
            "after update.",
            lines[n - 2]);
  EXPECT_EQ("ComBoardFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure without receiving "
            "welocme struing.",
            lines[n - 1]);
}

TEST(WelcomeFirmwareUpdater, BeforeHookLogsItsTwoLines) {
  CountingClock clock;
  UHFModemFirmwareUpdater updater(clock);
  Captured log;
  ScriptedLine line;
  EXPECT_TRUE(updater.BeforeInstallFirmware(line));
  const std::vector<std::string> lines = log.Lines();
  ASSERT_EQ(2u, lines.size());
  EXPECT_EQ("UHFModemFirmwareUpdater::BeforeInstallFirmware - Started before install firmware procedure.", lines[0]);
  EXPECT_EQ("UHFModemFirmwareUpdater::BeforeInstallFirmware - Finished before install firmware procedure.", lines[1]);
}

// On a real serial line one read waits its whole window: a welcome that comes in two pieces a
// pause apart, within the window, is one read.
TEST(WelcomeFirmwareUpdater, OneReadTakesWhatArrivesWithinItsWindow) {
  Communication::PseudoTerminal modem;
  ASSERT_TRUE(modem.IsOpen());
  // The port name must be mapped to the pseudo-terminal before Open looks it up.
  Communication::SetPortMapping(L"COM71", Util::Utf8ToWide(modem.GetDevicePath()));
  BasicPort port;
  ASSERT_TRUE(port.Open(L"Serial:COM71:115200"));
  BasicPortLine line(port);
  // The updater's sleep passes at once, so the first read starts right away and only its own
  // window, in real time, can join the two pieces.
  CountingClock clock;
  UHFModemFirmwareUpdater updater(clock);
  Captured log;
  std::thread device([&] {
    modem.Write("AWRocs Real ");
    // The restarting modem's own pause between its two pieces, well inside the 1000 ms read.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    modem.Write("Time Software 2.2\r\n");
  });
  // EXPECT and not ASSERT, because leaving the test here would destroy a thread not yet joined,
  // which ends the whole program.
  EXPECT_TRUE(updater.AfterInstallFirmware(line));
  // The thread uses the pseudo-terminal, so it has to finish before the port is closed and the
  // locals go.
  device.join();
  port.Close();
  // 12 bytes of the first piece and 19 of the second, with its line end.
  EXPECT_TRUE(log.Has("Read from port[size=31]")) << "both pieces in the first read";
  EXPECT_FALSE(log.Has("Read from port[size=12]"));
}

}  // namespace
}  // namespace ModemFirmware
