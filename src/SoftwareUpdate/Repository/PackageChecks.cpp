#include "SoftwareUpdate/Repository/PackageChecks.h"

#include "Utils/FileSystem/Device.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <minizip/unzip.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#include <cstring>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <vector>

namespace fs = std::filesystem;

namespace WQDom {
namespace DomainModelNS {
namespace ApplicationNS {

namespace {

constexpr std::size_t kBlockSize = 64 * 1024;

struct ZipCloser {
  void operator()(void* zip) const {
    if (zip != nullptr) unzClose(zip);
  }
};
typedef std::unique_ptr<void, ZipCloser> ZipHandle;

struct DigestFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};

std::string HostPath(const std::wstring& path) { return Util::ToHostPathUtf8(path); }

// A fresh folder name beside the target, so a rename into place stays on one file system.
fs::path SiblingFolder(const fs::path& target, const char* purpose, int* lastError = nullptr) {
  std::random_device random;
  const fs::path parent = target.parent_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    fs::path candidate = parent / ("." + target.filename().string() + "." + purpose + "-" + std::to_string(random()));
    std::error_code error;
    if (fs::create_directory(candidate, error)) return candidate;
    if (lastError) *lastError = error.value();
  }
  return fs::path();
}

// minizip refuses an archive that is nothing but its end record; that is a valid zip without
// entries.
bool IsEmptyArchive(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char record[23] = {0};
  in.read(record, sizeof record);
  return in.gcount() == 22 && std::memcmp(record, "PK\x05\x06", 4) == 0;
}

bool LiesUnder(const fs::path& path, const fs::path& folder) {
  auto mismatch = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return mismatch.first == folder.end();
}

// Streams the current entry into the file and checks its size and CRC; false on any mismatch.
// The reader hands out no more than the header's size, so the header sums bound what is
// written. A short read or a CRC that differs fails the entry without a message of its own.
// Messages name the file where it lands in the destination, not in the staging folder.
bool ExtractEntry(void* zip, const unz_file_info64& info, const fs::path& target, const std::string& shown) {
  const int file = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (file < 0) {
    Util::Log("Can not open file:" + shown + "\nError code is:" + std::to_string(errno) + "\n");
    return false;
  }
  std::vector<char> block(kBlockSize);
  std::uint64_t read = 0;
  uLong crc = crc32(0L, Z_NULL, 0);
  bool ok = true;
  while (ok && read < info.uncompressed_size) {
    const std::uint64_t wanted = std::min<std::uint64_t>(block.size(), info.uncompressed_size - read);
    const int got = unzReadCurrentFile(zip, block.data(), static_cast<unsigned>(wanted));
    if (got <= 0) {
      ok = false;
      break;
    }
    crc = crc32(crc, reinterpret_cast<const Bytef*>(block.data()), static_cast<uInt>(got));
    ssize_t written = -1;
    do {
      written = ::write(file, block.data(), static_cast<std::size_t>(got));
    } while (written < 0 && errno == EINTR);
    if (written < 0) {
      Util::Log("Can not write to file:" + shown + "\nError code is:" + std::to_string(errno) + "\n");
      ok = false;
    } else if (written < got) {
      Util::Log("Written:" + std::to_string(read + static_cast<std::uint64_t>(written)) + "\nuncompressed_size:" +
                std::to_string(info.uncompressed_size) + "\n");
      ok = false;
    }
    read += static_cast<std::uint64_t>(got);
  }
  if (::close(file) != 0 && ok) {
    Util::Log("Can not write to file:" + shown + "\nError code is:" + std::to_string(errno) + "\n");
    ok = false;
  }
  return ok && crc == info.crc;
}

// One entry into the staging folder; false when it was not extracted whole. The reason, where
// there is a text for it, is in the log.
bool ExtractCurrent(void* zip, const fs::path& root, const fs::path& destination) {
  unz_file_info64 info{};
  std::vector<char> name(4096, '\0');
  if (unzGetCurrentFileInfo64(zip, &info, name.data(), static_cast<uLong>(name.size() - 1), nullptr, 0, nullptr, 0) !=
      UNZ_OK)
    return false;
  // Archives made on the device's own system separate folders with "\"; both separators
  // name folders, and the name is checked once it has only "/".
  std::string entry(name.data());
  std::replace(entry.begin(), entry.end(), '\\', '/');
  if (!IsSafeEntryName(entry)) return false;
  const fs::path target = fs::weakly_canonical(root / fs::path(entry));
  if (!LiesUnder(target, root) || target == root) return false;
  const int opened = unzOpenCurrentFile(zip);
  if (opened != UNZ_OK) {
    Util::Log("Can not unzOpenCurrentFile\nResult code is:" + std::to_string(opened) + "\n");
    return false;
  }
  const bool isFolder = entry.back() == '/';
  std::error_code error;
  // A folder that cannot be made shows as the file that cannot be opened in it.
  fs::create_directories(isFolder ? target : target.parent_path(), error);
  bool extracted = !(isFolder && error);
  if (!isFolder) extracted = ExtractEntry(zip, info, target, (destination / fs::path(entry)).string());
  const int closed = unzCloseCurrentFile(zip);
  return extracted && closed == UNZ_OK;
}

// Every entry is tried, so the log holds the reason of each that fails; the result says
// whether all were extracted.
bool ExtractAll(void* zip, const fs::path& folder, const fs::path& destination) {
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(zip, &global) != UNZ_OK) return false;
  if (global.number_entry == 0) return true;
  const fs::path root = fs::weakly_canonical(folder);
  bool all = true;
  int status = unzGoToFirstFile(zip);
  while (status == UNZ_OK) {
    if (!ExtractCurrent(zip, root, destination)) all = false;
    status = unzGoToNextFile(zip);
  }
  return all && status == UNZ_END_OF_LIST_OF_FILE;
}

// What a name in the destination is, without following a link.
fs::file_type TypeOf(const fs::path& path) {
  std::error_code error;
  return fs::symlink_status(path, error).type();
}

// Moves every file of the unpacked tree into the destination; folders are merged. The unpacked
// tree holds only plain files and folders; the destination is checked on the way down.
bool MoveTreeInto(const fs::path& from, const fs::path& to) {
  std::error_code error;
  const fs::file_type existing = TypeOf(to);
  if (existing != fs::file_type::not_found && existing != fs::file_type::directory) return false;
  fs::create_directories(to, error);
  if (error) return false;
  for (const fs::directory_entry& entry : fs::directory_iterator(from, error)) {
    const fs::path target = to / entry.path().filename();
    const fs::file_type type = TypeOf(target);
    if (type != fs::file_type::not_found && type != fs::file_type::directory && type != fs::file_type::regular)
      return false;
    if (entry.is_directory()) {
      if (type == fs::file_type::regular) fs::remove(target, error);
      if (!MoveTreeInto(entry.path(), target)) return false;
    } else {
      if (type == fs::file_type::directory) return false;
      fs::rename(entry.path(), target, error);
      if (error) return false;
    }
  }
  return !error;
}

}  // namespace

