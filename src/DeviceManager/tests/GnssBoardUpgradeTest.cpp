// The GNSS board's firmware update through the program's path: the receiver application over the
// device object connected to the simulated board, the power switch over the power board whose
// dummy model drives the simulator's power line, and the simulator's boot loader comparing every
// image it receives with the zip.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <vector>

#include "CoreTestKit.h"
#include "DeviceManager/GnssBoardUpgrade.h"
#include "DeviceManager/WQKP4DeviceManager.h"
#include "DeviceManager/WQPowerBoard.h"
#include "FirmwareZip.h"
#include "Devices/GnssReceiver/WQReceiver.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Simulator.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

// Real time for reads on the line, with every sleep skipped: the long waits of the loader and of
// the post-upgrade pass at once while the board still answers in real time. With a step, every
// look at the clock also moves it on, so that a wait that only reads (the 45 s capture) ends soon.
class SkippingClock final : public Firmware::IFirmwareClock {
 public:
  std::int64_t NowMs() override {
    skipped_ += stepMs;
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count() +
           skipped_.load();
  }
  void SleepMs(int ms) override { skipped_ += ms; }
  int stepMs = 0;

 private:
  std::atomic<std::int64_t> skipped_{0};
};

// The board's real time, which the test moves on at once past a boot window.
class JumpingSimClock final : public GnssSim::ISimClock {
 public:
  std::int64_t NowMs() const override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch()).count() +
           jumped_.load();
  }
  void SetAdvanceListener(std::function<void()> listener) override {
    std::lock_guard<std::mutex> guard(lock_);
    listener_ = std::move(listener);
  }
  void Jump(std::int64_t ms) {
    jumped_ += ms;
    std::function<void()> listener;
    {
      std::lock_guard<std::mutex> guard(lock_);
      listener = listener_;
    }
    if (listener) listener();
  }

 private:
  std::atomic<std::int64_t> jumped_{0};
  std::mutex lock_;
  std::function<void()> listener_;
};

// Own folder roots: the board's "sharedmem" socket lives below them, so that tests running side
// by side each talk to their own board.
class GnssBoardUpgradeTest : public TestSupport::TempRootsTest {
 protected:
  // Longer than any test runs: the boot loader never lets the firmware start while the program
  // may still be on its way to capture it, however slow the machine. The test ends the window
  // itself once the program has stopped capturing.
  static constexpr int kBootWindowMs = 60000;

  void SetUp() override {
    TempRootsTest::SetUp();
    zip_ = Host("firmware.zip");
    std::string error;
    GnssSim::FixtureOptions fixture;
    fixture.mainSize = 3000;
    fixture.powerBoardSize = 1000;
    ASSERT_TRUE(GnssSim::WriteFirmwareFixture(zip_, fixture, error)) << error;
  }
  void TearDown() override {
    if (receiver_) receiver_->Disconnect(false);
    receiver_.reset();
    sim_.reset();
    TempRootsTest::TearDown();
  }

  void StartBoard(const std::string& lines) {
    GnssSim::Scenario scenario;
    std::string error;
    ASSERT_TRUE(GnssSim::ParseScenario("firmware zip " + zip_ + "\nfirmware boot-window " + std::to_string(kBootWindowMs) +
                                           "\n" + lines,
                                       scenario, error))
        << error;
    sim_ = std::make_unique<GnssSim::Simulator>(scenario, simClock_);
    ASSERT_TRUE(sim_->AddLocalChannel(L"GTA1"));
    ASSERT_TRUE(sim_->Start());
    // Nobody captures the boot loader of the first power-on.
    EndBootWindow();
    ASSERT_TRUE(sim_->GetTranscript().WaitFor(
        [](const GnssSim::TranscriptEntry& e) { return e.bytes == "boot loader: firmware started"; }, 5000));
    power_.GetDummyModel().SetPowerLineHook([this](int device, bool on, int) {
      if (device == 1) sim_->SetPower(on);
    });
    receiver_ = WQRM::WQReceiver::Create();
    ConnectReceiver();
  }

