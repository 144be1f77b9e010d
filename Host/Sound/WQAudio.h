#pragma once
// The real audio device over ALSA. Each sound is a WAV file played on the thread "WQAudioPlay";
// a new sound stops the one playing. The volume scales the samples (full volume plays them as
// they are). Every sound started is remembered (the last 64), so a run without a sound card
// still shows what would have been heard.

#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Sound/AlsaSettings.h"
#include "Sound/IAudioPlayback.h"

class SoundIn;

namespace Util {
class Thread;
}

class WQAudio : public IAudioPlayback {
 public:
  static constexpr std::size_t kPlayedSoundsKept = 64;
  // The beep's entry among the played sounds.
  static const wchar_t* const kBeepName;

  // The recorder is not owned (the device manager's sound input); null refuses recordings.
  explicit WQAudio(Sound::AlsaSettings settings = {}, SoundIn* recorder = nullptr);
  ~WQAudio() override;

  void PlaySnd(const std::wstring& path) override;
  void PlaySndNoStop(const std::wstring& path) override;
  void StopSound() override;
  void SetVolume(int percent) override;
  void Beep() override;
  bool IsReal() const override { return true; }

  // Starts a voice recording on the device manager's sound input; false when none is given or
  // a recording is running (a second start would write over the running one's file).
  bool StartRecordAudioAS(const std::wstring& path, int maxDurationMs) {
    return StartRecordAudioAS(recorder_, path, maxDurationMs);
  }
  // The same on a given sound input, for the voice notes of points, which hold the input itself.
  static bool StartRecordAudioAS(SoundIn* recorder, const std::wstring& path, int maxDurationMs);

  // p × 655.35 truncated to 16 bits.
  static std::uint16_t VolumeWord(int percent);
  std::uint16_t GetVolumeWord() const { return volume_.load(); }
  // Relative paths are taken from the program folder; "\" separators are accepted.
  static std::string ResolveSoundPath(const std::wstring& path);
  std::vector<std::wstring> GetPlayedSounds() const;
  // Waits until no sound plays; false on time-out (-1 waits without limit).
  bool WaitUntilSilent(int timeoutMs);

  struct Job;

 private:
  void Remember(const std::wstring& name);
  std::shared_ptr<Job> MakeJob(const std::wstring& path);
  void StartJob(std::shared_ptr<Job> job);

  Sound::AlsaSettings settings_;
  SoundIn* recorder_;
  std::atomic<std::uint16_t> volume_{0xFFFF};
  std::mutex playLock_;
  mutable std::mutex playedLock_;
  std::deque<std::wstring> played_;
  struct Player;
  std::shared_ptr<Player> player_;
  std::unique_ptr<Util::Thread> thread_;
};
