#pragma once
// The network test client of the diagnostics: it talks to a test peer over TCP on a worker thread
// and tells its subscribers what happens. This class holds the subscriber fan-out, the connected
// state and the worker's start and stop; the conversation itself is the worker's loop.
//
// Stopping never kills the worker: the stop flag is set, the socket the worker blocks on is shut
// down so that the blocking call returns, the worker is joined for a bounded time, and a worker
// still running after that is detached and left to end on its own.

#include "Utils/NetworkClients/IKP4TestClientEventSubscriber.h"

#include <boost/function.hpp>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>

namespace Util {
class Thread;
}

namespace Diagnostics {
namespace NetworkClients {

class KP4TestClient {
 public:
  static constexpr int kStopTimeoutMs = 5000;

  // The process-wide client, made on first use.
  static KP4TestClient& GetInstance();

  KP4TestClient();
  ~KP4TestClient();
  KP4TestClient(const KP4TestClient&) = delete;
  KP4TestClient& operator=(const KP4TestClient&) = delete;

  // Subscribers are not owned; a subscriber must not (un)subscribe from inside its own handler.
  void Subscribe(IKP4TestClientEventSubscriber* subscriber);
  void Unsubscribe(IKP4TestClientEventSubscriber* subscriber);

  void NotifyRequestReceived(const std::string& text);
  void NotifyRequestCompleted(const std::string& text);
  void NotifyConnected();
  void NotifyDisconnected();

  // Raises OnConnected or OnDisconnected only when the state really changes.
  void SetConnected(bool connected);
  bool IsConnected() const;

  // Runs the loop on an unnamed worker thread; false when a worker is running already.
  // The loop ends when IsStopRequested answers true.
  bool StartWorker(boost::function<void()> loop);
  bool IsStopRequested() const;
  // The socket the loop blocks on; StopWorker shuts it down to wake the loop. -1 for none.
  void SetWorkerSocket(int socket);
  // Always true.
  bool StopWorker();
  bool IsWorkerRunning() const;
  void SetStopTimeout(int timeoutMs);

 private:
  template <class Call>
  void NotifyAll(Call call);

  // Re-entrant: a handler may raise the next event from inside its own call.
  mutable std::recursive_mutex subscriberLock_;
  std::list<IKP4TestClientEventSubscriber*> subscribers_;
  std::atomic<bool> connected_{false};
  std::atomic<bool> stop_{true};
  mutable std::mutex workerLock_;
  std::unique_ptr<Util::Thread> worker_;
  std::atomic<int> workerSocket_{-1};
  int stopTimeoutMs_ = kStopTimeoutMs;
};

}  // namespace NetworkClients
}  // namespace Diagnostics
