// The board's firmware paths by hand: the boot loader's window, capture, RAM checksum and flash
// frames with their chained CRC, the XMODEM board's own receiver, the power line socket, and the
// firmware lines of the scenario and the command line.

#include "BoardTestSupport.h"
#include "CliOptions.h"
#include "FirmwareZip.h"
#include "Simulator.h"

#include "Paths/TempRoots.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

using namespace GnssSim;
using GnssSimTest::BoardBench;

namespace {

std::string Byte(int value) { return std::string(1, static_cast<char>(value)); }

// Rotates the sum left by seven bits and XORs in the next byte: the two shifts together are the
// rotation. For "ab" the sum is 0x61, then 0x3080 ^ 0x62 = 0x30E2. The cast to an unsigned byte
// keeps values from 0x80 up from spreading sign bits over the upper half.
std::uint32_t RollingSum(const std::string& bytes) {
  std::uint32_t h = 0;
  for (char c : bytes) h = static_cast<std::uint8_t>(c) ^ (h >> 25) ^ (h << 7);
  return h;
}

// High byte first, the order in which the RAM image's sum is sent; the CRC in a flash frame goes
// low byte first.
std::string Big32(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

// One flash frame: type, word (low byte first), data padded to the block, CRC-16 from `crc`, 3.
std::string Frame(int type, int word, std::string data, std::size_t length, std::uint16_t& crc) {
  // Padding comes before the CRC, so the zeros are covered by it. The last 488 bytes of the
  // 1000-byte image therefore go out with 24 zeros behind them.
  data.resize(length, '\0');
  std::string frame = Byte(type) + Byte(word & 0xFF) + Byte(word >> 8) + data;
  // The CRC is updated in the caller's variable, so passing the same one to the next call
  // continues the chain. The closing 3 is outside it.
  crc = Crc16(frame, crc);
  return frame + Byte(crc & 0xFF) + Byte(crc >> 8) + Byte(3);
}

// Compares the whole note, so the byte counts and names inside it must match too.
bool HasNote(Transcript& transcript, const std::string& text) {
  const auto notes = transcript.Notes();
  return std::find(notes.begin(), notes.end(), text) != notes.end();
}

// Gives each test a firmware archive under its temporary root and the steps to get past the boot
// loader. WithFirmware has to run before CaptureAndLoadRamLoader, because it fills the images the
// latter sends.
class FirmwareSessionsTest : public TestSupport::TempRootsTest {
 protected:
  // Writes the archive, reads it back into images_ and puts its "firmware zip" line before the
  // caller's lines. The checks are EXPECT and not ASSERT, since ASSERT returns without a value and
  // cannot stand in a function that returns one.
  Scenario WithFirmware(const std::string& lines) {
    zip_ = root_ + "/firmware.zip";
    FixtureOptions fixture;
    fixture.mainSize = 1000;
    fixture.powerBoardSize = 300;
    std::string error;
    EXPECT_TRUE(WriteFirmwareFixture(zip_, fixture, error)) << error;
    images_ = ReadFirmwareZip(zip_);
    Scenario scenario;
    EXPECT_TRUE(ParseScenario("firmware zip " + zip_ + "\n" + lines, scenario, error)) << error;
    return scenario;
  }
  // Captures the boot loader and loads the RAM loader; what the board said last.
  std::string CaptureAndLoadRamLoader(BoardBench& bench) {
    // Eight bytes of 0x55 bring a single 0x15, so the answer is given once per capture and not
    // once per byte.
    EXPECT_EQ(bench.Exchange(std::string(8, 0x55)), Byte(0x15));
    EXPECT_EQ(bench.Exchange(std::string(4, 0x06)), "BL1" + Byte(0x8c) + Byte(1));
    // at() throws when the archive lacks the entry, which fails the test here instead of sending
    // an empty loader.
    const std::string loader = images_.entries.at("fw/_0floader.ldr");
    return bench.Exchange(Byte(1) + loader + Big32(RollingSum(loader)));
  }
  std::string zip_;
  FirmwareImages images_;
};

}  // namespace

TEST_F(FirmwareSessionsTest, BootLoaderWindowChecksumAndFirmwareStart) {
  BoardBench bench(WithFirmware("firmware boot-window 500\n"));
  // A RAM image with a wrong sum is refused and the board restarts into its boot loader.
  EXPECT_EQ(bench.Exchange(Byte(0x55)), Byte(0x15));
  bench.Exchange(std::string(4, 0x06));
  // The transfer carries no length: 1, the image, then four bytes of sum. Of the 105 bytes sent
  // the note below counts only the 100 of the image. Nothing can be answered yet, as more bytes
  // might follow.
  EXPECT_EQ(bench.Exchange(Byte(1) + std::string(100, 'x') + Big32(1)), "");
  EXPECT_EQ(bench.Advance(1000), Byte(0x15)) << "the image ends when the line falls quiet";
  EXPECT_TRUE(HasNote(bench.Transcript(), "boot loader: RAM image of 100 bytes with a wrong checksum"));
  // Nobody captures it: the firmware starts and answers commands.
  EXPECT_EQ(bench.Exchange("%1%print,/par/stat/fsinit\n"), "");
  // 600 ms outlast the 500 ms window set above, so the firmware takes over. The command sent
  // inside the window got no answer and did not capture the loader.
  bench.Advance(600);
  EXPECT_TRUE(HasNote(bench.Transcript(), "boot loader: firmware started"));
  EXPECT_EQ(bench.Exchange("%2%print,/par/stat/fsinit\n"), GnssSimTest::Reply(true, "%2%{12,12}"));

  // Power off silences the board; power on enters the boot loader again.
  bench.Board().SetPower(false, 5000);
  EXPECT_EQ(bench.Exchange("%3%print,/par/stat/fsinit\n"), "");
  bench.Board().SetPower(true, 5000);
  // The boot loader is the board's, not the client's: a client that comes back still finds it.
  bench.Board().Detach(BoardBench::kPort);
  bench.Board().Attach(BoardBench::kPort, &bench.Link());
  EXPECT_EQ(bench.Exchange(Byte(0x55)), Byte(0x15));
}

TEST_F(FirmwareSessionsTest, FlashFramesNeedTheChainedCrcAndTheFinalFrameEndsTheImage) {
  BoardBench bench(WithFirmware("firmware fault nak 1\n"));
  EXPECT_EQ(CaptureAndLoadRamLoader(bench), Byte(0x1E) + Byte(0x15)) << "accepted, then ready for blocks";
  const std::string main = images_.entries.at("fw/01f_main.ldp");
  std::uint16_t crc = 0;
  const std::string first = Frame(2, 0, main.substr(0, 512), 512, crc);
  // The same bytes are sent again after the refusal and accepted, so a refused block must leave
  // the board's chained CRC where it was.
  EXPECT_EQ(bench.Exchange(first), Byte(0x15)) << "the fault rejects the first block once";
  EXPECT_EQ(bench.Exchange(first), Byte(0x06));
  // A second block whose CRC starts from 0 instead of the first block's is refused.
  std::uint16_t fresh = 0;
  // The wrong CRC is computed in `fresh`, which leaves `crc` at the value after the first block
  // for the final frame to continue from.
  EXPECT_EQ(bench.Exchange(Frame(2, 1, main.substr(512), 512, fresh)), Byte(0x15));
  // In the final frame, type 4, the word holds the number of real data bytes, 1000 - 512 = 488,
  // and no longer a block number. That is how the board can tell the 24 bytes of padding from the
  // image and report 1000 bytes.
  EXPECT_EQ(bench.Exchange(Frame(4, static_cast<int>(main.size() - 512), main.substr(512), 512, crc)), Byte(0x06) + Byte(0x1E));
  EXPECT_TRUE(HasNote(bench.Transcript(), "boot loader: flash image fw/01f_main.ldp, 1000 bytes, equal to the zip in 2 frames of 512"));
}

TEST_F(FirmwareSessionsTest, XmodemBoardReceivesChecksPacketsAndGivesUpWithoutSender) {
  const std::string out = root_ + "/received.bin";
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(ParseScenario("firmware xmodem crc " + out + "\n", scenario, error)) << error;
  BoardBench bench(scenario);
  EXPECT_EQ(bench.Exchange("xmod image\r\n"), "Starting to Download\r\nC");
  const std::string data(128, 'D');
  const std::uint16_t crc = Crc16(data);
  // Start byte 1, block 1 and its complement 0xFE, 128 data bytes, then the CRC with its high byte
  // first, unlike the flash frames.
  const std::string packet = Byte(1) + Byte(1) + Byte(0xFE) + data + Byte(crc >> 8) + Byte(crc & 0xFF);
  std::string spoiled = packet;
  // Index 10 lies in the data, behind the three header bytes, so only the CRC can reveal the
  // flipped bit.
  spoiled[10] ^= 1;
  EXPECT_EQ(bench.Exchange(spoiled), Byte(0x15));
  EXPECT_EQ(bench.Exchange(packet), Byte(0x06));
  EXPECT_EQ(bench.Exchange(packet), Byte(0x06)) << "a repeated packet is acknowledged, not kept twice";
  EXPECT_EQ(bench.Exchange(Byte(4)), Byte(0x06));
  std::ifstream in(out, std::ios::binary);
  // Exactly 128 bytes are expected; a repeated packet kept twice would make it 256.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), data);

  BoardBench idle(scenario);
  EXPECT_EQ(idle.Exchange("xmod image\r\n"), "Starting to Download\r\nC");
  std::string starts;
  for (int i = 0; i < 12; ++i) starts += idle.Advance(1000);
  // With the 'C' in the command's reply these nine make ten starts. The loop covers twelve
  // simulated seconds, so a receiver that went on asking would give a longer string.
  EXPECT_EQ(starts, std::string(9, 'C'));
  EXPECT_TRUE(HasNote(idle.Transcript(), "xmodem: no packet came"));
}

// In the program's layout serial port A is the corrections line: the boot loader waits on the
// port the program speaks its commands on, the first channel's.
TEST_F(FirmwareSessionsTest, TheBootLoaderListensOnTheFirstChannelsPort) {
  Simulator sim(WithFirmware(""));
  // The order of these calls is what is tested: the channel on port b is added first, so the
  // loader must listen there although port a exists as well.
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1", "/dev/ser/b"));
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA3", "/dev/ser/a"));
  ASSERT_TRUE(sim.AddBoardPort("/dev/tcpcl/a"));
  ASSERT_TRUE(sim.Start());
  const auto listening = [&](const std::string& port) {
    // Notes are looked up by the port name without its leading slash.
    const auto notes = sim.GetTranscript().Notes(port);
    return std::any_of(notes.begin(), notes.end(),
                       [](const std::string& note) { return note.rfind("boot loader: listening", 0) == 0; });
  };
  EXPECT_TRUE(listening("dev/ser/b"));
  EXPECT_FALSE(listening("dev/ser/a"));
}

TEST_F(FirmwareSessionsTest, PowerControlSocketSwitchesTheBoard) {
  Simulator sim(Scenario{});
  ASSERT_TRUE(sim.AddLocalChannel(L"GTA1"));
  ASSERT_TRUE(sim.AddPowerControl(L"POWERX"));
  ASSERT_TRUE(sim.Start());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string path = root_ + "/device/run/POWERX";
  // The strict comparison leaves room for a terminating zero, which the zeroed structure already
  // supplies.
  ASSERT_LT(path.size(), sizeof address.sun_path);
  std::copy(path.begin(), path.end(), address.sun_path);
  ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0) << path;
  // One write carries six lines, and each gets its own answer in order. The last three fail for
  // different reasons: an attitude with two numbers instead of three, a word that is no command,
  // and a parameter without a value.
  const std::string lines =
      "power off\nattitude 120 0 0\nparam /par/ant/curinp ext\nattitude 120 0\nexplode\nparam /par/ant/curinp\n";
  ASSERT_EQ(::write(fd, lines.data(), lines.size()), static_cast<ssize_t>(lines.size()));
  std::string answer;
  char buffer[64];
  // A stream socket may deliver the 33 bytes of answers in pieces, so reading goes on until the
  // three refusals have arrived. A closed or failed connection ends the loop and leaves the
  // comparison below to report it.
  while (answer.find("unknown\nunknown\nunknown\n") == std::string::npos) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    answer.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  EXPECT_EQ(answer, "ok\nok\nok\nunknown\nunknown\nunknown\n");
  // Starts as true so that the false expected below can only come from the board.
  bool powered = true;
  std::string input;
  sim.WithBoard([&](Board& board) {
    powered = board.IsPowered();
    input = board.Parameter("/par/ant/curinp");
  });
  EXPECT_EQ(input, "ext") << "a parameter set from outside";
  EXPECT_FALSE(powered);
  sim.SetPower(true);
  sim.WithBoard([&](Board& board) { powered = board.IsPowered(); });
  EXPECT_TRUE(powered);
}

