/*
 * Raises survey events on the core event hub and checks what the controller makes of them:
 * commands, sounds, the timer value, recordings and collected statuses. The fixture installs the
 * hub and the media ports first, and each test then builds its own controller, which listens for
 * as long as it lives. The voice recorder raises its statuses as events on the same hub, so they
 * travel through the controller to the collector. The ports read the fixture's members when
 * called, so a test can change settings between two events.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/SurveyController.h"
#include "Survey/Media/SurveyEvents.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

namespace {

using SURVEY::SurveyCommandKind;

class InputDouble : public Media::IVoiceInput {
 public:
  // Starting succeeds whatever the path, so a status other than e_OK in these tests comes from the
  // recorder's own checks and not from the microphone.
  bool Start(const std::wstring& path, int) override {
    started.push_back(path);
    return true;
  }
  void Stop() override { ++stops; }
  void WaitIdle() override {}
  std::vector<std::wstring> started;
  int stops = 0;
};

CoreEventHub& Hub() {
  // Built on first use and shared by the tests of this program. Each controller is local to its
  // test, so none is left listening when the next one starts.
  static CoreEventHub hub;
  return hub;
}
CoreEventHub* TestHub() { return &Hub(); }

class SurveyControllerTest : public ::testing::Test {
 protected:
  ~SurveyControllerTest() override {
    // The destructor's body runs before the members are destroyed, so the installed ports are gone
    // before the collector and the voice input they point to. The controllers, local to the test
    // bodies, have ended by then.
    Media::InstallMediaPorts(nullptr);
    InstallCoreEventHub(nullptr);
  }
  SurveyControllerTest() {
    // The controllers made here subscribe on this hub, where the voice statuses are raised.
    InstallCoreEventHub(&TestHub);
    ports_.isOn = [this](const std::string& p) { return on_[p]; };
    ports_.settingText = [this](const std::string& p) { return settings_[p]; };
    ports_.surveyActionType = [this] { return actionType_; };
    ports_.surveyRunning = [this] { return running_; };
    ports_.postCommand = [this](SurveyCommandKind k) {
      // One test raises its events on a second thread, so the lists that grow are guarded.
      std::lock_guard<std::mutex> guard(lock_);
      posted_.push_back(k);
    };
    ports_.playSound = [this](const std::wstring& path) {
      std::lock_guard<std::mutex> guard(lock_);
      played_.push_back(path);
    };
    ports_.setDurationTimer = [this](long s) { timer_ = s; };
    ports_.programFolder = L"/prog";
    media_.collector = &collector_;
    media_.settingText = [this](const std::string& p) { return settings_[p]; };
    media_.storagePlace = [this](int kind, bool& internal, bool& card) {
      // Kind 3 is the voice note. The camera kinds get no place by default, so a photo event takes
      // no picture unless a test selects one.
      internal = kind == 3 && voiceInternal_;
      card = false;
    };
    // The folder need not exist: the voice double only notes the path it is given.
    media_.mapFolder = [](int) { return std::wstring(L"/nonexistent-map/Media"); };
    media_.internalFreeSpace = [] { return std::int64_t(1) << 30; };
    media_.pointName = [] { return std::wstring(L"P1"); };
    media_.voiceInput = &voice_;
    Media::InstallMediaPorts(&media_);
  }

  // Raised as the survey engine raises it.
  template <class Event, class... Arguments>
  static void Raise(Arguments&&... arguments) {
    Hub().Emit<Event>(std::forward<Arguments>(arguments)...);
  }
  // What an accepted epoch of that solution kind plays now; empty for nothing.
  std::wstring SoundOf(int solution) {
    played_.clear();
    // The result is read straight after the event, which works because the listeners have run by
    // the time Raise returns.
    Raise<SURVEY::Events::EpochAcceptedEvent>(static_cast<WQRM::SOLUTION_TYPE>(solution));
    // If one epoch plays several sounds, this is the last of them.
    return played_.empty() ? std::wstring() : played_.back();
  }

  std::map<std::string, bool> on_;
  std::map<std::string, std::wstring> settings_;
  int actionType_ = 0;
  bool running_ = true;
  bool voiceInternal_ = false;
  std::mutex lock_;
  std::vector<SurveyCommandKind> posted_;
  std::vector<std::wstring> played_;
  long timer_ = 0;
  COLLECT_ERROR::CollectError collector_;
  SURVEY::ControllerPorts ports_;
  Media::MediaPorts media_;
  InputDouble voice_;
};

TEST_F(SurveyControllerTest, StopThenStartAndTheStopAndGoCommands) {
  struct Case {
    int actionType;
    bool autoRepeat, byTilt;
    std::vector<SurveyCommandKind> stopped, autoStarted, autoStopped;
  };
  const Case cases[] = {
      {0, false, false, {SurveyCommandKind::StopPoint}, {SurveyCommandKind::StartPoint}, {SurveyCommandKind::StopPoint}},
      {0, true, false, {SurveyCommandKind::StopPoint, SurveyCommandKind::StartPoint}, {SurveyCommandKind::StartPoint},
       {SurveyCommandKind::StopPoint}},
      {0, true, true, {SurveyCommandKind::StopPoint}, {SurveyCommandKind::StartPoint}, {SurveyCommandKind::StopPoint}},
      {5, true, false, {SurveyCommandKind::StopAndGoMoving, SurveyCommandKind::StopAndGoStationary},
       {SurveyCommandKind::StopAndGoStationary}, {SurveyCommandKind::StopAndGoMoving}},
      {6, false, false, {SurveyCommandKind::StopAndGoMoving}, {SurveyCommandKind::StopAndGoStationary},
       {SurveyCommandKind::StopAndGoMoving}},
  };
  // For action type 0 auto repeat adds a start after the stop, 0/true/false giving StopPoint and
  // then StartPoint, unless starting and stopping by tilt is on. Types 5 and 6 use the moving and
  // stationary commands instead, where repeating means going stationary again.
  for (const Case& c : cases) {
    actionType_ = c.actionType;
    on_["Stng/Gnss/Duration/AutoRepeat"] = c.autoRepeat;
    on_["Stng/Gnss/MountingMethod/AutoStartStopByTilt"] = c.byTilt;
    // Built anew for each row and gone at its end. Two controllers listening at once would post
    // each command twice.
    SURVEY::SurveyController controller(ports_);
    posted_.clear();
    Raise<SURVEY::Events::NeedToBeStoppedEvent>();
    // The whole list is compared, so the order counts too: a start posted before the stop would
    // fail.
    EXPECT_EQ(posted_, c.stopped) << c.actionType << c.autoRepeat << c.byTilt;
    posted_.clear();
    Raise<SURVEY::Events::NeedToBeAutoStartedEvent>();
    // Auto repeat has no part in the automatic start and stop: type 0 gives the same single
    // command with and without it.
    EXPECT_EQ(posted_, c.autoStarted) << c.actionType;
    posted_.clear();
    Raise<SURVEY::Events::NeedToBeAutoStoppedEvent>();
    EXPECT_EQ(posted_, c.autoStopped) << c.actionType;
  }
}

TEST_F(SurveyControllerTest, AnAutomaticStartOrStopWithoutACommandSinkIsDroppedSilently) {
  // Emptied before the controller is built from the ports, so it never has a command sink.
  ports_.postCommand = nullptr;
  on_["Stng/Gnss/Duration/AutoRepeat"] = true;
  SURVEY::SurveyController controller(ports_);
  TestSupport::LogCapture log;
  Raise<SURVEY::Events::NeedToBeStoppedEvent>();
  // The first event went through the point commands of type 0; with type 5 the next two go through
  // the stop-and-go ones.
  actionType_ = 5;
  Raise<SURVEY::Events::NeedToBeAutoStartedEvent>();
  Raise<SURVEY::Events::NeedToBeAutoStoppedEvent>();
  EXPECT_EQ(log.Text(), L"");
}

// The controller's sounds are its sound table's, read through the controller's ports.
TEST_F(SurveyControllerTest, EpochSoundsFromTheToneSettings) {
  SURVEY::SurveyController controller(ports_);
  settings_["Stng/Common/PositionCom/Standalone"] = L"1";
  settings_["Stng/Common/PositionCom/DGPS"] = L"19";
  settings_["Stng/Common/PositionCom/RTKFloat"] = L"20";
  settings_["Stng/Common/PositionCom/RTKFixed"] = L"0";
  const struct {
    int solution;
    const wchar_t* sound;
  } cases[] = {{0, L""}, {1, L"/prog/Sounds/tone01.wav"}, {2, L"/prog/Sounds/tone19.wav"}, {3, L""}, {4, L""}, {5, L""}};
  // The number picks the file with two digits: 1 plays tone01.wav and 19 plays tone19.wav.
  // Settings of 0 and 20 stay silent, which marks both ends of the range. Solutions 0 and 5 play
  // nothing here.
  for (const auto& c : cases) EXPECT_EQ(SoundOf(c.solution), c.sound) << c.solution;
  // Read as the settings' view cache reads an integer: only a text that is exactly one counts.
  const struct {
    const wchar_t* text;
    const wchar_t* sound;
  } texts[] = {{L"5", L"/prog/Sounds/tone05.wav"}, {L" 5", L""}, {L"\t7", L""}, {L"5 ", L""}, {L"5.0", L""}, {L"", L""}};
  for (const auto& t : texts) {
    settings_["Stng/Common/PositionCom/RTKFixed"] = t.text;
    // A lenient conversion such as wcstol would skip the leading blank or tab and stop at the
    // trailing one, so " 5" would sound. Here the whole text has to be the number.
    EXPECT_EQ(SoundOf(4), t.sound) << "\"" << Util::WideToUtf8(t.text) << "\"";
  }
  settings_["Stng/Common/PositionCom/RTKFixed"] = L"0";
  // Action type 10 plays its Transmit tone first, for any solution.
  actionType_ = 10;
  settings_["Stng/Common/PositionCom/Transmit"] = L"7";
  // Solution 0 has no tone of its own, so what is heard can only be the Transmit tone.
  EXPECT_EQ(SoundOf(0), L"/prog/Sounds/tone07.wav");
  settings_["Stng/Common/PositionCom/Transmit"] = L"0";
  // With Transmit at 0 the solution's own tone is still played, so type 10 does not replace it.
  EXPECT_EQ(SoundOf(1), L"/prog/Sounds/tone01.wav");
  // Types 7 to 9 with no survey running play nothing.
  for (const int type : {7, 8, 9}) {
    actionType_ = type;
    running_ = false;
    // Only the running flag changes between the two checks, so the silence comes from it and not
    // from the tone setting.
    EXPECT_EQ(SoundOf(1), L"") << type;
    running_ = true;
    EXPECT_EQ(SoundOf(1), L"/prog/Sounds/tone01.wav") << type;
  }
  played_.clear();
  Raise<SURVEY::Events::EpochRejectedEvent>();
  Raise<SURVEY::Events::StopSurveyDriverEvent>();
  Raise<SURVEY::Events::EpochAcceptedEvent>(WQRM::SOLUTION_STANDALONE);
  // A rejected epoch and the stopped driver have fixed sounds that depend on no tone setting. The
  // list also shows one sound per event, in the order raised.
  EXPECT_EQ(played_, (std::vector<std::wstring>{L"/prog/Sounds/bulleye_out.wav", L"/prog/Sounds/radiolink_ok.wav",
                                                L"/prog/Sounds/tone01.wav"}));
}

TEST_F(SurveyControllerTest, EventsFromAnotherThreadReachTheirTargets) {
  SURVEY::SurveyController controller(ports_);
  settings_["Stng/Camera/FrontCamera/TakePicture"] = L"0.0";
  settings_[Media::VoiceRecorder::kPeriodSetting] = L"5";
  voiceInternal_ = true;
  TestSupport::LogCapture photoLog(Util::LogDataRecording);
  std::thread emitter([] {
    Raise<SURVEY::Events::DurationTimerExpirationEvent>(42L);
    Raise<SURVEY::Events::SurveyErrorEvent>(COLLECT_ERROR::e_NO_SD_CARD);
    Raise<SURVEY::Events::SurveyErrorEvent>(COLLECT_ERROR::e_OK);
    // No storage place for either camera: no picture, the camera is never asked for.
    Raise<SURVEY::Events::NeedRecordPhoto>(SURVEY::Events::PhotoRecordingInfo{0, 0});
    Raise<SURVEY::Events::NeedStartVoiceRecording>(false);
    Raise<SURVEY::Events::NeedStopVoiceRecording>();
  });
  // The join comes before any check: timer_ and the voice double have no lock, and joining makes
  // the other thread's writes visible here.
  emitter.join();
  EXPECT_EQ(timer_, 42);
  // Besides the one real error, the collector was sent an explicit e_OK and the status of a good
  // voice start, and it keeps neither.
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD}));
  EXPECT_EQ(photoLog.Text().find(L"Start making snapshot"), std::wstring::npos) << Util::WideToUtf8(photoLog.Text());
  ASSERT_EQ(voice_.started.size(), 1u);
  // The path is the map's media folder, the point's name and ".wav".
  EXPECT_EQ(voice_.started[0], L"/nonexistent-map/Media/P1.wav");
  EXPECT_EQ(voice_.stops, 1);
  // The card pre-check runs after the start when asked for; its status reaches the collector
  // through the survey error event.
  media_.storagePlace = [](int kind, bool& internal, bool& card) { internal = card = kind == 3; };
  media_.cardPresent = [] { return false; };
  collector_.Clear();
  Raise<SURVEY::Events::NeedStartVoiceRecording>(true);
  // The missing card does not stop the recording: internal memory is selected too, so the input
  // was started a second time and the card's status comes on top.
  EXPECT_EQ(voice_.started.size(), 2u);
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD}));
  // A good voice start is reported too: the collector hears e_OK (and drops it) once.
  media_.storagePlace = [](int kind, bool& internal, bool& card) {
    internal = kind == 3;
    card = false;
  };
  collector_.Clear();
  {
    TestSupport::LogCapture log(Util::LogDataRecording);
    Raise<SURVEY::Events::NeedStartVoiceRecording>(false);
    const std::wstring text = log.Text();
    EXPECT_NE(text.find(L"CollectError::PushBack"), std::wstring::npos) << Util::WideToUtf8(text);
    // First and last occurrence at the same position means that the line is there exactly once.
    EXPECT_EQ(text.find(L"CollectError::PushBack"), text.rfind(L"CollectError::PushBack"));
  }
  EXPECT_TRUE(collector_.Codes().empty());
  // With the front camera's storage selected the picture is requested and taken at once
  // (mode 0); there is no camera here, so the front camera's status is what comes of it.
  media_.storagePlace = [](int kind, bool& internal, bool& card) {
    internal = kind == 2;
    card = false;
  };
  Raise<SURVEY::Events::NeedRecordPhoto>(SURVEY::Events::PhotoRecordingInfo{0, 0});
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{COLLECT_ERROR::e_CANNOT_TAKE_PHOTO_FRONT_CAMERA}));
  collector_.Clear();
  // The timer event carries a long, which reaches the action model's setter as it is.
  Raise<SURVEY::Events::DurationTimerExpirationEvent>(86400L);
  // 86400 is more than 16 bits can hold (65535), so a narrowing on the way would change it.
  EXPECT_EQ(timer_, 86400);
}

// The voice recorder never calls the collector itself: without the controller on the hub its
// statuses reach nobody.
TEST_F(SurveyControllerTest, VoiceStatusesReachTheCollectorOnlyThroughTheController) {
  media_.storagePlace = [](int kind, bool& internal, bool& card) { internal = card = kind == 3; };
  media_.cardPresent = [] { return false; };
  settings_[Media::VoiceRecorder::kPeriodSetting] = L"5";
  Media::VoiceRecorder alone;
  // Both places are selected and the card is out, so the check fails. The return value says so
  // even when nobody listens, since it does not depend on the event being heard.
  EXPECT_FALSE(alone.CheckVoiceAndReport());
  EXPECT_TRUE(collector_.Codes().empty());
  {
    SURVEY::SurveyController controller(ports_);
    // The same recorder and the same call: the controller listening inside this block is the only
    // difference.
    EXPECT_FALSE(alone.CheckVoiceAndReport());
    EXPECT_EQ(collector_.Codes(), (std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD}));
  }
  // Emptied first, so that a code left from the block cannot be mistaken for a new one.
  collector_.Clear();
  // The controller stopped listening when it was destroyed at the end of the block, so the status
  // is lost again.
  EXPECT_FALSE(alone.CheckVoiceAndReport());
  EXPECT_TRUE(collector_.Codes().empty());
}

}  // namespace
