#pragma once
// Records the microphone into RIFF/WAVE files and plays sound files for the self-tests. Every
// text goes to the debugger output, not to the program log. Recordings block the calling thread
// (a test's recorder thread); playback returns at once.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Sound/IWaveIn.h"

namespace Diagnostics {

class CKP4AudioManager {
 public:
  using WaveInFactory = std::function<std::unique_ptr<Sound::IWaveIn>()>;
  using PlaybackSink = std::function<void(const std::wstring& path)>;

  virtual ~CKP4AudioManager() = default;

  // PCM, mono, 44000 samples per second, 8 bits: the format every self-test recording uses.
  static Sound::WaveFormat RecordingFormat();

  // Records `milliseconds` from the default input device into `path`; true when every step
  // succeeded.
  static bool RecordToFile(const std::wstring& path, int milliseconds);
  // 0 on success, 7 when the buffer cannot be had, else the failing step's code.
  static int RecordWave(const std::wstring& path, int deviceId, const Sound::WaveFormat& format, int milliseconds);
  // Fills the buffer from a freshly opened device; the device is closed again on every path.
  static int CaptureBuffer(Sound::WaveInBuffer& header, int deviceId, const Sound::WaveFormat& format);
  // 0 on success, 1 on any failure.
  static int WriteWaveFile(const std::wstring& path, const Sound::WaveFormat& format, std::uint32_t dataLength,
                           const std::uint8_t* data);

  // Plays the named file of the "Sounds" folder through the device manager's audio device.
  static void PlayFile(const std::wstring& fileName);
  // The named file of the program folder's "Sounds": the files played and the recordings made.
  static std::wstring SoundPath(const std::wstring& fileName);

  // Tests: the input device and the player; an empty function restores the default.
  static void SetWaveInFactory(WaveInFactory factory);
  static void SetPlaybackSink(PlaybackSink sink);
};

}  // namespace Diagnostics
