#pragma once
// The board's side of a file download after "get": numbered blocks of a fixed size, each with a
// CRC-16 chained from the previous accepted block, paced by the receiver's NAK (send the
// expected block), ACK (accepted, send the next) and "!" (cancel). A last block of type 4 tells
// how many of its bytes are data; the download ends with the ACK of that block.

#include "IPortSession.h"

#include <cstdint>
#include <functional>
#include <string>

namespace GnssSim {

class BlockSender : public IPortSession {
 public:
  enum class State { Waiting, Done, Cancelled, TimedOut };

  static constexpr std::uint8_t kAck = 6;
  static constexpr std::uint8_t kNak = 21;
  static constexpr std::uint8_t kCancel = '!';
  static constexpr std::int64_t kIdleTimeoutMs = 20000;

  // `send` writes one block; `corruptNext` decides whether the block's CRC is spoiled; `loseAck`
  // whether an acknowledgement goes unheard, so that the board sends the same block again.
  BlockSender(std::string data, std::size_t blockSize, std::int64_t nowMs,
              std::function<void(const std::string&)> send, std::function<bool()> corruptNext,
              std::function<bool()> loseAck = nullptr);

  // Control bytes from the receiver; every other byte is ignored.
  void OnInput(const std::string& bytes, std::int64_t nowMs) override;
  void Tick(std::int64_t nowMs) override;
  bool IsActive() const override { return state_ == State::Waiting; }
  std::string Outcome() const override;
  State GetState() const { return state_; }
  std::size_t BlocksSent() const { return blocksSent_; }

  // One block as it travels: type, number (low byte first), data, CRC (low byte first), 3.
  static std::string EncodeBlock(std::uint8_t type, std::uint16_t number, const std::string& data,
                                 std::uint16_t startCrc, bool corrupt, std::uint16_t* crcOut);

 private:
  std::size_t BlockCount() const { return data_.size() / blockSize_ + 1; }  // the last one may be empty
  void SendCurrent();

  std::string data_;
  std::size_t blockSize_;
  std::function<void(const std::string&)> send_;
  std::function<bool()> corruptNext_;
  std::function<bool()> loseAck_;
  State state_ = State::Waiting;
  std::size_t index_ = 0;  // the block the receiver expects
  bool outstanding_ = false;
  std::uint16_t acceptedCrc_ = 0;
  std::uint16_t outstandingCrc_ = 0;
  std::int64_t lastActivityMs_;
  std::size_t blocksSent_ = 0;
};

}  // namespace GnssSim
