#include "Screens/Bases/GuidanceDrawing/GuidanceTimeText.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace Guidance {

std::string FormatLocalTime(const std::tm& t) {
  std::array<char, 64> text{};
  std::snprintf(text.data(), text.size(), "%d.%d.%d-%d:%d:%d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour,
                t.tm_min, t.tm_sec);
  return text.data();
}

}  // namespace Guidance

namespace GuidanceCommands {

const char* FormatLocalTime(char (&buffer)[kTimeTextSize]) {
  // time() reads the kernel's coarse clock, which can trail the one date(1) and
  // the rest of the system read by a tick; across a second's edge that is a second.
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  std::snprintf(buffer, kTimeTextSize, "%s", Guidance::FormatLocalTime(local).c_str());
  return buffer;
}

}  // namespace GuidanceCommands
