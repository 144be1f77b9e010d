#include "Sound/SoundIn.h"

#include <alsa/asoundlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <vector>

#include "Sound/WQAudio.h"
#include "Sound/WavFile.h"
#include "Utils/Logging/Log.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

// What the recorder and its thread share.
struct SoundIn::Shared : IRunnable {
  Sound::AlsaSettings settings;
  int rate = 0;
  int channels = 0;
  std::mutex lock;
  std::condition_variable changed;
  int state = kIdle;
  std::string path;
  int maxDurationMs = 0;
  long long frames = 0;
  std::string lastError;
  std::atomic<bool> stop{false};

  void SetIdle(const std::string& error) {
    std::lock_guard<std::mutex> guard(lock);
    state = kIdle;
    lastError = error;
    changed.notify_all();
  }

  void Run() override {
    std::string file;
    long long maxFrames = 0;
    {
      std::lock_guard<std::mutex> guard(lock);
      file = path;
      maxFrames = static_cast<long long>(maxDurationMs) * rate / 1000;
    }
    std::string error;
    Sound::PcmHandle pcm = Sound::OpenPcm(settings, true, rate, channels, error);
    Sound::WavWriter writer;
    if (!pcm || !writer.Open(file, rate, channels, error)) {
      Util::Log("SoundIn: " + error, true, Util::LogSoundIn);
      SetIdle(error);
      return;
    }
    // 10 ms per read keeps Stop prompt.
    const long long chunk = std::max(1, rate / 100);
    std::vector<std::int16_t> block(static_cast<std::size_t>(chunk * channels));
    long long done = 0;
    while (done < maxFrames && !stop.load() && !Util::Thread::IsCurrentRunStopRequested()) {
      const long long want = std::min(chunk, maxFrames - done);
      const snd_pcm_sframes_t got = snd_pcm_readi(pcm.get(), block.data(), static_cast<snd_pcm_uframes_t>(want));
      if (got < 0) {
        if (snd_pcm_recover(pcm.get(), static_cast<int>(got), 1) < 0) {
          error = std::string("capture failed: ") + snd_strerror(static_cast<int>(got));
          break;
        }
        continue;
      }
      if (!writer.Write(block.data(), static_cast<std::size_t>(got))) {
        error = "cannot write " + file;
        break;
      }
      done += got;
      std::lock_guard<std::mutex> guard(lock);
      frames = done;
    }
    writer.Close();
    if (!error.empty()) Util::Log("SoundIn: " + error, true, Util::LogSoundIn);
    SetIdle(error);
  }
};

SoundIn::SoundIn(Sound::AlsaSettings settings, int rate, int channels)
    : settings_(std::move(settings)), rate_(rate), channels_(channels), shared_(std::make_shared<Shared>()) {
  shared_->settings = settings_;
  shared_->rate = rate_;
  shared_->channels = channels_;
  thread_ = std::make_unique<Util::Thread>("SoundIn", shared_);
}

SoundIn::~SoundIn() { Stop(); }

bool SoundIn::Start(const std::wstring& path, int maxDurationMs) {
  std::lock_guard<std::mutex> stopGuard(stopLock_);
  if (maxDurationMs <= 0) {
    Util::Log("SoundIn::Start refused: no maximum length", true, Util::LogSoundIn);
    return false;
  }
  {
    std::lock_guard<std::mutex> guard(shared_->lock);
    if (shared_->state == kRecording) return false;
    shared_->state = kRecording;
    shared_->path = WQAudio::ResolveSoundPath(path);
    shared_->maxDurationMs = maxDurationMs;
    shared_->frames = 0;
    shared_->lastError.clear();
    shared_->stop.store(false);
  }
  // The previous run has set the state idle; it may still be returning.
  thread_->Join(-1);
  try {
    thread_->Start();
  } catch (const std::exception& error) {
    // Left marked as recording, no later start would ever be taken.
    Util::Log(std::string("SoundIn::Start failed: ") + error.what(), true, Util::LogSoundIn);
    shared_->SetIdle("cannot start the recording thread");
    return false;
  } catch (...) {
    Util::Log("SoundIn::Start failed", true, Util::LogSoundIn);
    shared_->SetIdle("cannot start the recording thread");
    return false;
  }
  return true;
}

void SoundIn::Stop() {
  std::lock_guard<std::mutex> stopGuard(stopLock_);
  Util::Log("SoundIn::Stop()", true, Util::LogSoundIn);
  shared_->stop.store(true);
  thread_->Join(-1);
}

int SoundIn::GetState() {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return shared_->state;
}

int SoundIn::GetCurrentDuration() {
  std::lock_guard<std::mutex> guard(shared_->lock);
  const long long ms = shared_->frames * 1000 / rate_;
  return static_cast<int>(std::min<long long>(ms, shared_->maxDurationMs));
}

int SoundIn::GetMaxDuration() {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return shared_->maxDurationMs;
}

std::string SoundIn::GetLastError() {
  std::lock_guard<std::mutex> guard(shared_->lock);
  return shared_->lastError;
}

void SoundIn::WaitUntilIdle() {
  std::unique_lock<std::mutex> guard(shared_->lock);
  while (shared_->state != kIdle) shared_->changed.wait_for(guard, std::chrono::milliseconds(kWaitStepMs));
}

int SoundIn::GetMicrophoneVolume() {
  Sound::RouteAlsaMessagesToLog();
  snd_mixer_t* mixer = nullptr;
  if (snd_mixer_open(&mixer, 0) < 0) return -1;
  int result = -1;
  if (snd_mixer_attach(mixer, settings_.mixerCard.c_str()) >= 0 && snd_mixer_selem_register(mixer, nullptr, nullptr) >= 0 &&
      snd_mixer_load(mixer) >= 0) {
    for (const char* name : {"Mic", "Capture"}) {
      snd_mixer_selem_id_t* id = nullptr;
      snd_mixer_selem_id_alloca(&id);
      snd_mixer_selem_id_set_name(id, name);
      snd_mixer_elem_t* element = snd_mixer_find_selem(mixer, id);
      long low = 0, high = 0, value = 0;
      if (!element || !snd_mixer_selem_has_capture_volume(element)) continue;
      if (snd_mixer_selem_get_capture_volume_range(element, &low, &high) < 0 || high <= low) continue;
      if (snd_mixer_selem_get_capture_volume(element, SND_MIXER_SCHN_FRONT_LEFT, &value) < 0) continue;
      result = static_cast<int>((value - low) * 100 / (high - low));
      break;
    }
  }
  snd_mixer_close(mixer);
  return result;
}
