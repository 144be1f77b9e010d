#include "ReceiverServices/Firmware/FirmwareLoader.h"

#include "ReceiverServices/Firmware/FlashBlockSender.h"

#include "SimulatedBootBoard.h"
#include "LineStub.h"
#include "TestZip.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <map>
#include <stdexcept>

using namespace Firmware;
using namespace FirmwareTest;

namespace {

class LoaderFixture : public ::testing::Test {
 protected:
  // Adds the image to the load list and to the zip the board compares with.
  void Add(const std::string& path, std::vector<std::uint8_t> bytes) {
    entries[path] = bytes;
    FirmwareImage image;
    image.SetContents(path, std::move(bytes));
    archive.AddImage(std::move(image));
  }
  bool RunLoader(int revision = 4) {
    board.SetImages(entries);
    board.SetPower(true);
    FirmwareLoader loader(board, board, archive, revision);
    loader.SetLog([this](const std::string& text) { log.push_back(text); });
    loader.SetBeep([this] { ++beeps; });
    const bool ok = loader.Run();
    error = loader.ErrorText();
    return ok;
  }
  bool Logged(const std::string& text) const { return std::find(log.begin(), log.end(), text) != log.end(); }

  SimulatedBootBoard board;
  FirmwareArchive archive;
  std::map<std::string, std::vector<std::uint8_t>> entries;
  std::vector<std::string> log;
  std::string error;
  int beeps = 0;
};

}  // namespace

// The loader's block length follows the RAM loader's version: 512 without a prefix up to
// version 2, 2048 announced by a four-byte prefix from version 3.
class LoaderBlockLength : public LoaderFixture, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(LoaderBlockLength, LoadsTheRamLoaderBeforeEveryFlashImageAndFlashesByteForByte) {
  const auto [version, length] = GetParam();
  const auto loader = RamImage(2500, static_cast<std::uint32_t>(version), 0x8c, 11);
  Add("fw/01f_main.ldp", FlashImage(static_cast<std::size_t>(length) * 3, 0x8c, 12));  // a multiple of the block
  Add("fw/13f_mcus.ldp", FlashImage(1000, 0x8c, 13));
  Add("fw/_0floader.ldr", loader);

  EXPECT_TRUE(RunLoader()) << error;
  EXPECT_EQ(board.CountNotes("RAM image fw/_0floader.ldr, 2500 bytes, equal to the zip"), 2);
  // Three data blocks and a final block with no data for main, one final block for the rest.
  const std::string size = std::to_string(length * 3);
  EXPECT_EQ(board.CountNotes("flash image fw/01f_main.ldp, " + size + " bytes, equal to the zip in 4 frames of " +
                             std::to_string(length)),
            1);
  EXPECT_EQ(board.CountNotes("flash image fw/13f_mcus.ldp, 1000 bytes, equal to the zip in " +
                             std::to_string(1000 / length + 1) + " frames"),
            1);
  EXPECT_EQ(board.CountNotes("refused"), 0) << "the CRC of every block runs on from the one before";
  EXPECT_TRUE(Logged("FirmwareLoader::finished()"));
  EXPECT_TRUE(Logged("title: Loading RAM Loader for Main firmware..."));
  EXPECT_EQ(beeps, 2);
  // A RAM load counts whole percents; a flash load tells the fraction passed.
  EXPECT_TRUE(Logged("percent: 40"));
  EXPECT_FALSE(Logged("percent: 40.96"));
  if (length == 512) {
    EXPECT_TRUE(Logged("percent: 51.2"));
  }
}

INSTANTIATE_TEST_SUITE_P(Versions, LoaderBlockLength, ::testing::Values(std::make_pair(2, 512), std::make_pair(3, 2048)));

