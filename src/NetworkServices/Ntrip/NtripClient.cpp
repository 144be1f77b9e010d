#include "NetworkServices/Ntrip/NtripClient.h"

#include "NetworkServices/Ntrip/ChunkedDecoder.h"
#include "NetworkServices/Ntrip/NtripLimits.h"
#include "NetworkServices/Ntrip/NtripReply.h"
#include "NetworkServices/Ntrip/NtripRequest.h"
#include "Utils/Logging/Log.h"

#include <mutex>

#include <vector>

namespace Ntrip {

class NtripClient::Session : public NtripSession {
 public:
  Session(NtripSettings settings, Util::IDataDestination& destination,
          std::shared_ptr<Util::IWaitClock> clock)
      : NtripSession("NtripClient", std::move(clock)),
        settings_(std::move(settings)),
        destination_(destination),
        version_(settings_.version == 2 ? 2 : 1) {}

  bool SendGga(const std::string& sentence);
  SourceTable GetSourceTable() const;
  int GetVersionInUse() const;

 protected:
  NtripState RunSession(std::int64_t& connectedMs) override;
  bool ShouldReconnect(NtripState ended) const override;

 private:
  NtripState Ask(int version, std::int64_t& connectedMs, bool& askAgainIn2);
  NtripState ReadTable(std::string body, bool chunked);
  NtripState ReadStream(std::string body, bool chunked, std::int64_t& connectedMs);
  void Deliver(const std::string& bytes);

