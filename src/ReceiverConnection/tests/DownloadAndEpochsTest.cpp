// The data that flows from the simulated board: a file downloaded block by block (with a block
// the board sends twice and one with a spoiled CRC), and epochs cut from the standard stream.

#include "ReceiverConnection/FileDownload.h"
#include "SimulatedBoard.h"

#include <gmock/gmock.h>

#include <mutex>
#include "Utils/tests/Support/WaitFor.h"

namespace WQRM {
namespace {

using Testing::SimulatedBoardTest;

// Gathers the file's bytes in the order delivered. Both methods take the lock, and Bytes() returns
// a copy, so the test can read while another thread still delivers.
class Collector : public IStreamListener {
 public:
  void OnData(const char* data, int length) override {
    std::lock_guard<std::mutex> guard(lock);
    bytes.append(data, static_cast<std::size_t>(length));
  }
  std::string Bytes() {
    std::lock_guard<std::mutex> guard(lock);
    return bytes;
  }
  std::mutex lock;
  std::string bytes;
};

class DownloadTest : public SimulatedBoardTest {
 protected:
  // The download, then the reading thread back in the data mode.
  bool Download(const std::string& path) {
    const bool done = DownloadFile(*core_, path, collector_, 20000);
    // The wait does not change the result: a mode that fails to return in time shows up in the
    // first test's GetDataMode() and Print() checks instead.
    TestSupport::WaitFor([&] { return core_->GetReadingMode() == ReceiverModelMode::Stream; }, 5000);
    return done;
  }

  std::string Transcript() {
    std::string text;
    for (const auto& entry : sim_->GetTranscript().Entries())
      if (entry.kind != GnssSim::TranscriptEntry::Kind::Sent) text += GnssSim::FormatEntry(entry) + "\n";
    return text;
  }

  std::string Stored(const std::string& name) {
    std::string contents;
    sim_->WithBoard([&](GnssSim::Board& board) { contents = board.FileContents(name); });
    return contents;
  }

  Collector collector_;
};

TEST_F(DownloadTest, AFileArrivesByteForByteThroughARepeatedAndASpoiledBlock) {
  StartSerial("file A.jps 40000\nfault 0 checksum 1\nfault 0 repeat 1\n");
  ASSERT_TRUE(Download("/log/A.jps")) << state_.GetDownloadError() << Transcript();
  const std::string expected = Stored("A.jps");
  ASSERT_EQ(expected.size(), 40000u);
  const std::string got = collector_.Bytes();
  EXPECT_EQ(got.size(), expected.size());
  // Compared as a bool so that a failure prints the offset of the first difference, not 40000 raw
  // bytes; the four-iterator mismatch also copes with unequal lengths.
  EXPECT_TRUE(got == expected) << "first difference at "
                               << std::mismatch(got.begin(), got.end(), expected.begin(), expected.end()).first - got.begin();
  EXPECT_TRUE(state_.GetDownloadError().empty());
  const auto notes = sim_->GetTranscript().Notes();
  EXPECT_THAT(notes, ::testing::Contains(::testing::HasSubstr("download of A.jps in blocks of 16384")));
  // The last block's acknowledgement ends the transfer on the board's side.
  EXPECT_TRUE(sim_->GetTranscript().WaitFor(
      [](const GnssSim::TranscriptEntry& e) { return e.bytes == "download complete"; }, 2000));
  // Three blocks hold the file; the spoiled one and the repeated one were sent once more each.
  const std::size_t blockBytes = 16384 + 6;
  const std::size_t sent = sim_->GetTranscript().SentBytes("dev/ser/a").size();
  // The last block counts in full: 5 * 16390 = 81950. Sent with just its 7232 file bytes, it would
  // leave the sum near 72800. The upper bound leaves room for other traffic but not for a sixth
  // block.
  EXPECT_GE(sent, 5 * blockBytes);
  EXPECT_LT(sent, 6 * blockBytes);
  // Back in the data mode, commands pass again.
  EXPECT_TRUE(state_.GetDataMode());
  std::string value;
  EXPECT_EQ(core_->Print("/par/rcv/model", value, 3000, 0, WaitMode::Strict), ReplyCode::Done);
}

// A refusal is tried again with smaller blocks and a second one ends it: each size is asked once,
// no bytes reach the listener, and the board's text stays in the state.
TEST_F(DownloadTest, ARefusedRequestLeavesTheBoardsErrorText) {
  StartSerial();
  EXPECT_FALSE(Download("/log/missing.jps"));
  EXPECT_TRUE(collector_.Bytes().empty());
  EXPECT_EQ(state_.GetDownloadError(), "no such file");
  // Refused at 16384, then asked once more at 2048.
  EXPECT_EQ(ReceivedWith("get,/log/missing.jps:{600,16384}").size(), 1u);
  EXPECT_EQ(ReceivedWith("get,/log/missing.jps:{600,2048}").size(), 1u);
}

// Collects the ids before taking the lock, so the lock covers just the shared list. WaitFor()
// counts epochs since the start, not since its last call, and gives false after ten seconds.
class EpochRecorder : public IEpochListener {
 public:
  void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) override {
    std::vector<std::string> ids;
    for (int i = 0; i < epoch->GetMessageCount(); ++i) {
      boost::intrusive_ptr<IGnssMessage> message;
      epoch->GetMessage(message, i);
      ids.push_back(message->GetId());
    }
    std::lock_guard<std::mutex> guard(lock);
    epochs.push_back(ids);
    changed.notify_all();
  }
  bool WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> wait(lock);
    return changed.wait_for(wait, std::chrono::seconds(10), [&] { return epochs.size() >= count; });
  }
  std::mutex lock;
  std::condition_variable changed;
  std::vector<std::vector<std::string>> epochs;
};

class EpochStreamTest : public SimulatedBoardTest {};

TEST_F(EpochStreamTest, EpochsComeOutOnePerSpanAndMessagesOutsideAreDropped) {
  StartSerial();
  EpochRecorder recorder;
  core_->GetEpochDelimiters()->SetEpochStart("BWX", "~~");
  core_->GetEpochDelimiters()->SetEpochEnd("BWX", "::");
  // Delimiters and listener are in place before the messages are switched on, so the first epoch
  // is cut and recorded too.
  core_->RegisterEpochListener(&recorder);
  std::string reply;
  ASSERT_EQ(core_->Execute("em,,/msg/nmea/GGA:1", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::Done) << reply;
  ASSERT_EQ(core_->Execute("em,,/msg/def", reply, 3000, 0, WaitMode::Strict, false), ReplyCode::Done) << reply;
  for (int i = 0; i < 3; ++i) {
    // The simulator's clock is moved by hand: each step must bring one more epoch, and waiting for
    // it keeps the steps apart.
    simClock_->Advance(1000);
    sim_->Wake();
    ASSERT_TRUE(recorder.WaitFor(static_cast<std::size_t>(i + 1)));
  }
  // Done before the lock is taken, because OnEpoch() takes the same lock.
  core_->UnregisterEpochListener(&recorder);
  std::lock_guard<std::mutex> guard(recorder.lock);
  for (const auto& ids : recorder.epochs) {
    // Both delimiters and at least one message between them; this also keeps front() and back()
    // off an empty list.
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids.front(), "~~");
    EXPECT_EQ(ids.back(), "::");
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "GGA"), 0) << "a sentence outside the span";
    // A start inside an open epoch is added to it, so a single "~~" shows that two spans did not
    // run together.
    EXPECT_EQ(std::count(ids.begin(), ids.end(), "~~"), 1);
  }
}

}  // namespace
}  // namespace WQRM