TEST_F(LoaderFixture, RamImageOnItsOwnAndRejectedBlocksSentAgain) {
  Add("fw/rfbrd.ldr", RamImage(1500, 0, 20, 21));
  board.scenario.hardwareId = 22;
  board.scenario.loaderVersion = 2;
  EXPECT_TRUE(RunLoader()) << error;
  EXPECT_EQ(board.CountNotes("RAM image fw/rfbrd.ldr, 1500 bytes, equal to the zip"), 1);
  EXPECT_TRUE(Logged("GnssBoard updater: File has wrong software version. Upgrade this software!"));

  // Blocks the board rejects once go again and the image still arrives whole.
  SimulatedBootBoard second;
  second.scenario.nakBlocks = 2;
  const auto loader = RamImage(600, 2, 0x8c, 22);
  const auto main = FlashImage(2000, 0x8c, 23);
  second.SetImages({{"fw/_0floader.ldr", loader}, {"fw/01f_main.ldp", main}});
  second.SetPower(true);
  FirmwareArchive list;
  for (const auto& [path, bytes] : std::map<std::string, std::vector<std::uint8_t>>{{"fw/_0floader.ldr", loader}, {"fw/01f_main.ldp", main}}) {
    FirmwareImage image;
    image.SetContents(path, bytes);
    list.AddImage(std::move(image));
  }
  FirmwareLoader flasher(second, second, list, 4);
  flasher.SetLog([](const std::string&) {});
  EXPECT_TRUE(flasher.Run()) << flasher.ErrorText();
  EXPECT_EQ(second.CountNotes("rejected once"), 2);
  EXPECT_EQ(second.CountNotes("flash image fw/01f_main.ldp, 2000 bytes, equal to the zip"), 1);
}

TEST_F(LoaderFixture, FailuresStopTheSequenceWithTheirText) {
  // A hardware mismatch stops with its message and flashes nothing.
  Add("fw/_0floader.ldr", RamImage(800, 2, 0x8c, 31));
  Add("fw/01f_main.ldp", FlashImage(900, 0x92, 32));
  EXPECT_FALSE(RunLoader(3));
  EXPECT_EQ(error, "Flash file has wrong hardware version.");
  EXPECT_EQ(board.CountNotes("image"), 0);
  EXPECT_EQ(board.CountNotes("the loader refused the board's versions"), 1);
  EXPECT_TRUE(Logged("FirmwareLoader::aborted()"));
  EXPECT_FALSE(Logged("FirmwareLoader::finished()"));
  EXPECT_EQ(beeps, 0);
}

TEST_F(LoaderFixture, ASilentBoardFailsAfterTheCaptureTime) {
  Add("fw/rfbrd.ldr", RamImage(100, 1, 0x8c, 41));
  board.scenario.silent = true;
  EXPECT_FALSE(RunLoader());
  EXPECT_EQ(error, "Boot connection error.");
  EXPECT_GE(board.NowMs(), 44999);
  EXPECT_LT(board.NowMs(), 47000);
}

TEST_F(LoaderFixture, ListsTheLoaderCannotUse) {
  EXPECT_FALSE(RunLoader());
  EXPECT_TRUE(Logged("Nothing to load"));

  Add("fw/13f_mcus.ldp", FlashImage(300, 0x8c, 51));
  log.clear();
  EXPECT_FALSE(RunLoader());
  EXPECT_TRUE(Logged("RAM loader is required but absent!"));
  EXPECT_EQ(board.NowMs(), 0) << "nothing was sent";

  // Images without contents are passed over; a list of nothing else loads nothing.
  FirmwareArchive empty;
  empty.AddImage(FirmwareImage{});
  empty.m_files[0].path = "fw/rfbrd.ldr";
  FirmwareLoader loader(board, board, empty, 4);
  std::vector<std::string> lines;
  loader.SetLog([&](const std::string& text) { lines.push_back(text); });
  EXPECT_FALSE(loader.Run());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "fw/rfbrd.ldris not loaded"), lines.end());
  // The reason is logged after the loop, and no reboot is awaited from a board never touched.
  const auto done = std::find(lines.begin(), lines.end(), "loading done.");
  ASSERT_NE(done, lines.end());
  EXPECT_EQ(*std::next(done), "No image loaded.");
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "title: Waiting for the receiver reboot..."), lines.end());
}

