// The reading thread's modes on a real pseudo-terminal: requests, the fallback rule, the data-mode
// flag, the mode event once per read, batching of the stream reader, and stopping.

#include "ReceiverConnection/PortReaders.h"
#include "ReceiverConnection/ReadingThread.h"

#include "Utils/Ports/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace WQRM {
namespace {

// Collects what the reading thread hands over. The size of each call is kept apart from the joined
// bytes, so a test can tell one block of 30 from two of 10 and 20. OnData runs on the reading
// thread, so a test must hold `lock` to look at the fields.
class Blocks : public IStreamListener {
 public:
  void OnData(const char* data, int length) override {
    std::lock_guard<std::mutex> guard(lock);
    sizes.push_back(length);
    bytes.append(data, static_cast<std::size_t>(length));
    changed.notify_all();
  }
  std::mutex lock;
  std::condition_variable changed;
  std::vector<int> sizes;
  std::string bytes;
};

class ReadingThreadTest : public ::testing::Test {
 protected:
  // Subscribes and adds the listener before Start, so that no mode event or block of the new
  // thread can be missed.
  void SetUp() override {
    ASSERT_TRUE(terminal_.IsOpen());
    Communication::PortAddress address;
    const std::string path = terminal_.GetDevicePath();
    // The path is widened character by character, which is correct for the plain ASCII names of
    // terminal devices.
    ASSERT_TRUE(Communication::ParsePortAddress(L"serial:" + std::wstring(path.begin(), path.end()), address));
    port_ = std::make_shared<Communication::PortConnection>();
    ASSERT_TRUE(port_->Open(address));
    reading_.GetModeEvent().Subscribe(
        [this](ReceiverModelMode::EReceiverModelMode mode) {
          std::lock_guard<std::mutex> guard(lock_);
          raised_.push_back(mode);
          changed_.notify_all();
        },
        EventHandling::KeyOf(this));
    reading_.AddListener(ReceiverModelMode::Stream, &blocks_);
    reading_.SetSource(port_);
    reading_.Start();
  }
  // The thread must end before the fixture's members go: `lock_`, `changed_`, `raised_` and
  // `blocks_` are declared after `reading_`, so they are destroyed before it while its callbacks
  // still use them.
  void TearDown() override { reading_.Stop(); }

  // Compares the latest raise only, so a mode that another one has already followed is not found:
  // wait for each switch before requesting the next. A raise that came before the call counts too.
  // Gives false after 5 seconds.
  bool WaitForRaise(int mode) {
    std::unique_lock<std::mutex> wait(lock_);
    return changed_.wait_for(wait, std::chrono::seconds(5),
                             [&] { return !raised_.empty() && raised_.back() == mode; });
  }

  Communication::PseudoTerminal terminal_;
  PortHandle port_;
  // Declared before `reading_`, which is built on it and so must also be destroyed first.
  ReceiverModelState state_;
  ReadingThread reading_{state_};
  Blocks blocks_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::vector<int> raised_;
};

TEST_F(ReadingThreadTest, RequestsSwitchAfterTheCurrentRead) {
  EXPECT_EQ(reading_.GetMode(), ReceiverModelMode::Stream);
  EXPECT_TRUE(state_.GetDataMode());
  reading_.RequestMode(ReceiverModelMode::Stream);  // the current mode: nothing happens
  reading_.RequestMode(ReceiverModelMode::Idle);
  // The switch is made on the reading thread, so the data-mode flag may be checked only once the
  // event has come.
  ASSERT_TRUE(WaitForRaise(ReceiverModelMode::Idle));
  EXPECT_FALSE(state_.GetDataMode());
  reading_.RequestMode(ReceiverModelMode::Stream);
  ASSERT_TRUE(WaitForRaise(ReceiverModelMode::Stream));
  EXPECT_TRUE(state_.GetDataMode());
  std::lock_guard<std::mutex> guard(lock_);
  // Exactly two raises: the request for the mode already in force added none.
  EXPECT_EQ(raised_, (std::vector<int>{ReceiverModelMode::Idle, ReceiverModelMode::Stream}));
}

TEST_F(ReadingThreadTest, ABurstIsHandedOverAsOneBlock) {
  ASSERT_TRUE(terminal_.Write(std::string(30, 'x')));
  std::unique_lock<std::mutex> wait(blocks_.lock);
  // Waits for the byte total, not for a number of calls. A burst split into 10 and 20 would also
  // end the wait and then fail below, as {10, 20} is not {30}.
  ASSERT_TRUE(blocks_.changed.wait_for(wait, std::chrono::seconds(5), [&] { return blocks_.bytes.size() >= 30; }));
  EXPECT_EQ(blocks_.sizes, std::vector<int>{30});
}

TEST_F(ReadingThreadTest, AfterStopTheModeIsZeroAndRequestsAreIgnored) {
  EXPECT_TRUE(reading_.Stop());
  EXPECT_EQ(reading_.GetMode(), ReceiverModelMode::Stopped);
  reading_.RequestMode(ReceiverModelMode::Idle);
  EXPECT_EQ(reading_.GetMode(), ReceiverModelMode::Stopped);
  std::lock_guard<std::mutex> guard(lock_);
  // Stop changes the mode without raising the mode event, so a subscriber does not learn of the
  // end this way.
  EXPECT_TRUE(raised_.empty());
  EXPECT_EQ(reading_.GetReader(7), nullptr);
}

// The answer to "get" is the board's reply only when it begins with one: bytes before an "ER"
// frame make it a wrong answer, with no error text and no second request.
TEST(DownloadRequestTest, AnAnswerThatDoesNotBeginWithTheReplyIsAWrongAnswer) {
  Communication::PseudoTerminal terminal;
  ASSERT_TRUE(terminal.IsOpen());
  const std::string path = terminal.GetDevicePath();
  Communication::PortAddress address;
  ASSERT_TRUE(Communication::ParsePortAddress(L"serial:" + std::wstring(path.begin(), path.end()), address));
  auto port = std::make_shared<Communication::PortConnection>();
  ASSERT_TRUE(port->Open(address));
  ReceiverModelState state;
  DownloadReader reader(state, Util::GetSteadyWaitClock());
  reader.SetRequest("/log/A.jps", 0);
  // Read does not return until the exchange is over, so it gets its own thread while the test
  // plays the board at the other end of the terminal.
  std::thread reading([&] { reader.Read(port); });
  const std::string request = terminal.Read(5000, 100);
  const std::size_t open = request.find('%');
  // When there is no "%" at all, `open` is npos and `open + 1` wraps to 0, so this search fails as
  // well and the one check below covers both signs.
  const std::size_t close = request.find('%', open + 1);
  ASSERT_NE(close, std::string::npos) << request;
  EXPECT_NE(request.find("get,/log/A.jps"), std::string::npos) << request;
  // The answer must carry the tag of this very request, so it is cut out with both its signs: for
  // "%5%" at position 0, `close - open + 1` is 3. The "xy" in front is what makes the answer
  // wrong.
  ASSERT_TRUE(terminal.Write("xyER014" + request.substr(open, close - open + 1) + "no such file\r\n"));
  // After the join the reader can neither change the state nor send any more, so both checks below
  // see the final outcome.
  reading.join();
  EXPECT_EQ(state.GetDownloadError(), "");
  EXPECT_EQ(terminal.Read(200, 50), "");
}

}  // namespace
}  // namespace WQRM
