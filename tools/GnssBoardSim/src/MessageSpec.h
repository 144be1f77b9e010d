#pragma once
// The message lists of "em" and "dm": "{/msg/bwx/RT:1,/msg/nmea/GGA}", "rtcm3{/1004:1,/1006:10}",
// "/msg/rtk/bwx/max:1" or "/msg/def". Periods are seconds; 0 means once per epoch.

#include <string>
#include <vector>

namespace GnssSim {

struct MessageItem {
  std::string format;  // "bwx", "nmea", "rtcm3", "def", ...
  std::string id;      // "RT", "GGA", "1004"; empty for "def"
  double periodS = 0;

  bool SameMessage(const MessageItem& other) const { return format == other.format && id == other.id; }
};

// False (with nothing appended) when the text is not a message list.
bool ParseMessageList(const std::string& text, std::vector<MessageItem>& items);

}  // namespace GnssSim
