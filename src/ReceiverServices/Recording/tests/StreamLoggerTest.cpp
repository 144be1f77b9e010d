// The stream logger on its own: the message list it asks for when it follows the board's time,
// its files and names, the stop without "dm", and the data time-out by port kind and interval.

#include "ReceiverServices/Recording/GnssStreamLogger.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Utils/Logging/Log.h"
#include "Utils/Logging/Logger.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Support/WaitFor.h"

namespace Gnss {
namespace {

TEST(StreamLoggerListTest, FollowingTheBoardsTimePutsRtFirstAndAddsRd) {
  GnssStreamLogger logger;
  MessageList list;
  list.Add(2, "PV", 1.0);
  // A new logger names its files by the board's time but does not follow that time until told.
  EXPECT_FALSE(logger.IsReceiverTimeTracking());
  EXPECT_TRUE(logger.IsReceiverTimeNaming());
  logger.SetMessageList(list);
  EXPECT_EQ(logger.GetMessageList().Entries().size(), 1u);
  logger.SetReceiverTimeTracking(true);
  MessageList asked = logger.GetMessageList();
  ASSERT_EQ(asked.Entries().size(), 3u);
  EXPECT_EQ(asked.Entries()[0].name, "RT");
  EXPECT_EQ(asked.Entries()[1].name, "PV");
  EXPECT_EQ(asked.Entries()[2].name, "RD");
  EXPECT_EQ(asked.GetEpochStartId(), "~~");

  // The board's default set carries its time already.
  MessageList standard;
  standard.Add(1, 1.0);
  logger.SetMessageList(standard);
  EXPECT_EQ(logger.GetMessageList().Entries().size(), 1u);

  logger.SetReceiverTimeTracking(false);
  logger.SetMessageList(list);
  EXPECT_EQ(logger.GetMessageList().Entries().size(), 1u);
  EXPECT_FALSE(logger.IsReceiverTimeNaming());
}

TEST(StreamLoggerListTest, EmptyListRefusesAndNoModelOpensNothing) {
  GnssStreamLogger logger;
  EXPECT_FALSE(logger.Start());
  MessageList list;
  list.Add(1, 1.0);
  logger.SetMessageList(list);
  EXPECT_TRUE(logger.Start());
  EXPECT_FALSE(logger.IsLogging());
  EXPECT_TRUE(logger.IsDataFlowing());
}

class StreamLoggerBoardTest : public WQRM::Testing::SimulatedBoardTest {
 protected:
  void TearDown() override {
    logger_.reset();
    model_.reset();
    WQRM::Testing::SimulatedBoardTest::TearDown();
  }
  // The board's clock on by whole seconds; after each step the board has sent what was due.
  void Seconds(int count) {
    for (int i = 0; i < count; ++i) {
      simClock_->Advance(1000);
      for (int round = 0; round < 30 && !sim_->Sync(); ++round) {
      }
    }
  }
  // Everything the board sent on its port a (all of it after the logger's start) is in the file.
  bool AllSentIsWritten() {
    return TestSupport::WaitFor(
        [&] {
          return logger_->GetBytesWritten() == static_cast<std::int64_t>(sim_->GetTranscript().SentBytes("dev/ser/a").size());
        },
        30000);
  }
  WQRM::ReceiverModelPtr model_;
  std::int64_t now_ = 1000;
  std::unique_ptr<GnssStreamLogger> logger_ = std::make_unique<GnssStreamLogger>([this] { return now_; });
};

TEST_F(StreamLoggerBoardTest, BoardTimeNamesTheFileAtItsCloseAndAStopWithoutDmSendsNone) {
  model_ = StartLocalModel("start 2024-03-01T10:00:00Z\n");
  const std::string folder = root_ + "/logs";
  logger_->SetReceiverModel(model_);
  logger_->SetEpochCounting(true);
  logger_->SetReceiverTimeTracking(true);
  MessageList list;
  list.Add(1, 1.0);
  logger_->SetMessageList(list);
  logger_->SetFileNameProvider([folder](const SYSTEMTIME& when, int index) {
    return Util::Utf8ToWide(folder + "/log" + std::to_string(index) + "_" + std::to_string(when.wHour) + "-" +
                            std::to_string(when.wMinute) + "-" + std::to_string(when.wSecond) + ".bwx");
  });
  std::vector<std::wstring> closed;
  logger_->SetFileClosedCallback([&](const std::wstring& path) { closed.push_back(path); });
  ASSERT_TRUE(logger_->Start());
  ASSERT_TRUE(logger_->IsLogging());
  EXPECT_EQ(logger_->GetFileName().find(L"~log0_"), folder.size() + 1);
  ASSERT_FALSE(WaitForReceived("em,,{/msg/def:1}", 1).empty());
  Seconds(2);
  // The board's time and date of the first epoch have reached the logger once its date is seen.
  ASSERT_TRUE(TestSupport::WaitFor([&] { return logger_->GetReceiverTime().wYear == 2024; }, 30000));
  EXPECT_GE(logger_->GetEpochCount(), 1);
  EXPECT_TRUE(AllSentIsWritten());
  EXPECT_GT(logger_->GetBytesWritten(), 0);
  EXPECT_EQ(logger_->GetLogFolder(), Util::Utf8ToWide(folder + "/"));
  logger_->Stop(false);
  EXPECT_FALSE(logger_->IsLogging());
  EXPECT_TRUE(ReceivedWith("dm").empty());
  ASSERT_EQ(closed.size(), 1u);
  // The board counts GPS time (18 s ahead of the UTC start); its first epoch after the "em" is the
  // one a second later.
  EXPECT_EQ(closed[0], Util::Utf8ToWide(folder + "/log0_10-0-19.bwx"));
  EXPECT_TRUE(std::filesystem::exists(folder + "/log0_10-0-19.bwx"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

// A file that cannot be opened is told by IsLogging alone, and one that cannot be moved by its
// temporary name: the program's log gets no line of either.
TEST_F(StreamLoggerBoardTest, FilesThatCannotBeOpenedOrMovedGoToNoLog) {
  struct Sink final : IByteWriter {
    int Write(const void* data, int length) override {
      written.append(static_cast<const char*>(data), static_cast<std::size_t>(length));
      return 1;
    }
    int Write(const std::vector<unsigned char>& data) override { return Write(data.data(), static_cast<int>(data.size())); }
    std::string written;
  };
  model_ = StartLocalModel("start 2024-03-01T10:00:00Z\n");
  // The file's folder is a plain file: nothing can be opened below it.
  const std::string blocker = root_ + "/blocker";
  std::FILE* plain = std::fopen(blocker.c_str(), "wb");
  ASSERT_NE(plain, nullptr);
  std::fclose(plain);
  logger_->SetReceiverModel(model_);
  logger_->SetReceiverTimeNaming(false);
  MessageList list;
  list.Add(1, 1.0);
  logger_->SetMessageList(list);
  logger_->SetFileNameProvider([blocker](const SYSTEMTIME&, int) { return Util::Utf8ToWide(blocker + "/log.bwx"); });

  Util::Logger& logger = Util::Logger::Instance();
  const unsigned outputs = logger.GetOutputs();
  const bool enabled = logger.IsEnabled();
  const bool receiverOn = logger.IsCategoryEnabled(Util::LogGnssReceiver);
  auto sink = std::make_shared<Sink>();
  logger.SetOutput(true, Util::LogOutput::Port);
  logger.SetPortSink(sink);
  logger.SetEnabled(true);
  logger.EnableCategory(Util::LogGnssReceiver, true);
  const bool started = logger_->Start();
  const bool logging = logger_->IsLogging();
  logger_->Stop(false);
  // Named by the board's time, a file whose move fails keeps its temporary name, and the logger
  // holds the final one; that too goes to no log.
  const std::string folder = root_ + "/moved";
  int names = 0;
  logger_->SetReceiverTimeNaming(true);
  logger_->SetFileNameProvider([&](const SYSTEMTIME&, int) {
    return Util::Utf8ToWide((names++ == 0 ? folder : root_ + "/gone") + "/log.bwx");
  });
  const bool second = logger_->Start();
  const bool secondLogging = logger_->IsLogging();
  logger_->Stop(false);
  logger.SetPortSink(nullptr);
  logger.SetOutput(false, logger.GetOutputs());
  logger.SetOutput(true, outputs);
  logger.SetEnabled(enabled);
  logger.EnableCategory(Util::LogGnssReceiver, receiverOn);

  EXPECT_TRUE(started);
  EXPECT_FALSE(logging);
  EXPECT_TRUE(second);
  EXPECT_TRUE(secondLogging);
  EXPECT_TRUE(std::filesystem::exists(folder + "/~log.tmp"));
  EXPECT_EQ(logger_->GetFileName(), Util::Utf8ToWide(root_ + "/gone/log.bwx"));
  EXPECT_EQ(sink->written.find("GnssStreamLogger"), std::string::npos) << sink->written;
}

TEST_F(StreamLoggerBoardTest, DataTimeoutFollowsTheEpochInterval) {
  model_ = StartLocalModel();
  logger_->SetReceiverModel(model_);
  logger_->SetReceiverTimeNaming(false);
  logger_->SetFileName(Util::Utf8ToWide(root_ + "/flow.bwx"));
  MessageList list;
  list.Add(2, "PV", 1.0);
  logger_->SetMessageList(list);
  ASSERT_TRUE(logger_->Start());
  EXPECT_TRUE(logger_->IsDataFlowing());  // interval unknown: no time-out yet
  logger_->SetEpochInterval(10.0);        // a local port: 2000 ms times 10
  ASSERT_FALSE(WaitForReceived("em,,", 1).empty());
  Seconds(1);
  ASSERT_TRUE(AllSentIsWritten());
  ASSERT_GT(logger_->GetBytesWritten(), 0);
  const std::int64_t bytes = logger_->GetBytesWritten();
  now_ += 19999;
  EXPECT_TRUE(logger_->IsDataFlowing());
  now_ += 2;
  EXPECT_FALSE(logger_->IsDataFlowing());
  EXPECT_EQ(logger_->GetBytesWritten(), bytes);  // the board's clock stood still meanwhile
  logger_->SetDataTimeout(100000);
  EXPECT_TRUE(logger_->IsDataFlowing());
  model_->Disconnect();
  EXPECT_FALSE(logger_->IsDataFlowing());
  int closed = 0;
  logger_->SetFileClosedCallback([&](const std::wstring&) { ++closed; });
  logger_->Stop(true);
  EXPECT_TRUE(logger_->IsDataFlowing());
  // A stop with no file open reports no file: the one closed was told already.
  logger_->Stop(true);
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace Gnss

namespace Gnss {
namespace {

TEST_F(StreamLoggerBoardTest, ALoggerDestroyedWhileLoggingLeavesTheModelWithoutIt) {
  model_ = StartLocalModel();
  logger_->SetReceiverModel(model_);
  logger_->SetEpochCounting(true);
  logger_->SetFileName(Util::Utf8ToWide(root_ + "/gone.bwx"));
  MessageList list;
  list.Add(1, 1.0);
  logger_->SetMessageList(list);
  ASSERT_TRUE(logger_->Start());
  Seconds(1);
  logger_.reset();  // no stop: the model must not call the freed writer or clock
  Seconds(3);
  EXPECT_TRUE(ReceivedWith("dm").empty());
  EXPECT_TRUE(model_->IsConnected());
}

}  // namespace
}  // namespace Gnss
