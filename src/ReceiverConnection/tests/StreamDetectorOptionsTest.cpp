// The detectors of every port attached keep their own length tables: a "ParserOptions.ini" in
// the program folder changes none of them.

#include "SimulatedBoard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <mutex>

namespace WQRM {
namespace {

class IdCounter : public IGnssMessageListener {
 public:
  void OnMessage(const boost::intrusive_ptr<IGnssMessage>& message) override {
    std::lock_guard<std::mutex> guard(lock_);
    ++counts_[message->GetId()];
  }
  int Count(const std::string& id) {
    std::lock_guard<std::mutex> guard(lock_);
    return counts_[id];
  }

 private:
  std::mutex lock_;
  std::map<std::string, int> counts_;
};

class StreamDetectorOptionsTest : public Testing::SimulatedBoardTest {
 protected:
  // Epochs of the standard set until `count` "~~" frames came; then how many "PG" came.
  int PositionsAmongEpochs(const ReceiverModelPtr& model, int count) {
    IdCounter counter;
    model->Subscribe(&counter, "BWX", "");
    std::string reply;
    EXPECT_EQ(model->ExecuteCommand("em,,{/msg/def:1}", &reply, 3000), 1) << reply;
    for (int i = 0; i < count; ++i) {
      simClock_->Advance(1000);
      sim_->Sync();
    }
    EXPECT_TRUE(TestSupport::WaitFor([&] { return counter.Count("~~") >= count; }));
    model->Unsubscribe(&counter);
    return counter.Count("PG");
  }
};

TEST_F(StreamDetectorOptionsTest, AnOptionsFileInTheProgramFolderChangesNoDetector) {
  std::filesystem::create_directories(root_ + "/program");
  // Taken up, "PG" could be 2 bytes long and every position frame would be refused.
  std::ofstream(root_ + "/program/ParserOptions.ini")
      << "[BWX]\nRE=4096\nER=4096\nPG=2,-1,sum8\n[NoSuchDetector]\nXX=1\n";
  const ReceiverModelPtr model = StartLocalModel();
  EXPECT_GT(PositionsAmongEpochs(model, 3), 0);
}

TEST_F(StreamDetectorOptionsTest, WithoutTheFileEveryDetectorKeepsItsOwnTable) {
  const ReceiverModelPtr model = StartLocalModel();
  EXPECT_GT(PositionsAmongEpochs(model, 3), 0);
}

}  // namespace
}  // namespace WQRM
