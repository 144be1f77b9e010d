// The camera views: picture sizes and preview windows by scaling mode, the still control's
// placeholder, layout, skipped draw and JPEG save, and the video control's window handed to a
// camera over the fake driver.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Devices/Camera/WQCamera.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewLayout.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Camera/tests/FakeViewsCamera.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "Utils/tests/Support/WaitFor.h"

namespace {

using CameraViews::ComputePreviewWindow;
using CameraViews::LayoutPictureSize;
using CameraViews::PreviewWindow;

TEST(CameraViewLayoutTest, PictureSizesByScalingMode) {
  struct Case {
    unsigned width, height;
    float cw, ch;
    int mode;
    unsigned shownWidth, shownHeight;
  };
  const Case cases[] = {
      {1024, 768, 275, 200, 1, 266, 200},  // 1.333 below 1.375: the height fills
      {1024, 768, 275, 200, 2, 275, 206},
      {1024, 768, 275, 200, 3, 275, 200},
      {1024, 768, 275, 200, 0, 1024, 768},
      {1024, 768, 275, 200, 9, 1024, 768},
      {2048, 512, 275, 200, 1, 275, 68},  // wider than the control: the width fills
      {0, 768, 275, 200, 1, 0, 768},
  };
  for (const Case& c : cases) {
    const CameraViews::ShownSize shown = LayoutPictureSize(c.width, c.height, c.cw, c.ch, c.mode);
    EXPECT_EQ(shown.width, c.shownWidth) << c.width << "x" << c.height << " mode " << c.mode;
    EXPECT_EQ(shown.height, c.shownHeight) << c.width << "x" << c.height << " mode " << c.mode;
  }
}

TEST(CameraViewLayoutTest, PreviewWindowsAreWholePixelsInsideTheDisplay) {
  struct Case {
    float x1, y1, x2, y2;
    int fw, fh, mode;
    PreviewWindow window;
  };
  const Case cases[] = {
      {144, 68, 656, 452, 1024, 768, 3, {144, 68, 512, 384}},  // the action screen's panel
      {5, 48, 517, 432, 1024, 768, 1, {5, 48, 512, 384}},
      {0, 0, 900, 480, 1024, 768, 3, {0, 0, 800, 480}},        // cut to the display
      {-64, 0, 448, 384, 1024, 768, 3, {0, 0, 512, 384}},
      {0, 0, 400, 100, 1024, 768, 1, {133, 0, 133, 100}},
      {0, 0, 400, 100, 1024, 768, 2, {0, 0, 400, 300}},        // y = -100 held at 0
      {100, 100, 200, 200, 64, 48, 0, {118, 126, 64, 48}},
      {100, 100, 200, 200, 64, 48, 7, {1, 1, 1, 1}},
      {0, 0, 100, 400, 1024, 768, 1, {0, 162, 100, 75}},       // taller than the frame: the width fits
      {0, 0, 100, 400, 1024, 768, 2, {0, 0, 533, 400}},        // and the height fills
      {100, 100, 200, 200, 0, 0, 0, {150, 150, 0, 0}},  // no frame yet: nothing, at the centre
  };
  for (const Case& c : cases) {
    const PreviewWindow window = ComputePreviewWindow(c.x1, c.y1, c.x2, c.y2, c.fw, c.fh, c.mode);
    EXPECT_EQ(window, c.window) << c.x1 << "," << c.y1 << " mode " << c.mode << ": " << window.x << "," << window.y
                                << " " << window.width << "x" << window.height;
  }
}

class CameraViewsTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    views_ = std::make_unique<FakeViewsCamera>();
    camera_ = views_->get();
  }
  void TearDown() override {
    root_->DeleteAllChildren();
    camera_ = nullptr;
    views_.reset();
    KitTest::TearDown();
  }

  std::unique_ptr<FakeViewsCamera> views_;
  WQCamera* camera_ = nullptr;
};

TEST_F(CameraViewsTest, WithoutAPictureTheStillShowsAWhiteBoxWithARedCross) {
  auto* still = new CKP4CameraImageControl(root_.get(), 520, 230, 275, 200, 1, ImageResource_t{});
  gfx_->ClearCalls();
  still->DoDraw();
  std::string calls;
  for (const std::string& call : gfx_->GetCalls()) calls += call + "\n";
  EXPECT_NE(calls.find("SetForegroundColor 255 255 255 255\nFilledRect 520 230 795 430\n"), std::string::npos) << calls;
  EXPECT_NE(calls.find("SetForegroundColor 255 0 0 255\nSetLineWidth 1\nLine 520 230 795 430\nLine 795 230 520 430\n"),
            std::string::npos)
      << calls;
  EXPECT_FALSE(still->IsLaidOut());
  EXPECT_FALSE(still->SavePicture("/tmp/never-written.jpg", 3)) << "nothing to save";
}

