#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Sound/SoundIn.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/SurveyEvents.h"
#include "Survey/Media/VoiceRecorder.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include "MediaTestKit.h"

namespace {

namespace fs = std::filesystem;
using namespace COLLECT_ERROR;

class RegisterDouble : public Media::IResourceRegister {
 public:
  bool QueueResourceFile(const std::wstring& path, int objectType, int) override {
    queued.push_back(path);
    types.push_back(objectType);
    return true;
  }
  bool AddResourceObject(const std::wstring& name, int objectType, const std::wstring& path, int place) override {
    added.push_back(path);
    addedName = name;
    addedType = objectType;
    addedPlace = place;
    return acceptAdd;
  }
  void WithdrawResourceFile(const std::wstring&) override {}
  std::vector<std::wstring> queued, added;
  std::vector<int> types;
  std::wstring addedName;
  int addedType = 0, addedPlace = 0;
  bool acceptAdd = true;
};

// A sound input that records nothing and says how it was driven.
class InputDouble : public Media::IVoiceInput {
 public:
  bool Start(const std::wstring& path, int ms) override {
    started.push_back(path);
    startedMs = ms;
    std::ofstream(Util::WideToUtf8(path)) << "RIFF";
    return true;
  }
  void Stop() override { ++stops; }
  void WaitIdle() override {
    ++waits;
    if (onWait) onWait();
  }
  std::vector<std::wstring> started;
  int startedMs = 0, stops = 0, waits = 0;
  std::function<void()> onWait;
};

using MediaTest::Shell;

CoreEventHub& Hub() {
  static CoreEventHub hub;
  return hub;
}
CoreEventHub* TestHub() { return &Hub(); }

class VoiceRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The statuses are heard on the hub, as the survey event controller hears them; the
    // recorder is given no collector of its own.
    InstallCoreEventHub(&TestHub);
    Hub().Subscribe<SURVEY::Events::SurveyErrorEvent>(
        this, [this](const STATUS_RECORDING& status) { collector_.PushBack(status); });
    dir_ = fs::temp_directory_path() /
           ("yq-voice-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    ports_.resources = &register_;
    ports_.settingText = [this](const std::string& path) { return settings_[path]; };
    ports_.storagePlace = [this](int, bool& internal, bool& card) {
      internal = internal_;
      card = card_;
    };
    ports_.mapFolder = [this](int) { return Folder(dir_ / "map" / "Media"); };
    ports_.cardFolder = [this](int) { return cardIn_ ? Folder(dir_ / "card" / "Maps" / "M" / "Media") : std::wstring(); };
    ports_.cardPresent = [this] { return cardIn_; };
    ports_.cardFreeSpace = [this] { return cardFree_; };
    ports_.internalFreeSpace = [this] { return internalFree_; };
    ports_.pointName = [] { return std::wstring(L"P7"); };
    settings_[Media::VoiceRecorder::kPeriodSetting] = L"5";
    Media::InstallMediaPorts(&ports_);
  }
  void TearDown() override {
    Media::InstallMediaPorts(nullptr);
    Hub().DisconnectAll(this);
    InstallCoreEventHub(nullptr);
    fs::remove_all(dir_);
  }
  static std::wstring Folder(const fs::path& p) {
    fs::create_directories(p);
    return Util::Utf8ToWide(p.string());
  }
  fs::path MapNote() const { return dir_ / "map" / "Media" / "P7.wav"; }
  fs::path CardNote() const { return dir_ / "card" / "Maps" / "M" / "Media" / "P7.wav"; }

  fs::path dir_;
  Media::MediaPorts ports_;
  RegisterDouble register_;
  CollectError collector_;
  std::map<std::string, std::wstring> settings_;
  bool internal_ = true, card_ = true, cardIn_ = true;
  std::int64_t cardFree_ = 1 << 30, internalFree_ = 1 << 30;
};

TEST_F(VoiceRecorderTest, FiveSecondsFromTheMicrophoneInTheMapAndOnTheCard) {
  // The capture device reads a raw fixture of 6 s at 16 kHz.
  std::vector<std::int16_t> samples;
  const std::string config = MediaTest::CaptureFromFixture(dir_ / "fixture.raw", 6, &samples);
  SoundIn microphone(Sound::AlsaSettings::FromConfigText(config));
  Media::SoundInVoiceInput input(microphone);
  ports_.voiceInput = &input;
  Media::VoiceRecorder recorder;

  {
    TestSupport::LogCapture log(Util::LogSoundIn);
    ASSERT_TRUE(recorder.StartVoiceAndReport());
    EXPECT_NE(log.TextNow().find(L"WQAudio::StartRecordAudioAS"), std::wstring::npos);
  }
  ASSERT_EQ(register_.queued.size(), 1u);
  EXPECT_EQ(fs::path(register_.queued[0]), MapNote());
  EXPECT_EQ(register_.types[0], 10);
  ASSERT_TRUE(recorder.CheckVoiceAndReport());
  // The record ends by itself after its period; the stop then copies it.
  input.WaitIdle();
  recorder.StopRecordingVoice();
  EXPECT_TRUE(collector_.Codes().empty());
  ASSERT_TRUE(fs::exists(CardNote()));
  EXPECT_EQ(fs::file_size(CardNote()), fs::file_size(MapNote()));
  EXPECT_EQ(fs::file_size(MapNote()), 44u + 5 * 16000 * 2);
  ASSERT_EQ(register_.added.size(), 1u);
  EXPECT_EQ(fs::path(register_.added[0]), CardNote());
  EXPECT_EQ(register_.addedName, L"P7.wav");
  EXPECT_EQ(register_.addedType, 10);
  EXPECT_EQ(register_.addedPlace, 3);
  if (Shell("command -v soxi").empty()) GTEST_SKIP() << "soxi (sox) is not installed";
  EXPECT_EQ(Shell("soxi -D '" + CardNote().string() + "'"), "5.000000\n");
  // The copy holds the fixture's samples.
  std::ifstream wav(CardNote(), std::ios::binary);
  wav.seekg(44);
  std::vector<std::int16_t> head(100);
  wav.read(reinterpret_cast<char*>(head.data()), 200);
  EXPECT_EQ(head, std::vector<std::int16_t>(samples.begin(), samples.begin() + 100));
}

