// The media screens walked from Home as a user does: a recording deleted from View/Listen leaves
// the media folder, and a voice note recorded from "Voice Rec" lands in the dated media
// sub-folder. The capture device is ALSA's file plugin fed with a recording sox made.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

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

class MediaScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    // ALSA reads only this configuration: capture from a raw tone, playback into nothing.
    folder_ = fs::temp_directory_path() / ("yq-e2e-media-" + std::to_string(::getpid()));
    fs::create_directories(folder_);
    ASSERT_EQ(std::system(("sox -q -n -r 16000 -c 1 -b 16 -e signed -t raw '" + (folder_ / "tone.raw").string() +
                           "' synth 30 sine 440")
                              .c_str()),
              0);
    std::ofstream(folder_ / "asound.conf")
        << "pcm.!default { type file slave.pcm { type null } file \"/dev/null\" infile \""
        << (folder_ / "tone.raw").string() << "\" format \"raw\" }\n";
    ::setenv("ALSA_CONFIG_PATH", (folder_ / "asound.conf").c_str(), 1);
  }
  void TearDown() override {
    if (session_) {
      EXPECT_EQ(session_->Stop(), 0) << "YQ ends cleanly after the scenario";
    }
    ::unsetenv("ALSA_CONFIG_PATH");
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
      if (entry.path().extension() == ".wav" && entry.file_size() > 44) recorded = entry.path();
    }
    if (recorded.empty()) {
      ASSERT_TRUE(Run("?").Ok());
    }
  }
  ASSERT_FALSE(recorded.empty()) << "no recording in " << MediaFolder(session_->DeviceRoot());
  EXPECT_EQ(recorded.parent_path().parent_path(), MediaFolder(session_->DeviceRoot())) << "a dated sub-folder";
  // The file-fed capture device delivers faster than real time, so three seconds of waiting give a
  // longer note; that it is shorter than the ten-minute limit shows that Stop ended it.
  EXPECT_EQ(Output("soxi -r '" + recorded.string() + "'"), "16000\n");
  const double seconds = std::atof(Output("soxi -D '" + recorded.string() + "'").c_str());
  EXPECT_GT(seconds, 2.0) << recorded;
  EXPECT_LT(seconds, 600.0) << recorded;
}

}  // namespace
