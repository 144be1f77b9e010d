// libTelvarin.so, loaded as the main program loads it, against the independent Python peer over
// loopback TCP and over a pseudo-terminal pair.

#include "PeerSupport.h"
#include "TelvarinLibrary.h"

#include "kelvo/protobuf/yq_test_services.pb.h"

#include <gtest/gtest.h>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <string>

extern char** environ;

namespace {

using namespace TelvarinTest;

// The peer process; its stdout is read line by line.
class PythonPeer {
 public:
  PythonPeer(const std::string& mode, const std::string& deviceName) {
    int out[2];
    if (::pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string pythonPath = std::string("PYTHONPATH=") + TELVARIN_PYTHON_PATH;
    std::vector<char*> env{pythonPath.data()};
    for (char** e = environ; *e; ++e)
      if (std::strncmp(*e, "PYTHONPATH=", 11) != 0) env.push_back(*e);
    env.push_back(nullptr);
    std::string python = "/usr/bin/python3", script = TELVARIN_PYTHON_PEER;
    std::string modeArg = mode, nameArg = deviceName;
    char* argv[] = {python.data(), script.data(), modeArg.data(), nameArg.data(), nullptr};
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv, env.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    out_ = out[0];
  }
  ~PythonPeer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) ::close(out_);
  }
  // The next line, or "" when none came within the wait.
  std::string ReadLine() {
    std::string line;
    char c;
    while (true) {
      pollfd p{out_, POLLIN, 0};
      if (::poll(&p, 1, kWaitMs) <= 0 || ::read(out_, &c, 1) != 1) return line;
      if (c == '\n') return line;
      line += c;
    }
  }
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
};

// The main program's side: answers requests and records messages and the closed event.
struct Host {
  std::mutex mutex;
  std::condition_variable changed;
  std::string message;
  int closed = 0;

  static void OnRequest(void*, Telvarin::IRemoteCommandRequest* request) {
    const std::string method = request->GetMethodName();
    if (method == "Echo") {
      std::string text = "Echo:";
      bool first = true;
      for (const char* p : request->GetParameters()) {
        text += (first ? "" : "|") + std::string(p);
        first = false;
      }
      request->SetResult(text.c_str());
      request->SetErrorCode(0);
    } else if (method == "GetGisMaps") {
      kelvo::protobuf::yq::YqMaps maps;
      auto* map = maps.add_maps();
      map->set_name("site");
      map->mutable_uuid()->set_a(-1);
      const std::string bytes = maps.SerializeAsString();
      request->SetResultBytes(bytes.data(), static_cast<int>(bytes.size()));
      request->SetErrorCode(0);
    }
  }
  static void OnMessage(void* context, const char* text) {
    auto* self = static_cast<Host*>(context);
    std::lock_guard<std::mutex> lock(self->mutex);
    self->message = text;
    self->changed.notify_all();
  }
  static void OnClosed(void* context) {
    auto* self = static_cast<Host*>(context);
    std::lock_guard<std::mutex> lock(self->mutex);
    ++self->closed;
    self->changed.notify_all();
  }
  template <class Ready>
  bool WaitUntil(Ready ready) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::milliseconds(kWaitMs), ready);
  }
};


class PythonPeerConversation : public ::testing::TestWithParam<const char*> {};

TEST_P(PythonPeerConversation, ServesCallsAndSendsMessages) {
  const std::string mode = GetParam();
  TelvarinLibrary telvarin;
  PythonPeer peer(mode, "KP4-Unit 7");
  const std::string ready = peer.ReadLine();
  std::string address;
  if (mode == "tcp") {
    ASSERT_EQ(ready.rfind("PORT ", 0), 0u) << ready;
    address = "tcp:127.0.0.1:" + ready.substr(5);
  } else {
    ASSERT_EQ(ready.rfind("PTY ", 0), 0u) << ready;
    address = "Serial:" + ready.substr(4) + ":115200";
  }

  Host host;
  Telvarin::IRemoteController* controller = nullptr;
  const Dll::Result result = telvarin.createByAddress(address.c_str(), "KP4-Unit 7", &controller);
  ASSERT_EQ(result.code, 0) << result.message;
  ASSERT_NE(controller, nullptr);
  const auto key = EventHandling::KeyOf(&host);
  controller->GetRequestEvent().Subscribe(&Host::OnRequest, key);
  controller->GetMessageEvent().Subscribe(&Host::OnMessage, key);
  controller->GetClosedEvent().Subscribe(&Host::OnClosed, key);
  EXPECT_TRUE(controller->SendMessage("ready"));

  EXPECT_TRUE(host.WaitUntil([&] { return host.message == "ping"; }));
  EXPECT_TRUE(controller->SendMessage("pong"));
  EXPECT_EQ(peer.ReadLine(), "OK");
  EXPECT_EQ(peer.Wait(), 0);
  if (mode == "tcp") {
    EXPECT_TRUE(host.WaitUntil([&] { return host.closed == 1; }));
    EXPECT_TRUE(controller->SendMessage("after close"));
  }

  controller->GetRequestEvent().Unsubscribe(key);
  controller->GetMessageEvent().Unsubscribe(key);
  controller->GetClosedEvent().Unsubscribe(key);
  controller->Release();
}

INSTANTIATE_TEST_SUITE_P(Links, PythonPeerConversation, ::testing::Values("tcp", "pty"));

