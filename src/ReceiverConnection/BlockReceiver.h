#pragma once
// The receiving side of the board's block download (after an accepted "get" request): numbered
// blocks of a fixed size, each with a CRC-16 chained from the last accepted block, paced by NAK
// (send the expected block), ACK (accepted, send the next) and "!" (cancel). Read hands the data
// out as a plain byte stream. One thread uses a receiver; it has no lock.

#include <array>
#include <cstdint>

namespace WQRM {

// The byte stream to the board.
class IBlockStream {
 public:
  virtual ~IBlockStream() = default;
  // Bytes written.
  virtual int Write(const char* bytes, int length, int timeoutMs) = 0;
  // Bytes read, 0 on time-out, negative on error.
  virtual int Read(char* bytes, int length, int timeoutMs) = 0;
};

class IMillisecondClock {
 public:
  virtual std::int64_t Now() = 0;
  virtual ~IMillisecondClock() = default;
};

class BlockReceiver {
 public:
  static constexpr int kMaxBlockSize = 16384;
  static constexpr char kAck = 6;
  static constexpr char kNak = 21;
  static constexpr char kCancel = '!';

  enum State { Closed = 0, Transferring = 1, Delivered = 2, Failed = 4 };
  enum Error {
    NoError = 0, Receiving = 1, BoardCancelled = 2, BadBlock = 3, BadEnd = 4, Repeated = 6,
    BoardAborted = 7, BadLength = 8, UnknownType = 9, StreamError = 10
  };

  BlockReceiver(IBlockStream* stream, IMillisecondClock* clock, int timeoutMs, int blockSize);
  BlockReceiver(const BlockReceiver&) = delete;
  BlockReceiver& operator=(const BlockReceiver&) = delete;

  bool Open(IBlockStream* stream, IMillisecondClock* clock, int timeoutMs, int blockSize);
  // Up to `length` bytes of the download; -1 when not transferring, or at the end with nothing.
  int Read(char* buffer, int length);
  // Ends the download: the final ACK after a complete one, a cancel otherwise. True when closed.
  bool Close();

  int GetState() const { return state_; }
  int GetLastError() const { return lastError_; }
  int GetRetryCount() const { return retries_; }

 private:
  enum Outcome { NewBlock = 0, RepeatBlock = 1, BadBlockOutcome = 2, Fatal = 3, StreamFailure = 4 };

  bool NextBlock();
  int ReceiveBlock();
  bool Drain();
  // 0..255, -1 on time-out, below -1 on a stream error.
  int ReadByte(int timeoutMs);
  int ReadWord(int timeoutMs);
  bool ReadData();
  bool Finish();
  bool WriteControl(char byte);

  IBlockStream* stream_ = nullptr;
  IMillisecondClock* clock_ = nullptr;
  int state_ = Closed;
  int lastError_ = NoError;
  int readTimeoutMs_ = 0;
  int blockSize_ = 0;
  std::uint8_t type_ = 0;
  std::uint16_t number_ = 0;
  // Part of the object, so that a download allocates nothing.
  std::array<char, kMaxBlockSize> data_{};
  std::uint16_t receivedCrc_ = 0;
  int position_ = 0;
  int validEnd_ = 0;
  std::uint16_t expected_ = 0;
  std::uint16_t lastCrc_ = 0;
  int retries_ = 0;
  bool firstRequest_ = false;
  bool lastBlock_ = false;
  bool streamError_ = false;
};

}  // namespace WQRM
