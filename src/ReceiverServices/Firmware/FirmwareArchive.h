#pragma once
// The image files of a firmware zip and the load list the loader sends to the board, plus the
// rule which board hardware takes which image.

#include "ReceiverServices/Firmware/FirmwareImage.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Firmware {

using LogSink = std::function<void(const std::string&)>;
// Writes to the program log, in its default category.
LogSink ProgramLogSink();

class FirmwareArchive {
 public:
  // Lists the ".ldr" and ".ldp" entries (non-empty, suffix without case) in the zip's order; the
  // error text, empty on success.
  std::string Scan(const std::string& zipPath);
  // A RAM loader goes to the front, anything else to the end; the index it got.
  std::size_t AddImage(FirmwareImage image);
  // The first name found that contains the fragment ("/01f_main"), empty when none does.
  std::string FindName(const std::string& fragment) const;

  const std::string& Folder() const { return folder_; }
  const std::vector<std::string>& Names() const { return names_; }
  std::vector<FirmwareImage> m_files;

 private:
  std::string folder_;
  std::vector<std::string> names_;
};

enum HardwareCheck { kHardwareCompatible = 1, kRamImageRefused = -2, kFlashImageRefused = -3 };

// Whether a board (hardware id and boot-loader version as it reports them when captured, its
// revision from the receiver information) takes an image with the given RAM and flash ids.
int CheckHardware(int boardHardwareId, int boardLoaderVersion, int fileRamHardwareId, int fileFlashHardwareId,
                  int boardRevision, const LogSink& log);

}  // namespace Firmware