TEST_F(CameraViewsTest, AGrabbedFrameIsLaidOutDrawnWhenFreeAndSavedAsJpeg) {
  ASSERT_TRUE(camera_->Initialize(0));
  ASSERT_TRUE(camera_->Start());
  auto* still = new CKP4CameraImageControl(root_.get(), 520, 230, 275, 200, 1, ImageResource_t{});
  ASSERT_TRUE(still->GrabAndShow());
  ASSERT_TRUE(still->IsLaidOut());
  EXPECT_EQ(still->GetShownWidth(), 266u);
  EXPECT_EQ(still->GetShownHeight(), 200u);
  {
    std::lock_guard<std::mutex> held(still->GetLock());
    still->DoDraw();
    EXPECT_FALSE(still->DrewPicture()) << "a draw never waits for a layout";
  }
  still->DoDraw();
  EXPECT_TRUE(still->DrewPicture());

  char pattern[] = "/tmp/yq-camera-views-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(pattern);
  const std::filesystem::path file = folder / "photo.jpg";
  ASSERT_TRUE(still->SavePicture(file.string(), 3));
  std::ifstream in(file, std::ios::binary);
  unsigned char magic[3] = {0, 0, 0};
  in.read(reinterpret_cast<char*>(magic), 3);
  EXPECT_EQ(magic[0], 0xFF);
  EXPECT_EQ(magic[1], 0xD8);
  EXPECT_EQ(magic[2], 0xFF);
  std::filesystem::remove_all(folder);
}

