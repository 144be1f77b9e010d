// The port logs: the file writer's counting, reopening and size bound, the unknown-data log's
// file, and the logger's switches (one file for both directions, opened once).

#include "Devices/GnssReceiver/GnssDataListener.h"
#include "Devices/GnssReceiver/RawDataFileWriter.h"
#include "Devices/GnssReceiver/ReceiverModelLogger.h"
#include "Devices/GnssReceiver/TrafficLogMasking.h"
#include "ReceiverConnection/ReceiverModel.h"

#include "Paths/TempRoots.h"
#include "Utils/Text/TextConversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace WQRM {
namespace {

class PortLogsTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TestSupport::TempRootsTest::SetUp();
    std::filesystem::create_directories(Util::WideToUtf8(Util::GetProgramDirectory()));
    std::filesystem::create_directories(Util::WideToUtf8(Util::GetDataDirectory()));
  }
  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(PortLogsTest, BytesBeforeOpenAreNotCountedAndAResetCountsOnlyTheNewFile) {
  std::int64_t now = 100;
  RawDataFileWriter writer([&] { return now; });
  writer.OnData("lost", 4);
  EXPECT_EQ(writer.GetByteCount(), 0);
  EXPECT_EQ(writer.MillisecondsSinceLastWrite(), 0);
  const std::string path = Host("a.log");
  ASSERT_TRUE(writer.Open(path, true));
  writer.OnData("abc", 3);
  now += 250;
  EXPECT_EQ(writer.MillisecondsSinceLastWrite(), 250);
  EXPECT_EQ(writer.ResetByteCount(), 3);
  ASSERT_TRUE(writer.Open(path, false));  // append
  writer.OnData("de", 2);
  writer.OnData("", 0);
  EXPECT_EQ(writer.GetByteCount(), 2);
  EXPECT_EQ(Slurp(path), "abcde");
  ASSERT_TRUE(writer.Open(path, true));  // truncate
  writer.OnData("x", 1);
  EXPECT_EQ(Slurp(path), "x");
}

TEST_F(PortLogsTest, AFullFileMovesAsideInsteadOfGrowing) {
  RawDataFileWriter writer(Host("b.log"), true);
  writer.SetSizeLimit(25);
  for (int i = 0; i < 6; ++i) writer.OnData("0123456789", 10);
  EXPECT_LE(std::filesystem::file_size(Host("b.log")), 25u);
  EXPECT_LE(std::filesystem::file_size(Host("b.log.1")), 25u);
  EXPECT_EQ(Slurp(Host("b.log")), "01234567890123456789");
  EXPECT_EQ(writer.GetByteCount(), 60);
}

TEST_F(PortLogsTest, TheFileIsReopenedAtMostOnceAMinute) {
  std::int64_t now = 1000;
  RawDataFileWriter writer(Host("c.log"), true, [&] { return now; });
  writer.OnData("a", 1);  // the first write reopens once
  std::filesystem::remove(Host("c.log"));
  writer.OnData("b", 1);  // inside the minute: still the removed file
  EXPECT_FALSE(std::filesystem::exists(Host("c.log")));
  now += RawDataFileWriter::kReopenPeriodMs + 1;
  writer.OnData("c", 1);  // reopened after this write
  writer.OnData("d", 1);
  EXPECT_EQ(Slurp(Host("c.log")), "d");
}

TEST_F(PortLogsTest, UnknownDataGoesToItsFileInTheProgramFolderAndAppends) {
  const std::string program = Util::WideToUtf8(Util::GetProgramDirectory());
  {
    GnssDataListener unnamed("");
    unnamed.OnDropped("?", 1);
    EXPECT_EQ(unnamed.GetPath(), program + "/gnss_data.log");
  }
  for (const char* block : {"xy", "z"}) {
    GnssDataListener listener("gnss_unknown_data.log");
    listener.OnDropped(block, 2 - (block[1] == 0));
  }
  EXPECT_EQ(Slurp(program + "/gnss_data.log"), "?");
  EXPECT_EQ(Slurp(program + "/gnss_unknown_data.log"), "xyz");

  // An empty first block opens (and so creates) the file and writes nothing; later blocks go on.
  GnssDataListener empty("gnss_empty.log");
  empty.OnData("", 0);
  EXPECT_TRUE(std::filesystem::exists(program + "/gnss_empty.log"));
  empty.OnData("k", 1);
  empty.GetWriter().Close();
  EXPECT_EQ(Slurp(program + "/gnss_empty.log"), "k");
}

