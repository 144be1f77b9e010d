#pragma once
// Codes the stream parsers add to the parse record.

namespace ParserError {

constexpr int kLengthMismatch = 2;  // warning only: the message is still claimed
constexpr int kMissingEndByte = 4;  // CMR packet not closed by 0x03
constexpr int kChecksum = 5002;     // checksum or CRC mismatch
constexpr int kLengthOutOfRange = 5003;
constexpr int kUnknownId = 5004;  // id not in the table and unknown ids not accepted
constexpr int kParity = 5005;     // RTCM 2 word parity

}  // namespace ParserError
