#include "NetworkServices/Ntrip/NtripServer.h"

#include "NetworkServices/Ntrip/NtripReply.h"
#include "NetworkServices/Ntrip/NtripRequest.h"
#include "Utils/Logging/Log.h"

#include <vector>

namespace Ntrip {

NtripServer::NtripServer(NtripSettings settings, Util::IDataSource& source,
                         std::shared_ptr<WQRM::IWaitClock> clock)
    : NtripWorker("NtripServer", std::move(clock)), settings_(std::move(settings)), source_(source) {}

NtripServer::~NtripServer() { Stop(); }

bool NtripServer::ShouldReconnect(NtripState) const {
  return CheckSettings(settings_, false) == NtripState::Init && !IsSourceTableRequest(settings_);
}

NtripState NtripServer::RunSession(std::int64_t& connectedMs) {
  if (IsSourceTableRequest(settings_)) return NtripState::InvalidMountpoint;
  const NtripState refused = CheckSettings(settings_, false);
  if (refused != NtripState::Init) {
    Util::Log("NtripServer: settings refused before connecting");
    return refused;
  }
  const NtripState connect = ConnectToCaster(settings_.host, settings_.port);
  if (connect != NtripState::Connecting) return connect;
  if (!link_.SendAll(BuildServerRequest(settings_)))
    return IsStopping() ? GetState() : NtripState::SocketFailed;
  ReplyReader reader;
  std::string rest;
  const NtripState head = ReadReplyHead(reader, rest);
  if (head != NtripState::Connected) return head;
  const ReplyOutcome outcome = ClassifyReply(reader.GetReply(), false);
  if (outcome.kind != ReplyKind::Stream) return outcome.state;

  SetState(NtripState::Connected);
  const std::int64_t connectedAt = Now();
  NtripState ended = NtripState::SocketFailed;
  while (!IsStopping()) {
    std::vector<unsigned char> data;
    if (source_.Read(data, kReadSliceMs) <= 0 || data.empty()) continue;
    if (!link_.SendAll(std::string(data.begin(), data.end()))) {
      if (IsStopping()) ended = GetState();
      break;
    }
  }
  connectedMs = Now() - connectedAt;
  return IsStopping() ? GetState() : ended;
}

}  // namespace Ntrip
