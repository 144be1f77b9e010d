// The sound tests: the speaker's music, and the microphone's recording over a held fake input
// device, played back once when both the countdown and this run's recording are over.

#include <atomic>
#include <filesystem>
#include <mutex>

#include "DiagnosticsScreensFixture.h"
#include "Diagnostics/Helpers/CKP4AudioManager.h"
#include "Diagnostics/Models/TestResultsIni.h"
#include "Screens/Diagnostics/Screens/CKP4LocalTestScreenBase.h"
#include "Support/HeldGate.h"
#include "Support/WaitFor.h"
#include "Utils/Text/TextConversion.h"

using namespace Diagnostics;

namespace {

// Fills the buffer with silence; a gate, when set, holds the capture.
struct HeldWaveIn : Sound::IWaveIn {
  TestSupport::HeldGate* gate;
  explicit HeldWaveIn(TestSupport::HeldGate* held) : gate(held) {}
  int Open(int, const Sound::WaveFormat&) override { return 0; }
  int Prepare(Sound::WaveInBuffer&) override { return 0; }
  int AddBuffer(Sound::WaveInBuffer&) override { return 0; }
  int Start() override { return 0; }
  int WaitAndUnprepare(Sound::WaveInBuffer& buffer) override {
    if (gate) gate->Enter();
    std::fill(buffer.data, buffer.data + buffer.length, std::uint8_t{0x80});
    buffer.bytesRecorded = buffer.length;
    return 0;
  }
  int Close() override { return 0; }
};

class AudioTestScreensTest : public DiagnosticsScreensTest {
 protected:
  void SetUp() override {
    DiagnosticsScreensTest::SetUp();
    // The program's own sounds, which the recordings join.
    std::filesystem::create_directories(root_ + "/program/Sounds");
    TestResultsIni().Clear();
    CKP4AudioManager::SetPlaybackSink([this](const std::wstring& path) {
      std::lock_guard<std::mutex> guard(lock_);
      played_.push_back(path);
    });
    CKP4AudioManager::SetWaveInFactory([this] { return std::make_unique<HeldWaveIn>(gate_.load()); });
  }
  void TearDown() override {
    DiagnosticsScreensTest::TearDown();
    CKP4AudioManager::SetPlaybackSink({});
    CKP4AudioManager::SetWaveInFactory({});
    TestResultsIni().Clear();
  }
  CKP4LocalTestScreenBase* Screen() { return dynamic_cast<CKP4LocalTestScreenBase*>(Current()); }
  std::vector<std::wstring> Played() {
    std::lock_guard<std::mutex> guard(lock_);
    return played_;
  }
  void Tick() {
    clock_.Advance(1000);
    Step();
  }
  std::mutex lock_;
  std::vector<std::wstring> played_;
  std::atomic<TestSupport::HeldGate*> gate_{nullptr};
};

TEST_F(AudioTestScreensTest, TheSpeakerTestPlaysTheMusicAndLeadsTheChain) {
  Show(80);
  EXPECT_EQ(ButtonNamed(L"Back"), nullptr);
  Run(ButtonNamed(L"Start")->GetCommand());
  ASSERT_EQ(Played().size(), 1u);
  EXPECT_NE(Played()[0].find(L"Sounds/audio_test_two_channels.wav"), std::wstring::npos);
  Run(ButtonNamed(L"Next")->GetCommand());
  EXPECT_EQ(CurrentId(), 79);
}

TEST_F(AudioTestScreensTest, TheRecordingIsPlayedOnceWhenBothItAndTheCountdownAreOver) {
  Show(79);
  TestSupport::HeldGate gate;
  gate_ = &gate;
  Run(Screen()->GetStartButton()->GetCommand());
  gate.WaitEntered();
  for (int tick = 0; tick < 5; ++tick) Tick();
  EXPECT_EQ(Screen()->GetCountdownDisplay()->GetCaption().ToWide(), L"Finished");
  // The recording is still being captured: nothing old is played.
  EXPECT_TRUE(Played().empty());
  gate_ = nullptr;
  gate.Release();
  ASSERT_TRUE(TestSupport::WaitFor([this] {
    RunUntilIdle();
    return !Played().empty();
  }));
  const std::string file = root_ + "/program/Sounds/mic_test.wav";
  EXPECT_EQ(Played(), std::vector<std::wstring>{Util::Utf8ToWide(file)});
  EXPECT_EQ(std::filesystem::file_size(file), 46u + 286000u);
  Run(ButtonNamed(L"Repeat")->GetCommand());
  EXPECT_EQ(Played().size(), 2u);
  Run(ButtonNamed(L"Passed")->GetCommand());
  Show(380);
  EXPECT_NE(ReadWhole(ResultsFile()).find("[Microphone Test]\nResult=1\n"), std::string::npos);
}

TEST_F(AudioTestScreensTest, ARecordingDoneBeforeTheCountdownPlaysAtItsEnd) {
  Show(73);
  Run(Screen()->GetStartButton()->GetCommand());
  ASSERT_TRUE(TestSupport::WaitFor(
      [this] { return std::filesystem::exists(root_ + "/program/Sounds/headset_mic_test.wav"); }));
  for (int tick = 0; tick < 4; ++tick) Tick();
  RunUntilIdle();
  EXPECT_TRUE(Played().empty());
  Tick();
  ASSERT_TRUE(TestSupport::WaitFor([this] {
    RunUntilIdle();
    return Played().size() == 1;
  }));
  EXPECT_NE(Played()[0].find(L"Sounds/headset_mic_test.wav"), std::wstring::npos);
  Run(ButtonNamed(L"Next")->GetCommand());
  EXPECT_EQ(CurrentId(), 77) << "controlling mode 1";
}

TEST_F(AudioTestScreensTest, AFailingPlaybackOfTheRecordingIsDropped) {
  Show(79);
  CKP4AudioManager::SetPlaybackSink([](const std::wstring&) { throw std::runtime_error("no audio device"); });
  const CKP4TestScreenTemplate* screenTemplate = Screen()->GetTemplate();
  ASSERT_NE(screenTemplate, nullptr);
  // No run under way: the countdown's end plays the last recording at once.
  EXPECT_NO_THROW(screenTemplate->GetTimerFinishedCommand()->Do());
  EXPECT_NO_THROW(screenTemplate->GetRepeatCommand()->Do());
}

}  // namespace
