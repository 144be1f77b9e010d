// The sound layer over ALSA devices of the test's own configuration: the "file" plugin over
// "null" keeps what was played in a file, and its "infile" feeds the capture from a raw fixture.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "Sound/DummyAudio.h"
#include "Sound/SoundIn.h"
#include "Sound/WQAudio.h"
#include "Sound/WavFile.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;

class SoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("yq-sound-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  Sound::AlsaSettings Devices() const {
    const std::string text =
        "pcm.yq_playback { type file slave.pcm { type null } file \"" + (dir_ / "played.raw").string() +
        "\" format \"raw\" }\n"
        "pcm.yq_capture { type file slave.pcm { type null } file \"/dev/null\" infile \"" +
        (dir_ / "fixture.raw").string() + "\" format \"raw\" }\n";
    return Sound::AlsaSettings::FromConfigText(text);
  }

  std::vector<std::int16_t> Tone(std::size_t count) const {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<std::int16_t>((i * 977) % 60000) - 30000;
    return samples;
  }

  std::string WriteWav(const std::vector<std::int16_t>& samples, int rate, int channels) {
    const std::string path = (dir_ / "sound.wav").string();
    Sound::WavWriter writer;
    std::string error;
    EXPECT_TRUE(writer.Open(path, rate, channels, error)) << error;
    writer.Write(samples.data(), samples.size() / static_cast<std::size_t>(channels));
    return path;
  }

  std::vector<std::int16_t> ReadRaw(const fs::path& path) const {
    std::ifstream file(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
  }

  static std::string Run(const std::string& command) {
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[256];
      while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
      ::pclose(pipe);
    }
    return out;
  }

  fs::path dir_;
};

TEST_F(SoundTest, PlayedSamplesAreTheFilesAtTheSetVolume) {
  const auto samples = Tone(4410 * 2);
  const std::string path = WriteWav(samples, 22050, 2);
  struct Case { int percent; std::uint16_t word; };
  for (Case c : {Case{100, 0xFFFF}, Case{50, 32767}, Case{1, 655}, Case{0, 0}}) {
    WQAudio audio(Devices());
    audio.SetVolume(c.percent);
    EXPECT_EQ(audio.GetVolumeWord(), c.word);
    audio.PlaySnd(Util::Utf8ToWide(path));
    ASSERT_TRUE(audio.WaitUntilSilent(10000));
    const auto played = ReadRaw(dir_ / "played.raw");
    ASSERT_EQ(played.size(), samples.size()) << c.percent;
    for (std::size_t i = 0; i < samples.size(); ++i)
      ASSERT_EQ(played[i], static_cast<std::int16_t>(samples[i] * c.word / 0xFFFF)) << c.percent << " at " << i;
    EXPECT_EQ(audio.GetPlayedSounds(), std::vector<std::wstring>{Util::Utf8ToWide(path)});
  }
}

TEST_F(SoundTest, SoundsAreRememberedEvenWhenTheyCannotBePlayed) {
  Sound::AlsaSettings broken = Sound::AlsaSettings::FromConfigText("pcm.other { type null }\n");
  WQAudio audio(broken);
  audio.PlaySnd(L"Sounds\\connection.wav");  // no such file, no such device
  audio.Beep();
  audio.PlaySndNoStop(L"missing.wav");
  EXPECT_TRUE(audio.WaitUntilSilent(10000));
  EXPECT_EQ(audio.GetPlayedSounds(),
            (std::vector<std::wstring>{L"Sounds\\connection.wav", WQAudio::kBeepName, L"missing.wav"}));
  DummyAudio dummy;
  dummy.PlaySnd(L"x.wav");
  EXPECT_FALSE(dummy.IsReal());
  EXPECT_TRUE(audio.IsReal());
}

TEST_F(SoundTest, BeepAndSynchronousPlayReachTheDevice) {
  WQAudio audio(Devices());
  audio.Beep();
  ASSERT_TRUE(audio.WaitUntilSilent(10000));
  EXPECT_EQ(ReadRaw(dir_ / "played.raw").size(), 800u);
  const auto samples = Tone(1000);
  audio.PlaySndNoStop(Util::Utf8ToWide(WriteWav(samples, 8000, 1)));
  EXPECT_EQ(ReadRaw(dir_ / "played.raw"), samples);
}

