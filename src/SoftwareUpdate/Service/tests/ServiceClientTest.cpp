/*
 * Exercises the one-request-at-a-time client base and the internet check built on it. Work runs on
 * a handler thread, so the tests hold it there with a promise, try further requests meanwhile,
 * then release it and call WaitIdle before reading results. Listeners record the events they
 * receive, and small socket helpers supply loopback ports that accept, refuse or stay silent, so
 * the connection probe needs no outside network.
 */
#include "SoftwareUpdate/Service/InternetServiceClient.h"
#include "SoftwareUpdate/Service/ServiceClient.h"
#include "Utils/Diagnostics/ThreadStatistics.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <future>
#include <map>
#include <mutex>

class TestClient;
// The specialization has to stand before the class below, because naming ServiceClient<TestClient>
// as a base instantiates that template, and a later specialization would come too late.
template <>
struct ServiceClient_traits<TestClient> {
  static constexpr int kModuleType = 7;
  enum TE_EventCode { Done = 1 };
};

// A client whose strategy runs the test's function on the handler thread.
class TestClient : public ServiceClient<TestClient> {
 public:
  TestClient() : ServiceClient<TestClient>("CmdHnd_Test") {}
  // TryBeginRequest claims the client before anything is allocated, so a refused call drops its
  // work and does not queue it. The tests see 0 for a started request and 1 for a refused one.
  int Request(std::function<void()> work) {
    if (!TryBeginRequest()) return kRefused;
    struct Work : Util::StrategyPattern::IStrategy {
      std::function<void()> body;
      void Execute() override { body(); }
    };
    auto strategy = boost::make_shared<Work>();
    strategy->body = std::move(work);
    return StartStrategy(2, strategy);
  }
  // Claims the client as usual but passes a null strategy under code 3, which leads to the empty
  // case in ExecuteStrategy.
  int RequestWithoutStrategy() {
    if (!TryBeginRequest()) return kRefused;
    return StartStrategy(3, boost::shared_ptr<Util::StrategyPattern::IStrategy>());
  }

 protected:
  void ExecuteStrategy() override {
    if (auto strategy = GetStrategy()) strategy->Execute();
  }
};

namespace {

// Events may arrive from a client's handler thread, hence the lock. The tests read the vectors
// without it, which holds only because they first call WaitIdle or emit on their own thread.
struct Listener : CModuleEventListener {
  void doOnModuleEvent(const IModuleEvent& event) override {
    std::lock_guard<std::mutex> guard(lock);
    types.push_back(event.GetModuleType());
    if (auto* inet = dynamic_cast<const InternetServiceClient::ModuleEvent*>(&event)) values.push_back(inet->GetValue());
  }
  std::mutex lock;
  std::vector<int> types;
  std::vector<int> values;
};

TEST(ServiceClientTest, OneRequestAtATimeAndNoneAfterClosing) {
  TestClient client;
  std::promise<void> release;
  // A std::function needs a copyable callable and a plain future can only be moved, so the work
  // captures a shared_future.
  std::shared_future<void> released = release.get_future().share();
  EXPECT_EQ(client.Request([released] { released.wait(); }), 0);
  int secondRan = 0;
  // The first request is still blocked on the promise, so this refusal does not depend on timing.
  // The count of 0 after WaitIdle shows that the refused work was not kept for later.
  EXPECT_EQ(client.Request([&] { ++secondRan; }), 1);
  release.set_value();
  client.GetCommandHandler().WaitIdle();
  EXPECT_FALSE(client.IsBusy());
  EXPECT_EQ(secondRan, 0);
  EXPECT_EQ(client.Request([&] { ++secondRan; }), 0);
  client.GetCommandHandler().WaitIdle();
  EXPECT_EQ(secondRan, 1);
  client.SetClosing();
  EXPECT_FALSE(client.TryBeginRequest());
  EXPECT_EQ(client.Request([&] { ++secondRan; }), 1);
}

// A start for a request its caller began, refused because the worker is still busy: the request
// ends there, the client is idle for the next one and the running command keeps its code.
TEST(ServiceClientTest, AStartTheBusyWorkerRefusesEndsItsRequest) {
  TestClient client;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  ASSERT_EQ(client.Request([released] { released.wait(); }), 0);
  EXPECT_EQ(client.Start(5), 1);
  // IsBusy speaks of the request and not of the thread: it is false here although the first
  // command still waits on the promise. The code stays 2, the one Request passed, and does not
  // become 5.
  EXPECT_FALSE(client.IsBusy());
  EXPECT_EQ(client.GetRequestCode(), 2);
  release.set_value();
  client.GetCommandHandler().WaitIdle();
  EXPECT_FALSE(client.IsBusy());
}

// Both cases end without a normal Execute, yet the client must be idle afterwards, or one bad
// strategy would block later requests. Code 3 at the end shows that the request without a strategy
// was really taken.
TEST(ServiceClientTest, ThrowingOrMissingStrategyStillFreesTheClient) {
  TestClient client;
  EXPECT_EQ(client.Request([] { throw std::runtime_error("boom"); }), 0);
  client.GetCommandHandler().WaitIdle();
  EXPECT_FALSE(client.IsBusy());
  EXPECT_EQ(client.RequestWithoutStrategy(), 0);
  client.GetCommandHandler().WaitIdle();
  EXPECT_FALSE(client.IsBusy());
  EXPECT_EQ(client.GetRequestCode(), 3);
}

TEST(ServiceClientTest, EveryListenerReceivesEachEventOnce) {
  TestClient client;
  Listener a, b, c;
  for (Listener* listener : {&a, &b, &c}) client.Subscribe(listener);
  client.Emit(TestClient::Templ_ModuleEvent<ServiceClient_traits<TestClient>::Done>());
  for (Listener* listener : {&a, &b, &c}) EXPECT_EQ(listener->types, std::vector<int>{7});
  Util::EventEmerger<IModuleEventListener, IModuleEvent> base;
  base.Subscribe(&a);
  // The plain emitter adds nothing to a, whose count stays at the one event received from the
  // client.
  base.Emit(TestClient::Templ_ModuleEvent<ServiceClient_traits<TestClient>::Done>());
  EXPECT_EQ(a.types.size(), 1u);
}

// A loopback listener, and a port that nothing listens on.
struct Ports {
  // Binding to port 0 lets the kernel pick a free port, which getsockname then reads back. The
  // port must be zeroed again for the second socket, since the first getsockname stored the open
  // port in the same structure.
  Ports() {
    listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listening, 4);
    socklen_t length = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    open = ntohs(address.sin_port);
    const int other = socket(AF_INET, SOCK_STREAM, 0);
    address.sin_port = 0;
    bind(other, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(other, reinterpret_cast<sockaddr*>(&address), &length);
    closed = ntohs(address.sin_port);
    close(other);
  }
  ~Ports() { close(listening); }
  int listening;
  int open = 0;
  int closed = 0;
};

// A loopback listener whose accept queue is full (backlog 0, one connection never accepted): the
// kernel drops every further handshake, so a connection to it is never answered, as from a
// network that is not there, and nothing leaves the machine.
struct SilentPort {
  SilentPort() {
    listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listening, 0);
    socklen_t length = sizeof address;
    getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    queued = socket(AF_INET, SOCK_STREAM, 0);
    // This blocking connect returns once its handshake is done, so the queue is already full when
    // the constructor ends.
    connect(queued, reinterpret_cast<sockaddr*>(&address), sizeof address);
  }
  ~SilentPort() {
    close(queued);
    close(listening);
  }
  int listening;
  int queued;
  int port = 0;
};

