#include "Utils/Sockets/SocketServer.h"

#include "Utils/ErrorCodes/WindowsErrors.h"
#include "Utils/Pool/WorkerPool.h"
#include "Utils/Sockets/SocketFunctions.h"
#include "Utils/Sockets/ThreadParam.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

#include <boost/bind/bind.hpp>

#include <algorithm>
#include <atomic>
#include <list>
#include <mutex>
#include <vector>

namespace TCP {
struct SocketServer::Core : public IRunnable {
  Core() : pool(std::make_unique<Util::Pool::worker_pool>(0)) {}
  // The sessions use everything else here; they end before any of it goes.
  ~Core() override { ShutDownPool(); }

  void Run() override;
  void RunSession(unsigned handle);
  void AddClient(int handle);
  void RemoveClient(int handle);
  void CloseAllClients();
  void AcceptLoop(int listening);
  bool ScheduleClient(int handle);
  void ServeConnection(SocketHandle& local, ISocketDataHandler& data, bool stream, SocketAddress& sender,
                       char* buffer, int size);
  void WakeAll();
  void ShutDownPool();

  std::recursive_mutex lock;
  std::atomic<ISocketServerHandler*> handler{nullptr};
  SocketHandle serverSocket;
  std::list<int> clients;
  std::atomic<int> receiveBufferSize{2048};
  std::atomic<unsigned> maxClients{kMaxClients};
  std::atomic<bool> stopping{false};
  // Sessions handed to the pool and not yet ended: the limit counts these, not busy workers. A
  // worker's count of busy workers can read one low for a moment (an idle worker handed a task has
  // not woken yet); a client scheduled then would wait, accepted and unserved, behind a session
  // that holds its worker for as long as its client stays.
  std::atomic<unsigned> sessions{0};
  std::unique_ptr<Util::Pool::worker_pool> pool;
};

SocketServer::SocketServer()
    : core_(std::make_shared<Core>()), thread_(std::make_unique<Util::Thread>("SocketServer", core_)) {}

SocketServer::~SocketServer() {
  // The accept loop only ends when its socket is shut down; an owner that forgot Stop must not
  // leave the thread running. A run that does not end in time is left the core, which it frees.
  core_->WakeAll();
  thread_->RequestStop();
  const bool ended = thread_->Join(Util::Thread::kDefaultStopTimeoutMs);
  thread_.reset();
  if (!ended) return;
  core_->ShutDownPool();
  {
    std::lock_guard<std::recursive_mutex> hold(core_->lock);
    core_->clients.clear();
  }
  core_->serverSocket.Close();
}

void SocketServer::SetHandler(ISocketServerHandler* handler) { core_->handler.exchange(handler); }

void SocketServer::SetMaxClients(unsigned count) { core_->maxClients.exchange(std::max(1u, count)); }

void SocketServer::SetReceiveBufferSize(int size) { core_->receiveBufferSize.exchange(size); }

bool SocketServer::Start(const std::wstring& host, const std::wstring& service, int family, int type,
                         int flags) {
  if (core_->serverSocket.IsValid()) return false;
  if (!core_->serverSocket.Create(host, service, family, type, flags)) return false;
  core_->stopping = false;
  thread_->Start();
  return true;
}

bool SocketServer::Stop(int timeoutMs) {
  core_->WakeAll();
  thread_->RequestStop();
  const bool ended = thread_->Join(timeoutMs);
  // Only once the accept loop is over does nobody use the listening socket any more.
  if (ended) core_->serverSocket.Close();
  return ended;
}

bool SocketServer::IsRunning() const { return thread_->IsRunning() && core_->serverSocket.IsValid(); }

int SocketServer::GetClientCount() {
  std::lock_guard<std::recursive_mutex> hold(core_->lock);
  return static_cast<int>(core_->clients.size());
}

bool SocketServer::IsOpen() const { return core_->serverSocket.IsValid(); }

bool SocketServer::Create(const std::wstring& host, const std::wstring& service, int family, int type,
                          int flags) {
  return core_->serverSocket.Create(host, service, family, type, flags);
}

bool SocketServer::Close() { return core_->serverSocket.Close(); }

int SocketServer::Receive(char* buffer, int size, SocketAddress* sender, unsigned timeoutMs) {
  return core_->serverSocket.Receive(buffer, size, sender, timeoutMs);
}

int SocketServer::Send(const void* data, int length, const SocketAddress* target, unsigned timeoutMs) {
  return core_->serverSocket.Send(data, length, target, timeoutMs);
}

void SocketServer::AddClient(int handle) { core_->AddClient(handle); }

void SocketServer::RemoveClient(int handle) { core_->RemoveClient(handle); }

void SocketServer::CloseAllClients() { core_->CloseAllClients(); }

void SocketServer::Core::ShutDownPool() {
  if (!pool) return;
  pool->wait_for_tasks(0);
  pool.reset();
}

void SocketServer::Core::WakeAll() {
  {
    std::lock_guard<std::recursive_mutex> hold(lock);
    stopping = true;
  }
  serverSocket.Shutdown();
  CloseAllClients();
}

void SocketServer::Core::AddClient(int handle) {
  std::lock_guard<std::recursive_mutex> hold(lock);
  clients.push_back(handle);
  // A session that starts after the stop was asked for is woken at once.
  if (stopping) ShutdownSocket(handle);
}

void SocketServer::Core::RemoveClient(int handle) {
  std::lock_guard<std::recursive_mutex> hold(lock);
  clients.remove(handle);
}

void SocketServer::Core::CloseAllClients() {
  std::lock_guard<std::recursive_mutex> hold(lock);
  for (int client : clients) ShutdownSocket(client);
}

void SocketServer::Core::Run() {
  const int listening = serverSocket.GetHandle();
  const int type = serverSocket.GetType();
  ISocketServerHandler* current = handler.load();
  if (current) current->OnServerStarted(&serverSocket);
  if (type == SOCK_STREAM)
    AcceptLoop(listening);
  else {
    ++sessions;
    RunSession(static_cast<unsigned>(listening));
  }
  current = handler.load();
  if (current) current->OnServerStopped(&serverSocket);
}

void SocketServer::Core::AcceptLoop(int listening) {
  while (!stopping && serverSocket.IsValid()) {
    const int client = Accept(listening);
    if (stopping) {
      if (client != -1) CloseSocket(client);
      break;
    }
    if (client != -1 && ScheduleClient(client)) continue;
    // The refused socket, listed nowhere, is the handler's to close.
    ISocketServerHandler* current = handler.load();
    if (current) current->OnClientRefused(&serverSocket, client);
  }
  CloseAllClients();
}

bool SocketServer::Core::ScheduleClient(int handle) {
  const unsigned held = sessions.load();
  if (held >= maxClients.load()) return false;
  // Every session keeps its worker for as long as its client stays, so the pool needs one worker
  // per session; a worker of an ending session may still be winding down, which only delays the
  // new one for a moment.
  if (pool->core().worker_count() < held + 1) pool->resizer().set_worker_count(held + 1);
  boost::function<void(unsigned)> session =
      boost::bind(&SocketServer::Core::RunSession, this, boost::placeholders::_1);
  ++sessions;
  if (pool->add_task(ThreadParam<unsigned>(session, static_cast<unsigned>(handle)))) return true;
  --sessions;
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

void SocketServer::Core::RunSession(unsigned handle) {
  SessionSlot slot(sessions);
  const int client = static_cast<int>(handle);
  SocketAddress sender;
  const int size = std::max(1, receiveBufferSize.load());
  std::vector<char> buffer(static_cast<std::size_t>(size));
  SocketHandle local(client);
  local.GetPeerAddress(sender);
  const bool stream = local.GetType() == SOCK_STREAM;

  // The listening socket of a UDP server belongs to the server: a session that ends by itself
  // leaves it open.
  auto release = [&local, stream] {
    if (!stream) local.Detach();
  };
  ISocketServerHandler* current = handler.load();
  if (!current) {
    local.Close();
    return;
  }
  bool listed = false;
  try {
    current->OnSessionStarted(&serverSocket);
    if (stream) {
      AddClient(client);
      listed = true;
      current->OnClientConnected(&serverSocket, client);
    }
    ISocketDataHandler* data = current->CreateDataHandler(&serverSocket, client);
    if (!data) {
      // The handler wants no session with this client: it hears nothing more of it. The client
      // leaves the list before its socket closes, so nobody shuts a number already reused.
      if (listed) RemoveClient(client);
      listed = false;
      local.Close();
      return;
    }
    ServeConnection(local, *data, stream, sender, buffer.data(), size);
    if (stream) {
      RemoveClient(client);
      listed = false;
      slot.Release();
      current->OnClientDisconnected(&serverSocket, client);
    }
    release();
    current->OnSessionEnded(&serverSocket);
  } catch (...) {
    // The socket closes with `local`; it must leave the list first so nobody shuts a reused number.
    if (listed) RemoveClient(client);
    release();
    throw;
  }
}

void SocketServer::Core::ServeConnection(SocketHandle& local, ISocketDataHandler& data, bool stream,
                                         SocketAddress& sender, char* buffer, int size) {
  while (local.IsValid()) {
    // The stop takes a UDP server's socket away from its session, which loses it like a socket
    // that went.
    if (!stream && stopping) {
      data.OnConnectionLost(&serverSocket);
      return;
    }
    const int timeout = data.GetReadTimeout();
    const unsigned wait = timeout < 0 ? kNoTimeout : static_cast<unsigned>(timeout);
    const int length = local.Receive(buffer, size, stream ? nullptr : &sender, wait);
    if (length > 0) {
      data.OnData(&serverSocket, buffer, length, &sender);
      continue;
    }
    if (length == 0) {
      if (!stream) continue;
      data.OnTimeout(&serverSocket);
      return;
    }
    const std::uint32_t error = Util::GetLastError();
    if (!stream && stopping) continue;
    const bool lost = stream ? IsConnectionLost(error)
                             : (error == Util::WsaError::NotSocket || error == Util::WsaError::NetworkDown);
    if (lost) {
      data.OnConnectionLost(&serverSocket);
      return;
    }
    data.OnError(&serverSocket, static_cast<int>(error));
  }
}

}  // namespace TCP
