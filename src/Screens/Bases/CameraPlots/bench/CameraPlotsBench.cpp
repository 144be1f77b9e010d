// GUI-thread work of the camera plots through the program's headless EGL wrapper (Mesa's
// software renderer): one 100 ms tick of the stake-out plot with 20 targets over the video
// control (the camera's frame grabbed and drawn, the pose turned on every tick so that the
// projections are made again, then the plot drawn), and one "Take shot" paint of a 420-pixel
// sky picture from a 1024 x 768 frame.

#include <benchmark/benchmark.h>

#include <GLES/gl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/CameraCalibrator.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "GuiKit/Gles/KitScreenshot.h"
#include "Quillet/Quillet.h"
#include "Screens/Bases/CameraPlots/CKP4CameraSkyPlot.h"
#include "Screens/Bases/CameraPlots/CKP4CameraStakeOutPlot.h"
#include "Screens/Integration/tests/BenchSettingsModel.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

class BenchSettings : public BenchSettingsModel {
 public:
  BenchSettings() : BenchSettingsModel("camera-plots") {}
};

std::unique_ptr<WQCamera> MakeCamera() {
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  auto camera = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
  camera->Initialize(0);
  camera->Calibrator().EnsureLoaded();
  return camera;
}

// The last drawn frame as <name>.png under YQ_TEST_KEEP_DIR when it is set, so that a change
// to the drawing can be seen to leave the measured picture as it was.
void KeepLastFrame(const char* name) {
  const char* folder = std::getenv("YQ_TEST_KEEP_DIR");
  if (folder == nullptr || *folder == '\0') return;
  glFinish();
  KitScreenshot::SavePng((std::filesystem::path(folder) / (std::string(name) + ".png")).string());
}

// arg 1: the video control's grab and draw in the tick too; 0: the plot alone.
void StakeOutTickWith20TargetsOverTheVideo(benchmark::State& state) {
  const bool withVideo = state.range(0) != 0;
  BenchSettings settings;
  std::unique_ptr<WQCamera> camera = MakeCamera();
  CameraViews::SetCameraFinder([&] { return camera.get(); });
  camera->SetMode({2, false});
  camera->Start();
  InScreenWorld(state, [&](CGUI& root, ScreenWorld&) {
    auto* video = new CKP4CameraVideoControl(&root, 80, 0, 640, 480, 0, 3);
    video->RefreshPreview();
    auto* plot = new CKP4CameraStakeOutPlot(&root, 80, 0, 640, 480);
    const double x = 4182105.121508, y = 850858.903402, z = 4724681.421027;
    for (int i = 0; i < 20; ++i) plot->AddTargetEcef(x - 3 * i, y + 8 + i, z + 2 * i);
    CameraPvRecord pv{};
    const double device[3] = {x, y, z};
    std::memcpy(pv.data(), device, sizeof device);
    pv[pv.size() - 1] = 4;
    const auto tick = [&](double heading) {
      CameraPoseRecord pose;
      pose.r = {std::cos(heading), -std::sin(heading), 0, std::sin(heading), std::cos(heading), 0, 0, 0, 1};
      pose.rTransposed = {pose.r[0], pose.r[3], 0, pose.r[1], pose.r[4], 0, 0, 0, 1};
      if (withVideo) {
        video->DoAnimate(CKP4CameraVideoControl::kFramePeriodMs);
        video->DoDraw();
      }
      plot->UpdateDevice(pose, pv, 0.01, 0.02);
      plot->DoDraw();
    };
    // Each tick takes a finished picture, as at the 100 ms period: a tick that found none would
    // upload nothing.
    const auto waitForGrab = [&] {
      for (int spins = 0; withVideo && video->IsGrabbing() && spins < 100000; ++spins) std::this_thread::yield();
    };
    double heading = 0;
    for (auto _ : state) {
      heading += 0.01;
      if (withVideo) {
        state.PauseTiming();
        waitForGrab();
        state.ResumeTiming();
      }
      tick(heading);
    }
    // The frame kept is drawn at one pose whatever the number of ticks, so two builds' pictures
    // compare pixel for pixel; at this one most flags stand in the picture, overlapping.
    for (int i = 0; i < 3; ++i) {
      waitForGrab();
      tick(0.4);
    }
    KeepLastFrame(withVideo ? "camera-stakeout-video" : "camera-stakeout");
    delete plot;
    delete video;
  });
  CameraViews::SetCameraFinder(nullptr);
}
BENCHMARK(StakeOutTickWith20TargetsOverTheVideo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void SkyShotPaint420(benchmark::State& state) {
  BenchSettings settings;
  std::unique_ptr<WQCamera> camera = MakeCamera();
  InScreenWorld(state, [&](CGUI& root, ScreenWorld&) {
    auto* sky = new CKP4CameraSkyPlot(&root, 52, 56, 420, 420, 420);
    CameraImage frame(1024, 768, 1024, 768);
    CameraPoseRecord pose;  // level, facing north: the field of view on the chart's northern rim
    for (auto _ : state) sky->PaintShot(frame, pose, camera->Calibrator());
    delete sky;
  });
}
BENCHMARK(SkyShotPaint420)->Unit(benchmark::kMillisecond);

}  // namespace
