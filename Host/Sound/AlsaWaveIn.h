#pragma once
// The wave input over the ALSA capture device: 8-bit (unsigned) or 16-bit PCM, any channel
// count and rate the device takes. The capture reads the device until the buffer is full, so a
// capture device faster than real time (the test devices) still gives the exact byte count.

#include <string>

#include "Sound/AlsaSettings.h"
#include "Sound/IWaveIn.h"

namespace Sound {

class AlsaWaveIn : public IWaveIn {
 public:
  explicit AlsaWaveIn(AlsaSettings settings = {});
  ~AlsaWaveIn() override;

  int Open(int deviceId, const WaveFormat& format) override;
  int Prepare(WaveInBuffer& buffer) override;
  int AddBuffer(WaveInBuffer& buffer) override;
  int Start() override;
  int WaitAndUnprepare(WaveInBuffer& buffer) override;
  int Close() override;

  // Why the last failing step failed, empty after a success.
  const std::string& GetLastError() const { return error_; }

 private:
  AlsaSettings settings_;
  PcmHandle pcm_;
  std::size_t frameBytes_ = 0;
  WaveInBuffer* queued_ = nullptr;
  bool started_ = false;
  std::string error_;
};

}  // namespace Sound
