/*
 * Turns camera images and snapshots into BMP files. A snapshot is first converted to an image, the
 * image is repacked into padded blue-green-red rows, and those rows go to disk behind a header
 * built in memory. The lowest step reports a status code, which the two savers above it reduce to
 * true or false.
 */
#include "Devices/Camera/processing/BmpWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Devices/Camera/processing/FrameConversion.h"

namespace {

void Put16(std::vector<std::uint8_t>& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFFu));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFFu));
}

// Low half first, and Put16 puts the low byte first, so the file is little-endian on any host:
// 0x01020304 is stored as 04 03 02 01.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  Put16(out, value & 0xFFFFu);
  Put16(out, value >> 16);
}

// A positive errno value goes into the low 16 bits: 28 becomes 0x8007001C.
std::uint32_t SystemStatus(int error) {
  if (error > 0) return BmpStatus::SystemErrorBase | (static_cast<std::uint32_t>(error) & 0xFFFFu);
  return static_cast<std::uint32_t>(error);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

std::uint32_t WriteBmpFile(const char* path, const std::uint8_t* pixels, int width, int height, int bytesPerRow) {
  if (path == nullptr || pixels == nullptr) return BmpStatus::NullPointer;
  if (width <= 0 || height == 0 || bytesPerRow <= 0) return BmpStatus::InvalidArgument;
  const std::uint32_t rows = static_cast<std::uint32_t>(std::abs(height));
  const std::uint32_t pixelBytes = static_cast<std::uint32_t>(bytesPerRow) * rows;

  std::vector<std::uint8_t> header;
  header.reserve(kBmpHeaderBytes);
  header.push_back('B');
  header.push_back('M');
  Put32(header, pixelBytes + kBmpHeaderBytes);
  Put16(header, 0);
  Put16(header, 0);
  Put32(header, kBmpHeaderBytes);
  Put32(header, 40);
  Put32(header, static_cast<std::uint32_t>(width));
  // The sign of the height argument is dropped: 5 and -5 both give -5 here, so the caller's first
  // row is the top one.
  Put32(header, static_cast<std::uint32_t>(-static_cast<std::int32_t>(rows)));
  Put16(header, 1);
  Put16(header, 24);
  Put32(header, 0);
  Put32(header, pixelBytes);
  // The format's 40-byte block ends with the fourth of these five zeros; the fifth fills the
  // header up to the 58 bytes given above as the pixel offset.
  Put32(header, 0);
  Put32(header, 0);
  Put32(header, 0);
  Put32(header, 0);
  Put32(header, 0);

  errno = 0;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path, "wb"));
  if (!file) return SystemStatus(errno);
  if (std::fwrite(header.data(), 1, header.size(), file.get()) != header.size() ||
      std::fwrite(pixels, 1, pixelBytes, file.get()) != pixelBytes) {
    return SystemStatus(errno != 0 ? errno : EIO);
  }
  // fclose flushes what is still buffered, so a full disk may show only here. Releasing first lets
  // the result be checked and keeps FileCloser from closing the file a second time.
  std::FILE* raw = file.release();
  if (std::fclose(raw) != 0) return SystemStatus(errno != 0 ? errno : EIO);
  return BmpStatus::Ok;
}

bool SaveImageBmp(const std::string& path, const CameraImage& image) {
  const int width = image.Width();
  const int height = image.Height();
  if (width <= 0 || height <= 0) return false;
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and gets 16.
  const int bytesPerRow = (width * 24 + 31) / 32 * 4;
  std::vector<std::uint8_t> buffer(static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(height), 0);
  const std::uint8_t* source = image.Pixels();
  const std::size_t storeBytes = image.StorePixels() * 3;
  for (int row = 0; row < height; ++row) {
    std::uint8_t* out = buffer.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(bytesPerRow);
    for (int x = 0; x < width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(row) * static_cast<std::size_t>(image.Stride()) +
                              static_cast<std::size_t>(x)) * 3;
      // Pixels beyond the end of the image's store keep the buffer's zeros and come out black.
      if (at + 2 >= storeBytes) break;
      out[3 * x] = source[at + 2];
      out[3 * x + 1] = source[at + 1];
      out[3 * x + 2] = source[at];
    }
  }
  return WriteBmpFile(path.c_str(), buffer.data(), width, height, bytesPerRow) == BmpStatus::Ok;
}

bool SaveFrameBmp(const std::string& path, const CameraSnapshot& frame) {
  std::unique_ptr<CameraImage> image(FrameToImage(frame, false, nullptr));
  return SaveImageBmp(path, *image);
}
