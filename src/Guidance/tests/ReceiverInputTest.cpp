/*
 * Feeds hand-built receiver records to the listeners of ReceiverInput and checks what the take
 * calls then return. A listener stores the latest record and a take reads it, so the results
 * depend on the order of the two and on how often a record has already been taken; the tests age
 * records by repeated takes, not by waiting. One test runs listener and takes on separate threads,
 * and another reads back the trace file that the takes write.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "Guidance/CappedLog.h"
#include "Guidance/EngineParameters.h"
#include "Guidance/ReceiverInput.h"
#include "ReceiverData/Messages/GnssMessage.h"

namespace {

// id, three length characters (hex), body, a checksum byte (not checked by the listeners).
boost::intrusive_ptr<WQRM::IGnssMessage> Frame(const char* id, const void* body, int length) {
  // Room for a two-character id, three hex digits and the terminator, which the string below
  // leaves out. "PV" with 45 bytes gives "PV02D" and a frame of 5 + 45 + 1 = 51 bytes. A longer id
  // or a length above 0xFFF would be cut off.
  char header[6];
  std::snprintf(header, sizeof header, "%s%03X", id, length);
  std::string frame(header, 5);
  frame.append(static_cast<const char*>(body), static_cast<std::size_t>(length));
  frame.push_back('\0');
  boost::intrusive_ptr<WQRM::IGnssMessage> message(WQRM::GnssMessagePool::Instance().Acquire());
  message->SetData(frame.data(), static_cast<int>(frame.size()));
  return message;
}

// The three coordinates come from one stamp, so values taken from different records can be told
// apart. The remaining fields, velocities included, start at zero.
Guidance::PvBody Pv(double stamp, std::uint8_t solution) {
  Guidance::PvBody body{};
  body.x = stamp;
  body.y = stamp + 1;
  body.z = stamp + 2;
  body.solutionType = solution;
  return body;
}

}  // namespace

TEST(ReceiverInputTest, PositionsAreTakenWhileFreshAndOnlyWhenNew) {
  Guidance::ReceiverInput input;
  std::array<double, 3> p{};
  std::array<float, 3> v{};
  int solution = -1;
  EXPECT_FALSE(input.TakePosition(p, v, solution, false));
  const Guidance::PvBody fixed = Pv(4e6, 4);
  input.PvListener().OnMessage(Frame("PV", &fixed, 45));
  EXPECT_TRUE(input.TakePosition(p, v, solution, false));
  EXPECT_EQ(p[2], 4e6 + 2);
  // The same record again is no new position.
  EXPECT_FALSE(input.TakePosition(p, v, solution, false));
  // The false above says only that nothing is new; the record is still fresh, so its solution type
  // is reported.
  EXPECT_EQ(solution, 4);
  // A float solution is refused when only fixed ones count; a short body is ignored.
  const Guidance::PvBody floating = Pv(5e6, 3);
  input.PvListener().OnMessage(Frame("PV", &floating, 45));
  EXPECT_FALSE(input.TakePosition(p, v, solution, true));
  input.PvListener().OnMessage(Frame("PV", &fixed, 44));
  // With no accepted record arriving in between, these takes let the held one go stale, and the
  // solution type falls back to 0.
  for (int i = 0; i < 10; ++i) input.TakePosition(p, v, solution, false);
  EXPECT_FALSE(input.TakePosition(p, v, solution, false));
  EXPECT_EQ(solution, 0);
}

TEST(ReceiverInputTest, HeadingFromTheRotationMatrixAndTime) {
  Guidance::ReceiverInput input;
  Guidance::MrBody mr{};
  mr.q00 = 0;
  mr.q01 = -1;  // atan2(-1, 0) = -pi/2, brought to 3 pi / 2
  input.MrListener().OnMessage(Frame("MR", &mr, 20));
  input.MrListener().OnMessage(Frame("MR", &mr, 19));  // wrong length: ignored
  std::array<float, 4> rotation{};
  float heading = 0;
  ASSERT_TRUE(input.TakeHeading(rotation, heading));
  EXPECT_NEAR(heading, 3 * 3.14159265 / 2, 1e-5);
  // One record serves four takes, the one above and these three, and the fifth fails.
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(input.TakeHeading(rotation, heading));
  EXPECT_FALSE(input.TakeHeading(rotation, heading));
  // The time arrives least significant byte first, so 78 56 34 12 reads as 0x12345678.
  const unsigned char time[4] = {0x78, 0x56, 0x34, 0x12};
  input.TimeListener().OnMessage(Frame("~~", time, 4));
  EXPECT_EQ(input.ReceiverTime(), 0x12345678u);
}

TEST(ReceiverInputTest, PositionAndRotationTogether) {
  Guidance::ReceiverInput input;
  // Starting at -1 shows that the call writes both values, since 0 is what it must report when no
  // record has arrived.
  int solution = -1, rotationValid = -1;
  std::array<double, 3> p{}, v{};
  std::array<double, 4> r{};
  input.TakePositionAndRotation(solution, p, v, rotationValid, r);
  EXPECT_EQ(solution, 0);
  const Guidance::PvBody body = Pv(7, 2);
  input.PvListener().OnMessage(Frame("PV", &body, 45));
  input.TakePositionAndRotation(solution, p, v, rotationValid, r);
  EXPECT_EQ(solution, 2);
  EXPECT_EQ(rotationValid, 0);
  Guidance::MrBody mr{};
  mr.q00 = 1;
  input.MrListener().OnMessage(Frame("MR", &mr, 20));
  input.TakePositionAndRotation(solution, p, v, rotationValid, r);
  EXPECT_EQ(rotationValid, 1);
  EXPECT_EQ(r[0], 1);
}

TEST(ReceiverInputTest, SmoothingAcrossNorthStaysNearNorth) {
  Guidance::AngleSmoother smoother;
  Guidance::SmoothAngle(smoother, 6.2);
  const double mean = Guidance::SmoothAngle(smoother, 0.1);
  // A plain average of 6.2 and 0.1 would be 3.15, almost due south. The right mean lies close to
  // the seam between 2 pi and 0 and may fall on either side of it, hence the two ranges.
  EXPECT_TRUE(mean < 0.1 || mean > 6.1) << mean;
}

TEST(ReceiverInputTest, NoTakeSeesAMixedRecord) {
  Guidance::ReceiverInput input;
  std::atomic<bool> done{false};
  // X, Y and Z are stamped from one counter: a torn copy would break their relation.
  std::thread writer([&] {
    for (int stamp = 1; stamp <= 20000; ++stamp) {
      const Guidance::PvBody body = Pv(stamp, 4);
      input.PvListener().OnMessage(Frame("PV", &body, 45));
    }
    done = true;
  });
  std::array<double, 3> p{};
  std::array<float, 3> v{};
  int solution = 0;
  int taken = 0;
  // The writer may finish before this thread gets its first take, so the loop goes on until at
  // least one record has been taken.
  while (!done || taken == 0) {
    if (!input.TakePosition(p, v, solution, false)) continue;
    ++taken;
    // Whole numbers of this size are exact in a double, so the comparison needs no tolerance.
    ASSERT_EQ(p[1], p[0] + 1);
    ASSERT_EQ(p[2], p[0] + 2);
  }
  writer.join();
  EXPECT_GT(taken, 0);
}

TEST(ReceiverInputTest, TraceLinesOnlyWhileLoggingAndTraceAreOnAndTheFileIsOpen) {
  const std::string path = ::testing::TempDir() + "/guidance_trace.txt";
  Guidance::CappedLog trace;
  ASSERT_TRUE(trace.Open(path));
  Guidance::EngineParameters parameters;
  Guidance::ReceiverInput input;
  // Both are handed over by address and the switches change between takes, so they must be read
  // anew at each take. Being declared before the input, they also outlive it.
  input.SetTracing(&trace, &parameters);
  std::array<double, 3> p{};
  std::array<float, 3> v{};
  int solution = 0;
  double stamp = 100;
  auto take = [&](bool logging, bool active, std::uint8_t type) {
    parameters.logging = logging;
    parameters.traceActive = active;
    Guidance::PvBody body = Pv(stamp += 10, type);
    body.vx = 0.25f;
    input.PvListener().OnMessage(Frame("PV", &body, 45));
    return input.TakePosition(p, v, solution, true);
  };
  EXPECT_TRUE(take(false, true, 4));
  EXPECT_TRUE(take(true, false, 4));
  EXPECT_TRUE(take(true, true, 4));
  // A float solution refused by the fixed-only rule is still traced; the receiver time is
  // written signed, as the trace readers expect.
  const std::uint8_t late[4] = {0xFE, 0xFF, 0xFF, 0xFF};
  input.TimeListener().OnMessage(Frame("~~", late, 4));
  EXPECT_FALSE(take(true, true, 3));
  trace.Close();
  EXPECT_TRUE(take(true, true, 4));
  std::ifstream in(path);
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // The stamps run from 110 to 150, one per take. 110 and 120 came while a switch was off and 150
  // after the log was closed. That leaves 130, with receiver time still 0, and 140, whose time
  // 0xFFFFFFFE reads as -2 when signed.
  EXPECT_EQ(text, "0 130.000 131.000 132.000  0.250 0.000 0.000 4\n-2 140.000 141.000 142.000  0.250 0.000 0.000 3\n");
  std::filesystem::remove(path);
}
