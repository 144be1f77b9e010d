// The media screens walked from Home as a user does: a recording deleted from View/Listen leaves
// the media folder, and a voice note recorded from "Voice Rec" lands in the dated media
// sub-folder. The capture device is ALSA's file plugin reading a tone sox made through a FIFO
// that a feeder fills at the microphone's real rate: unfed, the plugin delivers as fast as it is
// read, and a few seconds of waiting would reach the recorder's ten-minute limit.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "E2eSession/E2eSession.h"

namespace {

namespace fs = std::filesystem;

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
    ::pclose(pipe);
  }
  return out;
}

fs::path MediaFolder(const fs::path& root) { return root / "Mounted Volume" / "YQ Data" / "Media"; }

// Stands in for the microphone's clock: writes 16 kHz mono 16-bit samples into a FIFO 20 ms at a
// time. The FIFO is held open for reading and writing, so neither end blocks on open, and writes
// never block: what the program does not read while the small pipe is full is dropped, as a
// microphone's samples are.
class PacedToneFeed {
 public:
  PacedToneFeed(const fs::path& fifo, std::vector<char> samples) : samples_(std::move(samples)) {
    if (::mkfifo(fifo.c_str(), 0600) != 0) return;
    fd_ = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    if (fd_ < 0) return;
    ::fcntl(fd_, F_SETPIPE_SZ, 4096);
    thread_ = std::thread([this] { Run(); });
  }
  ~PacedToneFeed() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    if (fd_ >= 0) ::close(fd_);
  }
  bool Ok() const { return fd_ >= 0 && !samples_.empty(); }

 private:
  void Run() {
    constexpr std::size_t kChunk = 16000 * 2 / 50;
    std::size_t at = 0;
    auto next = std::chrono::steady_clock::now();
    while (!stop_) {
      for (std::size_t i = 0; i < kChunk; ++i, at = (at + 1) % samples_.size()) chunk_[i] = samples_[at];
      (void)!::write(fd_, chunk_, kChunk);
      next += std::chrono::milliseconds(20);
      std::this_thread::sleep_until(next);
    }
  }

  std::vector<char> samples_;
  char chunk_[16000 * 2 / 50] = {};
  int fd_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The recorder writes the WAV header's lengths when it closes the file: until then the file is
// not the finished note.
bool FinishedWav(const fs::path& file) {
  std::error_code error;
  const auto size = fs::file_size(file, error);
  if (error || size <= 44) return false;
  const long long samples = std::atoll(Output("soxi -s '" + file.string() + "' 2>/dev/null").c_str());
  return samples > 0 && static_cast<unsigned long long>(44 + 2 * samples) == size;
}

class MediaScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // ALSA reads only this configuration: capture from a raw tone, playback into nothing.
    folder_ = fs::temp_directory_path() / ("yq-e2e-media-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    ASSERT_EQ(std::system(("sox -q -n -r 16000 -c 1 -b 16 -e signed -t raw '" + (folder_ / "tone.raw").string() +
                           "' synth 1 sine 440")
                              .c_str()),
              0);
    std::ifstream tone(folder_ / "tone.raw", std::ios::binary);
    feed_ = std::make_unique<PacedToneFeed>(folder_ / "microphone",
                                            std::vector<char>(std::istreambuf_iterator<char>(tone), {}));
    ASSERT_TRUE(feed_->Ok());
    std::ofstream(folder_ / "asound.conf")
        << "pcm.!default { type file slave.pcm { type null } file \"/dev/null\" infile \""
        << (folder_ / "microphone").string() << "\" format \"raw\" }\n";
    ::setenv("ALSA_CONFIG_PATH", (folder_ / "asound.conf").c_str(), 1);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    ::unsetenv("ALSA_CONFIG_PATH");
    feed_.reset();
    fs::remove_all(folder_);
  }
  void StartSession(E2e::SessionOptions options = {}) {
    session_ = std::make_unique<E2e::E2eSession>(std::move(options));
    std::string error;
    ASSERT_TRUE(session_->Start(error)) << error << "\n" << session_->Trace().substr(0, 4000);
  }
  E2e::CommandResult Run(const std::string& text) { return session_->Run(text); }
  void Home() {
    ASSERT_TRUE(Run("PressHardwareKey(HOME)").Ok());
    ASSERT_EQ(session_->CurrentScreenId(), 168);
  }

  fs::path folder_;
  std::unique_ptr<PacedToneFeed> feed_;
  std::unique_ptr<E2e::E2eSession> session_;
};

