#include "HelpDesk/help_desk_client/AttachmentFiles.h"

#include "Utils/Logging/Log.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace NSHelpDeskServiceClasses {

bool FileCreationTime(const std::string& path, std::int64_t& seconds) {
  struct statx info {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME, &info) != 0) return false;
  seconds = (info.stx_mask & STATX_BTIME) != 0 ? info.stx_btime.tv_sec : info.stx_mtime.tv_sec;
  return true;
}

std::vector<CAttachment> MakeAttachments(const std::vector<std::string>& paths, AttachmentType type) {
  std::vector<CAttachment> attachments;
  if (type != kUserImage && type != kUserAudio) {
    Util::Log("HelpDeskServiceClient::FillUserAttachments: unknown attachment type");
    return attachments;
  }
  for (const std::string& path : paths) {
    // Every listed file is offered: one that cannot be measured has size 0, one whose creation
    // time cannot be read or converted has the fallback date.
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    CAttachment attachment;
    attachment.type = type;
    attachment.path = path;
    attachment.name = std::filesystem::path(path).filename().string();
    attachment.size = error ? 0 : static_cast<std::int32_t>(std::min<std::uintmax_t>(size, INT32_MAX));
    std::int64_t created = 0;
    bool dated = false;
    if (FileCreationTime(path, created))
      dated = attachment.SetCreateDate(created) == 0;
    else
      attachment.createDate = "0000-00-00 00:00:00";
    if (!dated) Util::Log("HelpDeskServiceClient::FillUserAttachments: failed to set creation date");
    attachments.push_back(attachment);
  }
  return attachments;
}

}  // namespace NSHelpDeskServiceClasses
