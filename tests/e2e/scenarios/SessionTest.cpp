// The harness itself: the board and YQ start in their own device root, YQ dials the session's
// service and announces the receiver's name, both end cleanly by their process ids, and YQ
// listens on no TCP port (the device only ever dials out).

#include <gtest/gtest.h>

#include <signal.h>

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
