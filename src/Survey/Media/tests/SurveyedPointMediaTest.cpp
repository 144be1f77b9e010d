// Points surveyed through the survey manager with the controller as its event sink: pictures of
// both cameras at the start and the end and a voice note land in the current map's folders and on
// the card, registered as the stored point's resources in a real "data.db" through the map data
// access; with the card gone, the card copies fail and the collector shows each status once.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Camera/FakeCameraDriver.h"
#include "Core/Events/CoreEventHub.h"
#include "Core/Events/CoreEventHubSlot.h"
#include "MapAccess/MapDataAccess.h"
#include "MapDatabase/Maps/MapsStore.h"
#include "MapDatabase/Stores/ResultCodes.h"
#include "Sound/SoundIn.h"
#include "Survey/ForwardingEventSink.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/MapAccessResourceRegister.h"
#include "Survey/Media/SurveyController.h"
#include "Survey/Media/SurveyEvents.h"
#include "Survey/Media/WQCameraPhotoCamera.h"
#include "Survey/SurveyManager.h"
#include "Survey/SurveyMapStore.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"
#include "Utils/tests/Paths/TempRoots.h"

#include "../../tests/SurveyTestKit.h"
#include "MediaTestKit.h"

namespace {

namespace fs = std::filesystem;
using namespace COLLECT_ERROR;

class RecordingBox : public IMessageSink {
 public:
  void ShowMessage(const std::wstring& text) override { shown.push_back(text); }
  std::vector<std::wstring> shown;
};

std::size_t Occurrences(const std::wstring& text, const std::wstring& part) {
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

CoreEventHub& Hub() {
  static CoreEventHub hub;
  return hub;
}
CoreEventHub* TestHub() { return &Hub(); }

class SurveyedPointMedia : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    // The controller hears the voice note's statuses on the hub, as in the program.
    InstallCoreEventHub(&TestHub);
    MapAccess::InitMapDataAccess(MapAccess::MapDataAccessSettings{});
    maps_ = MapsDb::MapsStoreHolder::Get();
    ASSERT_TRUE(maps_);
    ASSERT_EQ(MapsDb::Result::Ok, maps_->CreateCurrentMap(L"Survey"));
    cardRoot_ = Host("card");
    fs::create_directories(cardRoot_);

    settings_.Set("Stng/Survey/Actions/ActionType", L"PointSurvey");
    settings_.Set("Stng/Common/Survey/PointSurvey/Name", L"P1");
    settings_.Set("Stng/Gnss/ReceiveData/AcceptPosition", L"AcceptAll");
    settings_.Set("Stng/Gnss/Duration/Duration_Type", L"Manual");
    // Both cameras at the start and at the end (the catalogue's real-number text), a 5 s note.
    settings_.Set("Stng/Camera/FrontCamera/TakePicture", L"0.0");
    settings_.Set("Stng/Camera/BottomCamera/TakePicture", L"0.0");
    settings_.Set(Media::VoiceRecorder::kPeriodSetting, L"5");

    store_ = std::make_unique<SURVEY::MapDbSurveyStore>(*maps_);
    SURVEY::SurveyEnvironment parts;
    parts.settings = &settings_;
    parts.receiver = &receiver_;
    parts.device = &device_;
    parts.map = store_.get();
    parts.coordSystems = store_.get();
    parts.events = &events_;
    SURVEY::SetSurveyEnvironment(parts);

    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = Host("calibration");
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    photoCamera_ = std::make_unique<Media::WQCameraPhotoCamera>(*camera_);
    microphone_ = std::make_unique<SoundIn>(
        Sound::AlsaSettings::FromConfigText(MediaTest::CaptureFromFixture(Host("fixture.raw"), 6)));
    voiceInput_ = std::make_unique<Media::SoundInVoiceInput>(*microphone_);

    media_ = Media::DefaultMediaPorts();
    media_.camera = photoCamera_.get();
    media_.resources = &resources_;
    media_.longTasks = &queue_;
    media_.collector = &collector_;
    media_.settingText = [this](const std::string& path) { return settings_.GetText(path); };
    media_.storagePlace = [](int, bool& internal, bool& card) { internal = card = true; };
    media_.mapFolder = [](int kind) {
      return MapFolder(kind == Media::CameraMediaKind(0) || kind == Media::CameraMediaKind(1) ? 9 : 10);
    };
    media_.cardFolder = [this](int kind) {
      return CardFolder(kind == Media::CameraMediaKind(0) || kind == Media::CameraMediaKind(1) ? "Pictures"
                                                                                               : "Media");
    };
    media_.cardPresent = [this] { return fs::is_directory(cardRoot_); };
    media_.cardFreeSpace = [this] { return cardFree_; };
    media_.internalFreeSpace = [] { return std::int64_t(1) << 30; };
    media_.sleep = [](int) {};
    media_.saveJpeg = [](const std::wstring& path, const CameraSnapshot& frame) {
      return Media::SaveFrameAsJpeg(path, frame, false);
    };
    // The GUI thread's queue: the test runs it.
    media_.postToGui = [this](std::function<void()> call) { gui_.push_back(std::move(call)); };

    collector_.SetMessageSink(&box_);
    SURVEY::ControllerPorts ports;
    ports.isOn = [this](const std::string& path) { return settings_.IsOn(path); };
    ports.settingText = [this](const std::string& path) { return settings_.GetText(path); };
    ports.surveyActionType = [] { return SURVEY::GetCurrentSurveyActionType(); };
    ports.surveyRunning = [] { return SURVEY::IsSurveyStarted(); };
    ports.postCommand = [](SURVEY::SurveyCommandKind) {};
    media_.voiceInput = voiceInput_.get();
    Media::InstallMediaPorts(&media_);
    controller_ = std::make_unique<SURVEY::SurveyController>(ports);
    // Made after the environment, as at start-up; the events reach the controller from now on.
    manager_ = std::make_unique<SURVEY::SurveyManager>();
    // The engine's events go out on the hub, where the controller has subscribed.
    events_.SetTarget(&hubEvents_);
    manager_->CreateSurveyAction(1);
  }

