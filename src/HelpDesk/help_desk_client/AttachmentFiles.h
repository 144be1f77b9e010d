#pragma once
// The attachment records of device files: name, 64-bit size and creation time. The files come
// from a listing that already holds each one's creation time (the view-and-listen lists); a bare
// path is dated by the file's own creation time (its birth time where the file system keeps one,
// its modification time otherwise).

#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"
#include "Utils/Paths/FileList.h"

#include <string>
#include <vector>

namespace NSHelpDeskServiceClasses {

// The file's entry as a listing gives it (name = the path given); false when it cannot be read.
bool ReadFileEntry(const std::string& path, Util::FileEntry& entry);

// One record per file, in the order given: path and name from the entry's name, the creation date
// from its creation time, the size read from the file. A file that cannot be read has size 0.
std::vector<CAttachment> MakeAttachments(const std::vector<Util::FileEntry>& files, AttachmentType type);
// The same for bare paths; a file that cannot be read also has the fallback date
// "0000-00-00 00:00:00".
std::vector<CAttachment> MakeAttachments(const std::vector<std::string>& paths, AttachmentType type);

}  // namespace NSHelpDeskServiceClasses