// A card briefly out: the unknown-data log tries its file again once a minute, after a failed
// first open as after a failed reopen, and loses only the blocks that came while it was out.
TEST_F(PortLogsTest, UnknownDataLogTriesAgainAMinuteAfterAFailedOpen) {
  const std::string program = Util::WideToUtf8(Util::GetProgramDirectory());
  const std::string path = program + "/gnss_unknown_data.log";
  std::filesystem::remove_all(program);
  std::int64_t now = 5000;
  GnssDataListener listener("gnss_unknown_data.log", [&] { return now; });
  listener.OnData("a", 1);  // no folder: lost
  std::filesystem::create_directories(program);
  listener.OnData("b", 1);  // inside the minute: not tried again
  EXPECT_FALSE(std::filesystem::exists(path));
  now += RawDataFileWriter::kReopenPeriodMs;
  listener.OnData("c", 1);
  listener.OnData("d", 1);
  EXPECT_EQ(Slurp(path), "cd");

  std::filesystem::remove_all(program);
  now += RawDataFileWriter::kReopenPeriodMs + 1;
  listener.OnData("e", 1);  // written to the file that went; the writer's reopen then fails
  EXPECT_FALSE(listener.GetWriter().IsOpen());
  listener.OnData("f", 1);  // still out: tried, lost
  std::filesystem::create_directories(program);
  listener.OnData("g", 1);  // back, but inside the minute of the last try
  now += RawDataFileWriter::kReopenPeriodMs;
  listener.OnData("h", 1);
  EXPECT_EQ(Slurp(path), "h");
}

TEST(TrafficLogMaskingTest, PasswordValuesAreMaskedAndEverythingElseKept) {
  const struct {
    const char* sent;
    const char* logged;  // null: kept as sent
  } cases[] = {
      {"%12%set,/par/net/tcpcl/a/pass,s3cret@5c\r\n", "%12%set,/par/net/tcpcl/a/pass,***@5c\r\n"},
      {"set,/par/net/tcpcl/a/pass,s3cret\n", "set,/par/net/tcpcl/a/pass,***\n"},
      {"SET,/par/net/ftp/Password,x", "SET,/par/net/ftp/Password,***"},
      {"%4%set,/par/net/ftp/pass,a@b@0e\r\n", "%4%set,/par/net/ftp/pass,***@0e\r\n"},  // "@" in the value
      {"set,/par/net/tcpcl/a/login,user\nset,/par/net/tcpcl/a/pass,pw\nset,/par/net/tcpcl/a/on,on\n",
       "set,/par/net/tcpcl/a/login,user\nset,/par/net/tcpcl/a/pass,***\nset,/par/net/tcpcl/a/on,on\n"},
      {"set,/par/net/tcpcl/a/login,user\r\n", nullptr},
      {"set,/par/pass/on,off\n", nullptr},           // only the parameter's own name counts
      {"print,/par/net/tcpcl/a/pass\n", nullptr},  // reading it sends no secret
      {"set,/par/net/tcpcl/a/pass,\n", nullptr},    // no value to hide
      {"set,/par/net/tcpcl/a/pass\n", nullptr},
  };
  for (const auto& c : cases) {
    std::string out = "untouched";
    const bool masked = MaskSecretValues(c.sent, std::strlen(c.sent), out);
    EXPECT_EQ(masked, c.logged != nullptr) << c.sent;
    EXPECT_EQ(out, c.logged ? c.logged : "untouched") << c.sent;
  }
}

TEST_F(PortLogsTest, TheLogKeepsThePasswordLineWithoutItsValue) {
  RawDataFileWriter writer(Host("cmd.log"), true);
  const std::string line = "%3%set,/par/net/tcpcl/a/pass,s3cret@1f\r\n";
  writer.OnWrite(line.data(), static_cast<int>(line.size()));
  writer.OnData("RE002%3%\r\n", 10);  // the board's reply is logged as it came
  EXPECT_EQ(Slurp(Host("cmd.log")), "%3%set,/par/net/tcpcl/a/pass,***@1f\r\nRE002%3%\r\n");
}

TEST_F(PortLogsTest, BothDirectionsShareOneFileThatLivesWhileEitherIsOn) {
  ReceiverModelPtr model(new ReceiverModel());
  ReceiverModelLogger logger;
  logger.SetModel(model);
  logger.SetPrefix("raw_");
  EXPECT_EQ(logger.LogFilePath(), Util::WideToUtf8(Util::GetDataDirectory()) + "/raw_gnss_data.log");
  logger.SetUseDebugPort(true);
  logger.SetLogInput(true);
  RawDataFileWriter* writer = logger.GetWriter();
  ASSERT_NE(writer, nullptr);
  EXPECT_TRUE(writer->GetEchoToTrace());
  EXPECT_TRUE(writer->IsOpen());
  logger.SetLogOutput(true);
  EXPECT_EQ(logger.GetWriter(), writer);  // opened once
  logger.SetPrefix("other_");             // the open file is not renamed
  logger.SetLogInput(false);
  EXPECT_EQ(logger.GetWriter(), writer);
  logger.SetLogOutput(false);
  EXPECT_EQ(logger.GetWriter(), nullptr);
  logger.SetLogOutput(true);
  EXPECT_EQ(logger.GetWriter()->GetPath(), Util::WideToUtf8(Util::GetDataDirectory()) + "/other_gnss_data.log");
  logger.SetLogUnknownData(true);
  EXPECT_NE(logger.GetUnknownDataListener(), nullptr);
  logger.SetLogUnknownData(false);
  EXPECT_EQ(logger.GetUnknownDataListener(), nullptr);
}

}  // namespace
}  // namespace WQRM