  const NtripSettings settings_;
  Util::IDataDestination& destination_;
  mutable std::mutex dataLock_;
  std::string lastGga_;
  bool streamOpen_ = false;
  bool tableDone_ = false;
  int version_;
  SourceTable table_;
};

NtripClient::NtripClient(NtripSettings settings, Util::IDataDestination& destination,
                         std::shared_ptr<Util::IWaitClock> clock)
    : NtripClient(std::make_shared<Session>(std::move(settings), destination, std::move(clock))) {}

NtripClient::NtripClient(std::shared_ptr<Session> session)
    : NtripWorker(session), session_(std::move(session)) {}

NtripClient::~NtripClient() = default;

bool NtripClient::SendGga(const std::string& sentence) { return session_->SendGga(sentence); }

SourceTable NtripClient::GetSourceTable() const { return session_->GetSourceTable(); }

int NtripClient::GetVersionInUse() const { return session_->GetVersionInUse(); }

bool NtripClient::Session::SendGga(const std::string& sentence) {
  if (!IsSendableSentence(sentence)) return false;
  std::lock_guard<std::mutex> guard(dataLock_);
  lastGga_ = sentence;
  if (!streamOpen_) return true;
  return link_.SendAll(sentence + "\r\n");
}

SourceTable NtripClient::Session::GetSourceTable() const {
  std::lock_guard<std::mutex> guard(dataLock_);
  return table_;
}

int NtripClient::Session::GetVersionInUse() const {
  std::lock_guard<std::mutex> guard(dataLock_);
  return version_;
}

bool NtripClient::Session::ShouldReconnect(NtripState) const {
  std::lock_guard<std::mutex> guard(dataLock_);
  if (tableDone_) return false;
  return CheckSettings(settings_, true) == NtripState::Init;
}

NtripState NtripClient::Session::RunSession(std::int64_t& connectedMs) {
  const NtripState refused = CheckSettings(settings_, true);
  if (refused != NtripState::Init) {
    Util::Log("NtripClient: settings refused before connecting");
    return refused;
  }
  bool askAgainIn2 = false;
  const NtripState ended = Ask(GetVersionInUse(), connectedMs, askAgainIn2);
  if (!askAgainIn2 || IsStopping()) return ended;
  link_.Close();
  {
    std::lock_guard<std::mutex> guard(dataLock_);
    version_ = 2;
  }
  return Ask(2, connectedMs, askAgainIn2);
}

NtripState NtripClient::Session::Ask(int version, std::int64_t& connectedMs, bool& askAgainIn2) {
  askAgainIn2 = false;
  const NtripState connect = ConnectToCaster(settings_.host, settings_.port);
  if (connect != NtripState::Connecting) return connect;
  std::string gga;
  {
    std::lock_guard<std::mutex> guard(dataLock_);
    gga = lastGga_;
  }
  std::string request = BuildClientRequest(settings_, version, gga);
  if (version == 1 && !gga.empty() && !IsSourceTableRequest(settings_)) request += gga + "\r\n";
  if (!link_.SendAll(request)) return IsStopping() ? GetState() : NtripState::SocketFailed;

  ReplyReader reader;
  std::string body;
  const NtripState head = ReadReplyHead(reader, body);
  if (head != NtripState::Connected) return head;
  const Reply& reply = reader.GetReply();
  const ReplyOutcome outcome = ClassifyReply(reply, IsSourceTableRequest(settings_));
  switch (outcome.kind) {
    case ReplyKind::Refused:
      askAgainIn2 = outcome.askAgainIn2 && version == 1;
      return outcome.state;
    case ReplyKind::SourceTable:
      return ReadTable(std::move(body), reply.IsChunked());
    case ReplyKind::Stream:
      return ReadStream(std::move(body), reply.IsChunked(), connectedMs);
  }
  return NtripState::ErrorUnspecified;
}

NtripState NtripClient::Session::ReadTable(std::string body, bool chunked) {
  ChunkedDecoder decoder;
  std::string text;
  bool ended = false;
  const auto take = [&](const std::string& bytes) {
    if (!chunked) {
      text += bytes;
      return true;
    }
    const auto result = decoder.Feed(bytes.data(), bytes.size(), text);
    ended = result == ChunkedDecoder::Result::End;
    return result != ChunkedDecoder::Result::Error;
  };
  std::int64_t deadline = Now() + kSilenceLimitMs;
  for (;;) {
    if (!take(body)) {
      Util::Log("NtripClient: bad chunk framing in the source table, connection ended");
      return NtripState::ErrorUnspecified;
    }
    if (text.size() > kMaxSourceTable) {
      Util::Log("NtripClient: source table over its length bound, connection ended");
      return NtripState::ErrorUnspecified;
    }
    if (ended || text.find("ENDSOURCETABLE") != std::string::npos) break;
    body.clear();
    const auto result = link_.Receive(body, deadline);
    if (result == NtripLink::Result::TimedOut) return NtripState::ErrorTimeout;
    if (result == NtripLink::Result::Stopped) return GetState();
    if (result == NtripLink::Result::Closed) break;  // 1.0 casters end the table by closing
    deadline = Now() + kSilenceLimitMs;
  }
  SourceTable table = ParseSourceTable(text);
  // The state first: whoever sees the table sees "CONNECTED" too.
  SetState(NtripState::Connected);
  std::lock_guard<std::mutex> guard(dataLock_);
  table_ = std::move(table);
  tableDone_ = true;
  return NtripState::Connected;
}

NtripState NtripClient::Session::ReadStream(std::string body, bool chunked, std::int64_t& connectedMs) {
  {
    std::lock_guard<std::mutex> guard(dataLock_);
    streamOpen_ = true;
  }
  // Open before the state says so: a sentence sent on "CONNECTED" goes out on this connection.
  SetState(NtripState::Connected);
  const std::int64_t connectedAt = Now();
  ChunkedDecoder decoder;
  NtripState ended = NtripState::SocketFailed;
  std::int64_t deadline = Now() + kSilenceLimitMs;
  for (;;) {
    if (chunked) {
      std::string data;
      const auto result = decoder.Feed(body.data(), body.size(), data);
      Deliver(data);
      if (result == ChunkedDecoder::Result::Error) {
        Util::Log("NtripClient: bad or oversized chunk in the stream, connection ended");
        ended = NtripState::ErrorUnspecified;
        break;
      }
      if (result == ChunkedDecoder::Result::End) break;
    } else {
      Deliver(body);
    }
    body.clear();
    const auto result = link_.Receive(body, deadline);
    if (result == NtripLink::Result::TimedOut) {
      ended = NtripState::ErrorTimeout;
      break;
    }
    if (result == NtripLink::Result::Stopped) {
      ended = GetState();
      break;
    }
    if (result == NtripLink::Result::Closed) break;
    deadline = Now() + kSilenceLimitMs;
  }
  {
    std::lock_guard<std::mutex> guard(dataLock_);
    streamOpen_ = false;
  }
  connectedMs = Now() - connectedAt;
  return ended;
}

void NtripClient::Session::Deliver(const std::string& bytes) {
  if (bytes.empty()) return;
  destination_.Write(std::vector<unsigned char>(bytes.begin(), bytes.end()));
}

}  // namespace Ntrip
