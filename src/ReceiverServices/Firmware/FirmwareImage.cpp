/*
 * Holds one firmware image in memory and derives its kind and hardware ids from its name and
 * bytes. Load takes the bytes from a zip entry, SetContents from the caller; both run SetNames
 * before ReadHeader, because the suffix decides which header layout is read. Read and Seek then
 * share position_ over contents_.
 */
#include "ReceiverServices/Firmware/FirmwareImage.h"

#include <minizip/unzip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <utility>

namespace Firmware {

namespace {

std::string Lower(std::string text) {
  // std::tolower is undefined for negative values other than EOF, so each char is taken as
  // unsigned first.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

struct KnownImage {
  const char* fileName;
  const char* caption;
};
// The file names must stay in lower case, since ImageCaption lowers only the name it is given.
constexpr std::array<KnownImage, 5> kKnownImages{{{"_0floader.ldr", "RAM loader"},
                                                  {"boot.ldp", "Boot Loader"},
                                                  {"13f_mcus.ldp", "Power Board firmware"},
                                                  {"rfbrd.ldr", "RF Board firmware"},
                                                  {"01f_main.ldp", "Main firmware"}}};

}  // namespace

bool EndsWithNoCase(const std::string& text, const std::string& suffix) {
  return text.size() >= suffix.size() && Lower(text.substr(text.size() - suffix.size())) == Lower(suffix);
}

// Compares whole names, so a folder in front prevents a match: "fw/boot.ldp" comes back unchanged.
// SetNames therefore passes the name after the cut.
std::string ImageCaption(const std::string& name) {
  const std::string lower = Lower(name);
  for (const KnownImage& known : kKnownImages) {
    if (lower == known.fileName) return known.caption;
  }
  return name;
}

void FirmwareImage::SetNames(const std::string& entryName) {
  path = entryName;
  isFlashImage = EndsWithNoCase(entryName, ".ldp");
  // A slash is looked for only when there is no backslash; "fw/01f_main.ldp" gives the name
  // "01f_main.ldp".
  std::size_t cut = entryName.find_last_of('\\');
  if (cut == std::string::npos) cut = entryName.find_last_of('/');
  name = cut == std::string::npos ? entryName : entryName.substr(cut + 1);
  caption = ImageCaption(name);
  isRamLoader = Lower(name) == "_0floader.ldr";
}

void FirmwareImage::ReadHeader() {
  // A field that would run past the end reads as 0. The bytes 00 00 00 92 give 0x92, that is 146.
  const auto bigEndian32 = [this](std::size_t offset) -> std::int32_t {
    if (offset + 4 > contents_.size()) return 0;
    const std::uint32_t value = (std::uint32_t{contents_[offset]} << 24) | (std::uint32_t{contents_[offset + 1]} << 16) |
                                (std::uint32_t{contents_[offset + 2]} << 8) | contents_[offset + 3];
    return static_cast<std::int32_t>(value);
  };
  const auto byteAt = [this](std::size_t offset) -> std::int32_t {
    return offset < contents_.size() ? contents_[offset] : 0;
  };
  if (isFlashImage) {
    // -1 marks a header value that this kind of image does not carry.
    loaderVersion = -1;
    ramHardwareId = -1;
    // Four leading 0xFF bytes move the id from offset 19 to offset 4. The size is tested first
    // because begin() + 4 needs four bytes.
    const bool erasedHead = contents_.size() >= 4 && std::all_of(contents_.begin(), contents_.begin() + 4, [](std::uint8_t b) { return b == 0xFF; });
    flashHardwareId = erasedHead ? byteAt(4) : byteAt(19);
  } else {
    loaderVersion = bigEndian32(8);
    ramHardwareId = bigEndian32(16);
    flashHardwareId = -1;
  }
}

void FirmwareImage::SetContents(const std::string& entryName, std::vector<std::uint8_t> contents) {
  SetNames(entryName);
  contents_ = std::move(contents);
  position_ = 0;
  ReadHeader();
}

bool FirmwareImage::Load(const std::string& zipPath, const std::string& entryName) {
  // Dropped before any check, so every false return leaves HasContents() false; new bytes move in
  // only once length and CRC agree.
  contents_.clear();
  position_ = 0;
  if (entryName.empty()) return false;
  SetNames(entryName);
  if (!EndsWithNoCase(zipPath, ".zip")) return false;
  unzFile zip = unzOpen(zipPath.c_str());
  if (zip == nullptr) return false;
  std::vector<std::uint8_t> data;
  bool kept = false;
  if (unzLocateFile(zip, entryName.c_str(), 0) == UNZ_OK) {
    unz_file_info info{};
    if (unzGetCurrentFileInfo(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
      data.resize(info.uncompressed_size);
      std::size_t got = 0;
      while (got < data.size()) {
        // At most 1 MiB per call, so an entry of 2.5 MiB takes at least three reads.
        const unsigned piece = static_cast<unsigned>(std::min<std::size_t>(data.size() - got, 1u << 20));
        const int n = unzReadCurrentFile(zip, data.data() + got, piece);
        // An error or an early end leaves got below the entry's size, and the entry is then not
        // kept.
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
      }
      // The library checks the CRC itself only at the end of a full read; the archive's own value
      // is compared here so that a damaged entry never reaches the board.
      const uLong crc = crc32(0L, data.data(), static_cast<uInt>(data.size()));
      // An empty entry is kept as empty contents: the loader skips an image without bytes.
      kept = got == data.size() && crc == info.crc;
      unzCloseCurrentFile(zip);
    }
  }
  unzClose(zip);
  if (!kept) return false;
  contents_ = std::move(data);
  ReadHeader();
  return true;
}

std::size_t FirmwareImage::Read(void* buffer, std::size_t count) {
  // The inner min keeps the unsigned subtraction from wrapping. With 10 bytes, position 8 and
  // count 5, the result is 2.
  const std::size_t n = std::min(count, contents_.size() - std::min(position_, contents_.size()));
  if (n > 0) std::memcpy(buffer, contents_.data() + position_, n);
  position_ += n;
  return n;
}

bool FirmwareImage::Seek(long long offset, int origin) {
  long long base = 0;
  if (origin == 1) base = static_cast<long long>(position_);
  if (origin == 2) base = static_cast<long long>(contents_.size());
  // Signed, so that a target before the start shows as negative. The end itself is allowed, and
  // position_ moves only on success: with 10 bytes and position 4, offset -3 from origin 1 lands
  // on 1, while offset 1 from origin 2 is refused.
  const long long target = base + offset;
  if (target < 0 || target > static_cast<long long>(contents_.size())) return false;
  position_ = static_cast<std::size_t>(target);
  return true;
}

}  // namespace Firmware