  // Lets the firmware start now. The board first takes what the program wrote before (a refusal
  // restarts the boot loader), and the jump is made under the board's lock, so that the window it
  // ends is that of the restart the board has just made.
  void EndBootWindow() {
    sim_->Sync();
    sim_->WithBoard([this](GnssSim::Board&) { simClock_->Jump(kBootWindowMs); });
  }

  void ConnectReceiver() {
    for (int attempt = 0; attempt < 3 && receiver_->GetConnectionWorkerState(0) != 2; ++attempt) {
      receiver_->Connect(L"sharedmem:GTA1", 0);
      TestSupport::WaitFor([&] { return receiver_->GetConnectionWorkerState(0) != 1; }, 10000);
    }
    receiver_->CompletePortConnection(0);
    receiver_->StartWork();
  }

  std::shared_ptr<Firmware::WQReceiverApplication> MakeApplication(ReceiverUpgradeAdapter& adapter) {
    Firmware::ReceiverApplicationConfig config;
    config.receiver = [&adapter]() -> Firmware::IUpgradeReceiver* { return &adapter; };
    config.power = [this](bool on) { return SwitchGnssBoardPower(power_, on, clock_); };
    config.available = [] { return true; };
    config.setting = [](const std::string&) { return true; };
    config.findPart = [this](const std::wstring&) { return Firmware::PartOfArchive(zip_); };
    config.beep = [this] { ++beeps_; };
    config.clock = &clock_;
    config.log = [this](const std::string& text) {
      {
        std::lock_guard<std::mutex> guard(logLock_);
        log_.push_back(text);
      }
      // The loader is done with capturing: waiting for the rebooted firmware after the last
      // image, or giving up.
      if (text == "title: Waiting for the receiver reboot..." || text == "FirmwareLoader::aborted()") EndBootWindow();
    };
    return Firmware::WQReceiverApplication::Create(config, 1);
  }

  std::vector<std::string> Notes() const { return sim_->GetTranscript().Notes("dev/ser/a"); }
  bool Noted(const std::string& text) const {
    const auto notes = Notes();
    return std::find(notes.begin(), notes.end(), text) != notes.end();
  }
  bool Logged(const std::string& text) {
    std::lock_guard<std::mutex> guard(logLock_);
    return std::find(log_.begin(), log_.end(), text) != log_.end();
  }

  std::string zip_;
  std::shared_ptr<JumpingSimClock> simClock_ = std::make_shared<JumpingSimClock>();
  std::unique_ptr<GnssSim::Simulator> sim_;
  WQPowerBoard power_;
  std::unique_ptr<WQRM::WQReceiver> receiver_;
  SkippingClock clock_;
  std::mutex logLock_;
  std::vector<std::string> log_;
  int beeps_ = 0;
};

}  // namespace

