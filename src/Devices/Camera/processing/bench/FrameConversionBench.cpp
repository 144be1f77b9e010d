#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "Devices/Camera/processing/FrameConversion.h"
#include "Devices/Camera/processing/ImageFileWriter.h"

namespace {

// The full sensor frame into a reused image, as a live view does it.
void BM_FrameToImage2048x1536(benchmark::State& state) {
  CameraSnapshot frame;
  frame.right = 2048;
  frame.bottom = 1536;
  frame.buffer.resize(2049u * 1537u * 2u);
  for (std::size_t i = 0; i < frame.buffer.size(); ++i) frame.buffer[i] = static_cast<std::uint8_t>(i * 31u);
  CameraImage image;
  for (auto _ : state) {
    FrameToImage(frame, false, &image);
    benchmark::DoNotOptimize(image.Pixels());
  }
}
BENCHMARK(BM_FrameToImage2048x1536)->Unit(benchmark::kMillisecond);

// A 1024 x 768 photo stored as JPEG, unthrottled (the throttle only adds its pauses).
void BM_SaveJpeg1024x768(benchmark::State& state) {
  CameraImage image(1024, 768, 1024, 768);
  for (int y = 0; y < 768; ++y) {
    for (int x = 0; x < 1024; ++x) {
      image.SetPixel(x, y, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y));
    }
  }
  const std::string path = (std::filesystem::temp_directory_path() / "camera-bench.jpg").string();
  for (auto _ : state) benchmark::DoNotOptimize(SaveImageFile(path, image, ImageFileWriterSettings::kJpegFormat, false));
  std::filesystem::remove(path);
}
BENCHMARK(BM_SaveJpeg1024x768)->Unit(benchmark::kMillisecond);

}  // namespace
