/*
 * Loads the images of a firmware zip into memory and writes a small archive that the same reader
 * accepts. ReadFirmwareZip keeps entries under their full path, and Find later compares only the
 * file part. WriteFirmwareFixture makes three images from the seed, patches their header bytes and
 * then packs them. Failures come back as text, not as exceptions.
 */
#include "FirmwareZip.h"

#include "DeterministicNoise.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <algorithm>
#include <cctype>
#include <vector>

namespace GnssSim {
namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

bool IsImageName(const std::string& name) {
  // Checked first, because size() - 4 would wrap around for a shorter name.
  if (name.size() < 4) return false;
  const std::string suffix = Lower(name.substr(name.size() - 4));
  return suffix == ".ldr" || suffix == ".ldp";
}

std::string RandomBytes(std::size_t size, std::uint64_t seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(Hash(seed, 0xF1, i) >> 56);
  return bytes;
}

void PutBig32(std::string& bytes, std::size_t offset, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) bytes[offset + i] = static_cast<char>(value >> (24 - 8 * i));
}

}  // namespace

std::string FirmwareImages::FileName(const std::string& entry) {
  const std::size_t cut = entry.find_last_of("/\\");
  return cut == std::string::npos ? entry : entry.substr(cut + 1);
}

const std::string* FirmwareImages::Find(const std::string& fileName) const {
  // The map is sorted by full path, so of "a/x.ldr" and "b/X.LDR" the first wins. The returned
  // pointer refers into `entries` and lives no longer than that entry.
  for (const auto& entry : entries)
    if (Lower(FileName(entry.first)) == Lower(fileName)) return &entry.second;
  return nullptr;
}

FirmwareImages ReadFirmwareZip(const std::string& path) {
  FirmwareImages images;
  unzFile zip = unzOpen64(path.c_str());
  if (zip == nullptr) {
    images.error = "cannot open " + path;
    return images;
  }
  for (int more = unzGoToFirstFile(zip); more == UNZ_OK; more = unzGoToNextFile(zip)) {
    char name[1024];
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) != UNZ_OK) continue;
    // Opening the entry comes last in the condition, so a skipped entry is never left open.
    if (info.uncompressed_size == 0 || !IsImageName(name) || unzOpenCurrentFile(zip) != UNZ_OK) continue;
    std::string bytes(static_cast<std::size_t>(info.uncompressed_size), '\0');
    const int got = unzReadCurrentFile(zip, bytes.data(), static_cast<unsigned>(bytes.size()));
    unzCloseCurrentFile(zip);
    // A short read or a negative error code drops the entry; the remaining ones are still read.
    if (got == static_cast<int>(bytes.size())) images.entries.emplace(name, std::move(bytes));
  }
  unzClose(zip);
  if (images.entries.empty()) images.error = "no firmware images in " + path;
  return images;
}

bool WriteFirmwareFixture(const std::string& path, const FixtureOptions& options, std::string& error) {
  std::string loader = RandomBytes(options.ramLoaderSize, options.seed);
  // Version and hardware id go in high byte first, at offsets 8 to 11 and 16 to 19, so 0x8c ends
  // up at offset 19. The loader therefore needs at least 20 bytes.
  PutBig32(loader, 8, static_cast<std::uint32_t>(options.ramLoaderVersion));
  PutBig32(loader, 16, static_cast<std::uint32_t>(options.hardwareId));
  std::string main = RandomBytes(options.mainSize, options.seed + 1);
  std::string mcus = RandomBytes(options.powerBoardSize, options.seed + 2);
  // Both flash images need at least 20 bytes as well, for the id at offset 19.
  for (std::string* flash : {&main, &mcus}) {
    (*flash)[0] = 0x12;  // not FF FF FF FF: the id lies at offset 19
    (*flash)[19] = static_cast<char>(options.hardwareId);
  }
  const std::vector<std::pair<std::string, const std::string*>> files = {
      {"fw/_0floader.ldr", &loader}, {"fw/01f_main.ldp", &main}, {"fw/13f_mcus.ldp", &mcus}};
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  if (zip == nullptr) {
    error = "cannot create " + path;
    return false;
  }
  bool ok = true;
  for (const auto& file : files) {
    zip_fileinfo info{};
    ok = ok && zipOpenNewFileInZip64(zip, file.first.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                     Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
    ok = ok && zipWriteInFileInZip(zip, file.second->data(), static_cast<unsigned>(file.second->size())) == ZIP_OK;
    // The close call stands left of `ok` so that it runs even when an earlier step has failed; the
    // same holds for zipClose below, which must release the handle in any case.
    ok = zipCloseFileInZip(zip) == ZIP_OK && ok;
  }
  ok = zipClose(zip, nullptr) == ZIP_OK && ok;
  if (!ok) error = "cannot write " + path;
  return ok;
}

}  // namespace GnssSim
