#include "ServiceConnection.h"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/trim.hpp>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace Telvarin {

HandshakeClock HandshakeClock::System() {
  return {[] {
            return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                 std::chrono::steady_clock::now().time_since_epoch())
                                                 .count());
          },
          [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }};
}

std::string MakeServicePath(const std::string& serviceName) {
  return boost::algorithm::to_lower_copy("/api/service/" + serviceName + "/");
}

bool CheckUpgradeResponse(const std::string& response, std::ostream& trace) {
  bool statusPassed = false;
  bool upgradePassed = false;
  std::size_t start = 0;
  int index = 0;
  for (std::size_t end; (end = response.find('\n', start)) != std::string::npos; start = end + 1, ++index) {
    const std::string line = response.substr(start, end - start);
    if (index == 0 && line.empty()) return false;
    WriteTraceLine(trace, line);
    if (index == 0) {
      statusPassed = line.compare(0, 12, "HTTP/1.1 101") == 0;
      continue;
    }
    if (upgradePassed) continue;
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos || colon == 0) continue;
    const std::string name = boost::algorithm::to_lower_copy(line.substr(0, colon));
    const std::string value = boost::algorithm::trim_copy_if(line.substr(colon + 1), boost::is_any_of(" \t\r\n\v\f"));
    upgradePassed = name == "upgrade" && value == "ZivuRurore";
  }
  return statusPassed && upgradePassed;
}

std::unique_ptr<SocketStream> OpenServiceConnection(const ServiceEndpoint& endpoint, std::ostream& trace,
                                                    const HandshakeClock& clock) {
  auto stream = std::make_unique<SocketStream>();
  stream->Connect(endpoint.port, endpoint.host, kConnectTimeoutMs);
  stream->SetBlocking(false);
  const std::int64_t startMs = clock.nowMs();
  const std::string request = "GET " + endpoint.path + " HTTP/1.1\r\n\r\n";
  stream->Write(request.data(), static_cast<int>(request.size()));

  std::string response;
  char buffer[1024];
  for (;;) {
    // No bytes (nothing yet, or a service that closed or reset its end) is waited out alike: the
    // handshake's answer is its time-out.
    const int got = stream->Read(buffer, sizeof buffer);
    if (got > 0) {
      response.append(buffer, static_cast<std::size_t>(got));
      WriteTraceLine(trace, "Checking of data...");
      std::size_t headerEnd = response.find("\r\n\r\n");
      std::size_t separator = 4;
      const std::size_t bare = response.find("\n\n");
      if (bare != std::string::npos && (headerEnd == std::string::npos || bare < headerEnd)) {
        headerEnd = bare;
        separator = 2;
      }
      if (headerEnd != std::string::npos) {
        if (!CheckUpgradeResponse(response.substr(0, headerEnd + separator), trace))
          throw std::runtime_error("Protocol error");
        stream->SetBlocking(true);
        // A service that sends its first frame right behind the answer must not lose it.
        stream->Unread(response.substr(headerEnd + separator));
        WriteTraceLine(trace, "Switching protocol");
        return stream;
      }
      if (response.size() > kMaxUpgradeAnswerBytes) throw std::runtime_error("Protocol error");
    }
    clock.sleepMs(1);
    if (clock.nowMs() - startMs > kHandshakeTimeoutMs) throw std::runtime_error("Protocol error");
  }
}

}  // namespace Telvarin
