// The image viewer's load of a camera-sized picture: a 4000 x 3000 JPEG decoded, as the viewer
// does when a picture is chosen.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include <unistd.h>

#include "GuiKit/Images/CxImage.h"

namespace {

void ViewerLoadsA12MegapixelJpeg(benchmark::State& state) {
  const std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("yq-viewer-bench-" + std::to_string(::getpid()) + ".jpg");
  {
    constexpr unsigned kWidth = 4000, kHeight = 3000;
    std::vector<std::uint8_t> bgr(static_cast<std::size_t>(kWidth) * kHeight * 3);
    for (std::size_t i = 0; i < bgr.size(); ++i) bgr[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
    CxImage picture;
    if (!picture.CreateFromArray(bgr.data(), kWidth, kHeight, 24, kWidth * 3, true) ||
        !picture.Save(path.string(), CxImage::FORMAT_JPG)) {
      state.SkipWithError("the JPEG could not be written");
      return;
    }
  }
  for (auto _ : state) {
    CxImage picture;
    benchmark::DoNotOptimize(picture.Load(path.string(), CxImage::FORMAT_UNKNOWN));
  }
  std::filesystem::remove(path);
}
BENCHMARK(ViewerLoadsA12MegapixelJpeg)->Unit(benchmark::kMillisecond);

}  // namespace