TEST_F(VoiceRecorderTest, PlacesPeriodsAndFreeSpace) {
  InputDouble input;
  ports_.voiceInput = &input;
  Media::VoiceRecorder recorder;
  // Period 0: nothing at all, the microphone not even stopped.
  settings_[Media::VoiceRecorder::kPeriodSetting] = L"0";
  EXPECT_EQ(recorder.StartRecordingVoice(), e_OK);
  EXPECT_EQ(recorder.CheckForStopRecordingVoice(), e_OK);
  recorder.StopRecordingVoice();
  EXPECT_TRUE(input.started.empty());
  EXPECT_EQ(input.stops, 0);
  // Any period the sound input can take records for that long; a negative one, or one whose
  // milliseconds would overflow, is off like 0.
  const struct {
    const wchar_t* period;
    int ms;
  } periods[] = {{L"86400", 86400000}, {L"2147483", 2147483000}, {L"-5", 0}, {L"2147484", 0}, {L"x", 0}};
  for (const auto& c : periods) {
    settings_[Media::VoiceRecorder::kPeriodSetting] = c.period;
    input.started.clear();
    input.startedMs = 0;
    EXPECT_EQ(recorder.StartRecordingVoice(), e_OK);
    EXPECT_EQ(input.started.size(), c.ms != 0 ? 1u : 0u) << Util::WideToUtf8(c.period);
    EXPECT_EQ(input.startedMs, c.ms) << Util::WideToUtf8(c.period);
  }
  register_.queued.clear();

  settings_[Media::VoiceRecorder::kPeriodSetting] = L"3";
  // Exactly 1 MiB is not enough for a voice note, one byte more is.
  internalFree_ = 1048576;
  EXPECT_EQ(recorder.StartRecordingVoice(), e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_AUDIO);
  internalFree_ = 1048577;
  EXPECT_EQ(recorder.StartRecordingVoice(), e_OK);
  EXPECT_EQ(input.startedMs, 3000);
  cardFree_ = 1048576;
  EXPECT_EQ(recorder.CheckForStopRecordingVoice(), e_NO_FREE_STORAGE_CARD_MEMORY_FOR_AUDIO);

  // Only the card: recorded there straight away and never copied.
  internal_ = false;
  cardFree_ = 1 << 30;
  input.started.clear();
  EXPECT_EQ(recorder.StartRecordingVoice(), e_OK);
  ASSERT_EQ(input.started.size(), 1u);
  EXPECT_EQ(fs::path(input.started[0]), CardNote());
  recorder.StopRecordingVoice();
  EXPECT_EQ(input.stops, 1);
  EXPECT_TRUE(register_.added.empty());
  cardIn_ = false;
  EXPECT_EQ(recorder.StartRecordingVoice(), e_NO_SD_CARD);
  EXPECT_EQ(recorder.CheckForStopRecordingVoice(), e_OK);  // only with both places
}

TEST_F(VoiceRecorderTest, CopyFailuresAreReportedOnceEach) {
  InputDouble input;
  ports_.voiceInput = &input;
  Media::VoiceRecorder recorder;
  ASSERT_EQ(recorder.StartRecordingVoice(), e_OK);
  // A file of that name already on the card.
  Folder(CardNote().parent_path());
  std::ofstream(CardNote()) << "old";
  recorder.StopRecordingVoice();
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{e_CANNOT_COPY_AUDIO_FILE_TO_SD_CARD}));
  fs::remove(CardNote());
  // The copy waits for the input to be idle, however long it still records, and copies the
  // note as it then stands.
  input.waits = 0;
  input.onWait = [this] { std::ofstream(MapNote()) << "RIFF and the rest"; };
  collector_.Clear();
  recorder.StopRecordingVoice();
  EXPECT_EQ(input.waits, 1);
  EXPECT_TRUE(collector_.Codes().empty());
  std::string copied;
  std::getline(std::ifstream(CardNote()), copied);
  EXPECT_EQ(copied, "RIFF and the rest");
  fs::remove(CardNote());
  input.onWait = nullptr;
  // The copy's registration refused.
  register_.acceptAdd = false;
  collector_.Clear();
  recorder.StopRecordingVoice();
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{e_CANNOT_REGISTER_AUDIO_FILES_SD_CARD}));
  // The card removed before the stop: 20, shown once however often it happens.
  cardIn_ = false;
  collector_.Clear();
  recorder.StopRecordingVoice();
  recorder.StopRecordingVoice();
  EXPECT_FALSE(recorder.CheckVoiceAndReport());
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{e_NO_SD_CARD}));
}

}  // namespace