TEST_F(LoaderFixture, ARejectedChecksumEndsTheLoad) {
  Add("fw/rfbrd.ldr", RamImage(700, 1, 0x8c, 61));
  board.scenario.badRamSum = true;
  EXPECT_FALSE(RunLoader());
  EXPECT_EQ(error, "Load RF Board firmware error.");
  EXPECT_TRUE(Logged("LoadRAM: Checksum mismatch."));
}

TEST_F(LoaderFixture, ABoardThatNeverComesBackIsAFailure) {
  Add("fw/rfbrd.ldr", RamImage(300, 1, 0x8c, 71));
  board.firmwareStarts = false;
  EXPECT_FALSE(RunLoader());
  EXPECT_EQ(board.CountNotes("RAM image fw/rfbrd.ldr"), 1);
  EXPECT_TRUE(Logged("percent: 100"));
}

// An abort while the board reboots still ends the wait's progress at 100 and logs no verdict.
TEST_F(LoaderFixture, AnAbortDuringTheRebootWaitEndsItsProgress) {
  Add("fw/rfbrd.ldr", RamImage(300, 1, 0x8c, 72));
  board.firmwareStarts = false;
  board.SetImages(entries);
  board.SetPower(true);
  FirmwareLoader loader(board, board, archive, 4);
  bool waiting = false;
  loader.SetLog([&](const std::string& text) {
    log.push_back(text);
    if (text == "title: Waiting for the receiver reboot...") waiting = true;
    if (waiting && text == "percent: 3") loader.Abort();
  });
  EXPECT_FALSE(loader.Run());
  EXPECT_EQ(loader.ErrorText(), "Aborted by user");
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back(), "percent: 100");
  EXPECT_FALSE(Logged("percent: 4"));
  EXPECT_FALSE(Logged("FirmwareLoader::aborted()"));
  EXPECT_FALSE(Logged("FirmwareLoader::finished()"));
}

// An abort between the chunks of a RAM load ends it with the load's own closing line.
TEST_F(LoaderFixture, AnAbortDuringARamLoadEndsItWithItsClosingLine) {
  Add("fw/rfbrd.ldr", RamImage(2500, 1, 0x8c, 73));
  board.SetImages(entries);
  board.SetPower(true);
  FirmwareLoader loader(board, board, archive, 4);
  std::string name;
  loader.SetLog([&](const std::string& text) {
    log.push_back(text);
    if (text.rfind("title: Loading ", 0) == 0) name = text.substr(15, text.size() - 18);
    if (text == "percent: 40") loader.Abort();
  });
  EXPECT_FALSE(loader.Run());
  ASSERT_FALSE(name.empty());
  EXPECT_TRUE(Logged("Error in loading " + name + ".")) << name;
  EXPECT_FALSE(Logged("percent: 81")) << "no chunk goes after the abort";
  EXPECT_EQ(loader.ErrorText(), "Aborted by user");
}

TEST_F(LoaderFixture, StartRunsOnItsOwnThreadAndWaitGivesTheOutcome) {
  Add("fw/rfbrd.ldr", RamImage(300, 1, 0x8c, 81));
  board.SetImages(entries);
  board.SetPower(true);
  FirmwareLoader loader(board, board, archive, 4);
  // The thread carries its name, for the tools and the crash reports that list threads.
  std::string threadName;
  loader.SetLog([&threadName](const std::string& text) {
    if (text != "DoWork started") return;
    char name[16] = {};
    pthread_getname_np(pthread_self(), name, sizeof name);
    threadName = name;
  });
  loader.Start();
  EXPECT_TRUE(loader.Wait());
  EXPECT_EQ(threadName, "FirmwareLoader");
}

// An exception that escapes the run is reported like that of every worker thread and the
// program goes on: the load counts as failed.
TEST_F(LoaderFixture, AnExceptionInTheRunIsReportedAndTheLoadFails) {
  Add("fw/rfbrd.ldr", RamImage(300, 1, 0x8c, 82));
  board.SetImages(entries);
  board.SetPower(true);
  FirmwareLoader loader(board, board, archive, 4);
  loader.SetLog([](const std::string& text) {
    if (text == "DoWork started") throw std::runtime_error("log full");
  });
  loader.Start();
  EXPECT_FALSE(loader.Wait());
}

