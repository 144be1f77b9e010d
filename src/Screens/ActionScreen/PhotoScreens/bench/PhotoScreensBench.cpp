// The live picture of the take-photos screen through the program's headless EGL wrapper (Mesa's
// llvmpipe without a GPU): a new camera frame composed into the 512 x 384 preview window (grab
// from the fake driver, YUYV to RGB, texture upload, draw), and the upload and draw of the same
// frame alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <thread>
#include <vector>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Screens/Integration/tests/ScreenBenchWorld.h"

namespace {

std::unique_ptr<WQCamera> RunningCamera(int mode) {
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = "/nonexistent-camera-data";
  auto camera = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
  camera->Initialize(mode);
  camera->Start();
  return camera;
}

// Bounded: a stalled grab leaves the tick to find no picture rather than hang the run.
void WaitForGrab(const CKP4CameraVideoControl& video) {
  for (int spins = 0; video.IsGrabbing() && spins < 100000; ++spins) std::this_thread::yield();
}

// arg: the camera's start mode (0: 640 x 480 frames, 2: 1024 x 768).
void NewFrameComposed(benchmark::State& state) {
  std::unique_ptr<WQCamera> camera = RunningCamera(static_cast<int>(state.range(0)));
  CameraViews::SetCameraFinder([&] { return camera.get(); });
  InScreenWorld(state, [&](CGUI& root, ScreenWorld&) {
    auto* video = new CKP4CameraVideoControl(&root, 5, 48, 512, 384, 0, 3);
    video->RefreshPreview();
    for (auto _ : state) {
      // Each tick takes a finished picture: a tick that found none would upload nothing.
      state.PauseTiming();
      WaitForGrab(*video);
      state.ResumeTiming();
      video->DoAnimate(1);
      video->DoDraw();
      glFinish();
    }
    root.RemoveObject(video);
    delete video;
  });
  CameraViews::SetCameraFinder(nullptr);
}
BENCHMARK(NewFrameComposed)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The parts of a new frame before the upload: the fake driver's grab, then the colour conversion.
void GrabOnly(benchmark::State& state) {
  std::unique_ptr<WQCamera> camera = RunningCamera(0);
  CameraSnapshot frame;
  for (auto _ : state) benchmark::DoNotOptimize(camera->GrabFrame(frame));
}
BENCHMARK(GrabOnly)->Unit(benchmark::kMillisecond);

void ConvertOnly(benchmark::State& state) {
  std::unique_ptr<WQCamera> camera = RunningCamera(0);
  CameraSnapshot frame;
  camera->GrabFrame(frame);
  CameraImage image;
  for (auto _ : state) benchmark::DoNotOptimize(WQCamera::FrameToImage(frame, true, &image));
}
BENCHMARK(ConvertOnly)->Unit(benchmark::kMillisecond);

// The preview's own conversion, into the packed four-byte pixels its texture takes.
void ConvertForPreviewOnly(benchmark::State& state) {
  std::unique_ptr<WQCamera> camera = RunningCamera(0);
  CameraSnapshot frame;
  camera->GrabFrame(frame);
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  for (auto _ : state) {
    FrameToOpaqueRgba(frame, rgba, width, height);
    benchmark::DoNotOptimize(rgba.data());
  }
}
BENCHMARK(ConvertForPreviewOnly)->Unit(benchmark::kMillisecond);

}  // namespace
