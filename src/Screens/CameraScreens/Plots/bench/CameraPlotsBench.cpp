// GUI-thread work of the camera plots on Mesa's software renderer: one refresh of the stake-out
// plot with 20 targets (pose changed every tick), and one "Take shot" paint of a 420-pixel sky
// picture from a 1024 x 768 frame.

#include <benchmark/benchmark.h>

#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "Camera/WQCamera.h"
#include "Camera/processing/CameraCalibrator.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "GuiKit/Core/CGUI.h"
#include "GuiKit/Drawing/CGfxWrap.h"
#include "GuiKit/TestSupport/CGfxWrapRecorder.h"
#include "Screens/CameraScreens/Plots/CKP4CameraSkyPlot.h"
#include "Screens/CameraScreens/Plots/CKP4CameraStakeOutPlot.h"

namespace {

// An initialised camera with its calibration loaded, so that neither step falls into the timed
// loops. The empty `sleep` takes the camera's waits away, and the data folder is one that is not
// expected to exist, so no stored calibration changes the figures.
std::unique_ptr<WQCamera> MakeCamera() {
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  auto camera = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
  camera->Initialize(0);
  camera->Calibrator().EnsureLoaded();
  return camera;
}

// Only the time is set; all other fields keep their defaults.
CameraPoseRecord LookingNorth(std::uint32_t stamp) {
  CameraPoseRecord pose;
  pose.time = stamp;
  return pose;
}

void BM_StakeOutRefreshWith20Targets(benchmark::State& state) {
  CGfxWrap::SetInstance(new CGfxWrapRecorder(800, 480));
  std::unique_ptr<WQCamera> camera = MakeCamera();
  CameraViews::SetCameraFinder([&] { return camera.get(); });
  CGUI root(0, 0, 800, 480, 5);
  auto* plot = new CKP4CameraStakeOutPlot(&root, 80, 0, 640, 480);
  // The targets lie on a line in steps of 1, 2 and 0.5 along the three axes: the last, i = 19, is
  // at 4182124.0, 850896.0, 4724690.5.
  for (int i = 0; i < 20; ++i) plot->AddTargetEcef(4182105.0 + i, 850858.0 + 2 * i, 4724681.0 + 0.5 * i);
  std::uint32_t stamp = 1;
  for (auto _ : state) {
    // The stamp grows on each pass, so the plot never gets the same pose record twice.
    plot->UpdateDevice(LookingNorth(++stamp), CameraPvRecord{}, 0.01, 0.02);
    plot->Recompute(&camera->Calibrator());
    plot->DoDraw();
  }
  // The finder holds a reference to the local `camera`, so it is cleared before that goes out of
  // scope.
  CameraViews::SetCameraFinder(nullptr);
  CGfxWrap::DeleteInstance();
}
BENCHMARK(BM_StakeOutRefreshWith20Targets)->Unit(benchmark::kMillisecond);

// Only `PaintShot` is timed: frame and pose are made once outside the loop, and the calibrator is
// passed in directly, so no camera finder is set.
void BM_SkyShotPaint420(benchmark::State& state) {
  CGfxWrap::SetInstance(new CGfxWrapRecorder(800, 480));
  std::unique_ptr<WQCamera> camera = MakeCamera();
  CGUI root(0, 0, 800, 480, 5);
  auto* sky = new CKP4CameraSkyPlot(&root, 52, 56, 420, 420, 420);
  CameraImage frame(1024, 768, 1024, 768);
  CameraPoseRecord pose;
  for (auto _ : state) sky->PaintShot(frame, pose, camera->Calibrator());
  CGfxWrap::DeleteInstance();
}
BENCHMARK(BM_SkyShotPaint420)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