  void TearDown() override {
    events_.SetTarget(nullptr);
    manager_.reset();
    controller_.reset();
    Media::InstallMediaPorts(nullptr);
    InstallCoreEventHub(nullptr);
    voiceInput_.reset();
    microphone_.reset();
    camera_->Shutdown();
    SURVEY::SetSurveyEnvironment({});
    store_.reset();
    MapAccess::CloseMapDataAccess();
    MapsDb::MapsStoreHolder::Set(nullptr);
    maps_.reset();
    TempRootsTest::TearDown();
  }

  static std::wstring MapFolder(int objectType) {
    std::wstring folder;
    auto factory = MapAccess::GetMapCommandFactory();
    if (!MapAccess::ExecuteMapCommand(
            factory->GetResourceCommands()->GetResourceFolder_CurMap(objectType, &folder)))
      return {};
    fs::create_directories(Util::WideToUtf8(folder));
    return folder;
  }
  std::wstring CardFolder(const char* leaf) const {
    if (!fs::is_directory(cardRoot_)) return {};
    const fs::path folder = fs::path(cardRoot_) / "YQ Data" / "Maps" / "Survey" / leaf;
    fs::create_directories(folder);
    return Util::Utf8ToWide(folder.string());
  }
  fs::path MapPath(int objectType) const { return Util::WideToUtf8(MapFolder(objectType)); }
  fs::path CardPath(const char* leaf) const {
    return fs::path(cardRoot_) / "YQ Data" / "Maps" / "Survey" / leaf;
  }
  std::string Database() const { return (MapPath(9).parent_path() / "data.db").string(); }
  std::string Sql(const std::string& query) const {
    return MediaTest::Shell("sqlite3 -separator ' ' '" + Database() + "' \"" + query + "\"");
  }

  void RunGui() {
    auto calls = std::move(gui_);
    gui_.clear();
    for (auto& call : calls) call();
  }

