/*
 * Cuts a stream of board output into pieces and checks each one. The first byte decides the
 * format: "$" starts a sentence, 0xD3 an RTCM 3 message, and anything else is read as a frame with
 * a hex length. A wrong check value marks the piece and the cutting goes on, whereas an incomplete
 * piece or an unreadable length stops it and the remainder goes to the caller.
 */
#include "BoardTestSupport.h"

#include <cstdlib>

namespace GnssSimTest {
namespace {

bool IsHexUpper(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool CheckFrame(const std::string& frame) {
  const std::string id = frame.substr(0, 2);
  if (id == "RE" || id == "ER") return true;
  // As a receiver sees it: either check kind may apply to an id it does not know.
  if (GnssSim::FrameSum8(frame) == 0) return true;
  // Eight bytes are the least for a header, "@" and two digits, so the indexes stay inside the
  // frame.
  return frame.size() >= 8 && frame[frame.size() - 3] == '@' &&
         GnssSim::FrameSumHex(frame.substr(0, frame.size() - 2)) == frame.substr(frame.size() - 2);
}

}  // namespace

std::vector<Piece> SplitOutput(const std::string& s, std::string* rest) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (i < s.size()) {
    // Line ends after replies are not counted in their length and are skipped here.
    if (s[i] == '\r' || s[i] == '\n') {
      ++i;
      continue;
    }
    Piece piece;
    if (s[i] == '$') {
      const std::size_t end = s.find("\r\n", i);
      if (end == std::string::npos) break;
      piece.kind = Piece::Kind::Nmea;
      piece.bytes = s.substr(i, end + 2 - i);
      const std::size_t star = piece.bytes.find('*');
      piece.id = piece.bytes.substr(1, piece.bytes.find(',') - 1);
      // The star is looked for first; without one there is no text to sum.
      piece.valid = star != std::string::npos &&
                    GnssSim::HexByte(GnssSim::NmeaXor(piece.bytes.substr(1, star - 1)), true) ==
                        piece.bytes.substr(star + 1, 2);
      i = end + 2;
    } else if (static_cast<unsigned char>(s[i]) == 0xD3) {
      if (i + 3 > s.size()) break;
      const std::size_t length =
          ((static_cast<unsigned char>(s[i + 1]) & 3u) << 8) | static_cast<unsigned char>(s[i + 2]);
      if (i + 6 + length > s.size()) break;
      piece.kind = Piece::Kind::Rtcm3;
      piece.bytes = s.substr(i, 6 + length);
      const std::uint32_t crc =
          (static_cast<std::uint32_t>(static_cast<unsigned char>(piece.bytes[3 + length])) << 16) |
          (static_cast<std::uint32_t>(static_cast<unsigned char>(piece.bytes[4 + length])) << 8) |
          static_cast<unsigned char>(piece.bytes[5 + length]);
      piece.valid = GnssSim::Crc24q(piece.bytes.substr(0, 3 + length)) == crc;
      // The message number is the first 12 bits of the body: 3E C0 gives 0x3EC, which is 1004.
      const unsigned type = length >= 2
                                ? (static_cast<unsigned>(static_cast<unsigned char>(piece.bytes[3])) << 4) |
                                      (static_cast<unsigned char>(piece.bytes[4]) >> 4)
                                : 0;
      piece.id = std::to_string(type);
      i += 6 + length;
    } else {
      if (i + 5 > s.size()) break;
      const std::string lengthText = s.substr(i + 2, 3);
      bool hex = true;
      // strtoul would also take signs, blanks and small letters, so each character is checked
      // before.
      for (char c : lengthText) hex = hex && IsHexUpper(c);
      if (!hex) break;
      const std::size_t length = std::strtoul(lengthText.c_str(), nullptr, 16);
      if (i + 5 + length > s.size()) break;
      piece.kind = Piece::Kind::Frame;
      piece.bytes = s.substr(i, 5 + length);
      piece.id = s.substr(i, 2);
      piece.valid = CheckFrame(piece.bytes);
      i += 5 + length;
    }
    pieces.push_back(piece);
  }
  if (rest) *rest = s.substr(i);
  return pieces;
}

}  // namespace GnssSimTest