TEST(CreateByAddress, FailuresLeaveTheOutArgumentAlone) {
  TelvarinLibrary telvarin;
  int closedPort;
  {
    LoopbackListener closed;
    closedPort = closed.Port();
  }
  auto* const untouched = reinterpret_cast<Telvarin::IRemoteController*>(0x1);
  Telvarin::IRemoteController* controller = untouched;
  Dll::Result refused =
      telvarin.createByAddress(("tcp:127.0.0.1:" + std::to_string(closedPort)).c_str(), "dev", &controller);
  EXPECT_EQ(refused.code, 1);
  EXPECT_STREQ(refused.message, "TcpClient: Couldn't connect to socket server! Code = -1");
  Dll::Result invalid = telvarin.createByAddress("no address at all", "dev", &controller);
  EXPECT_EQ(invalid.code, 1);
  EXPECT_STREQ(invalid.message, "Invalid address");
  EXPECT_EQ(controller, untouched);
}

// The host's own stream: one end of a socket pair, the test plays the service on the other.
class PairStream : public Telvarin::IByteStream {
 public:
  explicit PairStream(int fd) : fd_(fd) {}
  ~PairStream() override { ::close(fd_); }
  void Close() override {
    ++closes;
    ::shutdown(fd_, SHUT_RDWR);
  }
  int Write(const char* data, int length) override { return int(::send(fd_, data, std::size_t(length), MSG_NOSIGNAL)); }
  int Read(char* buffer, int size) override { return int(::recv(fd_, buffer, std::size_t(size), 0)); }
  int closes = 0;

 private:
  int fd_;
};

TEST(CreateOverDataStream, AnnouncesOnceAndClosesButKeepsTheCallersStream) {
  TelvarinLibrary telvarin;
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair), 0);
  PairStream stream(pair[0]);
  Telvarin::IRemoteController* controller = nullptr;
  ASSERT_EQ(telvarin.createOverDataStream(&stream, "unit", &controller).code, 0);
  kelvo::protobuf::CallFrame first;
  ASSERT_TRUE(ReadCallFrame(pair[1], first));
  EXPECT_EQ(first.name(), "SetInfo");
  kelvo::protobuf::yq::YqDeviceInfo info;
  ASSERT_TRUE(info.ParseFromString(first.body()));
  EXPECT_EQ(info.id(), "unit");
  // The service may call as soon as it has the announcement: a call before the main program has
  // subscribed is answered at once, empty with the error code 1 (well inside the five seconds a
  // call was once held for a subscription).
  kelvo::protobuf::StringType early;
  early.set_body("Early");
  ASSERT_TRUE(SendAll(pair[1], FrameBytes(Call("Execute", 1, early))));
  kelvo::protobuf::CallFrame earlyAnswer;
  ASSERT_TRUE(ReadCallFrame(pair[1], earlyAnswer, 3000));
  kelvo::protobuf::yq::TestCommandResultType earlyResult;
  ASSERT_TRUE(earlyResult.ParseFromString(earlyAnswer.body()));
  EXPECT_EQ(earlyResult.result(), "");
  EXPECT_EQ(earlyResult.error_code(), 1);
  // A request the main program's handler leaves unanswered comes back empty with the error code 1.
  int host = 0;
  controller->GetRequestEvent().Subscribe([](void*, Telvarin::IRemoteCommandRequest*) {},
                                          EventHandling::KeyOf(&host));
  kelvo::protobuf::StringType text;
  text.set_body("Anything");
  ASSERT_TRUE(SendAll(pair[1], FrameBytes(Call("Execute", 2, text))));
  kelvo::protobuf::CallFrame answer;
  ASSERT_TRUE(ReadCallFrame(pair[1], answer));
  kelvo::protobuf::yq::TestCommandResultType result;
  ASSERT_TRUE(result.ParseFromString(answer.body()));
  EXPECT_EQ(result.result(), "");
  EXPECT_EQ(result.error_code(), 1);
  controller->GetRequestEvent().Unsubscribe(EventHandling::KeyOf(&host));
  controller->Release();
  EXPECT_GE(stream.closes, 1);
  ::close(pair[1]);
}

// Without a stream the controller is made all the same: it never connects, keeps subscriptions,
// raises nothing and sends nothing.
TEST(CreateOverDataStream, WithoutAStreamGivesAnUnconnectedController) {
  TelvarinLibrary telvarin;
  Telvarin::IRemoteController* controller = nullptr;
  const Dll::Result made = telvarin.createOverDataStream(nullptr, "unit", &controller);
  EXPECT_EQ(made.code, 0);
  EXPECT_STREQ(made.message, "No errors");
  ASSERT_NE(controller, nullptr);
  int host = 0;
  const auto key = EventHandling::KeyOf(&host);
  controller->GetRequestEvent().Subscribe([](void*, Telvarin::IRemoteCommandRequest*) {}, key);
  controller->GetMessageEvent().Subscribe([](void*, const char*) {}, key);
  controller->GetClosedEvent().Subscribe([](void*) {}, key);
  EXPECT_TRUE(controller->GetRequestEvent().IsSubscribed(key));
  EXPECT_TRUE(controller->SendMessage("nobody hears it"));
  EXPECT_EQ(controller->GetRequestEvent().Unsubscribe(key), 1);
  EXPECT_EQ(controller->GetMessageEvent().Unsubscribe(key), 1);
  EXPECT_EQ(controller->GetClosedEvent().Unsubscribe(key), 1);
  controller->Release();
}

}  // namespace
