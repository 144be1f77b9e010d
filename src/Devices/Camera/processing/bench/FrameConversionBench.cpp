#include <benchmark/benchmark.h>

#include "Camera/processing/FrameConversion.h"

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

}  // namespace
