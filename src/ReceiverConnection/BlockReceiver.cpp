/*
 * Pulls a download block by block and hands it out as bytes. Read empties the block buffer, then
 * has NextBlock answer the board and wait; ReceiveBlock reads and checks one frame, and its
 * outcome decides between delivery, another try and the end through Finish. expected_ and lastCrc_
 * move on only with an accepted block, so a retry is checked against the same values. Drain
 * overwrites the same buffer, so a block may be requested only once position_ has reached
 * validEnd_.
 */
#include "ReceiverConnection/BlockReceiver.h"

#include "ReceiverConnection/Crc16.h"

#include <algorithm>
#include <cstring>

namespace WQRM {

BlockReceiver::BlockReceiver(IBlockStream* stream, IMillisecondClock* clock, int timeoutMs, int blockSize) {
  Open(stream, clock, timeoutMs, blockSize);
}

bool BlockReceiver::Open(IBlockStream* stream, IMillisecondClock* clock, int timeoutMs, int blockSize) {
  stream_ = stream;
  clock_ = clock;
  state_ = Closed;
  lastError_ = NoError;
  // One read waits a tenth of the given time, and NextBlock keeps retrying for ten such waits:
  // 5000 gives 500 ms per read and about 5000 ms per block. A negative value is kept as it is.
  readTimeoutMs_ = timeoutMs >= 0 ? timeoutMs / 10 : timeoutMs;
  blockSize_ = std::clamp(blockSize, 1, kMaxBlockSize);
  data_.fill(0);
  position_ = validEnd_ = 0;
  expected_ = 0;
  lastCrc_ = 0;
  retries_ = 0;
  firstRequest_ = true;
  lastBlock_ = false;
  streamError_ = false;
  if (stream_ == nullptr || clock_ == nullptr) return false;
  state_ = Transferring;
  return true;
}

int BlockReceiver::Read(char* buffer, int length) {
  if (state_ != Transferring) return -1;
  int copied = 0;
  while (state_ == Transferring && copied < length) {
    if (lastBlock_ && position_ == validEnd_) break;
    if (position_ == validEnd_) {
      if (!NextBlock()) break;
      // Goes round again because the last block may hold no bytes; the check at the top of the
      // loop then ends the read.
      continue;
    }
    const int n = std::min(length - copied, validEnd_ - position_);
    std::memcpy(buffer + copied, data_.data() + position_, static_cast<std::size_t>(n));
    position_ += n;
    copied += n;
  }
  if (state_ == Transferring && lastBlock_ && position_ == validEnd_) {
    // Set in the same call that copies the last byte; the final ACK waits for Close.
    state_ = Delivered;
    return copied > 0 ? copied : -1;
  }
  // A download that failed in this call answers with what it copied, 0 included; the next call
  // finds the receiver closed and answers -1.
  return copied;
}

int BlockReceiver::ReadByte(int timeoutMs) {
  char byte = 0;
  const int got = stream_->Read(&byte, 1, timeoutMs);
  if (got == 1) return static_cast<unsigned char>(byte);
  if (got == 0) return -1;
  streamError_ = true;
  // Shifts errors below -1, which is kept for the time-out: a stream error of -1 becomes -2.
  return (got < 0 ? got : -1) - 1;
}

int BlockReceiver::ReadWord(int timeoutMs) {
  const int low = ReadByte(timeoutMs);
  if (low < 0) return low;
  const int high = ReadByte(timeoutMs);
  if (high < 0) return high;
  // Low byte first: 0x34 then 0x12 gives 0x1234.
  return low | (high << 8);
}

bool BlockReceiver::ReadData() {
  int got = 0;
  const std::int64_t began = clock_->Now();
  while (got < blockSize_) {
    const int n = stream_->Read(data_.data() + got, blockSize_ - got, readTimeoutMs_);
    if (n < 0) {
      streamError_ = true;
      return false;
    }
    // The time is looked at only after an empty read, so a block that keeps arriving is not cut
    // off.
    if (n == 0 && clock_->Now() - began > readTimeoutMs_) return false;
    got += n;
  }
  return true;
}

bool BlockReceiver::Drain() {
  // The block buffer is used up whenever a NAK goes out, so it takes the stale bytes, a block's
  // worth per read.
  const std::int64_t began = clock_->Now();
  for (;;) {
    const int n = stream_->Read(data_.data(), kMaxBlockSize, 0);
    // A read without waiting that finds nothing means the line is quiet, and the NAK can go out. A
    // board still sending after readTimeoutMs_ fails the download.
    if (n == 0) return true;
    if (n < 0 || clock_->Now() - began > readTimeoutMs_) return false;
  }
}

bool BlockReceiver::WriteControl(char byte) { return stream_->Write(&byte, 1, readTimeoutMs_) == 1; }

bool BlockReceiver::NextBlock() {
  // The ACK for a block is held back until Read needs the next one, which paces the board.
  char reply = firstRequest_ ? kNak : kAck;
  const std::int64_t began = clock_->Now();
  for (;;) {
    if (reply == kNak && !Drain()) {
      state_ = Failed;
      break;
    }
    if (!WriteControl(reply)) {
      state_ = Failed;
      break;
    }
    const int outcome = ReceiveBlock();
    if (outcome == NewBlock) {
      ++expected_;
      lastCrc_ = receivedCrc_;
      firstRequest_ = false;
      return true;
    }
    if (outcome == RepeatBlock || outcome == BadBlockOutcome) {
      ++retries_;
      // Leaves state_ at Transferring, so that Finish sends the cancel.
      if (clock_->Now() - began > 10LL * readTimeoutMs_) break;
      // A repeated block means the board still waits for its ACK, so it gets that again; a damaged
      // one is asked for anew.
      reply = outcome == RepeatBlock ? kAck : kNak;
      continue;
    }
    if (outcome == Fatal) {
      if (lastError_ != BoardCancelled && lastError_ != BoardAborted) ++retries_;
      break;
    }
    state_ = Closed;  // a stream error: nothing more can be said to the board
    break;
  }
  Finish();
  return false;
}

int BlockReceiver::ReceiveBlock() {
  lastError_ = Receiving;
  position_ = validEnd_ = 0;
  streamError_ = false;
  int result = BadBlockOutcome;
  const int type = ReadByte(readTimeoutMs_);
  if (type == '#') {
    lastError_ = BoardCancelled;
    result = Fatal;
  } else if (type == 2 || type == 4) {
    const int number = ReadWord(readTimeoutMs_);
    // Stops at the first part that fails to arrive; the result then stays BadBlockOutcome and
    // leads to a NAK.
    int crc = -1;
    int end = -1;
    const bool complete = number >= 0 && ReadData() && (crc = ReadWord(readTimeoutMs_)) >= 0 &&
                          (end = ReadByte(readTimeoutMs_)) >= 0;
    if (complete) {
      type_ = static_cast<std::uint8_t>(type);
      number_ = static_cast<std::uint16_t>(number);
      receivedCrc_ = static_cast<std::uint16_t>(crc);
      const std::uint16_t previous = static_cast<std::uint16_t>(expected_ - 1);
      bool crcGood = false;
      // In type 4 number_ is a byte count and not a block number, so it is not compared with
      // expected_ before the chained CRC is worked out.
      if (number_ == expected_ || type == 4) {
        std::uint16_t value = Crc16(lastCrc_, type_);
        value = Crc16(value, number_);
        value = Crc16(value, data_.data(), static_cast<std::size_t>(blockSize_));
        crcGood = value == receivedCrc_;
      } else if (number_ == previous) {
        // The CRC that a repeated block was chained from is already overwritten, so its received
        // CRC is compared with the stored one. With expected_ at 7, block 6 is checked this way.
        crcGood = receivedCrc_ == lastCrc_;
      }
      if (!crcGood) {
        lastError_ = BadBlock;
      } else if (end != 3) {
        lastError_ = BadEnd;
      } else if (type == 2) {
        if (number_ == expected_) {
          validEnd_ = blockSize_;
          result = NewBlock;
        } else {
          lastError_ = Repeated;
          result = RepeatBlock;
        }
      } else if (number_ == 0xFFFF) {
        lastError_ = BoardAborted;
        result = Fatal;
      } else if (number_ > blockSize_ || number_ >= 0x8000) {
        lastError_ = BadLength;
      } else {
        // The last block still arrives at full size, but only its first number_ bytes count: with
        // blocks of 512 and a count of 100, Read hands out 100.
        validEnd_ = number_;
        lastBlock_ = true;
        result = NewBlock;
      }
    }
  } else if (type >= 0) {
    lastError_ = UnknownType;
    const std::int64_t began = clock_->Now();
    result = Fatal;
    // Reads the unknown bytes away. If the line falls quiet in time, the block is asked for again;
    // otherwise the outcome stays Fatal.
    while (clock_->Now() - began <= readTimeoutMs_) {
      if (ReadByte(readTimeoutMs_) < 0) {
        result = BadBlockOutcome;
        break;
      }
    }
  }
  // Comes after all the branches, because a stream error overrides whatever they concluded.
  if (streamError_) {
    lastError_ = StreamError;
    result = StreamFailure;
  }
  if (result == NewBlock) lastError_ = NoError;
  return result;
}

bool BlockReceiver::Finish() {
  if (state_ == Delivered && lastBlock_) {
    if (WriteControl(kAck)) {
      state_ = Closed;
      return true;
    }
    state_ = Failed;
  }
  // Nothing is sent once closed, so a repeated Close is harmless.
  if (state_ == Closed) return true;
  if (state_ == Delivered) {
    state_ = Closed;
    return true;
  }
  state_ = WriteControl(kCancel) ? Closed : Failed;
  return state_ == Closed;
}

bool BlockReceiver::Close() {
  if (stream_ == nullptr) return state_ == Closed;
  return Finish();
}

}  // namespace WQRM
