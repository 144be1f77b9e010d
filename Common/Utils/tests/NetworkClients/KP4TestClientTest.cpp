/*
 * Checks the two halves of KP4TestClient: passing events to subscribers and running one worker
 * thread that can be stopped. For the events, Recorder objects append to a shared list whose order
 * is then compared. For the worker, a test starts a loop, waits until it has really begun, calls
 * StopWorker and measures how long that took. One loop ends when its socket is shut down, the
 * other ignores the stop and has to be left behind.
 */
#include "Utils/NetworkClients/KP4TestClient.h"

#include "../Support/DefaultLogCapture.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

using Diagnostics::NetworkClients::IKP4TestClientEventSubscriber;
using Diagnostics::NetworkClients::KP4TestClient;
using Clock = std::chrono::steady_clock;

namespace {

// Turns each event into a line that starts with the recorder's name, so one list shows both which
// events came and which subscriber got them first.
class Recorder : public IKP4TestClientEventSubscriber {
 public:
  explicit Recorder(std::string name, std::vector<std::string>& events)
      : name_(std::move(name)), events_(events) {}
  void OnRequestReceived(KP4TestClient*, const std::string& text) override {
    events_.push_back(name_ + " request " + text);
  }
  void OnRequestCompleted(KP4TestClient*, const std::string&) override {
    events_.push_back(name_ + " answered");
  }
  void OnConnected(KP4TestClient*) override { events_.push_back(name_ + " connected"); }
  void OnDisconnected(KP4TestClient*) override { events_.push_back(name_ + " disconnected"); }

 private:
  std::string name_;
  // Held by reference so that several recorders can share one list; the list must outlive them.
  std::vector<std::string>& events_;
};

// Subscribers are called in the order they subscribed. The second SetConnected(true) changes
// nothing and raises no event, and after Unsubscribe the disconnection reaches only the second
// recorder.
TEST(KP4TestClientTest, EventsReachSubscribersInOrderAndOnlyOnChanges) {
  KP4TestClient client;
  client.NotifyRequestReceived("nobody listens");
  std::vector<std::string> events;
  Recorder first("1", events);
  Recorder second("2", events);
  client.Subscribe(&first);
  client.Subscribe(&second);
  client.SetConnected(true);
  client.SetConnected(true);
  client.NotifyRequestReceived("ping");
  client.NotifyRequestCompleted("");
  client.Unsubscribe(&first);
  client.SetConnected(false);
  EXPECT_EQ(events,
            (std::vector<std::string>{"1 connected", "2 connected", "1 request ping", "2 request ping",
                                      "1 answered", "2 answered", "2 disconnected"}));
}

// A handler may raise the next event from inside its own call: the subscriber lock is re-entrant.
TEST(KP4TestClientTest, HandlerMayRaiseAnEventFromInsideItsCall) {
  class Answerer : public Recorder {
   public:
    using Recorder::Recorder;
    void OnRequestReceived(KP4TestClient* client, const std::string& text) override {
      // The base call comes first so that the request is recorded before the answer it triggers.
      Recorder::OnRequestReceived(client, text);
      client->NotifyRequestCompleted(std::string());
    }
  };
  KP4TestClient client;
  std::vector<std::string> events;
  Answerer answerer("1", events);
  client.Subscribe(&answerer);
  client.NotifyRequestReceived("Ping?");
  EXPECT_EQ(events, (std::vector<std::string>{"1 request Ping?", "1 answered"}));
}

TEST(KP4TestClientTest, StopWithoutWorkerOnlySetsTheFlag) {
  KP4TestClient client;
  // The stop flag is already up before a worker has ever been started, and stopping without one
  // counts as success.
  EXPECT_TRUE(client.IsStopRequested());
  EXPECT_TRUE(client.StopWorker());
  EXPECT_FALSE(client.IsWorkerRunning());
}

TEST(KP4TestClientTest, BlockedWorkerIsWokenByShuttingItsSocketDown) {
  KP4TestClient client;
  int sockets[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets), 0);
  std::atomic<bool> ended{false};
  std::atomic<bool> started{false};
  // The client has to know the socket before the stop, because shutting it down is what wakes the
  // receive. Nothing is ever sent from the other end, so the loop cannot end through data.
  client.SetWorkerSocket(sockets[0]);
  // Capturing the locals by reference relies on StopWorker returning only after this loop has
  // ended.
  ASSERT_TRUE(client.StartWorker([&] {
    started = true;
    char byte;
    while (!client.IsStopRequested()) {
      if (::recv(sockets[0], &byte, 1, 0) <= 0) break;
    }
    ended = true;
  }));
  // A second worker is refused while the first is running.
  EXPECT_FALSE(client.StartWorker([] {}));
  // Blocked in the receive or about to be: the shut-down socket ends either at once.
  while (!started) std::this_thread::yield();
  const auto before = Clock::now();
  EXPECT_TRUE(client.StopWorker());
  EXPECT_LT(Clock::now() - before, std::chrono::seconds(1));
  EXPECT_TRUE(ended);
  ::close(sockets[0]);
  ::close(sockets[1]);
}

TEST(KP4TestClientTest, WorkerThatIgnoresTheStopIsDetachedAfterTheBound) {
  KP4TestClient client;
  client.SetStopTimeout(20);
  // Shared pointers copied into the worker keep both flags alive after the test has returned;
  // references to locals would dangle once the thread is detached.
  auto release = std::make_shared<std::atomic<bool>>(false);
  auto entered = std::make_shared<std::atomic<bool>>(false);
  ASSERT_TRUE(client.StartWorker([release, entered] {
    *entered = true;
    while (!*release) std::this_thread::yield();
  }));
  while (!*entered) std::this_thread::yield();
  const auto before = Clock::now();
  {
    TestSupport::DefaultLogCapture log;
    // Giving up on the worker is still reported as success, and the client then counts as having
    // no running worker, although the thread is still looping.
    EXPECT_TRUE(client.StopWorker());
    EXPECT_EQ(log.Text(), "");
  }
  EXPECT_LT(Clock::now() - before, std::chrono::seconds(1));
  EXPECT_FALSE(client.IsWorkerRunning());
  *release = true;  // the detached worker keeps its own copy of the loop and ends on its own
}

}  // namespace
