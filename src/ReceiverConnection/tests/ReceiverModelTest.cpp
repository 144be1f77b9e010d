// The receiver model of a port against the simulated board: forwarding, the two vocabularies,
// epochs bound to their own port, and the model as a data source and destination.

#include "ReceiverConnection/PortOpening.h"
#include "ReceiverConnection/ReceiverModel.h"
#include "ReceiverConnection/ReceiverModelDataAdapters.h"
#include "SimulatedBoard.h"

#include <gtest/gtest.h>
#include "Utils/tests/Support/WaitFor.h"

namespace WQRM {
namespace {

class ReceiverModelTest : public Testing::SimulatedBoardTest {};

// Notes which source each epoch came from. The pointers are kept for comparison only and do not
// keep a source alive.
class Sources : public IEpochListener {
 public:
  void OnEpoch(const boost::intrusive_ptr<IEpoch>& epoch) override {
    std::lock_guard<std::mutex> guard(lock);
    // The cast is unchecked: it holds only while the epochs delivered here really are Epoch
    // objects.
    sources.push_back(static_cast<Epoch*>(epoch.get())->GetSource());
    changed.notify_all();
  }
  // Counts from the listener's creation, not from the call, so a loop has to ask for 1, then 2,
  // and not for 1 each time.
  bool WaitFor(std::size_t count) {
    std::unique_lock<std::mutex> wait(lock);
    return changed.wait_for(wait, std::chrono::seconds(10), [&] { return sources.size() >= count; });
  }
  std::mutex lock;
  std::condition_variable changed;
  std::vector<EpochSource*> sources;
};

TEST_F(ReceiverModelTest, ForwardsCommandsAndParameters) {
  ReceiverModelPtr model = StartLocalModel();
  ASSERT_TRUE(model->IsConnected());
  EXPECT_EQ(model->GetPortKind(), Communication::PortKind::SharedMemory);
  std::string value;
  EXPECT_EQ(model->GetParameter("/par/rcv/model", &value, -5), ReplyCode::Timeout);  // 0 ms
  EXPECT_EQ(model->GetParameter("/par/rcv/model", &value, 3000), ReplyCode::Done);
  EXPECT_EQ(value, "ZK_YQ");
  EXPECT_EQ(model->SetParameter("/par/pos/msint", "200", 3000, nullptr), ReplyCode::Done);
  // Asks the simulated board itself, so the write is proven to have arrived there and not just to
  // have been answered.
  EXPECT_EQ(sim_->Parameter("/par/pos/msint"), "200");
  model->SetModelParameter("/mpar/ant/height", "1.5");
  // The text "1.5" given as a model parameter ends up as a number in the model's state.
  EXPECT_DOUBLE_EQ(static_cast<ReceiverModel*>(model.get())->GetState().GetAntennaHeight(), 1.5);
  EXPECT_EQ(model->GetPortConnector(), model->GetPortHolder());
  EXPECT_EQ(model->GetFileManager(), model->GetLogFiles());
  model->Close();
  EXPECT_FALSE(model->IsConnected());
  // A closed model answers with a code of its own, which callers can tell from the Timeout of a
  // silent board.
  EXPECT_EQ(model->ExecuteCommand("print,/par/rcv/model", &value, 3000), ReplyCode::NoConnection);
}

TEST_F(ReceiverModelTest, EachPortsEpochsAreBoundToItsOwnModel) {
  ReceiverModelPtr a = StartLocalModel("", {L"GTA1", L"GTA2"});
  ReceiverModelPtr b = ModelOn(L"sharedmem:GTA2");
  Sources fromA, fromB;
  // Each listener is registered before its port is told to send messages, so the first epoch
  // cannot slip past it. The delimiters are set earlier still, as they decide where an epoch
  // begins and ends.
  for (const auto& pair : {std::make_pair(a.get(), &fromA), std::make_pair(b.get(), &fromB)}) {
    pair.first->GetEpochDelimiters()->SetEpochStart("BWX", "~~");
    pair.first->GetEpochDelimiters()->SetEpochEnd("BWX", "::");
    pair.first->RegisterEpochListener(pair.second);
    std::string reply;
    ASSERT_EQ(pair.first->ExecuteCommand("em,,/msg/def", &reply, 3000), ReplyCode::Done) << reply;
  }
  for (int i = 1; i <= 2; ++i) {
    // One step of simulated time should bring one epoch on each port. Both are awaited before the
    // next step, so after step 2 each listener holds at least two.
    simClock_->Advance(1000);
    sim_->Wake();
    ASSERT_TRUE(fromA.WaitFor(static_cast<std::size_t>(i)));
    ASSERT_TRUE(fromB.WaitFor(static_cast<std::size_t>(i)));
  }
  // The listeners are locals declared after the models and are destroyed first, so they must be
  // taken off here. The loops below also read `sources` without the lock.
  a->UnregisterEpochListener(&fromA);
  b->UnregisterEpochListener(&fromB);
  EpochSource* sourceA = &static_cast<ReceiverModel*>(a.get())->GetState().GetEpochSource();
  EpochSource* sourceB = &static_cast<ReceiverModel*>(b.get())->GetState().GetEpochSource();
  for (EpochSource* s : fromA.sources) EXPECT_EQ(s, sourceA);
  for (EpochSource* s : fromB.sources) EXPECT_EQ(s, sourceB);
}

TEST_F(ReceiverModelTest, TheModelAsADataSourceAndDestination) {
  ReceiverModelPtr idle;
  CreateReceiverModel(idle);
  Util::DataSource<ReceiverModelPtr> source(idle);
  Util::DataDestination<ReceiverModelPtr> destination(idle);
  // Filled beforehand, so that a read which cleared or resized it would show.
  std::vector<unsigned char> buffer{1, 2};
  EXPECT_EQ(source.Read(buffer, 0), 0);
  EXPECT_EQ(buffer.size(), 2u);  // left alone while not connected
  EXPECT_EQ(destination.Write(buffer), 0);
  EXPECT_EQ(source.GetType(), Util::DataStreamType::Receiver);
  EXPECT_EQ(destination.GetType(), Util::DataStreamType::Receiver);
  EXPECT_EQ(idle->GetStatistic(Statistic::DroppedBytes, 0), 0);
  // 0 while the model has never had a port. The same call gives 1 further down, once there is one.
  EXPECT_EQ(idle->SetDropCallback(nullptr), 0);

  ReceiverModelPtr model = StartLocalModel();
  Util::DataDestination<ReceiverModelPtr> out(model);
  const std::string line = "%raw%print,/par/rcv/model\n";
  // The 1 reports success and is not a byte count, as the line is far longer than one byte.
  EXPECT_EQ(out.Write(std::vector<unsigned char>(line.begin(), line.end())), 1);
  ASSERT_FALSE(WaitForReceived("%raw%print,/par/rcv/model", 1).empty());
  Util::DataSource<ReceiverModelPtr> in(model);
  std::string received;
  // Pieces are joined before the search, so a reply split between two reads, such as "%raw%ZK" and
  // "_YQ", is still found.
  TestSupport::WaitFor([&] {
    EXPECT_EQ(in.Read(buffer, 0), 1);
    received.append(buffer.begin(), buffer.end());
    return received.find("%raw%ZK_YQ") != std::string::npos;
  });
  // The outcome of the wait is not looked at above, so this check is what fails the test when the
  // reply never comes.
  EXPECT_NE(received.find("%raw%ZK_YQ"), std::string::npos);
  EXPECT_EQ(model->SetDropCallback(nullptr), 1);
  ASSERT_TRUE(model->ReleasePort());
  EXPECT_EQ(model->SetDropCallback(nullptr), 1) << "the port's parser stays after the port left";
}

}  // namespace
}  // namespace WQRM
