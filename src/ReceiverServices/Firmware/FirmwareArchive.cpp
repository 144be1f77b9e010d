/*
 * Finds the firmware images in a zip, keeps the list to load and decides which board takes which
 * image. Scan fills names_ only, while AddImage fills m_files and keeps a RAM loader in front,
 * where FirmwareLoader looks for it. CheckHardware works apart from the class: it compares the RAM
 * id, then the flash id, with fixed board pairings and reports refusals to the given log.
 */
#include "ReceiverServices/Firmware/FirmwareArchive.h"

#include "Utils/Logging/Log.h"

#include <minizip/unzip.h>

#include <array>
#include <utility>

namespace Firmware {

LogSink ProgramLogSink() {
  // The default category, beside the update process's own lines around every phase, so that one
  // trace shows a whole upgrade.
  return [](const std::string& text) { Util::Log(text, true, Util::LogDefault); };
}

std::string FirmwareArchive::Scan(const std::string& zipPath) {
  // Images added earlier are dropped too, so AddImage has to come after Scan.
  m_files.clear();
  names_.clear();
  unzFile zip = unzOpen(zipPath.c_str());
  if (zip == nullptr) return "Unable to open " + zipPath;
  folder_ = zipPath;
  for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
    std::array<char, 261> entry{};
    unz_file_info info{};
    if (unzGetCurrentFileInfo(zip, &info, entry.data(), static_cast<uLong>(entry.size()), nullptr, 0, nullptr, 0) != UNZ_OK) {
      continue;
    }
    // A name longer than the buffer would be cut and could match another entry's name, so it is
    // passed over rather than listed under a wrong name.
    if (info.size_filename >= entry.size()) continue;
    const std::string name(entry.data(), info.size_filename);
    if (info.uncompressed_size != 0 && (EndsWithNoCase(name, ".ldp") || EndsWithNoCase(name, ".ldr"))) {
      names_.push_back(name);
    }
  }
  unzClose(zip);
  if (names_.empty()) return "No firmware images found in " + zipPath;
  return {};
}

std::size_t FirmwareArchive::AddImage(FirmwareImage image) {
  // A loader put in front moves the images already listed up by one, so indexes given out before
  // are stale: a flash image that got 0 is then at 1.
  if (image.isRamLoader) {
    m_files.insert(m_files.begin(), std::move(image));
    return 0;
  }
  m_files.push_back(std::move(image));
  return m_files.size() - 1;
}

// Case matters here, unlike in the suffix test of Scan.
std::string FirmwareArchive::FindName(const std::string& fragment) const {
  for (const std::string& name : names_) {
    if (name.find(fragment) != std::string::npos) return name;
  }
  return {};
}

namespace {

constexpr int kBoardA = 20;
constexpr int kBoardB = 22;
constexpr int kBoardC = 0x8c;
constexpr int kBoardD = 0x92;

// 20 and 22 take each other's image. 0x92 also takes 0x8c and 20; 0x8c also takes 20, but 0x92
// only from revision 4, so at revision 3 a 0x92 file is refused.
bool RamAccepted(int board, int file, int revision, const LogSink& log) {
  if (file == board) return true;
  switch (board) {
    case kBoardA:
      return file == kBoardB;
    case kBoardB:
      return file == kBoardA;
    case kBoardC: {
      log("CheckHWExclusionRam :: 0x8c -> 0x92");
      if (revision >= 4 && file == kBoardD) return true;
      log("CheckHWExclusionRam :: 0x92 -> 0x8c");
      return file == kBoardA;
    }
    case kBoardD:
      log("CheckHWExclusionRam :: 0x92 -> 0x8c");
      return file == kBoardC || file == kBoardA;
    default:
      return false;
  }
}

// Narrower than the RAM rule: 20 and 22 take only their own id, and neither 0x8c nor 0x92 takes
// 20.
bool FlashAccepted(int board, int file, int revision, const LogSink& log) {
  if (file == board) return true;
  switch (board) {
    case kBoardC:
      log("CheckHWExclusionFlash :: 0x8c -> 0x92");
      if (revision >= 4 && file == kBoardD) return true;
      log("CheckHWExclusionFlash :: 0x92 -> 0x8c");
      return false;
    case kBoardD:
      log("CheckHWExclusionFlash :: 0x92 -> 0x8c");
      return file == kBoardC;
    default:
      return false;
  }
}

}  // namespace

// The RAM id is tested first, so two wrong ids give kRamImageRefused. Board 22 with RAM 20 and
// flash 20 passes the RAM test but gives kFlashImageRefused. Refusals are negative, so a caller
// can test for a result above 0.
int CheckHardware(int boardHardwareId, int boardLoaderVersion, int fileRamHardwareId, int fileFlashHardwareId,
                  int boardRevision, const LogSink& log) {
  if (boardLoaderVersion > 1) log("GnssBoard updater: File has wrong software version. Upgrade this software!");
  if (!RamAccepted(boardHardwareId, fileRamHardwareId, boardRevision, log)) {
    log("GnssBoard updater: wrong ram hardware version");
    return kRamImageRefused;
  }
  if (!FlashAccepted(boardHardwareId, fileFlashHardwareId, boardRevision, log)) {
    log("GnssBoard updater: wrong flash hardware version");
    return kFlashImageRefused;
  }
  return kHardwareCompatible;
}

}  // namespace Firmware
