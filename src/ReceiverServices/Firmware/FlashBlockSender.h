#pragma once
// Carries one flash image to the RAM loader on the board: fixed-length blocks framed with a type
// byte, a 16-bit word, the data, a CRC-16 that runs on from the last accepted block, and an end
// byte; every block is acknowledged. Construction waits for the loader to say it is ready.

#include "ReceiverServices/Firmware/FirmwareLine.h"

#include <cstdint>
#include <vector>

namespace Firmware {

class FlashBlockSender {
 public:
  enum State { NONE = 0, WAIT = 1, TIMEOUT = 2, ABORTED = 3 };
  static constexpr int kMaxBlockLength = 32768;

  FlashBlockSender(IFirmwareLine& line, IFirmwareClock& clock, int blockLength, int replyFactor);
  FlashBlockSender(const FlashBlockSender&) = delete;
  FlashBlockSender& operator=(const FlashBlockSender&) = delete;

  // The count taken, -1 when the board is not ready for blocks.
  int Write(const std::uint8_t* bytes, int count);
  bool Finish();
  void Cancel();
  bool FinalReceived() const { return final_; }
  State GetState() const { return state_; }
  int ErrorCode() const { return error_; }

  // CRC-16 polynomial 0x1021, MSB first, no reflection, from `start`.
  static std::uint16_t Crc(const std::uint8_t* bytes, std::size_t size, std::uint16_t start);

 private:
  bool WaitStart();
  int WaitReply();
  bool SendBlock(std::uint8_t type);

  IFirmwareLine& line_;
  IFirmwareClock& clock_;
  int length_;
  int replyFactor_;
  std::vector<std::uint8_t> block_;
  std::vector<std::uint8_t> frame_;
  int fill_ = 0;
  std::uint16_t counter_ = 0;
  std::uint16_t crc_ = 0;
  State state_ = NONE;
  int error_ = 0;
  bool finishing_ = false;
  bool final_ = false;
};

}  // namespace Firmware
