#include "Sound/WQAudio.h"

#include <alsa/asoundlib.h>

#include <cmath>
#include <condition_variable>

#include "Sound/SoundIn.h"
#include "Sound/WavFile.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

const wchar_t* const WQAudio::kBeepName = L"<beep>";

// One sound to play: its samples and a flag that stops it.
struct WQAudio::Job {
  Sound::WavData wav;
  std::atomic<bool> stop{false};
};

// The body of the playing thread; it plays the job it was last given.
struct WQAudio::Player : IRunnable {
  Sound::AlsaSettings settings;
  const std::atomic<std::uint16_t>* volume = nullptr;
  std::mutex lock;
  std::shared_ptr<Job> job;

  void Run() override {
    std::shared_ptr<Job> current;
    {
      std::lock_guard<std::mutex> guard(lock);
      current = job;
    }
    if (current) Play(settings, *current, *volume);
  }

  static void Play(const Sound::AlsaSettings& settings, Job& job, const std::atomic<std::uint16_t>& volume) {
    if (job.wav.samples.empty()) return;
    std::string error;
    Sound::PcmHandle pcm = Sound::OpenPcm(settings, false, job.wav.rate, job.wav.channels, error);
    if (!pcm) {
      Util::Log("WQAudio: " + error, true, Util::LogSoundIn);
      return;
    }
    const std::size_t channels = static_cast<std::size_t>(job.wav.channels);
    const std::size_t chunkFrames = 1024;
    std::vector<std::int16_t> block;
    for (std::size_t frame = 0; frame < job.wav.Frames() && !job.stop.load();) {
      const std::size_t frames = std::min(chunkFrames, job.wav.Frames() - frame);
      const std::int32_t word = volume.load();
      block.assign(job.wav.samples.begin() + static_cast<std::ptrdiff_t>(frame * channels),
                   job.wav.samples.begin() + static_cast<std::ptrdiff_t>((frame + frames) * channels));
      for (auto& sample : block) sample = static_cast<std::int16_t>(sample * word / 0xFFFF);
      const snd_pcm_sframes_t written =
          snd_pcm_writei(pcm.get(), block.data(), static_cast<snd_pcm_uframes_t>(frames));
      if (written < 0) {
        if (snd_pcm_recover(pcm.get(), static_cast<int>(written), 1) < 0) {
          Util::Log(std::string("WQAudio: playback failed: ") + snd_strerror(static_cast<int>(written)),
                    true, Util::LogSoundIn);
          return;
        }
        continue;
      }
      frame += static_cast<std::size_t>(written);
    }
    if (job.stop.load())
      snd_pcm_drop(pcm.get());
    else
      snd_pcm_drain(pcm.get());
  }
};

WQAudio::WQAudio(Sound::AlsaSettings settings, SoundIn* recorder)
    : settings_(std::move(settings)), recorder_(recorder), player_(std::make_shared<Player>()) {
  player_->settings = settings_;
  player_->volume = &volume_;
  thread_ = std::make_unique<Util::Thread>("WQAudioPlay", player_);
}

WQAudio::~WQAudio() {
  StopSound();
  thread_->Join(-1);
}

std::uint16_t WQAudio::VolumeWord(int percent) {
  // Truncated to 16 bits as the device's mixer took it: 100 % is 0xFFFF.
  return static_cast<std::uint16_t>(static_cast<std::uint32_t>(static_cast<double>(percent) * 655.35));
}

void WQAudio::SetVolume(int percent) { volume_.store(VolumeWord(percent)); }

std::string WQAudio::ResolveSoundPath(const std::wstring& path) {
  std::wstring host = Util::ToHostPath(path);
  if (!host.empty() && host[0] != L'/') host = Util::GetFolderRoot(Util::FolderRoot::Program) + L"/" + host;
  return Util::WideToUtf8(host);
}

void WQAudio::Remember(const std::wstring& name) {
  std::lock_guard<std::mutex> guard(playedLock_);
  played_.push_back(name);
  while (played_.size() > kPlayedSoundsKept) played_.pop_front();
}

std::vector<std::wstring> WQAudio::GetPlayedSounds() const {
  std::lock_guard<std::mutex> guard(playedLock_);
  return {played_.begin(), played_.end()};
}

std::shared_ptr<WQAudio::Job> WQAudio::MakeJob(const std::wstring& path) {
  auto job = std::make_shared<Job>();
  std::string error;
  if (!Sound::ReadWav(ResolveSoundPath(path), job->wav, error)) Util::Log("WQAudio: " + error, true, Util::LogSoundIn);
  return job;
}

void WQAudio::StartJob(std::shared_ptr<Job> job) {
  std::lock_guard<std::mutex> guard(playLock_);
  {
    std::lock_guard<std::mutex> jobGuard(player_->lock);
    if (player_->job) player_->job->stop.store(true);
  }
  thread_->Join(-1);
  {
    std::lock_guard<std::mutex> jobGuard(player_->lock);
    player_->job = std::move(job);
  }
  thread_->Start();
}

void WQAudio::PlaySnd(const std::wstring& path) {
  Util::Log(L"WQAudio::PlaySnd( tstring soundFileName )=" + path, true, Util::LogSoundIn);
  Remember(path);
  StartJob(MakeJob(path));
}

void WQAudio::PlaySndNoStop(const std::wstring& path) {
  Remember(path);
  auto job = MakeJob(path);
  std::lock_guard<std::mutex> guard(playLock_);
  thread_->Join(-1);
  {
    std::lock_guard<std::mutex> jobGuard(player_->lock);
    player_->job = job;
  }
  Player::Play(settings_, *job, volume_);
}

void WQAudio::StopSound() {
  std::lock_guard<std::mutex> jobGuard(player_->lock);
  if (player_->job) player_->job->stop.store(true);
}

bool WQAudio::WaitUntilSilent(int timeoutMs) {
  std::lock_guard<std::mutex> guard(playLock_);
  return thread_->Join(timeoutMs);
}

void WQAudio::Beep() {
  Remember(kBeepName);
  // 100 ms of a 1 kHz tone at 8 kHz.
  auto job = std::make_shared<Job>();
  job->wav.rate = 8000;
  job->wav.channels = 1;
  job->wav.samples.resize(800);
  for (std::size_t i = 0; i < job->wav.samples.size(); ++i)
    job->wav.samples[i] = static_cast<std::int16_t>(12000.0 * std::sin(2.0 * M_PI * 1000.0 * static_cast<double>(i) / 8000.0));
  StartJob(std::move(job));
}

bool WQAudio::StartRecordAudioAS(SoundIn* recorder, const std::wstring& path, int maxDurationMs) {
  Util::Log("WQAudio::StartRecordAudioAS", true, Util::LogSoundIn);
  return recorder && recorder->Start(path, maxDurationMs);
}