TEST_F(SoundTest, RecordingWritesTheCapturedFixtureAsWav) {
  const auto fixture = Tone(16000 / 2);  // 500 ms at 16 kHz mono
  {
    std::ofstream raw(dir_ / "fixture.raw", std::ios::binary);
    raw.write(reinterpret_cast<const char*>(fixture.data()), static_cast<std::streamsize>(fixture.size() * 2));
  }
  SoundIn recorder(Devices());
  WQAudio audio(Devices(), &recorder);
  EXPECT_EQ(recorder.GetCurrentDuration(), 0);
  const std::string out = (dir_ / "voice.wav").string();
  ASSERT_TRUE(audio.StartRecordAudioAS(Util::Utf8ToWide(out), 500));
  recorder.WaitUntilIdle();
  EXPECT_EQ(recorder.GetState(), SoundIn::kIdle);
  EXPECT_FALSE(recorder.IsRecording());
  EXPECT_EQ(recorder.GetLastError(), "");
  EXPECT_EQ(recorder.GetCurrentDuration(), 500);
  EXPECT_EQ(recorder.GetMaxDuration(), 500);

  Sound::WavData wav;
  std::string error;
  ASSERT_TRUE(Sound::ReadWav(out, wav, error)) << error;
  EXPECT_EQ(wav.rate, 16000);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.samples, fixture);
  // An independent reader agrees on the header.
  EXPECT_EQ(Run("soxi -r '" + out + "'"), "16000\n");
  EXPECT_EQ(Run("soxi -c '" + out + "'"), "1\n");
  EXPECT_EQ(Run("soxi -D '" + out + "'"), "0.500000\n");
}

TEST_F(SoundTest, RecorderRefusalsAndFailures) {
  SoundIn recorder(Sound::AlsaSettings::FromConfigText("pcm.other { type null }\n"));
  EXPECT_FALSE(recorder.Start(Util::Utf8ToWide((dir_ / "a.wav").string()), 0));
  EXPECT_FALSE(recorder.Start(Util::Utf8ToWide((dir_ / "a.wav").string()), -5));
  ASSERT_TRUE(recorder.Start(Util::Utf8ToWide((dir_ / "a.wav").string()), 1000));
  recorder.WaitIdle();
  EXPECT_NE(recorder.GetLastError().find("cannot open yq_capture"), std::string::npos);
  WQAudio noRecorder(Devices());
  EXPECT_FALSE(noRecorder.StartRecordAudioAS(L"x.wav", 1000));
  // No sound card here, and a mixer card that does not exist never has one.
  Sound::AlsaSettings noMixer;
  noMixer.mixerCard = "hw:97";
  EXPECT_EQ(SoundIn(noMixer).GetMicrophoneVolume(), -1);
}

// Every later thread creation of this process fails as when the kernel runs out of tasks; only
// for a death test's child, which ends right after.
void RefuseNewThreads() {
  sock_filter rules[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_clone3, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EAGAIN & SECCOMP_RET_DATA)),
  };
  sock_fprog program{static_cast<unsigned short>(sizeof rules / sizeof rules[0]), rules};
  if (prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) std::_Exit(3);
  if (prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) != 0) std::_Exit(4);
}

// A recording thread that cannot be made is a refused start that leaves the input idle: nobody
// waits for a recording that never runs, and later starts are not refused as "already recording".
TEST_F(SoundTest, AStartWithoutItsThreadIsRefusedAndLeavesTheInputIdle) {
  const std::wstring path = Util::Utf8ToWide((dir_ / "a.wav").string());
  EXPECT_EXIT(
      {
        SoundIn recorder(Devices());
        RefuseNewThreads();
        int code = 0;
        try {
          if (recorder.Start(path, 1000)) code |= 1;
          if (recorder.GetState() != SoundIn::kIdle) code |= 2;
          recorder.WaitUntilIdle();
          if (recorder.GetLastError().empty()) code |= 4;
        } catch (...) {
          code |= 16;
        }
        std::_Exit(code);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(SoundTest, StopEndsALongRecordingEarly) {
  {
    std::ofstream raw(dir_ / "fixture.raw", std::ios::binary);
    const auto fixture = Tone(16000);
    raw.write(reinterpret_cast<const char*>(fixture.data()), static_cast<std::streamsize>(fixture.size() * 2));
  }
  SoundIn recorder(Devices());
  ASSERT_TRUE(recorder.Start(Util::Utf8ToWide((dir_ / "long.wav").string()), 60 * 1000));
  EXPECT_FALSE(recorder.Start(Util::Utf8ToWide((dir_ / "other.wav").string()), 1000));
  recorder.Stop();
  EXPECT_EQ(recorder.GetState(), SoundIn::kIdle);
  EXPECT_LT(recorder.GetCurrentDuration(), 60 * 1000);
}

}  // namespace
