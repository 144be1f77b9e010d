// The corrections port's line on the board: before the program opens its corrections channel it
// sets the rate of the board's serial port A from its settings and switches that port's
// hardware flow control on, both through the command port.

#include <gtest/gtest.h>

#include <string>

#include "E2eSession/E2eSession.h"

namespace {

TEST(CorrectionsPortLineScenario, TheBoardsSerialPortGetsItsRateAndFlowControl) {
  E2e::SessionOptions options;
  options.settings.push_back("Stng/Connection/GnssBoard/Internal/Serial/CorrectionsPort/Baudrate=57600");
  E2e::E2eSession session(std::move(options));
  std::string error;
  ASSERT_TRUE(session.Start(error)) << error;
  EXPECT_TRUE(session.WaitForTranscript("set,/par/dev/ser/a/rate,57600", 60000))
      << session.Transcript().substr(0, 4000);
  EXPECT_TRUE(session.WaitForTranscript("set,/par/dev/ser/a/rtscts,on", 20000)) << session.Transcript().substr(0, 4000);
  EXPECT_EQ(session.Stop(), 0);
}

}  // namespace