TEST_F(FirmwareSessionsTest, FirmwareLinesAndOptionsAreChecked) {
  Scenario scenario;
  std::string error;
  ASSERT_TRUE(ParseScenario("firmware hardware 0x92 2\nfirmware fault nak 3\nfirmware fault silent\n"
                            "firmware xmodem rx-sum /tmp/x.bin\nfirmware boot-window 800\n",
                            scenario, error))
      << error;
  EXPECT_EQ(scenario.firmware.hardwareId, 0x92);
  EXPECT_EQ(scenario.firmware.loaderVersion, 2);
  EXPECT_EQ(scenario.firmware.nakBlocks, 3);
  EXPECT_TRUE(scenario.firmware.silent);
  EXPECT_EQ(scenario.firmware.xmodem, XmodemBoard::RxSum);
  EXPECT_EQ(scenario.firmware.bootWindowMs, 800);
  for (const char* bad : {"firmware hardware 300\n", "firmware fault nak 0\n", "firmware xmodem zmodem\n",
                          "firmware boot-window 5\n", "firmware flash\n", "firmware zip\n"}) {
    // A new scenario for each line keeps anything a refused line had already set from reaching the
    // next.
    Scenario s;
    EXPECT_FALSE(ParseScenario(bad, s, error)) << bad;
  }
  // Pairs a command line with a part of the message it must produce, so a refusal for some other
  // reason does not pass.
  const std::pair<std::vector<std::string>, const char*> refused[] = {
      {{"--serial", "--xmodem-board=zmodem"}, "--xmodem-board=\"zmodem\""},
      {{"--serial", "--xmodem-board=rx"}, "--xmodem-board=rx needs --xmodem-out"},
      {{"--serial", "--power-control", "a/b"}, "--power-control \"a/b\""},
      {{"--make-firmware"}, "--make-firmware needs"},
  };
  for (const auto& c : refused) {
    CliOptions options;
    const CliResult result = ParseCliOptions(c.first, options);
    EXPECT_EQ(result.outcome, CliParse::Error) << c.second;
    EXPECT_NE(result.error.find(c.second), std::string::npos) << result.error;
  }
  CliOptions options;
  EXPECT_EQ(ParseCliOptions({"--make-firmware", "out.zip"}, options).outcome, CliParse::Run) << "needs no channel";
  // The bare --xmodem-board must not take the option after it as its value; it falls back to the
  // CRC receiver, as checked below.
  EXPECT_EQ(ParseCliOptions({"--serial", "--xmodem-board", "--power-control", "P1"}, options).outcome, CliParse::Run);
  EXPECT_EQ(options.xmodemBoard, XmodemBoard::Crc);
}

TEST_F(FirmwareSessionsTest, TheProgramWritesAFixtureArchiveThatUnzipAgreesWith) {
  const std::string zip = root_ + "/fixture.zip";
  // Runs the built program itself, so its option handling and exit status are tested along with
  // the archive writer.
  ASSERT_EQ(std::system((std::string(GNSS_BOARD_SIM_PROGRAM) + " --make-firmware " + zip + " 2>/dev/null").c_str()), 0);
  const FirmwareImages images = ReadFirmwareZip(zip);
  ASSERT_TRUE(images.error.empty()) << images.error;
  EXPECT_EQ(images.entries.size(), 3u);
  // ReadFirmwareZip belongs to the simulator and could share a mistake with the writer. Where
  // unzip is installed, its -t run checks the stored CRCs independently.
  if (std::system("command -v unzip >/dev/null 2>&1") == 0) {
    EXPECT_EQ(std::system(("unzip -tq " + zip + " >/dev/null").c_str()), 0);
  }
}
