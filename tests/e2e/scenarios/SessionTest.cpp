// The harness itself: the board and YQ start in their own device root, YQ dials the session's
// service and announces the receiver's name, both end cleanly by their process ids, and YQ
// listens on no TCP port (the device only ever dials out).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"
#include "kelvo/protobuf/yq_test_services.pb.h"

namespace {

TEST(E2eSessionTest, StartsTheBoardAndTheProgramWhichDialsAndEndsBothCleanly) {
  E2e::E2eSession session;
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  EXPECT_EQ(session.Link()->DeviceName(), "E2E-RX");
  const pid_t program = session.ProgramPid();
  EXPECT_TRUE(session.ProgramRunning());
  EXPECT_EQ(session.Ini("Stng/Gnss/ReceiverName"), "E2E-RX");
  EXPECT_EQ(session.Ini("Stng/RemoteControl/Server/TCP/Port"), std::to_string(session.ServicePort()));
  EXPECT_EQ(session.Ini("Stng/Nothing/Such"), std::nullopt);
  EXPECT_TRUE(E2e::ListeningTcpPorts(program).empty());
  // The board hears the program's receiver connection.
  EXPECT_TRUE(session.WaitForTranscript("print,/par/rcv/model", 60000));
  // The communication board on "COM2" hears the program's rate detection.
  const auto probed = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (session.CommBoardTranscript().find("state phone") == std::string::npos &&
         std::chrono::steady_clock::now() < probed)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_NE(session.CommBoardTranscript().find("state phone"), std::string::npos) << session.CommBoardTranscript();
  EXPECT_EQ(session.Stop(), 0) << session.Trace().substr(0, 2000);
  EXPECT_NE(::kill(program, 0), 0) << "the program is gone";
  EXPECT_NE(session.Trace().find("AppEntryPoint completed"), std::string::npos);
}

// The walk begins on the settled main screen with the board working, whatever the machine's load
// made of the start; a failed command names the host's answer, the screen and the trace's end.
TEST(E2eSessionTest, AWalkBeginsWhenTheProgramIsReadyAndAFailedCommandSaysWhy) {
  E2e::E2eSession session;
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  EXPECT_NE(session.Trace().find(E2e::kBoardWorksLine), std::string::npos);
  EXPECT_EQ(session.CurrentScreenId(), 168);
  const E2e::CommandResult missing = session.Run("SwitchToScreen(\"No Such Screen\")");
  EXPECT_FALSE(missing.Ok()) << "a plain truth value in a condition";
  const testing::AssertionResult check = missing.Ok();
  ASSERT_FALSE(check);
  const std::string message = check.message();
  for (const char* part : {"the command SwitchToScreen(\"No Such Screen\")", "answered \"Can't find screen\" with error code 1",
                           "the screen shown: 168 ", "the end of YQ's trace:\n  "})
    EXPECT_NE(message.find(part), std::string::npos) << part << " in:\n" << message;
  EXPECT_EQ(session.Stop(), 0);
  const testing::AssertionResult afterEnd = session.Run("?").Ok();
  EXPECT_NE(std::string(afterEnd.message()).find("no answer"), std::string::npos) << afterEnd.message();
}

// The answer of a call the walk gave up on may still come: it is passed over, and the next call
// gets its own answer rather than failing on the stranger.
TEST(E2eSessionTest, ALateAnswerToAnEarlierCallIsPassedOver) {
  int ends[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
  E2e::DeviceLink link(ends[0]);
  const auto reply = [](int seqId, const std::string& text) {
    kelvo::protobuf::yq::TestCommandResultType result;
    result.set_result(text);
    result.set_error_code(0);
    kelvo::protobuf::CallFrame frame;
    frame.set_type(kelvo::protobuf::CallFrame::REPLY);
    frame.set_seqid(seqId);
    frame.set_body(result.SerializePartialAsString());
    return E2e::FrameBytes(frame);
  };
  std::thread device([&] {
    kelvo::protobuf::CallFrame first, second;
    if (!E2e::ReadCallFrame(ends[1], first)) return;  // given up on at once
    if (!E2e::ReadCallFrame(ends[1], second)) return;
    E2e::SendAll(ends[1], reply(first.seqid(), "late"));
    E2e::SendAll(ends[1], reply(second.seqid(), "second"));
  });
  EXPECT_FALSE(link.Execute("first", 1).answered);
  const E2e::CommandResult second = link.Execute("second");
  device.join();
  ::close(ends[1]);
  EXPECT_TRUE(second.Ok()) << second.Describe();
  EXPECT_EQ(second.text, "second");
}

// A command the walk gives up on names what held it: the program's threads as gdb shows them
// then, and gdb lets the process go on; a process that has ended shows nothing.
TEST(E2eSessionTest, ThreadStacksShowARunningProcessesThreadsAndLetItGoOn) {
  if (E2e::E2eSession::CommandOutput("command -v gdb").empty()) GTEST_SKIP() << "gdb is not installed";
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::execlp("sleep", "sleep", "60", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  // The child is sleep once its command line says so.
  const auto named = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (E2e::E2eSession::CommandOutput("cat /proc/" + std::to_string(child) + "/cmdline").rfind("sleep", 0) != 0 &&
         std::chrono::steady_clock::now() < named)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string stacks = E2e::ThreadStacks(child);
  EXPECT_NE(stacks.find("  Thread 1 "), std::string::npos) << stacks;
  EXPECT_NE(stacks.find("\n  #"), std::string::npos) << stacks;
  // Let go: still running, and it ends on its signal as any process does.
  EXPECT_EQ(::kill(child, 0), 0);
  ::kill(child, SIGTERM);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_EQ(E2e::ThreadStacks(child), "");
}

// A simulator's own end is judged too: its leak check and its sanitizers report only there.
TEST(E2eSessionTest, ASimulatorThatEndsWithALeakReportFailsTheTest) {
  E2e::SessionOptions options;
  // A stand-in instrument: it offers a device and, on the session's SIGTERM, reports a leak as the
  // sanitizer runtime does and exits with the runtime's code.
  options.peripheral = {"/bin/sh", "-c",
                        "echo stand-in on /dev/null; "
                        "trap 'kill $idle; echo \"==1==ERROR: LeakSanitizer: detected memory leaks\" >&2; exit 1' TERM; "
                        "sleep 600 & idle=$!; wait"};
  options.peripheralPort = "COM7";
  std::vector<std::string> faults;
  options.simulatorFault = [&faults](const std::string& fault) { faults.push_back(fault); };
  E2e::E2eSession session(std::move(options));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  EXPECT_EQ(session.Stop(), 0);
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_EQ(faults[0].rfind("/bin/sh printed a sanitizer's report (\"ERROR: LeakSanitizer\")", 0), 0u) << faults[0];
  EXPECT_NE(faults[0].find("detected memory leaks"), std::string::npos) << "the report's lines are shown";
}

TEST(E2eSessionTest, ASimulatorsEndIsAFaultOnlyWithAReportAnErrorCodeACrashOrAHang) {
  struct Case {
    int exitCode, signal;
    const char* output;
    const char* reason;  // empty: no fault
  };
  const Case cases[] = {
      {0, 0, "running; Ctrl-C ends\n", ""},
      {-1, SIGTERM, "", ""},  // does not catch the session's SIGTERM
      {0, 0, "SUMMARY: ... \n==7==ERROR: AddressSanitizer: heap-use-after-free\n", "printed a sanitizer's report"},
      {0, 0, "Board.cpp:12:3: runtime error: signed integer overflow\n", "printed a sanitizer's report"},
      {-1, SIGTERM, "==7==LeakSanitizer has encountered a fatal error.\n", "printed a sanitizer's report"},
      {23, 0, "", "ended with exit code 23"},
      {-1, SIGSEGV, "", "ended by signal 11"},
      {-1, SIGKILL, "", "did not end within its bound after SIGTERM"},
  };
  for (const Case& c : cases) {
    const std::string fault = E2e::SimulatorFault("sim", c.exitCode, c.signal, c.output);
    if (*c.reason == 0) {
      EXPECT_EQ(fault, "") << c.exitCode << " " << c.signal;
    } else {
      EXPECT_EQ(fault.rfind(std::string("sim ") + c.reason, 0), 0u) << fault;
    }
  }
}

TEST(E2eSessionTest, Base64AndPngHeaders) {
  EXPECT_EQ(E2e::DecodeBase64("TWFu"), "Man");
  EXPECT_EQ(E2e::DecodeBase64("TWE=\r\n"), "Ma");
  EXPECT_EQ(E2e::DecodeBase64("TQ=="), "M");
  EXPECT_EQ(E2e::DecodeBase64("TW\r\nFu"), "Man") << "line breaks anywhere";
  EXPECT_EQ(E2e::DecodeBase64("T*Fu"), "");
  unsigned width = 0, height = 0;
  const std::string header = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x03\x20\0\0\x01\xe0", 24);
  ASSERT_TRUE(E2e::PngSize(header, width, height));
  EXPECT_EQ(width, 800u);
  EXPECT_EQ(height, 480u);
  EXPECT_FALSE(E2e::PngSize("GIF89a and more bytes than twenty-four", width, height));
}

}  // namespace
