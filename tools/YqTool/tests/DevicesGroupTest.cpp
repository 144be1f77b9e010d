// yq-tool devices: play and record over ALSA devices of the test's configuration file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "DevicesGroup.h"
#include "Sound/WavFile.h"

namespace YqTool {
namespace {

namespace fs = std::filesystem;

TEST(DevicesGroupTest, PlayAndRecordThroughTheConfiguredDevices) {
  // The process id keeps the folders of test programs running side by side apart; a leftover
  // folder of the same name is cleared first.
  const fs::path dir = fs::temp_directory_path() / ("yq-tool-devices-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::vector<std::int16_t> samples(8000);
  // The ramp wraps around: sample 4681 is 32767 and sample 4682 is -32762. No value occurs twice
  // within the 8000 samples, so a shifted or repeated block would show in the comparison.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(i * 7);
  {
    // The scope closes the raw file, so all 16000 bytes are on disk before the capture device
    // reads it.
    std::ofstream raw(dir / "in.raw", std::ios::binary);
    raw.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
    // Both devices are ALSA's file plugin over the null device, so no sound card is needed.
    // Playback is written to out.raw; capture takes its samples from in.raw and discards its own
    // copy.
    std::ofstream(dir / "alsa.conf") << "pcm.yq_playback { type file slave.pcm { type null } file \""
                                     << (dir / "out.raw").string() << "\" format \"raw\" }\n"
                                     << "pcm.yq_capture { type file slave.pcm { type null } file \"/dev/null\" infile \""
                                     << (dir / "in.raw").string() << "\" format \"raw\" }\n";
  }
  const std::string config = (dir / "alsa.conf").string();
  std::ostringstream out, err;
  // A length of zero is refused and prints nothing to `out`, which the exact comparison after the
  // next call also shows.
  ASSERT_EQ(RunDevicesGroup({"record", (dir / "voice.wav").string(), "0", "--alsa-config", config}, out, err), 2);
  ASSERT_EQ(RunDevicesGroup({"record", (dir / "voice.wav").string(), "1", "--alsa-config", config}, out, err), 0)
      << err.str();
  EXPECT_EQ(out.str(), "1000\n");
  // 16 kHz mono: the fixture is half a second; the capture keeps returning its last block after
  // the end, so the first half of the file equals the fixture.
  Sound::WavData wav;
  std::string error;
  ASSERT_TRUE(Sound::ReadWav((dir / "voice.wav").string(), wav, error)) << error;
  ASSERT_GE(wav.samples.size(), samples.size());
  EXPECT_TRUE(std::equal(samples.begin(), samples.end(), wav.samples.begin()));
  out.str("");
  ASSERT_EQ(RunDevicesGroup({"play", (dir / "voice.wav").string(), "--alsa-config", config}, out, err), 0) << err.str();
  // The raw file has no header: two bytes for each sample that was played, the tail after the
  // fixture included.
  EXPECT_EQ(fs::file_size(dir / "out.raw"), wav.samples.size() * 2);
  EXPECT_EQ(RunDevicesGroup({"play"}, out, err), 2);
  EXPECT_EQ(RunDevicesGroup({"play", "x.wav", "--alsa-config", (dir / "none.conf").string()}, out, err), 2);
  fs::remove_all(dir);
}

TEST(DevicesGroupTest, StartReceiverRefusesBadArguments) {
  // The three refusals are no argument at all, a single word with `--data`, and two words after
  // `--data`.
  std::ostringstream out, err;
  EXPECT_EQ(RunDevicesGroup({"start-receiver"}, out, err), 2);
  EXPECT_EQ(RunDevicesGroup({"start-receiver", "sharedmem:GTA1", "--data", "/tmp/x"}, out, err), 2);
  EXPECT_EQ(RunDevicesGroup({"start-receiver", "--data", "/tmp/x", "a", "b"}, out, err), 2);
}

}  // namespace
}  // namespace YqTool
