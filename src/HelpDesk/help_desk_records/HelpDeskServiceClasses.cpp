#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"

#include "Utils/Logging/Log.h"

#include <cstdio>

namespace NSHelpDeskServiceClasses {

std::string CAttachment::getTypeName() const {
  switch (type) {
    case kUserImage:
      return "UserImage";
    case kUserAudio:
      return "UserAudio";
  }
  Util::Log("ERROR: CAttachment::getTypeName: undefined type");
  return "Undefined";
}

int CAttachment::SetCreateDate(const FILETIME& fileTime) {
  SYSTEMTIME fields{};
  if (!Util::FileTimeToSystemTime(fileTime, fields)) {
    createDate = "0000-00-00 00:00:00";
    return 1;
  }
  char text[64];
  std::snprintf(text, sizeof text, "%04u-%02u-%02u %02u:%02u:%02u\n", unsigned{fields.wYear}, unsigned{fields.wMonth},
                unsigned{fields.wDay}, unsigned{fields.wHour}, unsigned{fields.wMinute}, unsigned{fields.wSecond});
  createDate = text;
  return 0;
}

}  // namespace NSHelpDeskServiceClasses
