#pragma once
// A wave-input device that fills one buffer at a time, step by step as the device's wave-input
// services went: open with a format, prepare and add the buffer, start, wait until the buffer is
// full, close. Every step answers a media result code: 0 done, 1..19 a failure (the system's
// error codes, kept so that callers and logs read as on the device), 33 still recording.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Sound {

namespace WaveInResult {
constexpr int kOk = 0;
constexpr int kError = 1;
constexpr int kBadDeviceId = 2;
constexpr int kAllocated = 4;
constexpr int kInvalidHandle = 5;
constexpr int kNoMemory = 7;
constexpr int kInvalidParameter = 11;
constexpr int kStillPlaying = 33;
inline bool IsFailure(int result) { return result >= 1 && result <= 19; }
}  // namespace WaveInResult

// The wave format record: tag 1 is PCM.
struct WaveFormat {
  std::uint16_t formatTag = 1;
  std::uint16_t channels = 1;
  std::uint32_t samplesPerSec = 0;
  std::uint32_t avgBytesPerSec = 0;
  std::uint16_t blockAlign = 0;
  std::uint16_t bitsPerSample = 0;
  std::vector<std::uint8_t> extra;  // its size is the record's extra size
};

// One capture buffer; `bytesRecorded` is set when the capture ends.
struct WaveInBuffer {
  std::uint8_t* data = nullptr;
  std::size_t length = 0;
  std::size_t bytesRecorded = 0;
  bool prepared = false;
  bool queued = false;
};

class IWaveIn {
 public:
  virtual ~IWaveIn() = default;
  // Device id -1 is the default input device.
  virtual int Open(int deviceId, const WaveFormat& format) = 0;
  virtual int Prepare(WaveInBuffer& buffer) = 0;
  virtual int AddBuffer(WaveInBuffer& buffer) = 0;
  virtual int Start() = 0;
  // Blocks until the queued buffer is full (or the device fails), then unprepares it.
  virtual int WaitAndUnprepare(WaveInBuffer& buffer) = 0;
  virtual int Close() = 0;
};

}  // namespace Sound
