/*
 * Points the program's folders at a fresh temporary tree, builds the settings model and the screen
 * world on it, and gives the screens the fixture's own receiver through a finder. A test calls
 * StartBoard once and then moves time by hand: BoardUntil steps the board's clock, Advance steps
 * the screens' clock, and nowMs_ is what the receiver reads as its time. The three are
 * independent, so moving one leaves the others where they were. Heard and WaitHeard look at what
 * reached the board.
 */
#pragma once
// The RTK engine screens in a headless screen world over the real settings model with the
// catalogue (temporary folders) and the simulated board in this process behind the program's
// receiver object, on a board clock and a receiver clock the test moves.

#include <stdlib.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Devices/GnssReceiver/WQReceiver.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/ActionScreen/RtkScreens/RtkEngineSource.h"
#include "Screens/ActionScreen/RtkScreens/RtkScreensRegistration.h"
#include "Settings/Model/SettingsAccess.h"
#include "Simulator.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/tests/Support/WaitFor.h"

namespace RtkScreensTest {

class RtkScreensWorld : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name into this buffer, so it has to be a writable array and not a
    // literal.
    char pattern[] = "/tmp/yq-rtk-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/device/Mounted Volume");
    std::filesystem::create_directories(root_ + "/data");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    // The model is given a raw pointer to quickTasks_, so the handler is made first and TearDown
    // resets it only after CloseSettingsModel.
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    ASSERT_TRUE(ActionScreen::RtkScreensRegistered());
    // The lambda reads receiver_ at each call, so screens opened before StartBoard get null and
    // later calls get the live object.
    ActionScreen::SetRtkReceiverFinder([this] { return receiver_.get(); });
  }
  void TearDown() override {
    // Screens go first, while the receiver they may use still exists; then the finder, which
    // captures this; then the receiver, and last the board it is connected to. sim_ is null in
    // tests that never start a board.
    manager_->ClearScreenCache();
    ScreenWorldTest::TearDown();
    ActionScreen::SetRtkReceiverFinder(nullptr);
    receiver_.reset();
    if (sim_) sim_->Stop();
    sim_.reset();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  // The board on GTA1 and the program's receiver object on its command port.
  void StartBoard(const std::string& scenarioText) {
    GnssSim::Scenario scenario;
    std::string error;
    // A failed ASSERT leaves only this function, so a test that must not go on without a board has
    // to check HasFatalFailure() after the call.
    ASSERT_TRUE(GnssSim::ParseScenario(scenarioText, scenario, error)) << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
    WQRM::ReceiverHost host;
    host.nowMs = [this] { return nowMs_.load(); };
    receiver_ = WQRM::WQReceiver::Create(host);
    receiver_->SetThreePortMode(false);
    receiver_->Connect(L"sharedmem:GTA1", 0);
    // The wait ends as soon as the state is no longer 1, so a connection that fails is reported by
    // the next line at once and not after ten seconds.
    TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(0) != 1; }, 10000);
    ASSERT_EQ(receiver_->GetConnectionWorkerState(0), 2);
    receiver_->CompletePortConnection(0);
    ASSERT_TRUE(receiver_->StartWork());
  }
  // The board moves on a second at a time until `done` holds (at most 30 epochs).
  bool BoardUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 30; ++i) {
      if (done()) return true;
      // The count is taken before the clock moves; taken afterwards it could already include the
      // new epoch, and the wait would look for one more.
      const int before = receiver_->GetEpochCount();
      simClock_->Advance(1000);
      sim_->Wake();
      TestSupport::WaitFor([&] { return receiver_->GetEpochCount() > before && done(); }, 1000);
    }
    // Catches a condition that came true only after the thirtieth step's wait had run out.
    return done();
  }
  bool EngineRecords(std::size_t count) {
    // The count must match exactly, and a failed read counts as not there yet.
    return BoardUntil([&] {
      std::vector<WQRM::RtkEngineRecord> records;
      return receiver_->GetRtkMultiEngine().GetEngineRecords(records) && records.size() == count;
    });
  }
  std::size_t Heard(const std::string& text) const {
    std::size_t count = 0;
    // Counts entries, not occurrences: a text found twice in one entry adds 1, and one split over
    // two entries adds nothing.
    for (const auto& entry : sim_->GetTranscript().Received())
      if (entry.bytes.find(text) != std::string::npos) ++count;
    return count;
  }
  bool WaitHeard(const std::string& text, std::size_t count = 1) const {
    // Moves no clock, and `count` is over the whole transcript: to wait for a second sending after
    // a first, pass 2.
    return TestSupport::WaitFor([&] { return Heard(text) >= count; }, 5000);
  }
  template <class Screen>
  Screen* Open(int id) {
    manager_->SwitchToScreen(id, nullptr, 0);
    RunUntilIdle();
    // Null when the screen now showing is of another type.
    return dynamic_cast<Screen*>(Current());
  }
  // The kit's clock and its animation steps for `ms` milliseconds.
  void Advance(int ms) {
    // Runs in whole steps of 100 ms, so 250 advances the clock by 300.
    for (int passed = 0; passed < ms; passed += 100) {
      clock_.Advance(100);
      Step();
    }
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  // Atomic, so the test can change it while receiver code on another thread reads it.
  std::atomic<std::int64_t> nowMs_{1000};
  std::shared_ptr<GnssSim::ManualSimClock> simClock_ = std::make_shared<GnssSim::ManualSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  std::unique_ptr<WQRM::WQReceiver> receiver_;
};

}  // namespace RtkScreensTest
