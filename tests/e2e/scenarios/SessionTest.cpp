// The harness itself: the board and YQ start in their own device root, YQ dials the session's
// service and announces the receiver's name, both end cleanly by their process ids, and YQ
// listens on no TCP port (the device only ever dials out).

#include <gtest/gtest.h>

#include <signal.h>

#include <string>
#include <vector>

#include "E2eSession/E2eSession.h"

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
  EXPECT_EQ(session.Stop(), 0) << session.Trace().substr(0, 2000);
  EXPECT_NE(::kill(program, 0), 0) << "the program is gone";
  EXPECT_NE(session.Trace().find("AppEntryPoint completed"), std::string::npos);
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
