// The wait for the welcome text after an upload, on a scripted line and a clock that never
// sleeps.
#include "Devices/CommunicationDevices/ModemFirmware/WelcomeFirmwareUpdater.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>

namespace ModemFirmware {
namespace {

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

class CountingClock : public Firmware::IFirmwareClock {
 public:
  std::int64_t sleptMs = 0;
  std::int64_t NowMs() override { return sleptMs; }
  void SleepMs(int ms) override { sleptMs += ms; }
};

struct Captured {
  std::vector<std::string> lines;
  Firmware::LogSink Sink() {
    return [this](const std::string& text) { lines.push_back(text); };
  }
  bool Has(const std::string& part) const {
    for (const auto& line : lines)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }
};

TEST(WelcomeFirmwareUpdater, SplitWelcomeEndsTheWaitAtTheSecondPart) {
  CountingClock clock;
  UHFModemFirmwareUpdater updater(clock);
  Captured log;
  updater.SetLog(log.Sink());
  ScriptedLine line;
  line.reads = {"", "AWRocs Real ", "Time Software 2.2\r\n", "never read"};
  EXPECT_TRUE(updater.AfterInstallFirmware(line));
  EXPECT_EQ(3, line.readCount);
  EXPECT_EQ(3000, clock.sleptMs);
  EXPECT_TRUE(log.Has("[UHFModemFirmwareUpdater::AfterInstallFirmware at "));
  EXPECT_TRUE(log.Has(":50]0"));
  EXPECT_TRUE(log.Has(":50]2"));
  EXPECT_TRUE(log.Has("Read from port[size=12]"));
  EXPECT_TRUE(log.Has("UHFModemFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - "
                      "sucessfully received \"AWRocs Real Time Software\" wecome string."));
}

TEST(WelcomeFirmwareUpdater, SilentModemUsesEveryReadThenFails) {
  CountingClock clock;
  UHFModemFirmwareUpdater updater(clock);
  Captured log;
  updater.SetLog(log.Sink());
  ScriptedLine line;
  EXPECT_FALSE(updater.AfterInstallFirmware(line));
  EXPECT_EQ(80, line.readCount);
  EXPECT_EQ(80000, clock.sleptMs);
  EXPECT_EQ("UHFModemFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure - No \"AWRocs "
            "Real Time Software\" wecome string received.",
            log.lines.back());
}

TEST(WelcomeFirmwareUpdater, BoardWithOtherTextLogsEveryReadAndFails) {
  CountingClock clock;
  ComBoardFirmwareUpdater updater(clock);
  Captured log;
  updater.SetLog(log.Sink());
  ScriptedLine line;
  for (int i = 0; i < 25; ++i) line.reads.push_back("boot ");
  EXPECT_FALSE(updater.AfterInstallFirmware(line));
  EXPECT_EQ(20, line.readCount);
  EXPECT_EQ(10000, clock.sleptMs);
  int sizes = 0;
  for (const auto& text : log.lines) sizes += text == "Read from port[size=5]";
  EXPECT_EQ(20, sizes);
  std::string everything;
  for (int i = 0; i < 20; ++i) everything += "boot ";
  EXPECT_TRUE(log.Has(everything)) << "the full answer so far after the last read";
  const std::size_t n = log.lines.size();
  ASSERT_GE(n, 2u);
  EXPECT_EQ("ComBoardFirmwareUpdater::AfterInstallFirmware - Have not received the \"ORVANTE Y.Q. COM FW Version\" string "
            "after update.",
            log.lines[n - 2]);
  EXPECT_EQ("ComBoardFirmwareUpdater::AfterInstallFirmware - Finished after install firmware procedure without receiving "
            "welocme struing.",
            log.lines[n - 1]);
}

TEST(WelcomeFirmwareUpdater, BeforeHookLogsItsTwoLines) {
  CountingClock clock;
  UHFModemFirmwareUpdater updater(clock);
  Captured log;
  updater.SetLog(log.Sink());
  ScriptedLine line;
  EXPECT_TRUE(updater.BeforeInstallFirmware(line));
  ASSERT_EQ(2u, log.lines.size());
  EXPECT_EQ("UHFModemFirmwareUpdater::BeforeInstallFirmware - Started before install firmware procedure.", log.lines[0]);
  EXPECT_EQ("UHFModemFirmwareUpdater::BeforeInstallFirmware - Finished before install firmware procedure.", log.lines[1]);
}

}  // namespace
}  // namespace ModemFirmware