  // One point: started, three epochs, its note recorded whole, stopped; the GUI thread's and the
  // long-task queue's work run where the test says.
  void SurveyPoint(const std::function<void()>& beforeStop = {}) {
    manager_->StartSurvey();
    ASSERT_TRUE(SURVEY::IsSurveyStarted());
    RunGui();  // the start pictures are taken on the GUI thread
    for (int i = 0; i < 3; ++i) {
      SurveyTest::ScriptedEpoch epoch(4, 47.5 + i * 1e-8, 19.0, 100.0 + i);
      manager_->GetMediator().OnSolution(&epoch);
    }
    // The capture device delivers as fast as it reads; the note ends by itself after its period.
    voiceInput_->WaitIdle();
    if (beforeStop) beforeStop();
    manager_->StopSurvey();
    ASSERT_FALSE(SURVEY::IsSurveyStarted());
  }

  std::string Point(const std::string& name) const {
    return Sql("SELECT hex(ID) FROM GeometryObjects WHERE OType=1 AND Name='" + name + "'");
  }

  std::shared_ptr<MapsDb::MapsStore> maps_;
  std::string cardRoot_;
  std::int64_t cardFree_ = std::int64_t(1) << 30;
  SurveyTest::TableSettings settings_;
  SurveyTest::FakeReceiver receiver_;
  SurveyTest::FakeDevice device_;
  SURVEY::ForwardingEventSink events_;
  std::unique_ptr<SURVEY::MapDbSurveyStore> store_;
  std::unique_ptr<WQCamera> camera_;
  std::unique_ptr<Media::WQCameraPhotoCamera> photoCamera_;
  std::unique_ptr<SoundIn> microphone_;
  std::unique_ptr<Media::SoundInVoiceInput> voiceInput_;
  Media::MapAccessResourceRegister resources_;
  MediaTest::QueueDouble queue_;
  CollectError collector_;
  SURVEY::HubSurveyEventSink hubEvents_;
  RecordingBox box_;
  Media::MediaPorts media_;
  std::vector<std::function<void()>> gui_;
  std::unique_ptr<SURVEY::SurveyController> controller_;
  std::unique_ptr<SURVEY::SurveyManager> manager_;
};

const char* const kPictures[] = {"At_Start_P_CAMERA_TOP.jpg", "At_Start_P_CAMERA_BOTTOM.jpg",
                                 "At_End_P_CAMERA_TOP.jpg", "At_End_P_CAMERA_BOTTOM.jpg"};

// The picture names of a point.
std::vector<std::string> PicturesOf(const std::string& point) {
  std::vector<std::string> names;
  for (const std::string name : kPictures)
    names.push_back(name.substr(0, name.find("_P_") + 1) + point + name.substr(name.find("_P_") + 2));
  return names;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (std::size_t end = text.find('\n'); end != std::string::npos;
       from = end + 1, end = text.find('\n', from))
    lines.push_back(text.substr(from, end - from));
  std::sort(lines.begin(), lines.end());
  return lines;
}

TEST_F(SurveyedPointMedia, PicturesAndANoteOfAPointInTheMapAndOnTheCard) {
  SurveyPoint();
  queue_.RunAll();  // the JPEGs are written on the long-task thread
  EXPECT_TRUE(collector_.Codes().empty());

  const bool hasDjpeg = !MediaTest::Shell("command -v djpeg").empty();
  std::vector<std::string> rows;
  for (const std::string& name : PicturesOf("P1")) {
    for (const fs::path& folder : {MapPath(9), CardPath("Pictures")}) {
      const fs::path file = folder / name;
      ASSERT_TRUE(fs::exists(file)) << file;
      rows.push_back("9 3 1 " + file.string());
      // Decoded again by an independent reader at the photo mode's size.
      if (hasDjpeg) {
        EXPECT_EQ(MediaTest::Shell("djpeg -pnm '" + file.string() + "' | head -n 2"), "P6\n1024 768\n")
            << file;
      }
    }
  }
  for (const fs::path& file : {MapPath(10) / "P1.wav", CardPath("Media") / "P1.wav"}) {
    ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_EQ(fs::file_size(file), 44u + 5 * 16000 * 2) << file;
    rows.push_back("10 3 1 " + file.string());
    if (!MediaTest::Shell("command -v soxi").empty()) {
      EXPECT_EQ(MediaTest::Shell("soxi -D '" + file.string() + "'"), "5.000000\n") << file;
    }
  }
  if (MediaTest::Shell("command -v sqlite3").empty()) GTEST_SKIP() << "sqlite3 is not installed";
  const std::string point = Point("P1");
  ASSERT_EQ(point.size(), 33u) << "one stored point";
  std::sort(rows.begin(), rows.end());
  // Every row belongs to the stored point.
  EXPECT_EQ(
      Lines(Sql("SELECT OType, StorePlace, hex(ObjID) = '" + point.substr(0, 32) + "', Path FROM Resources")),
      rows);
}

