#include "NetworkServices/Ntrip/NtripServer.h"

#include "NetworkServices/Ntrip/NtripReply.h"
#include "NetworkServices/Ntrip/NtripRequest.h"
#include "Utils/Logging/Log.h"

#include <vector>

namespace Ntrip {

class NtripServer::Session : public NtripSession {
 public:
  Session(NtripSettings settings, Util::IDataSource& source, std::shared_ptr<Util::IWaitClock> clock)
      : NtripSession("NtripServer", std::move(clock)), settings_(std::move(settings)), source_(source) {}

 protected:
  NtripState RunSession(std::int64_t& connectedMs) override;
  bool ShouldReconnect(NtripState ended) const override;

 private:
  const NtripSettings settings_;
  Util::IDataSource& source_;
};

NtripServer::NtripServer(NtripSettings settings, Util::IDataSource& source,
                         std::shared_ptr<Util::IWaitClock> clock)
    : NtripWorker(std::make_shared<Session>(std::move(settings), source, std::move(clock))) {}

NtripServer::~NtripServer() = default;

bool NtripServer::Session::ShouldReconnect(NtripState) const {
  return CheckSettings(settings_, false) == NtripState::Init && !IsSourceTableRequest(settings_);
}

NtripState NtripServer::Session::RunSession(std::int64_t& connectedMs) {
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
