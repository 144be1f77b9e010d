// The survey engine's receiver port over the program's device manager and the simulated board:
// the link status list of the board's last epoch, which the link age tiles read, the name of
// the board's internal antenna, and the raw-data recording of a survey into the board's memory.

#include "ProgramTestSupport.h"

#include <condition_variable>
#include <mutex>

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Platform/kp4_wince/DeviceManagerLinks.h"
#include "Platform/kp4_wince/SurveyLinks.h"
#include "ReceiverData/Epochs/IEpoch.h"
#include "Scenario.h"
#include "Simulator.h"
#include "Survey/SurveyEnvironment.h"
#include "Utils/Storage/StorageDiscovery.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

// Signals the first epoch that came with the board's link list.
class LinkEpochs : public WQRM::IEpochListener {
 public:
  void OnEpoch(const boost::intrusive_ptr<WQRM::IEpoch>& epoch) override {
    const boost::intrusive_ptr<WQRM::IEpochSolution> solution = epoch ? epoch->GetSolution() : nullptr;
    if (!solution || !solution->HasData(WQRM::kFlagDataLinks)) return;
    std::lock_guard<std::mutex> hold(lock_);
    seen_ = true;
    changed_.notify_all();
  }
  bool Wait() {
    std::unique_lock<std::mutex> hold(lock_);
    return changed_.wait_for(hold, std::chrono::seconds(60), [this] { return seen_; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  bool seen_ = false;
};

class SurveyLinksTest : public ProgramTest::InProcessRootTest {};

TEST_F(SurveyLinksTest, TheReceiverPortHandsOnTheLinkListOfTheBoardsLastEpoch) {
  GnssSim::Scenario scenario;
  std::string error;
  ASSERT_TRUE(
      GnssSim::ParseScenario("position 47.5 19.0 130\naccuracy 0 fixed 0 0\ncorrection-age 3.0\n"
                             "link-quality 87\n",
                             scenario, error))
      << error;
  GnssSim::Simulator board(scenario);
  for (int i = 1; i <= 3; ++i) ASSERT_TRUE(board.AddLocalChannel(L"GTA" + std::to_wstring(i)));
  ASSERT_TRUE(board.Start());

  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  AppStartup::InstallSurveyEnvironment();
  SURVEY::IReceiverAccess* port = SURVEY::GetSurveyEnvironment().receiver;
  ASSERT_NE(port, nullptr);
  std::vector<WQRM::DataLinkRecord> links;
  EXPECT_FALSE(port->GetLastLinkRecords(links)) << "no epoch yet";
  // The tilt auto-starter and the antenna heights count the internal antenna until the board says.
  EXPECT_EQ(port->GetAntennaInput(), 1);

  WQRM::WQReceiver* receiver = WQKP4DeviceManager::GetInstance()->GetReceiver();
  ASSERT_NE(receiver, nullptr);
  for (int channel = 0; channel < 3; ++channel) {
    // As the board controller does on its timer, a failed attempt is tried again.
    for (int attempt = 0; attempt < 3 && receiver->GetConnectionWorkerState(channel) != 2; ++attempt) {
      receiver->Connect(L"sharedmem:GTA" + std::to_wstring(channel + 1), channel);
      TestSupport::WaitFor([&] { return receiver->GetConnectionWorkerState(channel) != 1; }, 20000);
    }
    ASSERT_EQ(receiver->GetConnectionWorkerState(channel), 2) << channel;
    receiver->CompletePortConnection(channel);
  }
  LinkEpochs epochs;
  receiver->RegisterEpochListener(&epochs);
  ASSERT_TRUE(receiver->StartWork());
  const bool seen = epochs.Wait();
  receiver->UnregisterEpochListener(&epochs);
  ASSERT_TRUE(seen);

  ASSERT_TRUE(port->GetLastLinkRecords(links));
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].value1, 3) << "the age of the link's last message, whole seconds";
  EXPECT_DOUBLE_EQ(links[0].value, 87.0);
  // The internal antenna's name that the points are stored with is the board's.
  const std::string antenna = receiver->GetReceiverManager().GetInfo().internalAntennaName;
  EXPECT_FALSE(antenna.empty());
  EXPECT_EQ(port->GetInternalAntennaName(), antenna);

  // A survey's raw data goes to the receiver's memory through the device manager's recorder.
  SURVEY::IDataRecorder* recorder = SURVEY::GetSurveyEnvironment().dataRecorder;
  ASSERT_NE(recorder, nullptr);
  long long size = 0, free = 0;
  EXPECT_TRUE(recorder->GetMemoryInfo(size, free));
  EXPECT_GT(size, 0);
  EXPECT_TRUE(recorder->StartDataRecording(SURVEY::IDataRecorder::kInternalMemory, L"P1_101010", 1.0, 0, {}));
  EXPECT_TRUE(recorder->SendRawCommand("event,\"_SIT=P1\"\n"));
  recorder->StopDataRecording(SURVEY::IDataRecorder::kInternalMemory, L"P1_101010");
  const auto received = [&board](const char* first, const char* second) {
    for (const GnssSim::TranscriptEntry& entry : board.GetTranscript().Received())
      if (entry.bytes.find(first) != std::string::npos && entry.bytes.find(second) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(received("/cur/file/a", "P1_101010")) << "the board was given the file's name";
  // The command port sends in its own time.
  EXPECT_TRUE(TestSupport::WaitFor([&] { return received("event,", "_SIT=P1"); }, 20000))
      << "the event mark reached the board";

  AppStartup::RemoveSurveyEnvironment();
  devices->Close();
  board.Stop();
}

// The storage-card check before a raw-data recording onto the card follows the card as it is put
// in and taken out while the program runs.
TEST_F(SurveyLinksTest, TheStorageCardCheckFollowsTheDeviceManagersStorageDevice) {
  std::vector<std::wstring> drivers;
  Util::SetStorageDeviceListSource([&drivers] { return drivers; });
  std::unique_ptr<ICoreDeviceManager> devices = AppStartup::CreateProgramDeviceManager();
  devices->Init();
  AppStartup::InstallSurveyEnvironment();
  SURVEY::IDeviceFacade* device = SURVEY::GetSurveyEnvironment().device;
  ASSERT_NE(device, nullptr);
  StorageDevice& storage = WQKP4DeviceManager::GetInstance()->GetStorageDevice();

  EXPECT_FALSE(device->IsStorageAvailable()) << "no card";
  drivers = {L"DSK1:"};
  EXPECT_TRUE(device->IsStorageAvailable()) << "a card put in after start-up";
  EXPECT_TRUE(storage.IsCardPresent());
  drivers.clear();
  EXPECT_FALSE(device->IsStorageAvailable()) << "the card taken out again";
  EXPECT_FALSE(storage.IsCardPresent());

  AppStartup::RemoveSurveyEnvironment();
  devices->Close();
  Util::SetStorageDeviceListSource(nullptr);
}

}  // namespace
