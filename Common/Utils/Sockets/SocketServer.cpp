#include "Utils/Sockets/SocketServer.h"

#include "Utils/Platform/WindowsErrors.h"
#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Sockets/ThreadParam.h"

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

namespace TCP {
namespace {

constexpr int kAcceptRetryPauseMs = 10;

}  // namespace

SocketServer::SocketServer()
    : pool_(std::make_unique<Util::Pool::worker_pool>(0)),
      thread_(std::make_unique<Util::Thread>("SocketServer", this)) {}

SocketServer::~SocketServer() {
  // The accept loop only ends when its socket is shut down; an owner that forgot Stop must not
  // leave the thread running on a destroyed server.
  WakeAll();
  thread_.reset();
  pool_->wait_for_tasks(0);
  pool_.reset();
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    clients_.clear();
  }
  serverSocket_.Close();
}

bool SocketServer::Start(const std::wstring& host, const std::wstring& service, int family, int type,
                         int flags) {
  if (serverSocket_.IsValid()) return false;
  if (!serverSocket_.Create(host, service, family, type, flags)) return false;
  stopping_ = false;
  sessions_ = 0;
  thread_->Start();
  return true;
}

void SocketServer::WakeAll() {
  {
    std::lock_guard<std::recursive_mutex> hold(lock_);
    stopping_ = true;
  }
  serverSocket_.Shutdown();
  CloseAllClients();
}

bool SocketServer::Stop(int timeoutMs) {
  WakeAll();
  thread_->RequestStop();
  const bool ended = thread_->Join(timeoutMs);
  // Only once the accept loop is over does nobody use the listening socket any more.
  if (ended) serverSocket_.Close();
  return ended;
}

bool SocketServer::IsRunning() const { return thread_->IsRunning() && serverSocket_.IsValid(); }

int SocketServer::GetClientCount() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  return static_cast<int>(clients_.size());
}

void SocketServer::AddClient(int handle) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  clients_.push_back(handle);
  // A session that starts after the stop was asked for is woken at once.
  if (stopping_) ShutdownSocket(handle);
}

void SocketServer::RemoveClient(int handle) {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  clients_.remove(handle);
}

void SocketServer::CloseAllClients() {
  std::lock_guard<std::recursive_mutex> hold(lock_);
  for (int client : clients_) ShutdownSocket(client);
}

void SocketServer::Run() {
  const int listening = serverSocket_.GetHandle();
  const int type = serverSocket_.GetType();
  ISocketServerHandler* handler = handler_.load();
  if (handler) handler->OnServerStarted(&serverSocket_);
  if (type == SOCK_STREAM)
    AcceptLoop(listening);
  else {
    ++sessions_;
    RunSession(static_cast<unsigned>(listening));
  }
  handler = handler_.load();
  if (handler) handler->OnServerStopped(&serverSocket_);
}

void SocketServer::AcceptLoop(int listening) {
  while (!stopping_ && serverSocket_.IsValid()) {
    const int client = Accept(listening);
    if (stopping_) {
      if (client != -1) CloseSocket(client);
      break;
    }
    if (client != -1 && ScheduleClient(client)) continue;
    ISocketServerHandler* handler = handler_.load();
    if (handler) handler->OnClientRefused(&serverSocket_, client);
    if (client != -1)
      CloseSocket(client);
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(kAcceptRetryPauseMs));
  }
  CloseAllClients();
}

bool SocketServer::ScheduleClient(int handle) {
  const unsigned held = sessions_.load();
  if (held >= kMaxClients) return false;
  // Every session keeps its worker for as long as its client stays, so the pool needs one worker
  // per session; a worker of an ending session may still be winding down, which only delays the
  // new one for a moment.
  if (pool_->core().worker_count() < held + 1) pool_->resizer().set_worker_count(held + 1);
  boost::function<void(unsigned)> session =
      boost::bind(&SocketServer::RunSession, this, boost::placeholders::_1);
  ++sessions_;
  if (pool_->add_task(ThreadParam<unsigned>(session, static_cast<unsigned>(handle)))) return true;
  --sessions_;
  return false;
}

namespace {

// Gives a session's place back exactly once: as soon as its client has left the list, or when the
// session ends by any other way.
class SessionSlot {
 public:
  explicit SessionSlot(std::atomic<unsigned>& count) : count_(count) {}
  ~SessionSlot() { Release(); }
  void Release() {
    if (held_) --count_;
    held_ = false;
  }

 private:
  std::atomic<unsigned>& count_;
  bool held_ = true;
};

}  // namespace

void SocketServer::RunSession(unsigned handle) {
  SessionSlot slot(sessions_);
  const int client = static_cast<int>(handle);
  SocketAddress sender;
  const int size = std::max(1, receiveBufferSize_.load());
  std::vector<char> buffer(static_cast<std::size_t>(size));
  SocketHandle local(client);
  local.GetPeerAddress(sender);
  const bool stream = local.GetType() == SOCK_STREAM;

  // The listening socket of a UDP server belongs to the server: the session never closes it.
  auto release = [&local, stream] {
    if (!stream) local.Detach();
  };
  ISocketServerHandler* handler = handler_.load();
  if (!handler) {
    release();
    return;
  }
  bool listed = false;
  try {
    handler->OnSessionStarted(&serverSocket_);
    if (stream) {
      AddClient(client);
      listed = true;
      handler->OnClientConnected(&serverSocket_, client);
    }
    if (ISocketDataHandler* data = handler->CreateDataHandler(&serverSocket_, client))
      ServeConnection(local, *data, stream, sender, buffer.data(), size);
    if (stream) {
      RemoveClient(client);
      listed = false;
      slot.Release();
      handler->OnClientDisconnected(&serverSocket_, client);
    }
    release();
    handler->OnSessionEnded(&serverSocket_);
  } catch (...) {
    // The socket closes with `local`; it must leave the list first so nobody shuts a reused number.
    if (listed) RemoveClient(client);
    release();
    throw;
  }
}

void SocketServer::ServeConnection(SocketHandle& local, ISocketDataHandler& data, bool stream,
                                   SocketAddress& sender, char* buffer, int size) {
  while (local.IsValid() && !(stopping_ && !stream)) {
    const int timeout = data.GetReadTimeout();
    const unsigned wait = timeout < 0 ? kNoTimeout : static_cast<unsigned>(timeout);
    const int length = local.Receive(buffer, size, stream ? nullptr : &sender, wait);
    if (length > 0) {
      data.OnData(&serverSocket_, buffer, length, &sender);
      continue;
    }
    if (length == 0) {
      if (!stream) continue;
      data.OnTimeout(&serverSocket_);
      return;
    }
    const std::uint32_t error = Util::GetLastError();
    // A UDP server being stopped simply ends its session.
    if (!stream && stopping_) return;
    const bool lost = stream ? IsConnectionLost(error)
                             : (error == Util::WsaError::NotSocket || error == Util::WsaError::NetworkDown);
    if (lost) {
      data.OnConnectionLost(&serverSocket_);
      return;
    }
    data.OnError(&serverSocket_, static_cast<int>(error));
  }
}

}  // namespace TCP
