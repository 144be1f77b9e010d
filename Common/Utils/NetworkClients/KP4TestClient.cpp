/*
 * Holds the subscriber list, the connection state and the worker thread of the test client. A loop
 * passed to StartWorker runs on its own thread, polls IsStopRequested and makes its socket known
 * through SetWorkerSocket, so that StopWorker can wake it from a blocking call. Events go to the
 * subscribers on the thread that raises them. Subscribers and worker have separate locks, and the
 * stop flag is set without either.
 */
#include "Utils/NetworkClients/KP4TestClient.h"

#include "Utils/Threads/Thread.h"

#include <sys/socket.h>

#include <algorithm>

namespace Diagnostics {
namespace NetworkClients {
namespace {

// Adapts a plain function to the interface that the thread runs; an empty function ends the thread
// at once.
class LoopBody : public IRunnable {
 public:
  explicit LoopBody(boost::function<void()> loop) : loop_(std::move(loop)) {}
  void Run() override {
    if (loop_) loop_();
  }

 private:
  boost::function<void()> loop_;
};

}  // namespace

KP4TestClient& KP4TestClient::GetInstance() {
  static auto* client = new KP4TestClient;  // lives to the end: its worker may still run at exit
  return *client;
}

KP4TestClient::KP4TestClient() = default;

KP4TestClient::~KP4TestClient() { StopWorker(); }

void KP4TestClient::Subscribe(IKP4TestClientEventSubscriber* subscriber) {
  std::lock_guard<std::recursive_mutex> guard(subscriberLock_);
  // A subscriber added twice is kept once, so it gets each event once and a single Unsubscribe is
  // enough.
  if (std::find(subscribers_.begin(), subscribers_.end(), subscriber) == subscribers_.end()) {
    subscribers_.push_back(subscriber);
  }
}

void KP4TestClient::Unsubscribe(IKP4TestClientEventSubscriber* subscriber) {
  std::lock_guard<std::recursive_mutex> guard(subscriberLock_);
  subscribers_.remove(subscriber);
}

template <class Call>
void KP4TestClient::NotifyAll(Call call) {
  // Held through the calls, so an Unsubscribe from another thread waits for the running
  // notification, and once it returns the subscriber is not called again.
  std::lock_guard<std::recursive_mutex> guard(subscriberLock_);
  for (IKP4TestClientEventSubscriber* subscriber : subscribers_) call(subscriber);
}

void KP4TestClient::NotifyRequestReceived(const std::string& text) {
  NotifyAll([&](IKP4TestClientEventSubscriber* s) { s->OnRequestReceived(this, text); });
}

void KP4TestClient::NotifyRequestCompleted(const std::string& text) {
  NotifyAll([&](IKP4TestClientEventSubscriber* s) { s->OnRequestCompleted(this, text); });
}

void KP4TestClient::NotifyConnected() {
  NotifyAll([&](IKP4TestClientEventSubscriber* s) { s->OnConnected(this); });
}

void KP4TestClient::NotifyDisconnected() {
  NotifyAll([&](IKP4TestClientEventSubscriber* s) { s->OnDisconnected(this); });
}

void KP4TestClient::SetConnected(bool connected) {
  // The exchange lets only a real change through: setting true twice raises OnConnected once, also
  // when two threads do it together.
  if (connected_.exchange(connected) == connected) return;
  if (connected) {
    NotifyConnected();
  } else {
    NotifyDisconnected();
  }
}

bool KP4TestClient::IsConnected() const { return connected_; }

bool KP4TestClient::StartWorker(boost::function<void()> loop) {
  std::lock_guard<std::mutex> guard(workerLock_);
  if (worker_ && worker_->GetState() != Util::Thread::Finished) return false;
  // Cleared before the thread starts; otherwise the new loop would see the stop request of the
  // previous one and end at once.
  stop_ = false;
  // The thread keeps its body alive, also if it must be left running after a stop.
  worker_ = std::make_unique<Util::Thread>(std::string(), std::make_shared<LoopBody>(std::move(loop)));
  worker_->Start();
  return true;
}

bool KP4TestClient::IsStopRequested() const { return stop_; }

// A negative value means no socket. The loop has to withdraw its descriptor here before closing
// it, since the system may reuse the number and StopWorker would then shut down something else.
void KP4TestClient::SetWorkerSocket(int socket) { workerSocket_ = socket; }

bool KP4TestClient::StopWorker() {
  // Set before waiting for the lock and before the shutdown, so a loop woken by the shutdown
  // already finds the stop request.
  stop_ = true;
  std::lock_guard<std::mutex> guard(workerLock_);
  if (!worker_) return true;
  worker_->RequestStop();
  const int socket = workerSocket_.load();
  // Ends a blocking read or write in the worker but does not close the descriptor.
  if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
  // The wait is bounded by the stop timeout; a thread that has not ended by then is abandoned, and
  // the result is still true.
  if (!worker_->Join(stopTimeoutMs_)) worker_->Abandon();
  worker_.reset();
  return true;
}

bool KP4TestClient::IsWorkerRunning() const {
  std::lock_guard<std::mutex> guard(workerLock_);
  return worker_ && worker_->GetState() != Util::Thread::Finished;
}

void KP4TestClient::SetStopTimeout(int timeoutMs) { stopTimeoutMs_ = timeoutMs; }

}  // namespace NetworkClients
}  // namespace Diagnostics
