#include <benchmark/benchmark.h>

#include "Devices/Camera/processing/CalibrationTarget.h"
#include "Devices/Camera/processing/CameraCalibrator.h"

namespace {

// One full calibration from a clean 2048 x 1536 target picture (the picture drawn anew each time,
// since the calibration draws its overlay into it; the drawing is timed apart).
void BM_CalibrateFromImage2048x1536(benchmark::State& state) {
  const CalibrationTarget::Options options;
  const CameraImage target = CalibrationTarget::Make(options);
  CameraCalibrator calibrator("/nonexistent-camera-data");
  for (auto _ : state) {
    state.PauseTiming();
    CameraImage image = target;
    state.ResumeTiming();
    benchmark::DoNotOptimize(calibrator.CalibrateFromImage(image, &options.distance));
  }
}
BENCHMARK(BM_CalibrateFromImage2048x1536)->Unit(benchmark::kMillisecond);

void BM_MakeCalibrationTarget(benchmark::State& state) {
  const CalibrationTarget::Options options;
  for (auto _ : state) benchmark::DoNotOptimize(CalibrationTarget::Make(options).Pixels());
}
BENCHMARK(BM_MakeCalibrationTarget)->Unit(benchmark::kMillisecond);

}  // namespace