TEST_F(MediaScenario, ARecordingDeletedInViewListenIsGoneFromTheMediaFolder) {
  E2e::SessionOptions options;
  options.prepareRoot = [](const fs::path& root) {
    fs::create_directories(MediaFolder(root));
    return std::system(("sox -q -n -r 16000 -c 1 '" + (MediaFolder(root) / "note.wav").string() + "' synth 1 sine 300")
                           .c_str()) == 0;
  };
  StartSession(options);
  Home();
  ASSERT_TRUE(session_->Tap("View/Listen").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 442);
  ASSERT_TRUE(session_->Tap("Audio").Ok());
  session_->Shot("442-e2e-sounds");
  ASSERT_TRUE(session_->Tap("Delete").Ok());
  // The question's buttons: "No" has the focus, "Yes" is to its right.
  ASSERT_TRUE(Run("PressHardwareKey(RIGHT)").Ok());
  ASSERT_TRUE(Run("PressHardwareKey(ACTION)").Ok());
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Each answer is one more turn of the program's loop.
  while (fs::exists(MediaFolder(session_->DeviceRoot()) / "note.wav") && std::chrono::steady_clock::now() < deadline) {
    ASSERT_TRUE(Run("?").Ok());
  }
  EXPECT_FALSE(fs::exists(MediaFolder(session_->DeviceRoot()) / "note.wav"));
  EXPECT_EQ(session_->CurrentScreenId(), 442);
}

TEST_F(MediaScenario, VoiceRecStartAndStopLeaveAWavInTheDatedMediaFolder) {
  E2e::SessionOptions options;
  options.settings = {"Stng/Survey/PhotoAndVoice/InternalMemory=on", "Stng/Survey/PhotoAndVoice/SDCard=off"};
  StartSession(options);
  Home();
  ASSERT_TRUE(session_->Tap("Voice Rec").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 233);
  ASSERT_TRUE(session_->Tap("Start Recording").Ok());
  // Three seconds of recording, as a user waits.
  const auto started = std::chrono::steady_clock::now();
  while (std::chrono::steady_clock::now() - started < std::chrono::seconds(3)) {
    ASSERT_TRUE(Run("?").Ok());
  }
  ASSERT_TRUE(session_->Tap("Start Recording").Ok()) << "the same button stops";
  fs::path recorded;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (recorded.empty() && std::chrono::steady_clock::now() < deadline) {
    for (const auto& entry : fs::recursive_directory_iterator(MediaFolder(session_->DeviceRoot()))) {
      if (entry.path().extension() == ".wav" && FinishedWav(entry.path())) recorded = entry.path();
    }
    if (recorded.empty()) {
      ASSERT_TRUE(Run("?").Ok());
    }
  }
  ASSERT_FALSE(recorded.empty()) << "no finished recording in " << MediaFolder(session_->DeviceRoot());
  EXPECT_EQ(recorded.parent_path().parent_path(), MediaFolder(session_->DeviceRoot())) << "a dated sub-folder";
  // Three seconds at the microphone's rate, give or take the program's turns; shorter than the
  // ten-minute limit shows that Stop ended it.
  EXPECT_EQ(Output("soxi -r '" + recorded.string() + "'"), "16000\n");
  const double seconds = std::atof(Output("soxi -D '" + recorded.string() + "'").c_str());
  EXPECT_GT(seconds, 2.0) << recorded;
  EXPECT_LT(seconds, 60.0) << recorded;
}

// The filter screen is shared by the lists: opened from "Audio Files" it speaks of audio files,
// also after another list (the points) set it last.
TEST_F(MediaScenario, TheAudioFilesFilterIsTitledForAudioFiles) {
  StartSession();
  Home();
  ASSERT_TRUE(session_->Tap("Points").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 5);
  Home();
  ASSERT_TRUE(session_->Tap("Audio Files").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 12);
  ASSERT_TRUE(session_->Tap("Filter").Ok());
  ASSERT_EQ(session_->CurrentScreenId(), 173) << session_->CurrentScreenObject();
  EXPECT_EQ(session_->Value(session_->CurrentScreenObject(), "Title"), "Audio files to Show");
  session_->Shot("173-e2e-audio-filter");
}

}  // namespace
