#include "HelpDesk/help_desk_records/HelpDeskServiceClasses.h"

#include "Utils/Logging/Log.h"

#include <cstdio>
#include <ctime>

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

int CAttachment::SetCreateDate(std::int64_t secondsSinceEpoch) {
  const std::time_t time = static_cast<std::time_t>(secondsSinceEpoch);
  std::tm fields{};
  if (gmtime_r(&time, &fields) == nullptr || fields.tm_year + 1900 < 0 || fields.tm_year + 1900 > 9999) {
    createDate = "0000-00-00 00:00:00";
    return 1;
  }
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d\n", fields.tm_year + 1900, fields.tm_mon + 1,
                fields.tm_mday, fields.tm_hour, fields.tm_min, fields.tm_sec);
  createDate = text;
  return 0;
}

}  // namespace NSHelpDeskServiceClasses