TEST_F(GnssBoardUpgradeTest, EveryImageReachesTheBoardByteForByteAndTheBoardComesBack) {
  StartBoard("");
  ASSERT_EQ(receiver_->GetPortStatus(WQRM::Command), WQRM::ReceiverWorking);
  ReceiverUpgradeAdapter adapter(*receiver_);
  adapter.SetReconnect([this] { ConnectReceiver(); });
  auto application = MakeApplication(adapter);
  ASSERT_TRUE(application);

  ASSERT_EQ(application->UpgradePrepare(), 0);
  EXPECT_FALSE(power_.GetPowerState(1)) << "prepare switches the board off";
  EXPECT_TRUE(receiver_->IsUpdatingFirmware());
  EXPECT_EQ(application->UpgradeRun(), 0);
  EXPECT_EQ(application->UpgradeFinish(), 0);

  // The RAM loader goes before each of the two flash images; both flash images arrive whole.
  const auto notes = Notes();
  EXPECT_EQ(std::count(notes.begin(), notes.end(), "boot loader: RAM image fw/_0floader.ldr, 3000 bytes, equal to the zip"), 2);
  EXPECT_TRUE(Noted("boot loader: flash image fw/01f_main.ldp, 3000 bytes, equal to the zip in 6 frames of 512"));
  EXPECT_TRUE(Noted("boot loader: flash image fw/13f_mcus.ldp, 1000 bytes, equal to the zip in 2 frames of 512"));
  EXPECT_TRUE(Logged("FirmwareLoader::finished()"));
  EXPECT_EQ(beeps_, 2);
  EXPECT_FALSE(receiver_->IsUpdatingFirmware());
  EXPECT_TRUE(Logged("WQReceiver::DoPostUpgrade(): connected"));
  EXPECT_TRUE(Logged("WQReceiver::DoPostUpgrade(): NVRAM cleaned"));
  // The board notes the command when it has handled it, which may be after the program's log line.
  EXPECT_TRUE(TestSupport::WaitFor([&] { return Noted("non-volatile memory cleared"); }, 10000));
}

// A board whose ids do not fit the images, and a boot loader that never answers: the run fails,
// nothing is flashed, the receiver is let go, and the NVRAM of the old firmware is left alone.
TEST_F(GnssBoardUpgradeTest, AFailedLoadFailsTheRunAndFlashesNothing) {
  struct Case {
    const char* line;
    const char* error;
    int clockStepMs;
  };
  for (const Case& c : {Case{"firmware hardware 22\n", "RAM file has wrong hardware version.", 0},
                        Case{"firmware fault silent\n", "Boot connection error.", 5000}}) {
    SCOPED_TRACE(c.line);
    StartBoard(c.line);
    clock_.stepMs = c.clockStepMs;
    ReceiverUpgradeAdapter adapter(*receiver_);
    adapter.SetReconnect([this] { ConnectReceiver(); });
    auto application = MakeApplication(adapter);
    ASSERT_EQ(application->UpgradePrepare(), 0);
    EXPECT_EQ(application->UpgradeRun(), -1);
    EXPECT_EQ(application->UpgradeFinish(), 0);
    EXPECT_TRUE(Logged(c.error));
    EXPECT_TRUE(Logged("FirmwareLoader::aborted()"));
    EXPECT_EQ(beeps_, 0);
    for (const std::string& note : Notes()) {
      EXPECT_EQ(note.find("boot loader: flash image"), std::string::npos) << note;
      EXPECT_EQ(note.find("boot loader: RAM image"), std::string::npos) << note;
    }
    // The run still ends with the board's non-volatile memory cleared, as after a good load; the
    // board notes the command once it has handled it, which may come after the run has returned.
    EXPECT_TRUE(TestSupport::WaitFor([&] { return Noted("non-volatile memory cleared"); }, 10000));
    EXPECT_FALSE(receiver_->IsUpdatingFirmware());
    receiver_->Disconnect(false);
    receiver_.reset();
    sim_.reset();
    clock_.stepMs = 0;
    std::lock_guard<std::mutex> guard(logLock_);
    log_.clear();
  }
}

namespace {

class ManualFirmwareClock final : public Firmware::IFirmwareClock {
 public:
  std::int64_t NowMs() override { return now; }
  void SleepMs(int ms) override { now += ms; }
  std::int64_t now = 0;
};

// A connected power board whose GNSS line reads on for a number of reads before it goes off.
class SlowPowerBoard final : public IPowerBoardModel {
 public:
  bool Connect(const std::wstring&) override { return true; }
  void Disconnect() override {}
  bool IsConnected() override { return true; }
  bool Ping() override { return true; }
  bool GetEvents(bool&, bool&) override { return false; }
  bool GetLedStates(std::array<std::uint8_t, 18>&) override { return false; }
  bool GetAnalogReadings(std::array<int, 16>&) override { return false; }
  std::wstring GetVersionText() override { return {}; }
  explicit SlowPowerBoard(int readsOn) : readsOn_(readsOn) {}
  bool SetPowerState(int, bool, int) override { return true; }
  bool GetPowerState(int) override { return reads_++ < readsOn_; }
  bool SetOutputSwitch(int, int) override { return true; }
  bool SetClock(const SYSTEMTIME&) override { return false; }
  bool GetClock(SYSTEMTIME&) override { return false; }
  int GetDeviceType() override { return 1; }
  int reads_ = 0;

