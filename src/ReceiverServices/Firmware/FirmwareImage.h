#pragma once
// One image of the load list: the entry of the firmware zip, its kind (RAM image ".ldr" that the
// boot loader runs, flash image ".ldp" that the RAM loader writes), the header ids the loader
// checks against the board, and the contents held in memory so that the loader sends from a
// buffer.

#include <cstdint>
#include <string>
#include <vector>

namespace Firmware {

class FirmwareImage {
 public:
  // Fills the image from one entry of the zip; false (and no contents) when the zip path does
  // not end in ".zip", the entry is missing or unreadable, or its CRC-32 does not match.
  bool Load(const std::string& zipPath, const std::string& entryName);
  // The same from bytes already in memory (the header values are read the same way).
  void SetContents(const std::string& entryName, std::vector<std::uint8_t> contents);

  void Rewind() { position_ = 0; }
  // The count read, 0 at the end.
  std::size_t Read(void* buffer, std::size_t count);
  // origin 0 from the start, 1 from the position, 2 from the end; false outside the contents.
  bool Seek(long long offset, int origin);

  bool HasContents() const { return !contents_.empty(); }
  const std::vector<std::uint8_t>& Contents() const { return contents_; }
  std::size_t Size() const { return contents_.size(); }

  std::string path;
  std::string name;
  std::string caption;
  bool isFlashImage = false;
  bool isRamLoader = false;
  std::int32_t loaderVersion = -1;
  std::int32_t ramHardwareId = -1;
  std::int32_t flashHardwareId = -1;

 private:
  void SetNames(const std::string& entryName);
  void ReadHeader();

  std::vector<std::uint8_t> contents_;
  std::size_t position_ = 0;
};

// The caption of a known image file name (case ignored), else the name itself.
std::string ImageCaption(const std::string& name);
bool EndsWithNoCase(const std::string& text, const std::string& suffix);

}  // namespace Firmware