TEST(InternetServiceClientTest, ProbeConnectsWithADeadline) {
  Ports ports;
  EXPECT_TRUE(ProbeTcpConnect("127.0.0.1:" + std::to_string(ports.open), std::chrono::milliseconds(500)));
  EXPECT_FALSE(ProbeTcpConnect("127.0.0.1:" + std::to_string(ports.closed), std::chrono::milliseconds(500)));
  // An address that never answers ends at the deadline.
  SilentPort silent;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(ProbeTcpConnect("127.0.0.1:" + std::to_string(silent.port), std::chrono::milliseconds(200)));
  // The limit is ten times the 200 ms deadline, which leaves room for a slow machine and still
  // catches a wait on the system's own connect time-out.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_FALSE(ProbeTcpConnect("no-port", std::chrono::milliseconds(100)));
}

TEST(InternetServiceClientTest, EachCheckEmitsAndSetsParameter27) {
  Ports ports;
  std::mutex lock;
  std::map<int, int> parameters;
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  bool reachable = true;
  // The callbacks refer to locals declared above the client. The client is therefore destroyed
  // before them.
  InternetServiceClient client(
      [&](int id, int value) {
        std::lock_guard<std::mutex> guard(lock);
        parameters[id] = value;
      },
      [&, released] {
        released.wait();
        return reachable;
      });
  Listener listener;
  client.Subscribe(&listener);
  client.CheckNow();
  // CheckNow has already started a check that waits on the promise, so this one is refused and
  // only one event results.
  EXPECT_EQ(client.RequestCheck(0), 1);
  release.set_value();
  client.GetCommandHandler().WaitIdle();
  EXPECT_EQ(listener.values, std::vector<int>{0});
  EXPECT_EQ(listener.types, std::vector<int>{6});
  EXPECT_EQ(parameters[27], 1);
  // Written without a lock, which works because the client is idle after WaitIdle and the next
  // check starts later.
  reachable = false;
  client.Unsubscribe(&listener);
  EXPECT_EQ(client.RequestCheck(0), 0);
  client.GetCommandHandler().WaitIdle();
  EXPECT_EQ(parameters[27], 0);
  // Without a listener the second check still sets parameter 27 to 0, while the recorded events
  // stay at one.
  EXPECT_EQ(listener.values.size(), 1u);
}

}  // namespace
