#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Devices/Camera/processing/FrameConversion.h"

namespace {

// ffmpeg's own yuyv422 -> rgb24 conversion (limited range, accurate rounding) as the reference; its
// packed-chroma fast path runs two levels short at the top of the range, the full-chroma path does not.
// Flat frames keep its chroma interpolation out of the comparison.
TEST(FfmpegReferenceTest, YuvToRgbMatchesFfmpegWithinOne) {
  if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "ffmpeg not installed";
  const auto dir = std::filesystem::temp_directory_path() / "camera-ffmpeg-reference";
  std::filesystem::create_directories(dir);
  const int width = 16, height = 4;
  const std::uint8_t samples[][3] = {{16, 128, 128}, {235, 128, 128}, {128, 128, 160}, {81, 90, 240},
                                     {145, 54, 34},  {41, 240, 110},  {200, 30, 200},  {60, 200, 40}};
  for (const auto& s : samples) {
    std::vector<std::uint8_t> yuyv;
    for (int i = 0; i < width * height / 2; ++i) yuyv.insert(yuyv.end(), {s[0], s[1], s[0], s[2]});
    const auto in = dir / "in.yuv";
    const auto out = dir / "out.rgb";
    {
      std::ofstream file(in, std::ios::binary);
      file.write(reinterpret_cast<const char*>(yuyv.data()), static_cast<std::streamsize>(yuyv.size()));
    }
    const std::string command = "ffmpeg -loglevel error -y -f rawvideo -pix_fmt yuyv422 -s " + std::to_string(width) +
                                "x" + std::to_string(height) + " -i '" + in.string() +
                                "' -sws_flags accurate_rnd+bitexact+full_chroma_int -f rawvideo -pix_fmt rgb24 '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream file(out, std::ios::binary);
    const std::vector<std::uint8_t> rgb{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    ASSERT_GE(rgb.size(), 3u);
    const CameraImage::Colour ours = YuvToRgb(s[0], s[1], s[2]);
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(ours[c], rgb[c], 1) << int(s[0]) << "/" << int(s[1]) << "/" << int(s[2]);
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
