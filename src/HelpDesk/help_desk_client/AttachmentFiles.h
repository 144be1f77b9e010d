#pragma once
// The attachment records of device files: name, 64-bit size and creation time (the file's birth
// time where the file system keeps one, its modification time otherwise).

#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"

#include <string>
#include <vector>

namespace NSHelpDeskServiceClasses {

// Seconds since 1970 of the file's creation; false when the file cannot be read.
bool FileCreationTime(const std::string& path, std::int64_t& seconds);

// One record per file, in the order given; a file that cannot be read has size 0 and the
// fallback creation date "0000-00-00 00:00:00".
std::vector<CAttachment> MakeAttachments(const std::vector<std::string>& paths, AttachmentType type);

}  // namespace NSHelpDeskServiceClasses
