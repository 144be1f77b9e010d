/*
 * Assembles a frame as id, length, body and check value. The order matters: the check is computed
 * over everything before it, so the length must already be in place, and it counts the check value
 * too. A 10-byte body with Sum8 gets "00B".
 */
#include "FrameEncoder.h"

#include "Checksums.h"

#include <cstdio>

namespace GnssSim {
namespace {

std::string LengthField(std::size_t length) {
  char text[8];
  std::snprintf(text, sizeof text, "%03X", static_cast<unsigned>(length));
  return text;
}

std::size_t CheckSize(FrameCheck check) {
  switch (check) {
    case FrameCheck::None:
      return 0;
    case FrameCheck::Sum8:
      return 1;
    case FrameCheck::Hex:
    case FrameCheck::Crc16:
      return 2;
  }
  return 0;
}

}  // namespace

std::string EncodeFrame(const std::string& id, const std::string& body, FrameCheck check, bool corrupt) {
  const std::size_t length = body.size() + CheckSize(check);
  if (id.size() != 2 || length > kMaxFrameBody) return {};
  std::string frame = id + LengthField(length) + body;
  switch (check) {
    case FrameCheck::None:
      break;
    case FrameCheck::Sum8:
      // XOR with a nonzero constant changes every possible sum, so a corrupted frame cannot verify
      // by chance.
      frame.push_back(static_cast<char>(FrameSum8(frame) ^ (corrupt ? 0x5A : 0)));
      break;
    case FrameCheck::Hex: {
      std::string hex = FrameSumHex(frame);
      // Swaps in another valid hex digit, so only the value is wrong, not the format.
      if (corrupt) hex[1] = hex[1] == '0' ? '1' : '0';
      frame += hex;
      break;
    }
    case FrameCheck::Crc16: {
      const unsigned crc = Crc16(frame) ^ (corrupt ? 0x00A5u : 0u);
      frame.push_back(static_cast<char>(crc & 0xFFu));
      frame.push_back(static_cast<char>(crc >> 8));
      break;
    }
  }
  return frame;
}

std::string EncodeReply(bool ok, const std::string& body) {
  std::string frame = EncodeFrame(ok ? "RE" : "ER", body, FrameCheck::None);
  return frame.empty() ? frame : frame + "\r\n";
}

}  // namespace GnssSim