namespace {

// A line that answers every frame with the next scripted byte.
class ScriptedLine final : public LineStub, public IFirmwareClock {
 public:
  std::vector<std::uint8_t> replies;
  std::vector<std::vector<std::uint8_t>> frames;
  int Write(const void* data, int count, int) override {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    frames.emplace_back(bytes, bytes + count);
    return count;
  }
  int Read(void* buffer, int, int) override {
    now += 1000;
    if (next >= replies.size()) return 0;
    *static_cast<std::uint8_t*>(buffer) = replies[next++];
    return 1;
  }
  int ReadWithGap(void* buffer, int count, int totalMs, int gapMs) override {
    timeouts.emplace_back(totalMs, gapMs);
    return Read(buffer, count, totalMs);
  }
  std::vector<std::pair<int, int>> timeouts;  // (total, gap) of every read that gave them
  std::int64_t NowMs() override { return now; }
  void SleepMs(int ms) override { now += ms; }
  std::size_t next = 0;
  std::int64_t now = 0;
};

}  // namespace

TEST(FlashBlockSenderTest, FramesRejectionsAndTheFinalByte) {
  // Start, then three rejections of the first block: the block fails and nothing more is taken.
  ScriptedLine line;
  line.replies = {0x15, 0x15, 0x15, 0x15};
  FlashBlockSender sender(line, line, 16, 50);
  const std::vector<std::uint8_t> data(40, 0xAB);
  EXPECT_EQ(sender.Write(data.data(), 40), 16) << "the refused block's bytes count as taken";
  EXPECT_EQ(line.frames.size(), 3u);
  EXPECT_EQ(sender.GetState(), FlashBlockSender::TIMEOUT);
  EXPECT_EQ(sender.Write(data.data(), 1), -1);

  // A 0x1E before finishing is ignored; while finishing it accepts the final block.
  ScriptedLine good;
  good.replies = {0x15, 0x1E, 0x06, 0x1E};
  FlashBlockSender second(good, good, 16, 50);
  EXPECT_EQ(second.Write(data.data(), 20), 20);
  EXPECT_TRUE(second.Finish());
  EXPECT_TRUE(second.FinalReceived());
  ASSERT_EQ(good.frames.size(), 2u);
  const auto& first = good.frames[0];
  const auto& last = good.frames[1];
  ASSERT_EQ(last.size(), 22u);
  EXPECT_EQ(first[0], 0x02);
  EXPECT_EQ(last[0], 0x04);
  EXPECT_EQ(last[1], 4) << "the final word is the count of valid bytes";
  EXPECT_EQ(last[7], 0) << "padded with zero bytes";
  const std::uint16_t firstCrc = FlashBlockSender::Crc(first.data(), 19, 0);
  EXPECT_EQ(first[19] | (first[20] << 8), firstCrc);
  EXPECT_EQ(last[19] | (last[20] << 8), FlashBlockSender::Crc(last.data(), 19, firstCrc));
  EXPECT_EQ(last[21], 0x03);
  // Every reply (the start one too) is read with the port's default total time-out and no gap.
  EXPECT_EQ(good.timeouts, (std::vector<std::pair<int, int>>(4, {-1, 0})));

  // An error byte ends the transfer and is kept.
  ScriptedLine refused;
  refused.replies = {0x15, 0x25};
  FlashBlockSender third(refused, refused, 16, 50);
  EXPECT_EQ(third.Write(data.data(), 16), 16);
  EXPECT_EQ(third.GetState(), FlashBlockSender::ABORTED);
  EXPECT_EQ(third.ErrorCode(), 0x25);
  EXPECT_FALSE(third.Finish());
}

TEST(FlashBlockSenderTest, NoReadyByteLeavesTheSenderUnusable) {
  ScriptedLine line;
  FlashBlockSender sender(line, line, 16, 1);
  EXPECT_EQ(sender.GetState(), FlashBlockSender::TIMEOUT);
  EXPECT_EQ(sender.ErrorCode(), 1);
  const std::uint8_t byte = 0;
  EXPECT_EQ(sender.Write(&byte, 1), -1);
  EXPECT_GE(line.now, 20000);
}
