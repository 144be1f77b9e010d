#pragma once
// The value records that cross between the help-desk client, its events, the screen models and
// the message database. Every text is UTF-8.

#include "Utils/Time/SystemTime.h"

#include <cstdint>
#include <string>

namespace NSHelpDeskServiceClasses {

struct CConversation {
  std::string id;
  std::string subject;
  std::string createTs;
  std::string stage;
};

struct CMessage {
  std::string messageId;
  std::string createTs;
  std::string text;
  std::string type;
  std::string isRead;  // "Yes" read, anything else unread
  std::string userId;
  std::string userFirstName;
  std::string userLastName;
};

// A fixed underlying type: any 32-bit value a record may carry is a defined value of the type
// (named "Undefined" and logged), never undefined behaviour.
enum AttachmentType : std::int32_t { kUserImage = 1, kUserAudio = 2 };

struct CAttachment {
  std::string path;
  std::string name;
  // Bytes; a file beyond what 32 bits hold is listed with the largest value (a message measures
  // its files again when it is sent).
  std::int32_t size = 0;
  std::string createDate;
  AttachmentType type = kUserImage;

  AttachmentType getType() const { return type; }
  // "UserImage", "UserAudio", or "Undefined" (logged) for any other value.
  std::string getTypeName() const;
  // createDate := "YYYY-MM-DD hh:mm:ss" and a line feed from the file time's calendar fields (no
  // zone change), result 0; "0000-00-00 00:00:00" without a line feed and 1 when it cannot be
  // converted.
  int SetCreateDate(const FILETIME& fileTime);
};

}  // namespace NSHelpDeskServiceClasses