TEST_F(CameraViewsTest, TheVideoControlScalesTheCamerasFrameAndComputesNoWindowWithoutACamera) {
  struct Case {
    int mode;
    PreviewWindow window;  // for the camera's 1024 x 768 frame in a control at 100, 100 of 400 x 100
  };
  const Case cases[] = {
      {0, {0, 0, 800, 480}}, {1, {233, 100, 133, 100}}, {2, {100, 0, 400, 300}}, {3, {100, 100, 400, 100}},
      {7, {1, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    auto* video = new CKP4CameraVideoControl(root_.get(), 100, 100, 400, 100, 0, c.mode);
    video->UpdatePreviewWindow(0);
    EXPECT_EQ(video->GetPreviewWindow(), c.window) << "mode " << c.mode;
    EXPECT_EQ(camera_->GetWindow().previewLeft, c.window.x) << "mode " << c.mode;
    EXPECT_EQ(camera_->GetWindow().previewTop, c.window.y) << "mode " << c.mode;
  }

  // No camera, no frame to scale by (fit and fill would divide by its zero sides): no window.
  CameraViews::SetCameraFinder([] { return static_cast<WQCamera*>(nullptr); });
  for (const Case& c : cases) {
    auto* video = new CKP4CameraVideoControl(root_.get(), 100, 100, 400, 100, 0, c.mode);
    video->UpdatePreviewWindow(0);
    EXPECT_EQ(video->GetPreviewWindow(), PreviewWindow{}) << "mode " << c.mode;
  }
  CameraViews::SetCameraFinder([this] { return camera_; });
}

TEST_F(CameraViewsTest, TheVideoControlHandsItsWindowAndSensorToTheCamera) {
  ASSERT_TRUE(camera_->Initialize(0));
  auto* panel = new CGUICompositeObject(root_.get(), 208, 68, 382, 383);
  auto* video = new CKP4CameraVideoControl(panel, -64, 0, 512, 384, 1, 3);
  video->RefreshPreview();
  EXPECT_EQ(video->GetPreviewWindow(), (PreviewWindow{144, 68, 512, 384}));
  EXPECT_EQ(camera_->GetSensorIndex(), 1);
  EXPECT_EQ(camera_->GetWindow().previewLeft, 144);
  EXPECT_EQ(camera_->GetWindow().previewTop, 68);
  EXPECT_EQ(video->clearOpacity, 0.0f);

  // A running camera's frames arrive with the control's refresh, once the grabber has one.
  ASSERT_TRUE(camera_->Start());
  EXPECT_TRUE(TestSupport::WaitFor([&] {
    clock_.Advance(CKP4CameraVideoControl::kFramePeriodMs);
    Step();
    return video->HasFrame();
  }));
}

// The fake driver, whose grabs can be held; it notes the threads that grab and counts the start,
// stop and window calls that reach it while a grab waits.
class HeldDriver : public CameraDriver::FakeCameraDriver {
 public:
  bool Start(std::uint32_t flag) override {
    NoteCall();
    return FakeCameraDriver::Start(flag);
  }
  bool Stop() override {
    NoteCall();
    return FakeCameraDriver::Stop();
  }
  bool SetWindow(const CameraDriver::WindowBlock& window) override {
    NoteCall();
    return FakeCameraDriver::SetWindow(window);
  }
  bool Grab(std::uint8_t* buffer, std::size_t size, CameraDriver::GrabReport& report) override {
    {
      std::unique_lock<std::mutex> lock(mutex);
      grabbers.push_back(std::this_thread::get_id());
      ++waiting;
      changed.notify_all();
      // Bounded, so a grab on the GUI thread fails the test instead of hanging it.
      changed.wait_for(lock, std::chrono::seconds(5), [this] { return !held; });
      --waiting;
    }
    return FakeCameraDriver::Grab(buffer, size, report);
  }
  void Hold(bool on) {
    std::lock_guard<std::mutex> lock(mutex);
    held = on;
    changed.notify_all();
  }
  void NoteCall() {
    std::lock_guard<std::mutex> lock(mutex);
    if (waiting > 0) ++callsDuringGrab;
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool held = false;
  int waiting = 0;
  int callsDuringGrab = 0;
  std::vector<std::thread::id> grabbers;
};

// The refresh only asks for a frame: with the camera held in a grab the GUI thread goes on, and
// the picture comes with a later refresh once the grab is let go.
TEST_F(CameraViewsTest, TheVideoRefreshNeverWaitsForTheCameraGrab) {
  auto driver = std::make_unique<HeldDriver>();
  HeldDriver& held = *driver;
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  WQCamera camera(std::move(driver), host);
  CameraViews::SetCameraFinder([&camera] { return &camera; });
  ASSERT_TRUE(camera.Initialize(0));
  ASSERT_TRUE(camera.Start());
  auto* video = new CKP4CameraVideoControl(root_.get(), 5, 48, 512, 384, 0, 3);
  video->RefreshPreview();
  {
    std::lock_guard<std::mutex> lock(held.mutex);
    held.grabbers.clear();
  }
  held.Hold(true);
  const auto gui = std::this_thread::get_id();
  for (int refresh = 0; refresh < 5; ++refresh) {
    clock_.Advance(CKP4CameraVideoControl::kFramePeriodMs);
    Step();
  }
  ASSERT_TRUE(TestSupport::WaitFor([&] {
    std::lock_guard<std::mutex> lock(held.mutex);
    return held.waiting == 1;
  }));
  EXPECT_FALSE(video->HasFrame());
  held.Hold(false);
  EXPECT_TRUE(TestSupport::WaitFor([&] {
    clock_.Advance(CKP4CameraVideoControl::kFramePeriodMs);
    Step();
    return video->HasFrame();
  }));
  root_->DeleteAllChildren();  // the control and its grabber go before the camera
  CameraViews::SetCameraFinder([this] { return camera_; });
  std::lock_guard<std::mutex> lock(held.mutex);
  ASSERT_FALSE(held.grabbers.empty());
  for (const std::thread::id& grabber : held.grabbers) EXPECT_NE(grabber, gui) << "a grab ran on the GUI thread";
}

// A move, start or stop of the preview while the grabber's thread waits in the driver for a frame
// waits until that grab is in, then goes ahead: the camera holds its lock for a grab's whole
// length, so the output a frame is labelled with is the one it was grabbed at. Each call runs on a
// thread of its own, standing in for the GUI thread, so that the test can let the grab go.
TEST_F(CameraViewsTest, AMoveStartOrStopDuringAGrabWaitsForItThenSucceeds) {
  auto driver = std::make_unique<HeldDriver>();
  HeldDriver& held = *driver;
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  WQCamera camera(std::move(driver), host);
  CameraViews::SetCameraFinder([&camera] { return &camera; });
  ASSERT_TRUE(camera.Initialize(0));
  ASSERT_TRUE(camera.Start());
  auto* video = new CKP4CameraVideoControl(root_.get(), 5, 48, 512, 384, 0, 3);
  video->RefreshPreview();
  struct Case {
    const char* name;
    std::function<bool()> call;
    bool sendsWindow, runningAfter;
  };
  // The preview asks for frames only while the camera runs: the stop comes last.
  const Case cases[] = {
      {"move",
       [&] {
         video->UpdatePreviewWindow(1);
         return true;
       },
       true, true},
      {"start", [&] { return camera.Start(); }, false, true},
      {"stop", [&] { return camera.Stop(); }, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int sends = held.WindowSends();
    held.Hold(true);
    // The grabber asks for the next frame once it is done with the last one.
    ASSERT_TRUE(TestSupport::WaitFor([&] {
      clock_.Advance(CKP4CameraVideoControl::kFramePeriodMs);
      Step();
      std::lock_guard<std::mutex> lock(held.mutex);
      return held.waiting == 1;
    }));
    std::atomic<bool> calling{false};
    bool result = false;
    std::thread caller([&] {
      calling = true;
      result = c.call();
    });
    EXPECT_TRUE(TestSupport::WaitFor([&] { return calling.load(); }));
    held.Hold(false);
    caller.join();
    EXPECT_TRUE(result);
    EXPECT_EQ(camera.IsRunning(), c.runningAfter);
    EXPECT_EQ(held.WindowSends() > sends, c.sendsWindow);
    std::lock_guard<std::mutex> lock(held.mutex);
    EXPECT_EQ(held.callsDuringGrab, 0) << "it reached the driver while a grab waited";
  }
  root_->DeleteAllChildren();  // the control and its grabber go before the camera
  CameraViews::SetCameraFinder([this] { return camera_; });
}

}  // namespace
