#include "Sound/AlsaWaveIn.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <utility>

#include "Utils/Logging/Log.h"

namespace Sound {

AlsaWaveIn::AlsaWaveIn(AlsaSettings settings) : settings_(std::move(settings)) {}

AlsaWaveIn::~AlsaWaveIn() { Close(); }

int AlsaWaveIn::Open(int deviceId, const WaveFormat& format) {
  if (pcm_) return WaveInResult::kAllocated;
  // Only the default device exists here; the device's own ids named its codecs.
  if (deviceId != -1 && deviceId != 0) return WaveInResult::kBadDeviceId;
  const bool pcmFormat = format.formatTag == 1 && (format.bitsPerSample == 8 || format.bitsPerSample == 16) &&
                         format.channels > 0 && format.samplesPerSec > 0 &&
                         format.blockAlign == format.channels * format.bitsPerSample / 8;
  if (!pcmFormat) {
    error_ = "unsupported wave format";
    return WaveInResult::kInvalidParameter;
  }
  error_.clear();
  pcm_ = OpenPcm(settings_, true, static_cast<int>(format.samplesPerSec), format.channels, error_,
                 format.bitsPerSample);
  if (!pcm_) {
    Util::Log("AlsaWaveIn: " + error_, true, Util::LogSoundIn);
    return WaveInResult::kBadDeviceId;
  }
  frameBytes_ = format.blockAlign;
  started_ = false;
  queued_ = nullptr;
  return WaveInResult::kOk;
}

int AlsaWaveIn::Prepare(WaveInBuffer& buffer) {
  if (!pcm_) return WaveInResult::kInvalidHandle;
  if (!buffer.data && buffer.length > 0) return WaveInResult::kInvalidParameter;
  buffer.prepared = true;
  buffer.bytesRecorded = 0;
  return WaveInResult::kOk;
}

int AlsaWaveIn::AddBuffer(WaveInBuffer& buffer) {
  if (!pcm_) return WaveInResult::kInvalidHandle;
  if (!buffer.prepared || queued_) return WaveInResult::kInvalidParameter;
  buffer.queued = true;
  queued_ = &buffer;
  return WaveInResult::kOk;
}

int AlsaWaveIn::Start() {
  if (!pcm_) return WaveInResult::kInvalidHandle;
  started_ = true;
  return WaveInResult::kOk;
}

int AlsaWaveIn::WaitAndUnprepare(WaveInBuffer& buffer) {
  if (!pcm_) return WaveInResult::kInvalidHandle;
  if (queued_ == &buffer) {
    if (!started_) return WaveInResult::kStillPlaying;
    // snd_pcm_readi blocks on the device: the wait costs no processor time.
    // A period at a time: a single read larger than the device buffer came back without the
    // "file" plugin's input data.
    snd_pcm_uframes_t buffered = 0;
    snd_pcm_uframes_t period = 0;
    if (snd_pcm_get_params(pcm_.get(), &buffered, &period) < 0 || period == 0) period = 256;
    const std::size_t frames = buffer.length / frameBytes_;
    std::size_t done = 0;
    while (done < frames) {
      const std::size_t want = std::min<std::size_t>(period, frames - done);
      const snd_pcm_sframes_t got =
          snd_pcm_readi(pcm_.get(), buffer.data + done * frameBytes_, static_cast<snd_pcm_uframes_t>(want));
      if (got < 0) {
        if (snd_pcm_recover(pcm_.get(), static_cast<int>(got), 1) < 0) {
          error_ = std::string("capture failed: ") + snd_strerror(static_cast<int>(got));
          Util::Log("AlsaWaveIn: " + error_, true, Util::LogSoundIn);
          break;
        }
        continue;
      }
      // End of the file a test device reads from.
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    buffer.bytesRecorded = done * frameBytes_;
    buffer.queued = false;
    queued_ = nullptr;
  }
  buffer.prepared = false;
  return WaveInResult::kOk;
}

int AlsaWaveIn::Close() {
  if (!pcm_) return WaveInResult::kInvalidHandle;
  pcm_.reset();
  queued_ = nullptr;
  started_ = false;
  return WaveInResult::kOk;
}

}  // namespace Sound