void CalculateFileMd5(const char* path, char* text) {
  if (path == nullptr || text == nullptr) return;
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  std::unique_ptr<EVP_MD_CTX, DigestFree> context(EVP_MD_CTX_new());
  if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) return;
  std::vector<char> block(kBlockSize);
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    if (in.gcount() > 0 && EVP_DigestUpdate(context.get(), block.data(), static_cast<std::size_t>(in.gcount())) != 1)
      return;
  }
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_DigestFinal_ex(context.get(), digest, &length) != 1 || length != 16) return;
  for (unsigned int i = 0; i < length; ++i) std::snprintf(text + 2 * i, 3, "%02x", digest[i]);
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
  return Util::FileSystem::EqualsIgnoringCase(Util::Utf8ToWide(a), Util::Utf8ToWide(b));
}

bool CheckPartFileMd5(const ApplicationPartFile& file) {
  const std::wstring path = file.GetFile().GetFullPath();
  char current[33] = {0};
  CalculateFileMd5(HostPath(path).c_str(), current);
  const std::string expected = file.GetMD5();
  Util::Log("MD5:" + Util::WideToUtf8(path) + "\ncurrent :" + current + "\nexpected:" + expected + "\n");
  const bool same = EqualsIgnoringCase(expected, current);
  if (!same) Util::Log("Error: MD5Sum is incorrect");
  return same;
}

bool IsSafeEntryName(const std::string& name) {
  if (name.empty() || name.front() == '/' || name.find('\\') != std::string::npos ||
      name.find('\0') != std::string::npos)
    return false;
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = std::min(name.find('/', start), name.size());
    if (name.compare(start, end - start, "..") == 0 && end - start == 2) return false;
    start = end + 1;
  }
  return true;
}

bool IsPlainRelativePath(const std::string& path) {
  if (path.empty() || path.front() == '/' || path.find_first_of("\\:") != std::string::npos ||
      path.find('\0') != std::string::npos)
    return false;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string component = path.substr(start, end - start);
    if (component.empty() || component == "." || component == "..") return false;
    start = end + 1;
  }
  return true;
}

int GetZipUnpackedSize(const std::wstring& zipPath, std::uint64_t* total) {
  if (zipPath.empty() || total == nullptr) return 1;
  *total = 0;
  const std::string path = HostPath(zipPath);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return 2;
  if (IsEmptyArchive(path)) return 0;
  ZipHandle zip(unzOpen64(path.c_str()));
  if (!zip) return 2;
  unz_global_info64 global{};
  if (unzGetGlobalInfo64(zip.get(), &global) != UNZ_OK) return 2;
  if (global.number_entry == 0) return 0;
  std::uint64_t sum = 0;
  int status = unzGoToFirstFile(zip.get());
  while (status == UNZ_OK) {
    unz_file_info64 info{};
    if (unzGetCurrentFileInfo64(zip.get(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return 3;
    sum += info.uncompressed_size;
    status = unzGoToNextFile(zip.get());
  }
  if (status != UNZ_END_OF_LIST_OF_FILE) return 3;
  *total = sum;
  return 0;
}

int UnzipPackage(const std::wstring& zipPath, const std::wstring& destination) {
  const std::string path = HostPath(zipPath);
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return -1;
  const fs::path target = fs::path(HostPath(destination)).lexically_normal();
  if (!fs::is_directory(target, error)) {
    fs::create_directories(target, error);
    if (error) {
      Util::Log("Can not create extracting dir: " + target.string() + "\nError code" + std::to_string(error.value()) +
                "\n");
      return -1;
    }
  }
  int lastError = 0;
  const fs::path staging = SiblingFolder(target, "unzip", &lastError);
  if (staging.empty()) {
    Util::Log("Can not create extracting dir: " + target.string() + "\nError code" + std::to_string(lastError) + "\n");
    return -1;
  }
  bool done = IsEmptyArchive(path);
  if (!done) {
    ZipHandle zip(unzOpen64(path.c_str()));
    done = zip && ExtractAll(zip.get(), staging, target);
  }
  if (done) done = MoveTreeInto(staging, target);
  fs::remove_all(staging, error);
  return done ? 0 : -1;
}

}  // namespace ApplicationNS
}  // namespace DomainModelNS
}  // namespace WQDom