 private:
  const int readsOn_;
};

class GnssBoardUpgradeConfigTest : public CoreTest::CoreSettingsTest {};

}  // namespace

TEST(GnssBoardPowerTest, OffWaitsForTheBoardHoweverLongItTakes) {
  ManualFirmwareClock clock;
  WQPowerBoard board;
  std::vector<std::string> switched;
  board.GetDummyModel().SetPowerLineHook([&switched](int device, bool on, int mode) {
    switched.push_back(std::to_string(device) + (on ? " on " : " off ") + std::to_string(mode));
  });
  EXPECT_TRUE(SwitchGnssBoardPower(board, false, clock));
  EXPECT_FALSE(board.GetPowerState(1));
  EXPECT_EQ(clock.now, 0) << "a board that is off at once needs no wait";
  EXPECT_TRUE(SwitchGnssBoardPower(board, true, clock));
  EXPECT_TRUE(board.GetPowerState(1));
  EXPECT_EQ(switched, (std::vector<std::string>{"1 off 0", "1 on 0"})) << "the board is switched for now only";
  board.GetDummyModel().SetPowerLineHook({});

  // Off after 300 reads of "on": a read every 100 ms, and no time after which it gives up.
  auto slow = std::make_unique<SlowPowerBoard>(300);
  SlowPowerBoard& model = *slow;
  board.SetRealModel(std::move(slow));
  EXPECT_TRUE(SwitchGnssBoardPower(board, false, clock));
  EXPECT_EQ(clock.now, 30000);
  EXPECT_EQ(model.reads_, 301);
}

TEST_F(GnssBoardUpgradeConfigTest, TheConfigurationFollowsTheDeviceManager) {
  WQKP4DeviceManager manager;
  DeviceManagerHost host;
  host.alsa = Sound::AlsaSettings::FromConfigText("pcm.yq_playback { type null }\npcm.yq_capture { type null }\n");
  host.backlightFolder = Host("no-backlight");
  manager.Init(host);
  ReceiverUpgradeAdapter adapter(*manager.GetReceiver());
  ManualFirmwareClock clock;
  const Firmware::ReceiverApplicationConfig config = MakeGnssBoardUpgradeConfig(manager, adapter, clock);
  EXPECT_EQ(config.receiver(), &adapter);
  EXPECT_FALSE(config.available()) << "the board is not connected";
  manager.GetSystemState().SetGnssBoardState(2);
  EXPECT_TRUE(config.available());
  for (const wchar_t* value : {L"on", L"off"}) {
    Settings::SetValueTextById(Firmware::WQReceiverApplication::kUpdateSettingPath, value, 2);
    EXPECT_EQ(config.setting(Firmware::WQReceiverApplication::kUpdateSettingPath), std::wstring(value) == L"on");
  }
  EXPECT_TRUE(config.power(false));
  EXPECT_FALSE(manager.GetPowerBoard()->GetPowerState(1));
  EXPECT_TRUE(config.power(true));
  EXPECT_TRUE(manager.GetPowerBoard()->GetPowerState(1));
  config.beep();
  EXPECT_EQ(adapter.BoardRevision(), -1) << "no board information read yet";
  EXPECT_EQ(adapter.ReopenCommandPort(), nullptr) << "no command port was ever connected";
  manager.Close();
}
