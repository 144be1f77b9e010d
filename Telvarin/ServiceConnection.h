#pragma once
// The TCP way in: connect to the automation service and switch the connection from HTTP to the
// framed call protocol with one upgrade request.

#include "SocketStream.h"
#include "TraceLog.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace Telvarin {

struct ServiceEndpoint {
  int port = 0;
  std::string host;
  std::string path;
};

// Time source of the handshake; tests replace it to pass the time-out without waiting.
struct HandshakeClock {
  std::function<std::int64_t()> nowMs;
  std::function<void(int)> sleepMs;
  static HandshakeClock System();
};

constexpr int kConnectTimeoutMs = 3000;
constexpr int kHandshakeTimeoutMs = 10000;
// An answer header longer than this is not an upgrade answer.
constexpr std::size_t kMaxUpgradeAnswerBytes = 16384;

// "/api/service/<name>/", lower-cased.
std::string MakeServicePath(const std::string& serviceName);

// Connects, sends the upgrade request and waits for the answer. Throws stk::StkError when the
// connection cannot be made, std::runtime_error("Protocol error") when the answer is wrong, too
// long or does not come within the handshake time-out. The returned stream is blocking; bytes
// that came after the answer's empty line are the start of the frame phase and are kept.
std::unique_ptr<SocketStream> OpenServiceConnection(const ServiceEndpoint& endpoint, std::ostream& trace,
                                                    const HandshakeClock& clock = HandshakeClock::System());

// True when the first line is a 101 status and a later line is "Upgrade: ZivuRurore".
bool CheckUpgradeResponse(const std::string& response, std::ostream& trace);

}  // namespace Telvarin
