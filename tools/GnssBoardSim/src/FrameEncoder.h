#pragma once
// Receiver frames as the board sends them: two id characters, three upper-case hexadecimal
// length characters, then the body, whose last byte (or last two characters) is its check
// value. Replies and text messages have no check value and end with CR LF after the frame.

#include <string>

namespace GnssSim {

enum class FrameCheck {
  None,  // text body ("RE", "ER")
  Sum8,  // one binary byte: the frame sum over the whole frame is 0
  Hex,   // "@" is part of the text; two upper-case hex characters of the sum follow it
  Crc16  // two bytes, low byte first
};

// A frame with the check value appended to `body`. `corrupt` flips the check value so the
// frame no longer verifies. Bodies longer than 4095 bytes cannot be framed: empty result.
std::string EncodeFrame(const std::string& id, const std::string& body, FrameCheck check,
                        bool corrupt = false);
// "RE"/"ER" reply frame followed by CR LF.
std::string EncodeReply(bool ok, const std::string& body);

constexpr std::size_t kMaxFrameBody = 4095;

}  // namespace GnssSim
