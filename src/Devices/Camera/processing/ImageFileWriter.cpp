#include "Devices/Camera/processing/ImageFileWriter.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>
#include <vector>

#include "Devices/Camera/processing/FrameConversion.h"
#include "GuiKit/Images/CxImage.h"

namespace {

bool WritePieces(const std::string& path, const std::vector<std::uint8_t>& bytes, bool throttled,
                 const ImageFileWriterSettings& settings) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  const std::size_t piece = throttled ? static_cast<std::size_t>(std::max(1, settings.pieceBytes)) : bytes.size();
  for (std::size_t at = 0; at < bytes.size(); at += piece) {
    const std::size_t n = std::min(piece, bytes.size() - at);
    out.write(reinterpret_cast<const char*>(bytes.data() + at), static_cast<std::streamsize>(n));
    if (!out) return false;
    // The pause follows every piece, the last one too.
    if (throttled && settings.pauseMs > 0) {
      if (settings.sleep) {
        settings.sleep(settings.pauseMs);
      } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(settings.pauseMs));
      }
    }
  }
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

bool SaveImageFile(const std::string& path, const CameraImage& image, int format, bool throttled,
                   const ImageFileWriterSettings& settings) {
  const int width = image.Width(), height = image.Height(), stride = image.Stride();
  if (width <= 0 || height <= 0 || image.StorePixels() < static_cast<std::size_t>(stride) * height) return false;

  // Tightly packed blue, green, red rows, top row first.
  std::vector<std::uint8_t> bgr(static_cast<std::size_t>(width) * height * 3);
  const std::uint8_t* src = image.Pixels();
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = src + static_cast<std::size_t>(y) * stride * 3;
    std::uint8_t* dst = bgr.data() + static_cast<std::size_t>(y) * width * 3;
    for (int x = 0; x < width; ++x) {
      dst[3 * x] = row[3 * x + 2];
      dst[3 * x + 1] = row[3 * x + 1];
      dst[3 * x + 2] = row[3 * x];
    }
  }
  CxImage picture;
  if (!picture.CreateFromArray(bgr.data(), static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height), 24,
                               static_cast<std::uint32_t>(width) * 3, true)) {
    return false;
  }
  std::vector<std::uint8_t> encoded;
  if (!picture.Encode(encoded, static_cast<std::uint32_t>(format)) || encoded.empty()) return false;
  // What was written stays on disk; the result alone reports the failure.
  return WritePieces(path, encoded, throttled, settings);
}

bool SaveFrameFile(const std::string& path, const CameraSnapshot& frame, int format, bool throttled,
                   const ImageFileWriterSettings& settings) {
  CameraImage image;
  FrameToImage(frame, false, &image);
  return SaveImageFile(path, image, format, throttled, settings);
}
