#include "SocketChannel.h"

#include "Utils/Text/TextConversion.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace GnssSim {

SocketChannel::SocketChannel(std::string portKey, Board& board, bool withLogin, const Scenario& scenario)
    : Channel(std::move(portKey), board), withLogin_(withLogin), scenario_(scenario) {}

SocketChannel::~SocketChannel() {
  if (client_ != -1) ::close(client_);
}

void SocketChannel::AddPollFds(std::vector<pollfd>& fds) const {
  if (ListeningHandle() != -1) fds.push_back(pollfd{ListeningHandle(), POLLIN, 0});
  if (client_ != -1) fds.push_back(pollfd{client_, POLLIN, 0});
}

void SocketChannel::SendRaw(const std::string& bytes) {
  if (client_ == -1 || writeFailed_) return;
  // Dropped at the next read, not here: a client that wrote its last lines and closed makes this
  // write fail while those lines still wait unread, and a board on a line would have had them.
  if (WriteWithin(client_, bytes, 200, true) < bytes.size()) writeFailed_ = true;
}

void SocketChannel::Drop(const std::string& why) {
  if (client_ == -1) return;
  ::close(client_);
  client_ = -1;
  writeFailed_ = false;
  login_.reset();
  board_.Detach(portKey_);
  Note(why, nowMs_);
}

void SocketChannel::Service(std::int64_t nowMs) {
  nowMs_ = nowMs;
  const int accepted = AcceptClient();
  if (accepted != -1) {
    // A client that wrote its last lines and closed just before the new one came is gone, not
    // still connected: what it sent reaches the board first (a program that reconnects sends
    // "dm" on the old connection, closes it and opens the next at once).
    if (client_ != -1) ServiceClient(nowMs);
    if (client_ != -1) {
      ::close(accepted);
      Note("second client turned away", nowMs);
    } else {
      client_ = accepted;
      Note("client connected", nowMs);
      if (withLogin_) {
        login_ = std::make_unique<ConsoleLogin>(scenario_.loginChecked, scenario_.loginUser,
                                                scenario_.loginPassword);
        SendRaw(ConsoleLogin::kLoginPrompt);
      } else {
        board_.Attach(portKey_, this);
      }
    }
  }
  if (client_ != -1) ServiceClient(nowMs);
}

void SocketChannel::ServiceClient(std::int64_t nowMs) {
  std::string bytes;
  bool open = ReadAvailable(client_, bytes);
  HandleInput(bytes, nowMs);
  if (client_ != -1 && open && writeFailed_) {
    // What came after the failed write still reaches the board, up to the client's close.
    bytes.clear();
    open = ReadAvailable(client_, bytes);
    HandleInput(bytes, nowMs);
    if (open) {
      Drop("the client does not read; connection dropped");
      return;
    }
  }
  if (!open && client_ != -1) Drop("client disconnected");
}

void SocketChannel::HandleInput(const std::string& bytes, std::int64_t nowMs) {
  if (client_ != -1 && !bytes.empty()) {
    if (login_) {
      std::string reply, rest;
      const ConsoleLogin::State before = login_->GetState();
      login_->OnInput(bytes, reply, rest);
      SendRaw(reply);
      const ConsoleLogin::State after = login_->GetState();
      if (after == ConsoleLogin::State::LoggedIn && before != after) {
        Note("console login of user \"" + login_->GivenUser() + "\"", nowMs);
        login_.reset();
        board_.Attach(portKey_, this);
        if (!rest.empty()) board_.OnInput(portKey_, rest, nowMs);
      } else if (after == ConsoleLogin::State::Refused) {
        Drop("console login refused for user \"" + login_->GivenUser() + "\"");
        return;
      }
    } else {
      board_.OnInput(portKey_, bytes, nowMs);
    }
  }
}

void SocketChannel::Send(const std::string& bytes) { SendRaw(bytes); }

void SocketChannel::Close() { Drop("connection dropped by the board"); }

TcpChannel::TcpChannel(std::string portKey, Board& board, const Scenario& scenario, int port)
    : SocketChannel(std::move(portKey), board, true, scenario) {
  if (!listener_.Create(L"127.0.0.1", std::to_wstring(port), AF_INET, SOCK_STREAM,
                        TCP::CreateFlags::ReuseAddress))
    return;
  TCP::SocketAddress local;
  local.SetIPv4(0, 0, AF_INET, true);
  if (listener_.GetLocalAddress(local)) port_ = ntohs(reinterpret_cast<const sockaddr_in*>(local.Data())->sin_port);
}

int TcpChannel::AcceptClient() {
  if (!listener_.IsValid()) return -1;
  pollfd p{listener_.GetHandle(), POLLIN, 0};
  if (::poll(&p, 1, 0) != 1) return -1;
  return ::accept4(listener_.GetHandle(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
}

std::string TcpChannel::Describe() const { return "tcp 127.0.0.1:" + std::to_string(port_); }

LocalChannel::LocalChannel(std::string portKey, Board& board, const Scenario& scenario,
                           const std::wstring& name)
    : SocketChannel(std::move(portKey), board, false, scenario),
      listener_(name),
      name_(Util::WideToUtf8(name)) {}

std::string LocalChannel::Describe() const { return "sharedmem " + name_ + " (" + listener_.GetPath() + ")"; }

}  // namespace GnssSim