TEST_F(SurveyedPointMedia, WithTheCardGoneTheCardCopiesFailAndEachStatusIsShownOnce) {
  // P1: the card goes while the point is measured, and the start pictures' card writes fail
  // while they still wait for the point.
  SurveyPoint([this] {
    fs::remove_all(cardRoot_);
    queue_.RunAll();
  });
  queue_.RunAll();
  // P2: the card is back for the start and gone again before the writes, which now fail after
  // the point was stored.
  fs::create_directories(cardRoot_);
  SurveyPoint([this] { fs::remove_all(cardRoot_); });
  queue_.RunAll();

  EXPECT_EQ(collector_.Codes(), (std::vector<int>{e_NO_SD_CARD}));
  collector_.ShowAndClear();
  ASSERT_EQ(box_.shown.size(), 1u);
  EXPECT_EQ(Occurrences(box_.shown[0], Util::Utf8ToWide(StatusText(e_NO_SD_CARD))), 1u)
      << Util::WideToUtf8(box_.shown[0]);
  collector_.ShowAndClear();
  EXPECT_EQ(box_.shown.size(), 1u) << "nothing left to show";

  for (const std::string point : {"P1", "P2"}) {
    for (const std::string& name : PicturesOf(point)) EXPECT_TRUE(fs::exists(MapPath(9) / name)) << name;
    EXPECT_TRUE(fs::exists(MapPath(10) / (point + ".wav")));
  }
  if (MediaTest::Shell("command -v sqlite3").empty()) GTEST_SKIP() << "sqlite3 is not installed";
  for (const std::string point : {"P1", "P2"}) {
    const std::string id = Point(point);
    ASSERT_EQ(id.size(), 33u) << point;
    // The internal copies only: no row names a card file that was never written.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM Resources WHERE hex(ObjID)='" + id.substr(0, 32) +
                  "' AND Path LIKE '" + MapPath(9).parent_path().string() + "/%'"),
              "5\n")
        << point;
  }
  EXPECT_EQ(Sql("SELECT COUNT(*) FROM Resources WHERE Path LIKE '" + cardRoot_ + "/%'"), "0\n");
}

// A second point of the same name has pictures of the same paths; when the card is full by the
// time they are written, only its own rows go, and the first point's pictures, still on the
// card, stay its resources.
TEST_F(SurveyedPointMedia, AFailedWriteWithdrawsOnlyTheRowOfThePointBeingStored) {
  SurveyPoint();
  queue_.RunAll();
  ASSERT_TRUE(collector_.Codes().empty());
  settings_.Set("Stng/Common/Survey/PointSurvey/Name", L"P1");
  SurveyPoint([this] { cardFree_ = 0; });
  queue_.RunAll();
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{e_NO_FREE_STORAGE_CARD_MEMORY_FOR_AUDIO,
                                                  e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO}));
  for (const std::string& name : PicturesOf("P1")) EXPECT_TRUE(fs::exists(CardPath("Pictures") / name)) << name;

  if (MediaTest::Shell("command -v sqlite3").empty()) GTEST_SKIP() << "sqlite3 is not installed";
  const std::string points = Sql("SELECT hex(ID) FROM GeometryObjects WHERE OType=1 AND Name='P1' ORDER BY CTime");
  ASSERT_EQ(points.size(), 2u * 33u) << "two points of the same name";
  const auto cardRows = [this](const std::string& id) {
    return Sql("SELECT COUNT(*) FROM Resources WHERE hex(ObjID)='" + id + "' AND Path LIKE '" + cardRoot_ + "/%'");
  };
  EXPECT_EQ(cardRows(points.substr(0, 32)), "5\n") << "the first point's four pictures and its note's copy";
  EXPECT_EQ(cardRows(points.substr(33, 32)), "0\n");
}

}  // namespace
