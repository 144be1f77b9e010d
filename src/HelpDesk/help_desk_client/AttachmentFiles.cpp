/*
 * Turns files into attachment records for the help desk client, from a listing that already
 * carries times or from bare paths whose times are read here. Both ways check the type first, then
 * build each record and date it. A file that cannot be read still gets a record, so the result
 * matches the input in number and order unless the type is unknown.
 */
#include "HelpDesk/help_desk_client/AttachmentFiles.h"

#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace NSHelpDeskServiceClasses {

namespace {

FILETIME ToFileTime(std::int64_t seconds, long nanoseconds) {
  // FILETIME counts steps of 100 ns: 1 s and 500 ns make 10000005 before the epoch shift. Negative
  // results become 0, as the unsigned cast would turn them into huge times.
  const std::int64_t ticks = seconds * 10000000 + nanoseconds / 100 + Util::kFileTimeOfUnixEpoch;
  return Util::TicksToFileTime(static_cast<std::uint64_t>(ticks < 0 ? 0 : ticks));
}

bool KnownType(AttachmentType type) { return type == kUserImage || type == kUserAudio; }

CAttachment MakeAttachment(const std::string& path, AttachmentType type) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  CAttachment attachment;
  attachment.type = type;
  attachment.path = path;
  attachment.name = std::filesystem::path(path).filename().string();
  // The size is capped before narrowing, so a 3 GB file reports 2147483647 instead of a negative
  // number. The error code form of file_size does not throw for a missing file.
  attachment.size = error ? 0 : static_cast<std::int32_t>(std::min<std::uintmax_t>(size, INT32_MAX));
  return attachment;
}

// A null time writes the all-zero date. A missing or refused time is logged, and the record is
// kept.
void Date(CAttachment& attachment, const FILETIME* created) {
  const bool dated = created != nullptr && attachment.SetCreateDate(*created) == 0;
  if (created == nullptr) attachment.createDate = "0000-00-00 00:00:00";
  if (!dated) Util::Log("HelpDeskServiceClient::FillUserAttachments: failed to set creation date");
}

}  // namespace

bool ReadFileEntry(const std::string& path, Util::FileEntry& entry) {
  struct statx info {};
  if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME | STATX_MTIME | STATX_TYPE, &info) != 0) return false;
  entry.name = Util::Utf8ToWide(path);
  entry.lastWriteTime = ToFileTime(info.stx_mtime.tv_sec, info.stx_mtime.tv_nsec);
  // Not every file system records a creation time; the returned mask tells, and the last write
  // time stands in. When statx itself fails, the entry is left untouched.
  entry.creationTime = (info.stx_mask & STATX_BTIME) != 0 ? ToFileTime(info.stx_btime.tv_sec, info.stx_btime.tv_nsec)
                                                          : entry.lastWriteTime;
  entry.isDirectory = S_ISDIR(info.stx_mode);
  return true;
}

std::vector<CAttachment> MakeAttachments(const std::vector<Util::FileEntry>& files, AttachmentType type) {
  std::vector<CAttachment> attachments;
  if (!KnownType(type)) {
    Util::Log("HelpDeskServiceClient::FillUserAttachments: unknown attachment type");
    return attachments;
  }
  // Every listed file is offered with the time its listing gave; one that can no longer be
  // measured has size 0.
  for (const Util::FileEntry& file : files) {
    CAttachment attachment = MakeAttachment(Util::WideToUtf8(file.name), type);
    Date(attachment, &file.creationTime);
    attachments.push_back(attachment);
  }
  return attachments;
}

std::vector<CAttachment> MakeAttachments(const std::vector<std::string>& paths, AttachmentType type) {
  std::vector<CAttachment> attachments;
  if (!KnownType(type)) {
    Util::Log("HelpDeskServiceClient::FillUserAttachments: unknown attachment type");
    return attachments;
  }
  for (const std::string& path : paths) {
    CAttachment attachment = MakeAttachment(path, type);
    Util::FileEntry entry;
    // A path that cannot be read passes null, which gives the record the all-zero date.
    Date(attachment, ReadFileEntry(path, entry) ? &entry.creationTime : nullptr);
    attachments.push_back(attachment);
  }
  return attachments;
}

}  // namespace NSHelpDeskServiceClasses
