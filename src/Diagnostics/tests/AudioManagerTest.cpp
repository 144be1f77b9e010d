// Recordings into RIFF/WAVE files: the bytes of the header, every failing step's code and text on
// the debugger output, the real capture over an ALSA device fed from a raw fixture, and where
// sounds are looked up.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <chrono>
#include <filesystem>
#include <algorithm>
#include <fstream>

#include "DiagnosticsCoreFixture.h"
#include "Diagnostics/Helpers/CKP4AudioManager.h"
#include "Sound/AlsaSettings.h"
#include "Sound/AlsaWaveIn.h"
#include "Utils/Logging/DebugOutput.h"
#include "Utils/Text/TextConversion.h"

namespace {

using Diagnostics::CKP4AudioManager;

// Fails the chosen step (1 open ... 5 wait) with the chosen code; fills the buffer with a ramp.
struct FakeWaveIn : Sound::IWaveIn {
  int failStep = 0;
  int code = 0;
  // Points to the fixture's counter, because the fake itself belongs to whoever called the factory
  // and may be gone when the test checks.
  int* closes = nullptr;
  // Steps count from 1, so a failStep of 0 matches none and every step succeeds.
  int Answer(int step) const { return step == failStep ? code : 0; }
  int Open(int, const Sound::WaveFormat&) override { return Answer(1); }
  int Prepare(Sound::WaveInBuffer&) override { return Answer(2); }
  int AddBuffer(Sound::WaveInBuffer&) override { return Answer(3); }
  int Start() override { return Answer(4); }
  // The buffer is filled even when this step is the failing one, so only the returned code tells
  // the caller that the recording is bad.
  int WaitAndUnprepare(Sound::WaveInBuffer& buffer) override {
    for (std::size_t i = 0; i < buffer.length; ++i) buffer.data[i] = static_cast<std::uint8_t>(i);
    buffer.bytesRecorded = buffer.length;
    return Answer(5);
  }
  int Close() override {
    ++*closes;
    return 0;
  }
};

// Collects the debugger output and the number of Close calls for each test; the wave-in factory
// and the playback sink are static, so TearDown has to reset them for the next test.
class AudioManagerTest : public DiagnosticsCoreTest {
 protected:
  void SetUp() override {
    DiagnosticsCoreTest::SetUp();
    Util::SetDebugOutputSink([this](const std::wstring& text) { debug_ += Util::WideToUtf8(text); });
  }
  void TearDown() override {
    // The sink captures this fixture and must be gone before the fixture is.
    Util::SetDebugOutputSink({});
    CKP4AudioManager::SetWaveInFactory({});
    CKP4AudioManager::SetPlaybackSink({});
    DiagnosticsCoreTest::TearDown();
  }
  // The factory copies step and code and makes a new fake on each call, while the Close calls of
  // all fakes add up in closes_.
  void UseFake(int failStep, int code) {
    CKP4AudioManager::SetWaveInFactory([this, failStep, code] {
      auto fake = std::make_unique<FakeWaveIn>();
      fake->failStep = failStep;
      fake->code = code;
      fake->closes = &closes_;
      return fake;
    });
  }
  std::string debug_;
  int closes_ = 0;
};

// Builds the expected 46 bytes: 12 for RIFF, its length and WAVE, 8 + 18 for the format record, 8
// for the head of the data record.
std::string ExpectedHeader(std::uint32_t dataLength) {
  std::string header("RIFF", 4);
  // Appends the lowest byte first, whatever the machine's byte order: 44000 is 0xABE0 and becomes
  // E0 AB 00 00.
  const auto le = [&header](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  // The RIFF length leaves out its own first 8 bytes: 46 + dataLength - 8, so 286038 for 286000
  // bytes of data.
  le(18 + dataLength + 20, 4);
  header += "WAVEfmt ";
  le(18, 4);
  le(1, 2);      // PCM
  le(1, 2);      // mono
  le(44000, 4);  // samples per second
  le(44000, 4);  // bytes per second
  le(1, 2);      // block alignment
  le(8, 2);      // bits
  le(0, 2);      // extra size
  header += "data";
  le(dataLength, 4);
  return header;
}

TEST_F(AudioManagerTest, RecordingOfTheAlsaDeviceWritesTheFixtureAfterA46ByteHeader) {
  // 6500 ms at 44000 bytes a second: 286000 samples, a ramp so that order and offset show.
  const std::string raw = root_ + "/input.raw";
  std::string samples(286000, '\0');
  // 7 is odd, so the low byte runs through all 256 values before it repeats; a shift by anything
  // but a multiple of 256 shows.
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<char>((i * 7) & 0xFF);
  // The temporary stream closes at the end of the statement, so the fixture is complete before the
  // capture opens it.
  std::ofstream(raw, std::ios::binary) << samples;
  // The file plugin over a null slave needs no sound hardware: captured samples come from infile,
  // and /dev/null takes the plugin's output.
  const std::string config = "pcm.yq_capture { type file slave.pcm { type null } file \"/dev/null\" infile \"" + raw +
                             "\" format \"raw\" }\n";
  CKP4AudioManager::SetWaveInFactory(
      [config] { return std::make_unique<Sound::AlsaWaveIn>(Sound::AlsaSettings::FromConfigText(config)); });

  const std::string out = root_ + "/mic_test.wav";
  ASSERT_TRUE(CKP4AudioManager::RecordToFile(Util::Utf8ToWide(out), 6500)) << debug_;
  const std::string file = ReadWhole(out);
  ASSERT_EQ(file.size(), 46u + 286000u);
  EXPECT_EQ(file.substr(0, 46), ExpectedHeader(286000));
  const std::string got = file.substr(46);
  // Reads as many samples as got holds, which the size assertion above has made equal to the
  // fixture's length.
  const auto differ = std::mismatch(got.begin(), got.end(), samples.begin());
  EXPECT_EQ(differ.first - got.begin(), static_cast<long>(got.size())) << "the samples differ from here on: " << ::testing::PrintToString(got.substr(0, 12));
  EXPECT_NE(debug_.find("Recording  6500 ms to \"" + out + "\": M08 44000Hz (  286000 bytes)\r\n"), std::string::npos)
      << debug_;
  EXPECT_NE(debug_.find("Finished audio capturing from input device.\r\n"), std::string::npos);
  // The text is 30 characters long with its CR LF, so this also proves that nothing was logged
  // after it.
  EXPECT_EQ(debug_.substr(debug_.size() - 30), "Wave file sucessfully saved.\r\n");

  // Independent readers agree on the format and the length.
  const std::string python = "python3 -c \"import wave,sys; w=wave.open(sys.argv[1]); "
                             "sys.exit(0 if (w.getnchannels(),w.getsampwidth(),w.getframerate(),w.getnframes())"
                             "==(1,1,44000,286000) else 1)\" '" + out + "'";
  EXPECT_EQ(std::system(python.c_str()), 0);
  // soxi is optional: its check runs only where the tool is installed, while the Python check
  // above is required.
  if (std::system("command -v soxi >/dev/null 2>&1") == 0) {
    const std::string soxi = "test \"$(soxi -r '" + out + "') $(soxi -c '" + out + "') $(soxi -s '" + out +
                             "')\" = '44000 1 286000'";
    EXPECT_EQ(std::system(soxi.c_str()), 0);
  }
}

// Walks a failure through each capture step. A failed open leaves nothing to close, hence 0
// closes; from the second step on the device is open and must be closed exactly once.
TEST_F(AudioManagerTest, EveryFailingCaptureStepEndsWithItsCodeAndTextAndNoFile) {
  struct Case {
    int step;
    int code;
    const char* text;
    int closes;
  };
  const Case cases[] = {
      {1, 2, "waveInOpen failed. mr=00000002\r\n", 0},
      {2, 11, "waveInPrepareHeader failed. mr=0000000b\r\n", 1},
      {3, 5, "IsErrorMediaResult failed. mr=00000005\r\n", 1},
      {4, 1, "waveInStart failed. mr=00000001\r\n", 1},
      // The wait has no text of its own: only the summary names its code.
      {5, 19, nullptr, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Output and count pile up over the fixture's life, so each case starts them afresh.
    debug_.clear();
    closes_ = 0;
    UseFake(c.step, c.code);
    const std::string out = root_ + "/failed.wav";
    EXPECT_EQ(CKP4AudioManager::RecordWave(Util::Utf8ToWide(out), -1, CKP4AudioManager::RecordingFormat(), 100), c.code);
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_EQ(closes_, c.closes);
    if (c.text) {
      EXPECT_NE(debug_.find(c.text), std::string::npos) << debug_;
    } else {
      EXPECT_EQ(debug_.find("failed. mr="), std::string::npos) << debug_;
    }
    char summary[64];
    // The code is printed as eight hex digits: 19 from the wait step reads 00000013.
    std::snprintf(summary, sizeof summary, "RecordWaveBuffer failed, mr=%08x\r\n", static_cast<unsigned>(c.code));
    EXPECT_NE(debug_.find(summary), std::string::npos);
    EXPECT_EQ(debug_.find("Capture completed"), std::string::npos);
  }
}

TEST_F(AudioManagerTest, BufferThatCannotBeHadAndUnwritableFiles) {
  // No capture step fails here, so the errors below come from the buffer or the file.
  UseFake(0, 0);
  const std::wstring out = Util::Utf8ToWide(root_ + "/never.wav");
  // The size follows from the format, 44 bytes per millisecond: -5 ms gives the -220 in the text,
  // and the result is 7 before a file is made.
  EXPECT_EQ(CKP4AudioManager::RecordWave(out, -1, CKP4AudioManager::RecordingFormat(), -5), 7);
  EXPECT_NE(debug_.find("Unable to allocate -220 bytes for -5 ms of audio data\r\n"), std::string::npos) << debug_;
  EXPECT_FALSE(CKP4AudioManager::RecordToFile(out, -5));
  EXPECT_FALSE(std::filesystem::exists(root_ + "/never.wav"));

  // A folder that is missing: the file cannot be made; the errno is the error code.
  debug_.clear();
  const std::string missing = root_ + "/no/such/folder.wav";
  EXPECT_FALSE(CKP4AudioManager::RecordToFile(Util::Utf8ToWide(missing), 10));
  EXPECT_NE(debug_.find("Wave file created. Writing... " + missing + "\r\nError opening " + missing +
                        ". Error code = 0x00000002\n"),
            std::string::npos)
      << debug_;
  EXPECT_NE(debug_.find("RecordWaveBuffer failed, mr=00000001\r\n"), std::string::npos);

  // A folder in the file's place: the system's error code for a refused access.
  debug_.clear();
  EXPECT_FALSE(CKP4AudioManager::RecordToFile(Util::Utf8ToWide(root_), 10));
  EXPECT_NE(debug_.find("Error opening " + root_ + ". Error code = 0x00000005\n"), std::string::npos) << debug_;

  // A full device fails the first write, the RIFF header.
  debug_.clear();
  const std::uint8_t data[4] = {1, 2, 3, 4};
  // /dev/full opens normally and refuses the data with "no space left", which reaches the write
  // error that the two failed opens above cannot.
  EXPECT_EQ(CKP4AudioManager::WriteWaveFile(L"/dev/full", CKP4AudioManager::RecordingFormat(), 4, data), 1);
  EXPECT_NE(debug_.find("Error writing file header\r\n"), std::string::npos) << debug_;
  EXPECT_EQ(debug_.find("sucessfully"), std::string::npos);
}

TEST_F(AudioManagerTest, TheCaptureEndsFiftyMillisecondsAfterTheBufferIsFull) {
  UseFake(0, 0);
  Sound::WaveInBuffer header;
  // 44 bytes are 1 ms of sound and the fake fills them at once, so nearly all the measured time is
  // the extra wait. Only a lower bound is checked, which a slow machine cannot break.
  std::vector<std::uint8_t> buffer(44);
  header.data = buffer.data();
  header.length = buffer.size();
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CKP4AudioManager::CaptureBuffer(header, -1, CKP4AudioManager::RecordingFormat()), 0);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(50));
  EXPECT_NE(debug_.find("Finished audio capturing from input device.\r\n"), std::string::npos);
}

// Two extra bytes move everything behind them: the format record grows from 18 to 20, the header
// from 46 to 48, and the RIFF length is 20 + 3 + 20 = 43, or 51 - 8.
TEST_F(AudioManagerTest, ExtraFormatBytesLengthenTheFormatRecord) {
  Sound::WaveFormat format = CKP4AudioManager::RecordingFormat();
  format.extra = {0xAB, 0xCD};
  const std::uint8_t data[3] = {9, 8, 7};
  const std::string out = root_ + "/extra.wav";
  ASSERT_EQ(CKP4AudioManager::WriteWaveFile(Util::Utf8ToWide(out), format, 3, data), 0);
  const std::string file = ReadWhole(out);
  ASSERT_EQ(file.size(), 48u + 3u);
  // One byte is enough to compare, since 43 fits in the lowest byte of the length.
  EXPECT_EQ(static_cast<unsigned char>(file[4]), 20 + 3 + 20);  // RIFF size: file size minus 8
  EXPECT_EQ(static_cast<unsigned char>(file[16]), 20);           // fmtLen
  // The explicit length keeps the zero byte; without it the string would end after \x02.
  EXPECT_EQ(file.substr(36, 4), std::string("\x02\0\xAB\xCD", 4));  // extra size, then the bytes
  EXPECT_EQ(file.substr(40, 4), "data");
  EXPECT_EQ(file.substr(44, 4), std::string("\x03\0\0\0", 4));
  EXPECT_EQ(file.substr(48), "\x09\x08\x07");
}

// Played files and recordings alike are the program folder's "Sounds", even where the data
// folder holds a file of the name.
TEST_F(AudioManagerTest, SoundsAreTheProgramFoldersSounds) {
  std::vector<std::wstring> played;
  // The sink refers to a local of this test; TearDown replaces it before another test can play a
  // sound.
  CKP4AudioManager::SetPlaybackSink([&played](const std::wstring& path) { played.push_back(path); });
  const std::wstring sound =
      (std::filesystem::path(Util::GetProgramDirectory()) / "Sounds" / "gprs_status.wav").wstring();
  EXPECT_EQ(CKP4AudioManager::SoundPath(L"gprs_status.wav"), sound);
  std::filesystem::create_directories(root_ + "/data/Sounds");
  // A decoy of the same name: a lookup that preferred the data folder would hand this path to the
  // sink.
  std::ofstream(root_ + "/data/Sounds/gprs_status.wav") << "x";
  CKP4AudioManager::PlayFile(L"gprs_status.wav");
  // Comparing the whole list also proves that the sink was called exactly once.
  EXPECT_EQ(played, std::vector<std::wstring>{sound});
}

}  // namespace
