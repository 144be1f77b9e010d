/*
 * Reads single parameters from the board by sending a tagged print command and collecting input
 * until the matching reply line is complete or time runs out. Open must succeed first, as a closed
 * connection yields an empty string at once.
 */
#include "Core/Controllers/SharedMemoryBoardParameters.h"

#include <chrono>
#include <memory>
#include <thread>

#include "ReceiverConnection/CommandLanguage.h"
#include "Utils/Time/Clock.h"

namespace Core {

bool SharedMemoryBoardParameters::Open() {
  if (connection_.IsOpen()) return true;
  Communication::PortAddress address;
  return Communication::ParsePortAddress(address_, address) && connection_.Open(address);
}

std::string SharedMemoryBoardParameters::GetParameter(const std::string& name, int timeoutMs) {
  if (!connection_.IsOpen()) return std::string();
  // Each request gets a new tag (k1, k2 and so on), so a late answer to a request that timed out
  // is not taken for this one.
  const std::string tag = "k" + std::to_string(++nextTag_);
  const std::string marked = "%" + tag + "%";
  if (!connection_.WriteString((marked + "print," + name + "\n").c_str())) return std::string();
  const std::uint64_t deadline = Util::GetTimeMs() + static_cast<std::uint64_t>(timeoutMs);
  std::string received;
  char buffer[512];
  for (;;) {
    // Ours is the line with our tag: "RE" or "ER" and three length digits before it, the value
    // after it. It is split as every other reply of the board is.
    const std::size_t at = received.find(marked);
    if (at != std::string::npos && at >= 5) {
      const std::size_t end = received.find("\r\n", at);
      // Without the line end the value may still be cut off, so reading goes on and the next piece
      // is appended.
      if (end != std::string::npos) {
        std::string replyTag, body;
        const std::string reply = received.substr(at - 5, end - (at - 5));
        if (!WQRM::ParseKordaReply(reply, replyTag, body) || reply.compare(0, 2, WQRM::KordaReplyId) != 0 ||
            replyTag != tag)
          return std::string();
        return body;
      }
    }
    // The time is checked after the search, so a reply that arrived with the last read is still
    // found.
    const std::uint64_t now = Util::GetTimeMs();
    if (now >= deadline) return std::string();
    const int got = connection_.ReadWithTimeout(buffer, sizeof buffer, static_cast<int>(deadline - now));
    if (got > 0) received.append(buffer, static_cast<std::size_t>(got));
  }
}

void InstallSharedMemoryDeviceKindProbes() {
  DeviceKindProbes probes;
  // Each call creates a separate source with its own connection and tag count, owned by the
  // caller.
  probes.boardParameters = [] { return std::unique_ptr<IBoardParameterSource>(new SharedMemoryBoardParameters()); };
  probes.wait = [](int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); };
  SetDeviceKindProbes(std::move(probes));
}

}  // namespace Core
