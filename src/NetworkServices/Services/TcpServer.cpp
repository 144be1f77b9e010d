#include "NetworkServices/Services/TcpServer.h"

#include <sys/socket.h>

#include <algorithm>
#include <iterator>
#include <vector>

#include "DeviceManager/DataStreamRouter.h"
#include "NetworkServices/Services/AddressText.h"
#include "Utils/Logging/Log.h"
#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Sockets/SocketAddress.h"
#include "Utils/Streams/IDataStream.h"
#include "Utils/Text/TextConversion.h"

namespace TCPServer {
namespace {

// Sessions end within moments of their socket's shutdown; this only bounds a stuck one.
constexpr int kStopTimeoutMs = 10000;

// The order in which a newcomer displaces waiting sessions, first the lowest: an idle one of an
// address that floods, one of such an address that answers its prompt, an idle one of a quiet
// address. A quiet address's session that answers its prompt is never displaced.
constexpr int kNeverDisplaced = 3;
int DisplaceOrder(bool floods, bool answering) {
  if (floods) return answering ? 1 : 0;
  return answering ? kNeverDisplaced : 2;
}
// The highest order a newcomer may displace: one from an address that floods only the idle
// sessions of such addresses, so it can neither cut a login short nor push out a user of another
// address whose prompt the back-off still holds.
int MayDisplaceUpTo(bool newcomerFloods) { return newcomerFloods ? 0 : 2; }

}  // namespace

bool IsWildcardAddress(const std::string& host) {
  return host.empty() || host == "0.0.0.0" || host == "::" || host == "*" || host == "000.000.000.000";
}

TcpServer::TcpServer(DataStreamRouter* router, Util::IDataStream* boardPort, ClockFunction clock)
    : router_(router), boardPort_(boardPort), clock_(clock ? std::move(clock) : ClockFunction([] { return Clock::now(); })) {}

TcpServer::~TcpServer() {
  Stop();
}

bool TcpServer::Start(const TcpServerOptions& options) {
  if (IsRunning()) return false;
  // A server whose accept loop ended by itself still has its timer and sessions to end.
  Stop();
  if (options.password.empty()) {
    Util::Log("TcpServer: no password set, the server does not listen");
    return false;
  }
  if (IsWildcardAddress(options.host)) {
    Util::Log("TcpServer: no address of this device to listen on, the server does not listen");
    return false;
  }
  // 0 lets the system pick the port (the settings never give 0: their check refuses it).
  if (options.port < 0 || options.port > 65535) {
    Util::Log("TcpServer: port out of range, the server does not listen");
    return false;
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    password_ = options.password;
  }
  const int family = options.host.find(':') == std::string::npos ? AF_INET : AF_INET6;
  int port = options.port;
  {
    std::lock_guard<std::mutex> guard(startLock_);
    started_ = false;
    boundPort_ = 0;
  }
  {
    std::lock_guard<std::mutex> guard(serverLock_);
    server_.SetHandler(this);
    // Room for every logged-in client, every waiting one and the newcomer that drops the oldest.
    server_.SetMaxClients(static_cast<unsigned>(kMaxLoggedIn + kMaxWaitingLogins + 1));
    if (!server_.Start(Util::Utf8ToWide(options.host), std::to_wstring(options.port), family, SOCK_STREAM,
                       TCP::CreateFlags::ReuseAddress)) {
      server_.SetHandler(nullptr);
      Util::Log("TcpServer: cannot listen on " + options.host + ":" + std::to_string(options.port));
      return false;
    }
  }
  {
    // The accept thread begins with the handover; it only bounds a thread that never ran.
    std::unique_lock<std::mutex> guard(startLock_);
    if (startSeen_.wait_for(guard, std::chrono::milliseconds(kStopTimeoutMs), [this] { return started_; }) &&
        boundPort_ != 0)
      port = boundPort_;
  }
  {
    std::lock_guard<std::mutex> guard(lock_);
    host_ = options.host;
    port_ = port;
  }
  {
    std::lock_guard<std::mutex> guard(timerLock_);
    timerStop_ = false;
  }
  timer_ = std::thread([this] { RunTimer(); });
  Util::Log("TcpServer: listening on " + options.host + ":" + std::to_string(port));
  return true;
}

void TcpServer::OnServerStarted(TCP::SocketHandle* server) {
  TCP::SocketAddress local;
  const int bound = server->GetLocalAddress(local) ? AddressPort(local) : 0;
  {
    std::lock_guard<std::mutex> guard(startLock_);
    boundPort_ = bound;
    started_ = true;
  }
  startSeen_.notify_all();
}

void TcpServer::Stop() {
  std::lock_guard<std::mutex> serverGuard(serverLock_);
  // Returns once the accept loop has ended; every session is shut down and ends on its own (the
  // server's destructor waits for them).
  if (!server_.Stop(kStopTimeoutMs)) Util::Log("TcpServer: the server did not stop in time");
  {
    std::lock_guard<std::mutex> guard(timerLock_);
    timerStop_ = true;
  }
  timerWake_.notify_all();
  if (timer_.joinable()) timer_.join();
  server_.SetHandler(nullptr);
  std::lock_guard<std::mutex> guard(lock_);
  host_.clear();
  port_ = 0;
}

bool TcpServer::IsRunning() {
  std::lock_guard<std::mutex> guard(serverLock_);
  // The listening socket exists from Start to Stop (the accept thread may not run yet).
  return server_.IsOpen();
}

std::string TcpServer::GetHost() {
  std::lock_guard<std::mutex> guard(lock_);
  return host_;
}

int TcpServer::GetPort() {
  std::lock_guard<std::mutex> guard(lock_);
  return port_;
}

std::size_t TcpServer::GetSessionCount() {
  std::lock_guard<std::mutex> guard(lock_);
  return sessions_.size();
}

std::vector<std::shared_ptr<TcpSession>> TcpServer::Sessions() {
  std::vector<std::shared_ptr<TcpSession>> sessions;
  std::lock_guard<std::mutex> guard(lock_);
  for (auto& entry : sessions_) sessions.push_back(entry.second.session);
  return sessions;
}

std::size_t TcpServer::GetLoggedInCount() {
  std::size_t count = 0;
  for (auto& session : Sessions()) count += session->IsLoggedIn() ? 1 : 0;
  return count;
}

std::uint64_t TcpServer::GetDroppedBytes() {
  std::uint64_t total = 0;
  std::vector<std::shared_ptr<TcpSession>> sessions;
  {
    std::lock_guard<std::mutex> guard(lock_);
    total = droppedOfEnded_;
    for (auto& entry : sessions_) sessions.push_back(entry.second.session);
  }
  for (auto& session : sessions) total += session->GetDroppedBytes();
  return total;
}

TCP::ISocketDataHandler* TcpServer::CreateDataHandler(TCP::SocketHandle*, int client) {
  std::shared_ptr<TcpSession> session;
  std::shared_ptr<TcpSession> displaced;
  bool refused = false;
  bool behindHeldPrompts = false;
  {
    std::lock_guard<std::mutex> guard(lock_);
    session = std::make_shared<TcpSession>(client, password_, clock_, [this](TcpSession& s) { OnLoggedIn(s); },
                                           &backoff_);
    const bool newcomerFloods = CountArrivalLocked(session->GetPeerAddress(), clock_());
    std::size_t waiting = 0;
    int displacedOrder = 0;
    std::uint64_t displacedArrival = 0;
    for (auto& entry : sessions_) {
      TcpSession& other = *entry.second.session;
      if (other.IsLoggedIn() || other.IsEnded()) continue;
      ++waiting;
      behindHeldPrompts = behindHeldPrompts || other.IsPromptHeld();
      const int order = DisplaceOrder(IsFloodingLocked(other.GetPeerAddress()), other.IsAnsweringLogin());
      if (order > MayDisplaceUpTo(newcomerFloods)) continue;
      if (!displaced || order < displacedOrder || (order == displacedOrder && entry.second.arrival < displacedArrival)) {
        displaced = entry.second.session;
        displacedOrder = order;
        displacedArrival = entry.second.arrival;
      }
    }
    if (waiting < kMaxWaitingLogins)
      displaced.reset();
    else if (!displaced)
      refused = true;
    sessions_[client] = Entry{session, ++arrivals_};
  }
  if (refused) {
    // Before its prompt: the connection ends at once and takes no place.
    session->Drop("every place at the login is kept");
    return session.get();
  }
  if (displaced) displaced->Drop("a newer client waits for the login");
  session->Begin(behindHeldPrompts);
  return session.get();
}

bool TcpServer::CountArrivalLocked(const std::string& peer, Clock::time_point now) {
  for (auto it = addressArrivals_.begin(); it != addressArrivals_.end();)
    it = now - it->second.last >= kFloodWindow ? addressArrivals_.erase(it) : std::next(it);
  auto found = addressArrivals_.find(peer);
  if (found == addressArrivals_.end()) {
    if (addressArrivals_.size() >= kMaxCountedAddresses) {
      addressArrivals_.erase(std::min_element(addressArrivals_.begin(), addressArrivals_.end(),
                                              [](const auto& a, const auto& b) { return a.second.last < b.second.last; }));
    }
    found = addressArrivals_.emplace(peer, Arrivals{}).first;
  }
  ++found->second.count;
  found->second.last = now;
  return found->second.count >= kFloodConnections;
}

bool TcpServer::IsFloodingLocked(const std::string& peer) const {
  const auto found = addressArrivals_.find(peer);
  return found != addressArrivals_.end() && found->second.count >= kFloodConnections;
}

void TcpServer::OnLoggedIn(TcpSession& session) {
  if (GetLoggedInCount() > kMaxLoggedIn) {
    session.Drop("no place for another logged-in client");
    return;
  }
  if (!router_ || !boardPort_) return;
  router_->AddRoute(boardPort_, &session);
  router_->AddRoute(&session, boardPort_);
}

void TcpServer::OnClientRefused(TCP::SocketHandle*, int client) {
  if (client != -1) TCP::CloseSocket(client);
}

void TcpServer::OnClientDisconnected(TCP::SocketHandle*, int client) {
  std::shared_ptr<TcpSession> session;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto found = sessions_.find(client);
    if (found == sessions_.end()) return;
    session = std::move(found->second.session);
    sessions_.erase(found);
  }
  // No byte goes to the socket number once the server closes it (it may be reused).
  session->MarkClosed();
  if (router_ && boardPort_) {
    router_->RemoveRoute(boardPort_, session.get());
    router_->RemoveRoute(session.get(), boardPort_);
  }
  std::lock_guard<std::mutex> guard(lock_);
  droppedOfEnded_ += session->GetDroppedBytes();
}

void TcpServer::Poll() {
  for (auto& session : Sessions()) session->Poll();
}

void TcpServer::RunTimer() {
  std::unique_lock<std::mutex> guard(timerLock_);
  while (!timerStop_) {
    timerWake_.wait_for(guard, std::chrono::milliseconds(100), [this] { return timerStop_; });
    if (timerStop_) break;
    guard.unlock();
    Poll();
    guard.lock();
  }
}

}  // namespace TCPServer
