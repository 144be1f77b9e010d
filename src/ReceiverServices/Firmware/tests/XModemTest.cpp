#include "ReceiverServices/Firmware/FirmwareUpdater.h"

#include "LineStub.h"
#include "PtyLine.h"
#include "TestZip.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

extern char** environ;

using namespace Firmware;
using namespace FirmwareTest;

namespace {

class NoWaitClock final : public IFirmwareClock {
 public:
  std::int64_t NowMs() override { return now; }
  void SleepMs(int ms) override { now += ms; }
  std::int64_t now = 0;
};

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The board end: answers the start command, then hands the line to lrzsz rx.
bool UploadToRx(FirmwareUpdater& updater, const std::string& source, const std::string& target, bool crc) {
  int master = -1, slave = -1;
  if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) return false;
  termios raw{};
  ::tcgetattr(slave, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(slave, TCSANOW, &raw);
  ::tcsetattr(master, TCSANOW, &raw);
  std::thread board([&] {
    std::string seen;
    char c;
    while (seen.find("xmod image\r\n") == std::string::npos && ::read(slave, &c, 1) == 1) seen.push_back(c);
    const std::string answer = "Starting to Download\r\n";
    if (::write(slave, answer.data(), answer.size()) < 0) return;
    // rx talks over a socket pair that this thread relays to the line: on its way out rx
    // flushes its terminal, which on a pty could drop its last acknowledgement unread.
    int pair[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 0);
    posix_spawn_file_actions_adddup2(&actions, pair[1], 1);
    posix_spawn_file_actions_addclose(&actions, pair[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    // rx refuses paths outside its working folder, so it runs in the target's folder.
    const std::size_t cut = target.find_last_of('/');
    const std::string script = "cd '" + target.substr(0, cut) + "' && exec rx -q -X " + (crc ? "-c " : "") + "'" +
                               target.substr(cut + 1) + "'";
    std::vector<std::string> args = {"sh", "-c", script};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const bool spawned = posix_spawnp(&pid, "sh", &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(pair[1]);
    bool open = spawned;
    while (open) {
      pollfd fds[2] = {{slave, POLLIN, 0}, {pair[0], POLLIN, 0}};
      if (::poll(fds, 2, 100) < 0) break;
      char buffer[4096];
      if (fds[0].revents & POLLIN) {
        const ssize_t n = ::read(slave, buffer, sizeof buffer);
        if (n > 0 && ::write(pair[0], buffer, static_cast<std::size_t>(n)) < 0) open = false;
      }
      if (fds[1].revents & (POLLIN | POLLHUP)) {
        const ssize_t n = ::read(pair[0], buffer, sizeof buffer);
        if (n <= 0) open = false;
        else if (::write(slave, buffer, static_cast<std::size_t>(n)) < 0) open = false;
      }
    }
    ::close(pair[0]);
    if (spawned) {
      int status = 0;
      ::waitpid(pid, &status, 0);
    }
  });
  PtyLine line(master);
  const bool ok = updater.InstallFirmware(line, source);
  board.join();
  ::close(master);
  ::close(slave);
  return ok;
}

// A receiver in memory that says what it is told to.
class ScriptedReceiver final : public LineStub {
 public:
  std::string start = "C";
  int cancelAfterPackets = -1;  // CAN instead of ACK for this packet
  bool silentAfterStart = false;
  std::string ack = "\x06";
  std::string afterEnd;  // what the restarted board says in the same breath as the last ACK
  bool startWithAnswer = false;  // the start character in the same read as the start's answer...
  std::string repeatedStart;     // ...and the one it sends next when nothing answered it
  int failPacketWrites = 0;      // writes of packets that get nothing out
  FirmwareUpdater* stopAfterTwo = nullptr;  // asked to stop while the second packet goes out
  int packetsSeen = 0;
  int eots = 0;
  std::vector<std::size_t> packetSizes;

  int Write(const void* data, int count, int) override {
    std::lock_guard<std::mutex> lock(mutex_);
    const std::string bytes(static_cast<const char*>(data), static_cast<std::size_t>(count));
    if (bytes.find("xmod image") != std::string::npos) {
      Push("Starting to Download\r\n" + (startWithAnswer ? start : std::string()));
      started_ = true;
      startSent_ = startWithAnswer;
    } else if (bytes.size() >= 132 && bytes[0] == 0x01) {
      if (failPacketWrites > 0) {
        --failPacketWrites;
        return -1;
      }
      packetSizes.push_back(bytes.size());
      if (stopAfterTwo != nullptr && packetSizes.size() == 2) stopAfterTwo->RequestStop();
      if (!silentAfterStart) Push(++packetsSeen == cancelAfterPackets ? "\x18\x18" : ack);
    } else if (bytes.size() == 1 && bytes[0] == 0x04) {
      ++eots;
      Push("\x06" + afterEnd);
    }
    return count;
  }
  int Read(void* buffer, int count, int) override {
    std::unique_lock<std::mutex> lock(mutex_);
    // The start character comes in a read of its own, after the answer.
    if (started_ && !startSent_ && out_.empty()) {
      startSent_ = true;
      Push(start);
    } else if (startSent_ && !repeatedStart.empty() && packetSizes.empty() && out_.empty()) {
      Push(repeatedStart);
      repeatedStart.clear();
    }
    if (out_.empty()) {
      lock.unlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      return 0;
    }
    int n = 0;
    while (n < count && !out_.empty()) {
      static_cast<char*>(buffer)[n++] = out_.front();
      out_.pop_front();
    }
    return n;
  }

 private:
  void Push(const std::string& text) { out_.insert(out_.end(), text.begin(), text.end()); }
  std::mutex mutex_;
  std::deque<char> out_;
  bool started_ = false;
  bool startSent_ = false;
};

std::string WriteSource(const std::string& folder, std::size_t size, unsigned seed) {
  const std::string path = folder + "/image.bin";
  const auto bytes = RandomBytes(size, seed);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return path;
}

}  // namespace

TEST(XModemTest, UploadsToLrzszInCrcAndChecksumMode) {
  if (std::system("command -v rx >/dev/null 2>&1") != 0) GTEST_SKIP() << "lrzsz rx is not installed";
  const std::string folder = TempFolder("rx");
  const std::string source = WriteSource(folder, 128 * 20 + 77, 91);
  NoWaitClock clock;
  for (const bool crc : {false, true}) {
    // Each upload on its own object, as the board models make one per upload.
    FirmwareUpdater updater(clock);
    std::vector<std::string> log;
    updater.SetLog([&](const std::string& text) { log.push_back(text); });
    const std::string target = folder + (crc ? "/crc.bin" : "/sum.bin");
    ASSERT_TRUE(UploadToRx(updater, source, target, crc)) << (crc ? "crc" : "checksum") << ": " << ::testing::PrintToString(log);
    EXPECT_EQ(updater.IsCrcMode(), crc);
    auto expected = ReadAll(source);
    expected.resize((expected.size() + 127) / 128 * 128, 0);
    EXPECT_EQ(ReadAll(target), expected) << (crc ? "crc" : "checksum");
    // After each packet the share sent before it: 20 whole blocks before the last one.
    EXPECT_EQ(updater.Progress(), 128 * 20 * 100 / (128 * 20 + 77));
  }
}

TEST(XModemTest, ScriptedReceivers) {
  const std::string folder = TempFolder("scripted");
  NoWaitClock clock;
  std::vector<std::string> log;
  const auto count = [&log](const std::string& text) { return std::count(log.begin(), log.end(), text); };
  // Checksum mode: 132-byte packets; every packet and the end acknowledged, each step logged.
  {
    ScriptedReceiver receiver;
    receiver.start = "\x15";
    FirmwareUpdater updater(clock);
    updater.SetLog([&log](const std::string& text) { log.push_back(text); });
    EXPECT_TRUE(updater.InstallFirmware(receiver, WriteSource(folder, 300, 1)));
    EXPECT_EQ(receiver.packetSizes, (std::vector<std::size_t>{132, 132, 132}));
    EXPECT_EQ(receiver.eots, 1);
    EXPECT_EQ(updater.Progress(), 256 * 100 / 300);
    // The start logs under the packet step's name, as the field logs always read.
    EXPECT_EQ(count("XModemProtocol::TxSetNextBuffer - Started."), 4);
    EXPECT_EQ(count("XModemProtocol::TxSetNextBuffer - Sucessfully finished."), 1);
    EXPECT_EQ(count("XModemProtocol::TxSetNextBuffer - Sucessully finished."), 3);
    EXPECT_EQ(count("XModemProtocol::TxFinishTransfer - Started."), 1);
    EXPECT_EQ(count("XModemProtocol::TxFinishTransfer - Sucessully finished."), 1);
  }
  // An empty file sends only the end.
  {
    ScriptedReceiver receiver;
    FirmwareUpdater updater(clock);
    updater.SetLog([](const std::string&) {});
    EXPECT_TRUE(updater.InstallFirmware(receiver, WriteSource(folder, 0, 2)));
    EXPECT_TRUE(receiver.packetSizes.empty());
    EXPECT_EQ(receiver.eots, 1);
  }
  // One object used twice keeps the CRC mode of its first upload; a receiver starting with NAK
  // then still gets CRC packets.
  {
    FirmwareUpdater updater(clock);
    updater.SetLog([](const std::string&) {});
    for (const char* start : {"C", "\x15"}) {
      ScriptedReceiver receiver;
      receiver.start = start;
      EXPECT_TRUE(updater.InstallFirmware(receiver, WriteSource(folder, 200, 6))) << start;
      EXPECT_EQ(receiver.packetSizes, (std::vector<std::size_t>{133, 133})) << start;
      EXPECT_TRUE(updater.IsCrcMode());
    }
  }
  // A start character in the same read as the start's answer goes with the answer: the transfer
  // begins with the one the board sends next (here a NAK, so checksum packets).
  {
    ScriptedReceiver receiver;
    receiver.startWithAnswer = true;
    receiver.repeatedStart = "\x15";
    FirmwareUpdater updater(clock);
    updater.SetLog([](const std::string&) {});
    EXPECT_TRUE(updater.InstallFirmware(receiver, WriteSource(folder, 200, 7)));
    EXPECT_EQ(receiver.packetSizes, (std::vector<std::size_t>{132, 132}));
    EXPECT_FALSE(updater.IsCrcMode());
  }
  // A stop request ends the sending after the current packet; the end is told and the upload
  // counts as good.
  {
    ScriptedReceiver receiver;
    FirmwareUpdater updater(clock);
    updater.SetLog([](const std::string&) {});
    receiver.stopAfterTwo = &updater;
    EXPECT_TRUE(updater.InstallFirmware(receiver, WriteSource(folder, 128 * 5, 8)));
    EXPECT_EQ(receiver.packetSizes.size(), 2u);
    EXPECT_EQ(receiver.eots, 1);
  }
  // A packet that did not get out is sent again when its answer's wait runs out.
  {
    ScriptedReceiver receiver;
    receiver.failPacketWrites = 1;
    FirmwareUpdater updater(clock);
    log.clear();
    updater.SetLog([&log](const std::string& text) { log.push_back(text); });
    updater.SetPacketTimeoutMs(50);
    EXPECT_TRUE(updater.InstallFirmware(receiver, WriteSource(folder, 200, 9)));
    EXPECT_EQ(receiver.packetSizes.size(), 2u);
    EXPECT_EQ(count("XModemProtocol::TxSetNextBuffer - Sucessully finished."), 2);
  }
  // A cancel from the receiver ends the upload as a failure.
  {
    ScriptedReceiver receiver;
    receiver.cancelAfterPackets = 2;
    FirmwareUpdater updater(clock);
    log.clear();
    updater.SetLog([&log](const std::string& text) { log.push_back(text); });
    EXPECT_FALSE(updater.InstallFirmware(receiver, WriteSource(folder, 128 * 5, 3)));
    EXPECT_EQ(receiver.packetSizes.size(), 2u);
    EXPECT_EQ(receiver.eots, 0);
    EXPECT_TRUE(updater.WasCancelled());
    EXPECT_EQ(count("XModemProtocol::TxSetNextBuffer - Finished - Wrong state (m_State == WAITNEXT)."), 1);
  }
  // A receiver that goes quiet: the packet goes out once and again nine times, then failure,
  // whether the wait is the next packet's (two blocks) or the end's (one block).
  for (const std::size_t size : {100, 200}) {
    ScriptedReceiver receiver;
    receiver.silentAfterStart = true;
    FirmwareUpdater updater(clock);
    log.clear();
    updater.SetLog([&log](const std::string& text) { log.push_back(text); });
    updater.SetPacketTimeoutMs(5);
    EXPECT_FALSE(updater.InstallFirmware(receiver, WriteSource(folder, size, 4))) << size;
    EXPECT_EQ(receiver.packetSizes.size(), 10u) << size;
    EXPECT_EQ(receiver.packetSizes.front(), 133u);
    const std::string step = size > 128 ? "TxSetNextBuffer" : "TxFinishTransfer";
    EXPECT_EQ(count("XModemProtocol::" + step + " - Finished - Rertry count exceded (m_State == SETSAME)."), 1) << size;
  }
}

// A chunk is judged by its first byte: an answer behind noise in the same read is not one, an
// ACK before any packet starts the transfer, and what comes with or after the end's
// acknowledgement is the after hook's to read.
TEST(XModemTest, AChunkCountsByItsFirstByteAndNothingAfterTheEndIsLost) {
  class WelcomeReader final : public FirmwareUpdater {
   public:
    using FirmwareUpdater::FirmwareUpdater;
    bool AfterInstallFirmware(IFirmwareLine& line) override {
      char buffer[256];
      for (int n; (n = line.Read(buffer, sizeof buffer, 0)) > 0;) after.append(buffer, static_cast<std::size_t>(n));
      return true;
    }
    std::string after;
  };
  const std::string folder = TempFolder("bytes");
  struct Case {
    const char* name;
    std::string start, ack, afterEnd;
    bool uploaded;
    std::size_t packets;
    bool crc;
  };
  const Case cases[] = {
      {"welcome with the last ACK", "C", "\x06", "ORVANTE Y.Q. COM FW Version 2\r\n", true, 3, true},
      {"an ACK as the start", "\x06", "\x06", "", true, 3, false},
      {"a start behind noise", "?C", "\x06", "", false, 0, false},
      {"every ACK behind noise", "\x15", std::string("\0\x06", 2), "", false, 10, false},
  };
  for (const Case& c : cases) {
    NoWaitClock clock;
    ScriptedReceiver receiver;
    receiver.start = c.start;
    receiver.ack = c.ack;
    receiver.afterEnd = c.afterEnd;
    WelcomeReader updater(clock);
    updater.SetLog([](const std::string&) {});
    updater.SetPacketTimeoutMs(c.uploaded ? 200 : 5);
    EXPECT_EQ(updater.InstallFirmware(receiver, WriteSource(folder, 300, 5)), c.uploaded) << c.name;
    EXPECT_EQ(receiver.packetSizes.size(), c.packets) << c.name;
    if (!receiver.packetSizes.empty()) {
      EXPECT_EQ(receiver.packetSizes.front(), c.crc ? 133u : 132u) << c.name;
    }
    EXPECT_EQ(receiver.eots, 1) << c.name << ": the end is told once";
    if (c.uploaded) {
      EXPECT_EQ(updater.after, c.afterEnd) << c.name;
    }
  }
}

TEST(XModemTest, StartCommandNeedsItsAnswerEvenWhenSplit) {
  NoWaitClock clock;
  FirmwareUpdater updater(clock);
  std::vector<std::string> log;
  updater.SetLog([&](const std::string& text) { log.push_back(text); });
  class SplitAnswer final : public LineStub {
   public:
    std::vector<std::string> pieces;
    int Write(const void*, int count, int) override { return count; }
    int Read(void* buffer, int, int) override {
      if (pieces.empty()) return 0;
      const std::string piece = pieces.front();
      pieces.erase(pieces.begin());
      std::copy(piece.begin(), piece.end(), static_cast<char*>(buffer));
      return static_cast<int>(piece.size());
    }
    } line;
  line.pieces = {"Star", "ting to ", "Download"};
  EXPECT_TRUE(updater.SendCommandAndReadAnswer(line, "xmod image\r\n", "Starting to Download", 2000));
  line.pieces = {"error"};
  EXPECT_FALSE(updater.SendCommandAndReadAnswer(line, "xmod image\r\n", "Starting to Download", 2000));
  EXPECT_EQ(log.back(), "FirmwareUpdater::SendCommandAndReadAnswer - received wrong answer - error");
  EXPECT_FALSE(updater.InstallFirmware(line, "/nonexistent/file"));
  EXPECT_EQ(log.back(), "FirmwareUpdater::InstallFirmware - firmware file doesn't exist.");
  // A path that is there but cannot be read as a file is told apart from a missing one.
  EXPECT_FALSE(updater.InstallFirmware(line, TempFolder("not-a-file")));
  EXPECT_EQ(log.back(), "FirmwareUpdater::InstallFirmware - Unable to open firmware file.");
}
