/*
 * Drives the camera class against a fake driver that records register writes, window sends and
 * sensor selects, with settings, sleeps and device kind supplied through the host callbacks. A
 * typical test makes a camera, initialises it and then compares what one call sent to the driver.
 * Faults set on the fake bring out failed, stalled and oversize grabs. One test puts a gated
 * driver in front of the fake, to hold a grab open while a second thread asks for a mode change.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Devices/Camera/CameraRegisterLists.h"
#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

using CameraDriver::FakeCameraDriver;
using CameraRegisters::Entry;
using CameraRegisters::Mode;

class WQCameraTest : public ::testing::Test {
 protected:
  std::unique_ptr<WQCamera> Make() {
    auto driver = std::make_unique<FakeCameraDriver>();
    // The camera takes the driver over, so this raw pointer is good as long as that camera lives.
    // Each further Make points it at the newest driver.
    fake_ = driver.get();
    CameraHost host;
    host.deviceKind = [this] { return deviceKind_; };
    host.readSetting = [this](const char* name, int fallback) {
      // The hook is looked at when a setting is read, not when the camera is made, so a test may
      // set it after Make.
      if (onRead_) onRead_(name);
      const auto it = settings_.find(name);
      return it == settings_.end() ? fallback : it->second;
    };
    host.sleep = [this](int ms) { sleeps_.push_back(ms); };
    host.calibrationDataFolder = calibrationFolder_;
    return std::make_unique<WQCamera>(std::move(driver), std::move(host));
  }

  // The write log without the list terminator, as the fake saw it.
  static std::vector<std::uint32_t> WithoutEnd(const std::vector<std::uint32_t>& list) {
    // Needs a list with at least one entry; the last one ends the list and is not sent to the
    // driver.
    return {list.begin(), list.end() - 1};
  }

  FakeCameraDriver* fake_ = nullptr;
  int deviceKind_ = 1;
  std::map<std::string, int> settings_;
  std::vector<int> sleeps_;
  std::function<void(const std::string& name)> onRead_;
  std::string calibrationFolder_ = "/nonexistent-camera-data";
};

// The counts include the closing entry, so the start-up list sends 94 writes and a list of 25
// sends 24.
TEST_F(WQCameraTest, RegisterListsHaveTheirLengths) {
  EXPECT_EQ(CameraRegisters::StartupList().size(), 95u);
  EXPECT_EQ(CameraRegisters::ModeList(Mode::M800x600).size(), 24u);
  for (Mode m : {Mode::M640x480, Mode::M1024x768, Mode::M1600x1200, Mode::M2048x1536, Mode::Zoom, Mode::SecondZoom}) {
    EXPECT_EQ(CameraRegisters::ModeList(m).size(), 25u);
  }
  const auto& list800 = CameraRegisters::ModeList(Mode::M800x600);
  EXPECT_EQ(list800[2], Entry(0x0011, 0x00));
  for (std::uint32_t e : list800) EXPECT_NE(CameraRegisters::AddressOf(e), 0x304C);
  // Output size pairs, high byte first.
  const auto& zoom = CameraRegisters::ModeList(Mode::Zoom);
  // 0x01 and 0x90 together are 0x0190 = 400, the zoom output width.
  EXPECT_EQ(zoom[12], Entry(0x3088, 0x01));
  EXPECT_EQ(zoom[13], Entry(0x3089, 0x90));
}

TEST_F(WQCameraTest, InitializeWritesTheStartupListThenThePhotoMode) {
  auto camera = Make();
  EXPECT_EQ(camera->GetDeviceKind(), 0);
  ASSERT_TRUE(camera->Initialize(0));
  EXPECT_EQ(camera->GetDeviceKind(), 1);
  const auto log = fake_->WriteLog();
  const auto startup = WithoutEnd(CameraRegisters::StartupList());
  const auto photo = WithoutEnd(CameraRegisters::ModeList(Mode::M1024x768));
  // One write, 94 start-up entries and 24 mode entries make 119, the least the log must hold for
  // the indexing below; more writes may follow them.
  ASSERT_GE(log.size(), 1 + startup.size() + photo.size());
  EXPECT_EQ(log[0], Entry(0x30B2, 0x11));
  for (std::size_t i = 0; i < startup.size(); ++i) EXPECT_EQ(log[1 + i], startup[i]) << "entry " << i;
  for (std::size_t i = 0; i < photo.size(); ++i) EXPECT_EQ(log[1 + startup.size() + i], photo[i]) << "entry " << i;
  EXPECT_EQ(camera->GetMode().mode, 2);
  EXPECT_EQ(fake_->OutputWidth(), 1024);
  EXPECT_EQ(fake_->OutputHeight(), 768);
  // The last four values are the preview: 738 - 50 = 688 is 43 blocks of 16, and 480 is 30.
  EXPECT_EQ(fake_->LastWindow(), (CameraDriver::WindowBlock{0, 0, 1024, 768, 50, 0, 738, 480}));
}

TEST_F(WQCameraTest, InitializeLoadsTheCalibration) {
  const auto camera = Make();
  EXPECT_EQ(camera->Calibrator().Calibration().isCalibrated[0], 0);
  // The calibration is in place before the picture settings are read and the preview is sent.
  int typeAtPictureSettings = -1;
  // The hook samples the calibration from inside Initialize, when brightness is asked for; looking
  // after the return could not tell the order.
  onRead_ = [&](const std::string& name) {
    if (name == "Stng/Camera/Brightness") typeAtPictureSettings = camera->Calibrator().Calibration().clbType;
  };
  camera->Initialize(0);
  EXPECT_EQ(typeAtPictureSettings, kClbTypeUniversal);
  // No stored file: the built-in calibration for both cameras.
  EXPECT_EQ(camera->Calibrator().Calibration().clbType, kClbTypeUniversal);
  EXPECT_EQ(camera->Calibrator().Calibration().gridW, 21);
}

TEST_F(WQCameraTest, FailedInitIsRetriedAndStartNeedsIt) {
  std::wstring debugOutput;
  Util::SetDebugOutputSink([&](const std::wstring& text) { debugOutput += text; });
  // The sink is shared by the whole program and refers to a local string. As restore is declared
  // after the string, it is destroyed first, also when an ASSERT leaves early, so the sink does
  // not outlive the text it writes to.
  struct RestoreSink {
    ~RestoreSink() { Util::SetDebugOutputSink({}); }
  } restore;
  auto camera = Make();
  FakeCameraDriver::Faults faults;
  faults.failInit = true;
  fake_->SetFaults(faults);
  EXPECT_FALSE(camera->Initialize(0));
  EXPECT_EQ(debugOutput, L"CAM_OV3640_INIT_SENSOR IOCTL failed !!!!\r\n");
  EXPECT_FALSE(camera->Start());
  EXPECT_FALSE(fake_->IsStreaming());
  EXPECT_FALSE(camera->Stop());
  fake_->SetFaults({});
  EXPECT_TRUE(camera->Initialize(0));
  EXPECT_TRUE(camera->Start());
  EXPECT_TRUE(fake_->IsStreaming());
  EXPECT_TRUE(camera->Stop());
  EXPECT_FALSE(camera->IsRunning());
}

TEST_F(WQCameraTest, StartModesZoomAndListOnly) {
  auto zoomed = Make();
  zoomed->Initialize(1);
  EXPECT_EQ(zoomed->GetSensorIndex(), 1);
  EXPECT_TRUE(zoomed->GetMode().zoom);
  // The zoom shows in the flag: the output is 400 wide although the number reads 4, which without
  // zoom gives 2048.
  EXPECT_EQ(zoomed->GetMode().mode, 4);
  EXPECT_EQ(fake_->OutputWidth(), 400);

  settings_["Stng/Camera/UseMaxResolution"] = 1;
  auto listOnly = Make();
  // The maximum mode is already picked from the setting before Initialize; start mode 2 then
  // brings the window to the photo size but leaves the mode number at 4.
  EXPECT_EQ(listOnly->GetWindow().outputRight, 2048);
  listOnly->Initialize(2);
  EXPECT_EQ(listOnly->GetWindow().outputRight, 1024);
  EXPECT_EQ(listOnly->GetMode().mode, 4);  // mode number untouched
}

TEST_F(WQCameraTest, PreviewRoundsToBlocksOfSixteen) {
  auto camera = Make();
  camera->Initialize(0);
  // 100 becomes 7 blocks of 16 = 112, so the right edge is 10 + 112 = 122 and the bottom 20 + 112
  // = 132.
  camera->SetPreviewWindow(10, 20, 100, 100, false);
  EXPECT_EQ(fake_->LastWindow(), (CameraDriver::WindowBlock{0, 0, 1024, 768, 10, 20, 122, 132}));
  const int sends = fake_->WindowSends();
  camera->SetPreviewWindow(10, 20, 100, 100, false);
  EXPECT_EQ(fake_->WindowSends(), sends);  // unchanged, not forced
  camera->SetPreviewWindow(10, 20, 100, 100, true);
  EXPECT_EQ(fake_->WindowSends(), sends + 1);
}

TEST_F(WQCameraTest, SetModeNoOpRulesAndSettleSleep) {
  auto camera = Make();
  camera->Initialize(0);
  sleeps_.clear();
  fake_->ClearWriteLog();
  camera->SetMode({2, false});
  EXPECT_TRUE(fake_->WriteLog().empty());
  EXPECT_TRUE(sleeps_.empty());

  // While zoomed the mode number is ignored: the first call applies the zoom list and the second,
  // differing in number alone, writes nothing and does not sleep.
  camera->SetMode({0, true});
  camera->SetMode({3, true});
  EXPECT_EQ(fake_->WriteLog(), WithoutEnd(CameraRegisters::ModeList(Mode::Zoom)));
  EXPECT_EQ(sleeps_, (std::vector<int>{WQCamera::kModeSettleMs}));

  camera->SetMode({4, false});  // zoomed: mode 4 reads the same but is applied
  EXPECT_FALSE(camera->GetMode().zoom);
  EXPECT_EQ(fake_->OutputWidth(), 2048);
  EXPECT_EQ(sleeps_.size(), 2u);
}

TEST_F(WQCameraTest, MaximumResolutionBlocksTheSmallerModes) {
  auto camera = Make();
  camera->Initialize(0);
  camera->SetUseMaxResolution(true);
  EXPECT_EQ(camera->GetMode().mode, 4);
  EXPECT_EQ(fake_->LastWindow()[6], 800);
  fake_->ClearWriteLog();
  camera->ApplyMode(0);
  EXPECT_TRUE(fake_->WriteLog().empty());
  EXPECT_EQ(camera->GetMode().mode, 4);
  // Unlike SetMode, ApplyMode writes the list again even though mode 4 is already set.
  camera->ApplyMode(4);
  EXPECT_FALSE(fake_->WriteLog().empty());
  camera->SetUseMaxResolution(false);
  EXPECT_EQ(camera->GetMode().mode, 2);
}

TEST_F(WQCameraTest, SensorSelectionByDeviceKind) {
  struct Case {
    int kind, index, stored;
    std::uint32_t sent, startFlag;
  };
  // Kind 1 stores and sends the index as given. Kind 3 stores 0 and sends 1 for either index, and
  // Start passes the same value on as its flag.
  const Case cases[] = {{1, 0, 0, 0, 0}, {1, 1, 1, 1, 1}, {3, 1, 0, 1, 1}, {3, 0, 0, 1, 1}};
  for (const Case& c : cases) {
    deviceKind_ = c.kind;
    auto camera = Make();
    camera->Initialize(0);
    camera->SelectSensor(c.index);
    EXPECT_EQ(camera->GetSensorIndex(), c.stored) << c.kind << "/" << c.index;
    EXPECT_EQ(fake_->SelectedSensor(), c.sent) << c.kind << "/" << c.index;
    camera->Start();
    EXPECT_EQ(fake_->StartFlag(), c.startFlag) << c.kind << "/" << c.index;
  }
}

TEST_F(WQCameraTest, PictureSettingsMapAndMask) {
  auto camera = Make();
  camera->Initialize(0);
  struct Case {
    int percent, brightness, contrast, saturation;
  };
  // Percentages are held to 0 to 100, so -5 counts as 0 and 150 as 100. Each setting follows two
  // straight lines that meet at 50: brightness climbs 1.6 per percent below it, so 25 gives -80 +
  // 40 = -40, and 2.56 above it, so 75 gives 64.
  const Case cases[] = {{-5, -80, 12, 16}, {25, -40, 22, 40}, {50, 0, 32, 64}, {75, 64, 56, 128}, {150, 128, 80, 192}};
  for (const Case& c : cases) {
    camera->SetBrightness(c.percent);
    camera->SetContrast(c.percent);
    camera->SetSaturation(c.percent);
    EXPECT_EQ(camera->BrightnessRegisterValue(), c.brightness) << c.percent;
    EXPECT_EQ(camera->ContrastRegisterValue(), c.contrast) << c.percent;
    EXPECT_EQ(camera->SaturationRegisterValue(), c.saturation) << c.percent;
  }
  EXPECT_EQ(camera->GetBrightness(), 100);

  camera->WriteRegister(Entry(0x3354, 0xF0));
  camera->SetBrightness(0);
  // The register takes the size without the sign: -80 is sent as 80, and bit 3 of 0x3354 marks it
  // negative, turning 0xF0 into 0xF8. At 50 the value is 0 and the bit goes off again.
  EXPECT_EQ(fake_->Register(0x335E), 80);
  EXPECT_EQ(fake_->Register(0x3354), 0xF8);  // only bit 3 changed
  camera->SetBrightness(50);
  EXPECT_EQ(fake_->Register(0x335E), 0);
  EXPECT_EQ(fake_->Register(0x3354), 0xF0);
  camera->SetContrast(100);
  EXPECT_EQ(fake_->Register(0x335C), 80);
  EXPECT_EQ(fake_->Register(0x335D), 80);
  EXPECT_EQ(fake_->Register(0x3354), 0xF0);  // bit 2 cleared
  EXPECT_EQ(fake_->Register(0x3302) & 0x80, 0x80);
}

TEST_F(WQCameraTest, ListStopsAtFirstFailedWrite) {
  auto camera = Make();
  FakeCameraDriver::Faults faults;
  faults.failWrites = true;
  fake_->SetFaults(faults);
  // The list is passed as a bare pointer without a length, so its closing entry is what marks the
  // end; a refused write gives false.
  EXPECT_FALSE(camera->WriteRegisterList(CameraRegisters::StartupList().data()));
  EXPECT_TRUE(fake_->WriteLog().empty());
}

TEST_F(WQCameraTest, GrabFillsTheSnapshotAtTheModeSize) {
  auto camera = Make();
  camera->Initialize(0);
  camera->Start();
  CameraSnapshot frame;
  ASSERT_TRUE(camera->GrabFrame(frame));
  EXPECT_EQ(frame.right, 1024);
  // The buffer has room for one column and one row more than the frame, at 2 bytes a pixel.
  EXPECT_EQ(frame.buffer.size(), 1025u * 769u * 2u);
  EXPECT_EQ(frame.data, frame.buffer.data());
  std::unique_ptr<CameraImage> image(WQCamera::FrameToImage(frame, false, nullptr));
  EXPECT_EQ(image->GetPixel(0, 0), (CameraImage::Colour{255, 255, 255}));      // first bar white
  EXPECT_EQ(image->GetPixel(1023, 767), (CameraImage::Colour{0, 0, 0}));       // last bar black

  FakeCameraDriver::Faults faults;
  faults.oversize = true;
  fake_->SetFaults(faults);
  EXPECT_FALSE(camera->GrabFrame(frame));
}

// A driver whose grab waits at a gate until the test opens it, and which counts the register
// writes that reach it while a grab is out.
class GatedDriver : public CameraDriver::ICameraDriver {
 public:
  explicit GatedDriver(FakeCameraDriver& fake) : fake_(fake) {}
  bool InitSensor() override { return fake_.InitSensor(); }
  bool Start(std::uint32_t flag) override { return fake_.Start(flag); }
  bool Stop() override { return fake_.Stop(); }
  bool SelectSensor(std::uint32_t value) override { return fake_.SelectSensor(value); }
  bool Grab(std::uint8_t* buffer, std::size_t size, CameraDriver::GrabReport& report) override {
    {
      // inGrab_ goes up and is announced before the wait, so WaitUntilInGrab can wake. The wait
      // gives the lock back, which lets Open and WriteRegister in, and the lock is free again
      // before the fake's own grab runs.
      std::unique_lock<std::mutex> hold(lock_);
      inGrab_ = true;
      changed_.notify_all();
      changed_.wait(hold, [this] { return open_; });
      inGrab_ = false;
    }
    return fake_.Grab(buffer, size, report);
  }
  bool SetWindow(const CameraDriver::WindowBlock& window) override { return fake_.SetWindow(window); }
  bool ReadRegister(std::uint32_t entry, std::uint8_t& value) override {
    return fake_.ReadRegister(entry, value);
  }
  bool WriteRegister(std::uint32_t entry) override {
    {
      // Counts the write and lets it through; blocking it here would hide whether the camera
      // itself held it back.
      std::lock_guard<std::mutex> hold(lock_);
      if (inGrab_) ++writesDuringGrab_;
    }
    return fake_.WriteRegister(entry);
  }
  void Close() {
    std::lock_guard<std::mutex> hold(lock_);
    open_ = false;
  }
  void WaitUntilInGrab() {
    std::unique_lock<std::mutex> hold(lock_);
    changed_.wait(hold, [this] { return inGrab_; });
  }
  void Open() {
    std::lock_guard<std::mutex> hold(lock_);
    open_ = true;
    changed_.notify_all();
  }
  int WritesDuringGrab() {
    std::lock_guard<std::mutex> hold(lock_);
    return writesDuringGrab_;
  }

 private:
  FakeCameraDriver& fake_;
  std::mutex lock_;
  std::condition_variable changed_;
  bool inGrab_ = false;
  bool open_ = true;
  int writesDuringGrab_ = 0;
};

// A mode change asked for while a frame is on its way waits for the grab, which keeps the size it
// started with and succeeds.
TEST_F(WQCameraTest, AGrabHoldsTheCameraUntilItsFrameIsIn) {
  // The driver keeps a reference to this fake, so it is declared ahead of the camera that owns the
  // driver and is destroyed after it.
  FakeCameraDriver fake;
  auto owned = std::make_unique<GatedDriver>(fake);
  GatedDriver& driver = *owned;
  CameraHost host;
  host.deviceKind = [] { return 1; };
  host.sleep = [](int) {};
  host.calibrationDataFolder = calibrationFolder_;
  WQCamera camera(std::move(owned), std::move(host));
  ASSERT_TRUE(camera.Initialize(0));
  ASSERT_TRUE(camera.Start());
  driver.Close();
  CameraSnapshot frame;
  bool grabbed = false;
  std::thread grabber([&] { grabbed = camera.GrabFrame(frame); });
  // The switcher must start after the grab has reached the gate, or the mode change could come
  // first and the frame would be 2048 wide.
  driver.WaitUntilInGrab();
  std::atomic<bool> switching{false};
  std::thread switcher([&] {
    // Set before the call, because ApplyMode is not expected to return until the gate opens;
    // waiting for its end would hang the test.
    switching = true;
    camera.ApplyMode(4);
  });
  EXPECT_TRUE(TestSupport::WaitFor([&] { return switching.load(); }));
  driver.Open();
  grabber.join();
  switcher.join();
  EXPECT_EQ(driver.WritesDuringGrab(), 0) << "a register write reached the driver during a grab";
  EXPECT_TRUE(grabbed);
  EXPECT_EQ(frame.right, 1024) << "the frame keeps the size it was grabbed at";
  EXPECT_EQ(camera.GetMode().mode, 4);
}

TEST_F(WQCameraTest, GrabFromOtherSensorWaitsAndSwitchesBack) {
  auto camera = Make();
  camera->Initialize(0);
  FakeCameraDriver::Faults faults;
  // The first three frames still come from the old sensor, so the camera has to grab past them
  // before a frame counts.
  faults.oldSensorFrames = 3;
  fake_->SetFaults(faults);
  CameraSnapshot frame;
  ASSERT_TRUE(camera->GrabFrameFromSensor(frame, 1));
  EXPECT_EQ(frame.sensorIndex, 1);
  EXPECT_EQ(camera->GetSensorIndex(), 0);
  EXPECT_EQ(fake_->SelectedSensor(), 0u);
}

// A grab that fails (here: the driver claims too many bytes) fails the result but still brings
// the frame to the wished sensor and through its three new frames.
TEST_F(WQCameraTest, FailedGrabsStillWaitForTheOtherSensor) {
  auto camera = Make();
  camera->Initialize(0);
  FakeCameraDriver::Faults faults;
  faults.oldSensorFrames = 3;
  faults.oversize = true;
  fake_->SetFaults(faults);
  CameraSnapshot frame;
  sleeps_.clear();
  EXPECT_FALSE(camera->GrabFrameFromSensor(frame, 1));
  EXPECT_EQ(frame.sensorIndex, 1);
  // Three frames of the old sensor and three new ones are waited for at 20 ms each, six sleeps in
  // all.
  EXPECT_EQ(sleeps_, std::vector<int>(3 + 3, 20));
  EXPECT_EQ(fake_->SelectedSensor(), 0u);
}

// Selecting the first sensor back fails: the frame of the wished sensor is good all the same.
TEST_F(WQCameraTest, AFailedSelectBackKeepsAGoodFrame) {
  auto camera = Make();
  camera->Initialize(0);
  FakeCameraDriver::Faults faults;
  faults.oldSensorFrames = 2;
  // The first select passes and the next, the one going back, fails.
  faults.failSelectsFrom = 1;
  fake_->SetFaults(faults);
  CameraSnapshot frame;
  EXPECT_TRUE(camera->GrabFrameFromSensor(frame, 1));
  EXPECT_EQ(frame.sensorIndex, 1);
}

TEST_F(WQCameraTest, StalledStreamEndsEveryWaitAtItsBound) {
  auto camera = Make();
  camera->Initialize(0);
  FakeCameraDriver::Faults faults;
  faults.stalled = true;
  fake_->SetFaults(faults);
  CameraSnapshot frame;
  sleeps_.clear();
  EXPECT_FALSE(camera->GrabFrameFromSensor(frame, 1));
  EXPECT_LE(sleeps_.size(), static_cast<std::size_t>(WQCamera::kGrabTries));
  EXPECT_EQ(camera->GetSensorIndex(), 0);  // switched back even so

  sleeps_.clear();
  EXPECT_FALSE(camera->GrabFrameInMode(frame, {4, false}));
  EXPECT_LE(sleeps_.size(), static_cast<std::size_t>(WQCamera::kGrabTries));
  EXPECT_EQ(camera->GetMode().mode, 2);  // mode restored
  // With both changed, a failed grab must undo the mode and the sensor.
  EXPECT_FALSE(camera->GrabFrameFromSensorInMode(frame, 1, {4, false}));
  EXPECT_EQ(camera->GetMode().mode, 2);
  EXPECT_EQ(camera->GetSensorIndex(), 0);
}

TEST_F(WQCameraTest, GrabInModeTakesTheBigFrameAndReturns) {
  auto camera = Make();
  camera->Initialize(0);
  camera->Start();
  CameraSnapshot frame;
  ASSERT_TRUE(camera->GrabFrameInMode(frame, {4, false}));
  EXPECT_EQ(frame.right, 2048);
  EXPECT_EQ(camera->GetMode().mode, 2);
  EXPECT_EQ(fake_->OutputWidth(), 1024);
  EXPECT_TRUE(fake_->IsStreaming());
  ASSERT_TRUE(camera->GrabFrameFromSensorInMode(frame, 1, {3, false}));
  EXPECT_EQ(frame.right, 1600);
  EXPECT_EQ(frame.sensorIndex, 1);
  EXPECT_EQ(camera->GetSensorIndex(), 0);
}

TEST_F(WQCameraTest, RunningStreamRestartsOnNewWindowAndShutdownStops) {
  auto camera = Make();
  camera->Initialize(0);
  camera->Start();
  camera->SetPreviewWindow(0, 0, 320, 240, false);
  EXPECT_TRUE(fake_->IsStreaming());
  EXPECT_TRUE(camera->IsRunning());
  camera->Shutdown();
  EXPECT_FALSE(fake_->IsStreaming());
}

// Every mode list is followed by the window, even one that looks the same as the last sent:
// the two zoom lists share their 400 x 400 output, and the photo mode may be set again.
TEST_F(WQCameraTest, EveryModeListSendsTheWindowAgain) {
  auto camera = Make();
  camera->Initialize(0);
  camera->ApplyZoomMode();
  // Counted after the first zoom, so the second zoom adds 1 and the two photo resets 2 more, 3 in
  // all. SetPreviewWindow, by contrast, drops an unchanged window unless forced.
  const int sends = fake_->WindowSends();
  camera->ApplySecondZoomMode();
  EXPECT_EQ(fake_->WindowSends(), sends + 1);
  camera->ResetToPhotoMode();
  camera->ResetToPhotoMode();
  EXPECT_EQ(fake_->WindowSends(), sends + 3);
}

}  // namespace
