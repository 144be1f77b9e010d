#include "Core/Controllers/SharedMemoryBoardParameters.h"

#include "Utils/Time/Clock.h"

namespace Core {

bool SharedMemoryBoardParameters::Open() {
  if (connection_.IsOpen()) return true;
  Communication::PortAddress address;
  return Communication::ParsePortAddress(address_, address) && connection_.Open(address);
}

std::string SharedMemoryBoardParameters::GetParameter(const std::string& name, int timeoutMs) {
  if (!connection_.IsOpen()) return std::string();
  const std::string tag = "%k" + std::to_string(++nextTag_) + "%";
  if (!connection_.WriteString((tag + "print," + name + "\n").c_str())) return std::string();
  const std::uint64_t deadline = Util::GetTimeMs() + static_cast<std::uint64_t>(timeoutMs);
  std::string received;
  char buffer[512];
  for (;;) {
    // A reply: "RE" or "ER", three hex length digits, the tag, the value, CR LF.
    const std::size_t at = received.find(tag);
    if (at != std::string::npos && at >= 5) {
      const std::size_t end = received.find("\r\n", at);
      if (end != std::string::npos) {
        if (received.compare(at - 5, 2, "RE") != 0) return std::string();
        return received.substr(at + tag.size(), end - at - tag.size());
      }
    }
    const std::uint64_t now = Util::GetTimeMs();
    if (now >= deadline) return std::string();
    const int got = connection_.ReadWithTimeout(buffer, sizeof buffer, static_cast<int>(deadline - now));
    if (got > 0) received.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace Core
