/*
 * Checks the helpers that find the body inside a frame, derive angles from the floats in a body,
 * and turn bytes into escaped text and back. Floats builds the byte strings that the two angle
 * tests decode. The tests share no state; they look at what a call leaves in its output argument
 * as well as at what it returns.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ReceiverData/Messages/EscapedText.h"
#include "ReceiverData/Messages/MessageBody.h"

namespace {

// Shifts put the lowest byte first whatever the host's byte order: 1.0f, bits 0x3F800000, becomes
// 00 00 80 3F.
std::string Floats(std::initializer_list<float> values) {
  std::string body;
  for (float v : values) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &v, 4);
    for (int i = 0; i < 4; ++i) body += static_cast<char>((bits >> (8 * i)) & 0xFF);
  }
  return body;
}

TEST(MessageBody, BodyOfAFrame) {
  const std::string frame = "PV02E" + std::string(45, 'x') + "c";
  // Goes in as the frame size, 5 + 45 + 1 = 51, and comes back as the body size, 45; hence the
  // reset to 51 before the null case.
  int length = static_cast<int>(frame.size());
  const char* body = WQRM::GetMessageBody(frame.data(), length);
  EXPECT_EQ(body, frame.data() + 5);
  EXPECT_EQ(length, 45);
  length = 51;
  EXPECT_EQ(WQRM::GetMessageBody(nullptr, length), nullptr);
  EXPECT_EQ(length, 51);
}

// A speed under the threshold, such as the first row's 0.112, zeroes the angles; success keeps the
// old pitch, and a null body touches nothing.
TEST(MessageBody, HeadingFromVelocity) {
  struct {
    float x, y;
    bool ok;
    double heading;
  } cases[] = {
      {0.1f, 0.05f, false, 0.0}, {0, 1, true, 90}, {-1, 0, true, 180}, {0, -1, true, 270}, {1, 0, true, 0},
      // The board's floats decide at the threshold in their own precision: these two lie on
      // either side of 0.13 in single precision and on the other side in double.
      {0x1.0a3d22p-3f, 0x1.98f1acp-12f, true, 0.17188734150412904}, {0x1.0a3d68p-3f, 0x1.10a134p-13f, false, 0.0}};
  for (const auto& c : cases) {
    WQRM::AttitudeTriple out{5, 6, 7};
    const std::string body = Floats({c.x, c.y});
    EXPECT_EQ(WQRM::HeadingFromVelocity(body.data(), out), c.ok);
    EXPECT_NEAR(out.heading, c.heading, 1e-9);
    if (c.ok) {
      EXPECT_EQ(out.pitch, 5);
    }
    if (!c.ok) {
      EXPECT_EQ(out.pitch, 0);
    }
  }
  WQRM::AttitudeTriple untouched{1, 2, 3};
  EXPECT_FALSE(WQRM::HeadingFromVelocity(nullptr, untouched));
  EXPECT_EQ(untouched.heading, 3);
}

TEST(MessageBody, AttitudeFromRotation) {
  WQRM::AttitudeTriple out;
  std::string body = Floats({99, 0, -1, 0, 0});  // heading atan2(-1, 0) = -90 -> 270
  ASSERT_TRUE(WQRM::AttitudeFromRotation(body.data(), out));
  EXPECT_NEAR(out.pitch, 0, 1e-9);
  EXPECT_NEAR(out.roll, 0, 1e-9);
  EXPECT_NEAR(out.heading, 270, 1e-9);
  body = Floats({0, 1, 0, 2, 0.5f});  // r3 outside -1..1: NaN becomes 0
  ASSERT_TRUE(WQRM::AttitudeFromRotation(body.data(), out));
  EXPECT_EQ(out.pitch, 0);
  EXPECT_EQ(out.roll, 0);
  // Here r3 is 0.5, so the pitch is -asin(0.5) = -30 degrees.
  body = Floats({0, 1, 0, 0.5f, 0});
  ASSERT_TRUE(WQRM::AttitudeFromRotation(body.data(), out));
  EXPECT_NEAR(out.pitch, -30, 1e-4);
  EXPECT_FALSE(WQRM::AttitudeFromRotation(nullptr, out));
}

TEST(EscapedText, RoundTripAndOddEscapes) {
  std::string text;
  WQRM::EscapeBytes("A \0", 3, text);
  EXPECT_EQ(text, "A\\x20\\0");
  WQRM::EscapeBytes("\x05\xFF\t\"\\", 5, text);
  EXPECT_EQ(text, "\\x5\\xFF\\t\"\\");

  // In "\x4142" the hex digits form one run and the lowest byte, 0x42, remains: "B".
  struct {
    const char* text;
    std::string bytes;
  } cases[] = {
      {"A\\x20\\0", std::string("A \0", 3)},
      {"\\x4142", "B"},
      {"\\\"\\\\\\n\\r", "\"\\\n\r"},
      {"a\\tb", "ab"},  // unknown escape gives nothing
      {"a\\", "a"},     // backslash at the end
      {"a\\x", "a"},    // "\x" at the end
      {"\\xg1", "1"},   // non-digit after "\x" is consumed
      {"\\X0a", "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<char> bytes;
    WQRM::UnescapeText(c.text, bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes);
  }
}

}  // namespace
