/*
 * Drives the photo recorder from the TakePicture setting down to the JPEG on disk, over a fake
 * camera driver, a queue that runs when told to and a register that notes its calls. Taking a
 * picture registers the file and queues the save, and the file is written when the queue runs. A
 * failure therefore shows up in one of three ways: as a returned status, as a code in the
 * collector, or as a withdrawn registration. The ports are installed by address and read the
 * fixture's members when called, so a test can change settings, places or free space between two
 * calls. The last fixture uses the default ports on temporary folders instead.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/processing/FrameConversion.h"
#include "Devices/Camera/processing/ImageFileWriter.h"
#include "GuiKit/Images/CxImage.h"
#include "Survey/Media/CollectError.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Survey/Media/WQCameraPhotoCamera.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Logging/Log.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/tests/Generic/LogCapture.h"

#include "MediaTestKit.h"
#include "Paths/TempRoots.h"
#include "Support/FoldersCountAsMounted.h"

namespace {

namespace fs = std::filesystem;
using namespace COLLECT_ERROR;

using MediaTest::QueueDouble;

class RegisterDouble : public Media::IResourceRegister {
 public:
  bool QueueResourceFile(const std::wstring& path, int objectType, int storePlace) override {
    queued.push_back({path, objectType, storePlace});
    return true;
  }
  bool AddResourceObject(const std::wstring&, int, const std::wstring&, int) override { return true; }
  // Withdrawing does not take the row out of queued: the two lists are separate histories, and a
  // test that wants a fresh count clears them itself.
  void WithdrawResourceFile(const std::wstring& path) override { withdrawn.push_back(path); }
  struct Row {
    std::wstring path;
    int type, place;
  };
  std::vector<Row> queued;
  std::vector<std::wstring> withdrawn;
};

class PhotoRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name make the folder unique, so tests running in parallel do not touch
    // each other's files.
    dir_ = fs::temp_directory_path() /
           ("yq-photo-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    CameraHost host;
    // Nothing really waits: the camera's pauses and the recorder's own are added up in slept_,
    // which lets a test see that settling time was asked for.
    host.sleep = [this](int ms) { slept_ += ms; };
    host.calibrationDataFolder = (dir_ / "data").string();
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    photoCamera_ = std::make_unique<Media::WQCameraPhotoCamera>(*camera_);
    ports_.camera = photoCamera_.get();
    ports_.resources = &register_;
    ports_.longTasks = &queue_;
    ports_.collector = &collector_;
    // A path never set is inserted as an empty text, so an unset setting reads as empty rather
    // than failing.
    ports_.settingText = [this](const std::string& path) { return settings_[path]; };
    // Keyed by the kind of recording: 2 is the front camera and 1 the bottom one. A kind not set
    // here yields false for both places, which means the picture is stored nowhere.
    ports_.storagePlace = [this](int kind, bool& internal, bool& card) {
      internal = places_[kind].first;
      card = places_[kind].second;
    };
    ports_.mapFolder = [this](int) { return Folder(dir_ / "map" / "Pictures"); };
    // An empty folder is how the recorder learns at naming time that there is no card. cardPresent
    // answers the same question again when the queued save runs.
    ports_.cardFolder = [this](int) { return cardIn_ ? Folder(dir_ / "card" / "Maps" / "M" / "Pictures") : std::wstring(); };
    ports_.cardPresent = [this] { return cardIn_; };
    ports_.cardFreeSpace = [this] { return cardFree_; };
    ports_.internalFreeSpace = [this] { return internalFree_; };
    ports_.pointName = [] { return std::wstring(L"P12"); };
    ports_.sleep = [this](int ms) { slept_ += ms; };
    // The real JPEG writer is used, so the tests can load the files back and a frame that cannot
    // be encoded really fails.
    ports_.saveJpeg = [](const std::wstring& path, const CameraSnapshot& frame) {
      return Media::SaveFrameAsJpeg(path, frame, false);
    };
    Media::InstallMediaPorts(&ports_);
  }
  void TearDown() override {
    // The ports go first: they point at members of this fixture, which are destroyed right after
    // this.
    Media::InstallMediaPorts(nullptr);
    fs::remove_all(dir_);
  }

  static std::wstring Folder(const fs::path& p) {
    // Created on each request, so a path handed to the recorder can be written without further
    // preparation.
    fs::create_directories(p);
    return Util::Utf8ToWide(p.string());
  }
  fs::path MapPicture(const char* name) const { return dir_ / "map" / "Pictures" / name; }
  fs::path CardPicture(const char* name) const { return dir_ / "card" / "Maps" / "M" / "Pictures" / name; }

  fs::path dir_;
  std::unique_ptr<WQCamera> camera_;
  // Declared after camera_ because it holds a reference to it, and members are destroyed in
  // reverse order.
  std::unique_ptr<Media::WQCameraPhotoCamera> photoCamera_;
  QueueDouble queue_;
  RegisterDouble register_;
  CollectError collector_;
  std::map<std::string, std::wstring> settings_;
  std::map<int, std::pair<bool, bool>> places_;
  bool cardIn_ = true;
  // 1 << 30 bytes is 1 GiB, far above the 1 MiB a photo needs, so space matters only in a test
  // that lowers these.
  std::int64_t cardFree_ = 1 << 30, internalFree_ = 1 << 30;
  int slept_ = 0;
  Media::MediaPorts ports_;
};

TEST_F(PhotoRecorderTest, TakePictureSettingTextsOfItsChoiceList) {
  struct Case {
    const wchar_t* text;
    bool atStart, atEnd;
  };
  // Only the list's own texts ask for pictures; the camera is kept ready by the number.
  const Case cases[] = {{L"-2.0", false, false}, {L"-1.0", true, false}, {L"-1", false, false},
                        {L"0.0", true, true},    {L"0", false, false},   {L"", false, false},
                        {L"abc", false, false},  {L"-1.0x", false, false}, {L"0.5", false, false}};
  for (const Case& c : cases) {
    settings_["Stng/Camera/FrontCamera/TakePicture"] = c.text;
    EXPECT_EQ(Media::IsPictureWanted(0, Snapshot::kAtStart), c.atStart) << c.text;
    EXPECT_EQ(Media::IsPictureWanted(0, Snapshot::kAtEnd), c.atEnd) << c.text;
    // Moment 2 is neither start nor end, so even "0.0", which wants both, gives no picture.
    EXPECT_FALSE(Media::IsPictureWanted(0, 2)) << c.text;
    EXPECT_FALSE(Media::IsPictureWanted(1, Snapshot::kAtStart)) << c.text;  // bottom unset
  }
  Media::PhotoRecorder recorder;
  // The camera is kept ready by the number: "0" takes no picture but counts.
  const struct {
    const wchar_t *front, *bottom;
    bool ready;
  } ready[] = {{L"-2.0", L"-2", false}, {L"abc", L"", false}, {L"-2.0", L"-1.0", true}, {L"0", L"-2.0", true},
               {L"-1.5", L"-2.0", true}};
  for (const auto& c : ready) {
    settings_["Stng/Camera/FrontCamera/TakePicture"] = c.front;
    settings_["Stng/Camera/BottomCamera/TakePicture"] = c.bottom;
    // One camera with a number above -2 is enough. "-1.5" counts although no picture is taken for
    // it, while "abc" and an empty text count as switched off.
    EXPECT_EQ(Media::IsAutoPictureEnabled(ports_.settingText), c.ready) << Util::WideToUtf8(c.front);
  }
  settings_["Stng/Camera/FrontCamera/TakePicture"] = L"-2.0";
  settings_["Stng/Camera/BottomCamera/TakePicture"] = L"-1.0";
  // Only started: a camera not yet brought up stays as it is.
  recorder.ApplyAutoPictureState();
  EXPECT_FALSE(camera_->IsInitialized());
  EXPECT_FALSE(camera_->IsRunning());
  ASSERT_TRUE(camera_->Initialize(0));
  // The same call that did nothing before now starts the camera: it is initialized, and the bottom
  // camera's "-1.0" asks for pictures.
  recorder.ApplyAutoPictureState();
  EXPECT_TRUE(camera_->IsRunning());
  settings_["Stng/Camera/BottomCamera/TakePicture"] = L"-2.0";
  recorder.ApplyAutoPictureState();
  // Both settings are now -2.0, so the running camera is stopped again.
  EXPECT_FALSE(camera_->IsRunning());
}

TEST_F(PhotoRecorderTest, BothPlacesWriteInternalFirstAndDecodeToThePhotoSize) {
  settings_["Stng/Camera/FrontCamera/TakePicture"] = L"0.0";
  settings_["Stng/Camera/BottomCamera/TakePicture"] = L"-1.0";
  // The front camera goes to both places and the bottom one to the card alone, so one take yields
  // 2 + 1 = 3 files.
  places_[2] = {true, true};
  places_[1] = {false, true};
  Media::PhotoRecorder recorder;
  recorder.TakePicture(Snapshot::kAtStart);
  EXPECT_TRUE(collector_.Codes().empty());
  ASSERT_EQ(register_.queued.size(), 3u);
  EXPECT_EQ(fs::path(register_.queued[0].path), MapPicture("At_Start_P12_CAMERA_TOP.jpg"));
  EXPECT_EQ(fs::path(register_.queued[1].path), CardPicture("At_Start_P12_CAMERA_TOP.jpg"));
  EXPECT_EQ(fs::path(register_.queued[2].path), CardPicture("At_Start_P12_CAMERA_BOTTOM.jpg"));
  EXPECT_EQ(register_.queued[0].type, 9);
  EXPECT_EQ(register_.queued[0].place, 3);
  // Nothing is written before the queue runs.
  EXPECT_FALSE(fs::exists(MapPicture("At_Start_P12_CAMERA_TOP.jpg")));
  queue_.RunAll();
  for (const fs::path& p : {MapPicture("At_Start_P12_CAMERA_TOP.jpg"), CardPicture("At_Start_P12_CAMERA_TOP.jpg"),
                            CardPicture("At_Start_P12_CAMERA_BOTTOM.jpg")}) {
    CxImage picture;
    // Loading the picture proves more than its existence: the bytes must decode, and to the photo
    // size.
    ASSERT_TRUE(picture.Load(p.string())) << p;
    EXPECT_EQ(picture.GetWidth(), 1024u);
    EXPECT_EQ(picture.GetHeight(), 768u);
  }
  EXPECT_GT(slept_, 0);  // a sensor switch settles before the grab
  EXPECT_EQ(camera_->GetMode().mode, 2);
  // At the end only the front camera ("0.0") takes one.
  recorder.TakePicture(Snapshot::kAtEnd);
  // Two more rows, 3 + 2 = 5: the front camera again goes to both places, and the bottom one's
  // "-1.0" is for the start only.
  ASSERT_EQ(register_.queued.size(), 5u);
  EXPECT_EQ(fs::path(register_.queued[3].path), MapPicture("At_End_P12_CAMERA_TOP.jpg"));
}

TEST_F(PhotoRecorderTest, FailuresBecomeStatusesAndLeaveNoRegistration) {
  settings_["Stng/Camera/FrontCamera/TakePicture"] = L"-1.0";
  Media::PhotoRecorder recorder;
  // Neither place selected: the camera is not even opened.
  EXPECT_EQ(recorder.TakeSnapshot(0, Snapshot::kAtStart), e_OK);
  EXPECT_FALSE(camera_->IsInitialized());

  places_[2] = {true, true};
  // 21 pending on the long-task queue: refused, before anything is registered.
  queue_.extraPending = 21;
  EXPECT_EQ(recorder.TakeSnapshot(0, Snapshot::kAtStart), e_QUEUE_OVERFLOW);
  EXPECT_TRUE(register_.queued.empty());
  // 20 pending is still accepted: the internal picture goes, which makes 21 for the card's.
  queue_.extraPending = 20;
  EXPECT_EQ(recorder.TakeSnapshot(0, Snapshot::kAtStart), e_QUEUE_OVERFLOW);
  EXPECT_EQ(register_.queued.size(), 1u);
  // The one accepted save is dropped without being run. Left in place it would count as pending
  // and write its file in a later step.
  queue_.posted.clear();
  register_.queued.clear();
  queue_.extraPending = 0;
  // A refused post takes its registration back.
  queue_.refuse = true;
  EXPECT_EQ(recorder.TakeSnapshot(0, Snapshot::kAtStart), e_QUEUE_OVERFLOW);
  // Each of the two places registered its file, was refused by the queue and withdrew it, so one
  // refusal does not keep the second place from being tried.
  EXPECT_EQ(register_.withdrawn.size(), 2u);
  queue_.refuse = false;
  register_.withdrawn.clear();

  // The card taken out after the picture was queued: the write fails with 20 and the card's
  // registration is withdrawn; internal memory at exactly 1 MiB free is enough for a photo.
  internalFree_ = 1048576;
  register_.queued.clear();
  EXPECT_EQ(recorder.TakeSnapshot(0, Snapshot::kAtStart), e_OK);
  // The path on the card is already named and queued, so only the check made by the save itself
  // can notice the missing card.
  cardIn_ = false;
  queue_.RunAll();
  // Only 20 is here: the overflow statuses above were returned to the caller of TakeSnapshot and
  // not collected. A queued save has no caller left to return to, so it reports to the collector.
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{e_NO_SD_CARD}));
  ASSERT_EQ(register_.withdrawn.size(), 1u);
  EXPECT_EQ(fs::path(register_.withdrawn[0]), CardPicture("At_Start_P12_CAMERA_TOP.jpg"));
  EXPECT_TRUE(fs::exists(MapPicture("At_Start_P12_CAMERA_TOP.jpg")));
  // No card at naming time: status 20 from the card's place, the internal one still saved.
  EXPECT_EQ(recorder.TakeSnapshot(0, Snapshot::kAtStart), e_NO_SD_CARD);

  // Free-space limits, one byte either side.
  const CameraSnapshot frame;
  internalFree_ = 1048575;
  // One byte short of 1 MiB (1048576). The space check comes before the write, so no file x.jpg
  // appears in the working folder.
  EXPECT_EQ(Media::SaveToInternalMemory(L"x.jpg", frame), e_NO_FREE_MOUNTED_VOLUME_MEMORY_FOR_PHOTO);
  // Space is still one byte short, yet the status is the other one: an empty path is recognised
  // before the space is looked at.
  EXPECT_EQ(Media::SaveToInternalMemory(L"", frame), e_NO_INTERNAL_MEMORY);
  cardIn_ = true;
  cardFree_ = 1048575;
  EXPECT_EQ(Media::SaveToStorageCard(L"x.jpg", frame), e_NO_FREE_STORAGE_CARD_MEMORY_FOR_PHOTO);
  cardFree_ = 1048576;
  // Enough space, but an empty frame cannot be written.
  EXPECT_EQ(Media::SaveToStorageCard(Util::Utf8ToWide((dir_ / "x.jpg").string()), frame), e_CANNOT_SAVE_PHOTO_SD);
}

TEST_F(PhotoRecorderTest, FailedGrabSavesAndRegistersNothing) {
  auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
  CameraDriver::FakeCameraDriver::Faults faults;
  faults.stalled = true;
  // The faults are set before the driver is moved into the camera, as the test has no access to it
  // afterwards. The fixture's own camera already owns a driver, so a second camera is needed.
  driver->SetFaults(faults);
  CameraHost host;
  host.sleep = [](int) {};
  host.calibrationDataFolder = (dir_ / "data").string();
  WQCamera stalled(std::move(driver), host);
  Media::WQCameraPhotoCamera adapter(stalled);
  // Replacing the pointer is enough, because the installed ports are this very struct.
  ports_.camera = &adapter;
  settings_["Stng/Camera/BottomCamera/TakePicture"] = L"0.0";
  places_[1] = {true, true};
  Media::PhotoRecorder recorder;
  TestSupport::LogCapture log(Util::LogDataRecording);
  recorder.TakePicture(Snapshot::kAtEnd);
  // One code although both places are selected: the grab comes first and its failure ends the take
  // for both. The front camera adds none, since its setting is empty.
  EXPECT_EQ(collector_.Codes(), (std::vector<int>{e_CANNOT_TAKE_PHOTO_BOTTOM_CAMERA}));
  // The take ends with its usual line; the status tells of the failure.
  EXPECT_NE(log.Text().find(L"TakeFreeCameraShot\nTake Snapshot is over\n"), std::wstring::npos)
      << Util::WideToUtf8(log.Text());
  EXPECT_TRUE(register_.queued.empty());
  EXPECT_TRUE(queue_.posted.empty());
}

TEST_F(PhotoRecorderTest, PointNamesAreSanitisedAndFreeShotsNamed) {
  ports_.pointName = [] { return std::wstring(L"../a b/c"); };
  settings_["Stng/Camera/FrontCamera/TakePicture"] = L"0.0";
  places_[2] = {true, false};
  Media::PhotoRecorder recorder;
  EXPECT_EQ(recorder.TakeSnapshot(0, Snapshot::kAtEnd), e_OK);
  ASSERT_EQ(register_.queued.size(), 1u);
  // Both slashes become underscores, while the dots and the space stay. Kept as it was, "../a b/c"
  // would lead out of the Pictures folder.
  EXPECT_EQ(fs::path(register_.queued[0].path), MapPicture("At_End_.._a b_c_CAMERA_TOP.jpg"));
  // Only what would make the name a path is replaced.
  const std::pair<std::wstring, std::wstring> names[] = {{L"P-12", L"P-12"},       {L"P.12", L"P.12"},
                                                         {L"Точка1", L"Точка1"}, {L"..\\x", L".._x"},
                                                         {L"..", L".."},         {std::wstring(L"a\0b", 3), L"a_b"}};
  // The last name is built with an explicit length of 3. From a plain literal the string would end
  // at the null character and only "a" would be tested.
  for (const auto& [point, file] : names) EXPECT_EQ(Media::PointNameForFile(point), file) << Util::WideToUtf8(point);

  EXPECT_EQ(Media::PhotoRecorder::FreeShotTitle(0), L"Front Photo");
  EXPECT_EQ(Media::PhotoRecorder::FreeShotTitle(1), L"Bottom Photo");
  // An index that belongs to neither camera still gets a usable title.
  EXPECT_EQ(Media::PhotoRecorder::FreeShotTitle(7), L"Photo");
  const fs::path shot = Util::WideToUtf8(recorder.MakeFreeShotPathInMap(0));
  EXPECT_EQ(shot.extension(), ".png");
  // The title "Front Photo" is part of the file name, with its space turned into an underscore.
  EXPECT_NE(shot.filename().string().find("_Front_Photo_"), std::string::npos) << shot;
  EXPECT_EQ(shot.parent_path().filename().string().size(), 8u);  // the day folder
  cardIn_ = false;
  // Without a card there is no folder to build on, and the empty path tells the caller so.
  EXPECT_TRUE(recorder.MakeFreeShotPathOnCard(1).empty());

  // Mode 1 hands the pictures to the GUI thread; other modes take none.
  std::vector<std::function<void()>> gui;
  // The calls are kept rather than run, so the test can look at the state between the handing over
  // and the run.
  ports_.postToGui = [&gui](std::function<void()> call) { gui.push_back(std::move(call)); };
  register_.queued.clear();
  Media::DispatchTakePicture(recorder, Snapshot::kAtEnd, 1);
  Media::DispatchTakePicture(recorder, Snapshot::kAtEnd, 5);
  EXPECT_TRUE(register_.queued.empty());
  ASSERT_EQ(gui.size(), 1u);
  // Only now is the picture taken: one row, because the front camera has internal memory selected
  // and the bottom one has no setting.
  gui[0]();
  EXPECT_EQ(register_.queued.size(), 1u);
}

// The free shots the camera panel names are the ones it lists again, in both places.
class FreeShotsTest : public TestSupport::TempRootsTest {
 protected:
  TestSupport::FoldersCountAsMounted mounted_;
};

TEST_F(FreeShotsTest, TheNamedShotsAreListedInternalMemoryFirst) {
  // Made before the ports are used: the path on the card is expected to be non-empty below.
  std::filesystem::create_directories(root_ + "/device/Storage Card");
  const Media::MediaPorts ports = Media::DefaultMediaPorts();
  Media::InstallMediaPorts(&ports);
  const Media::PhotoRecorder recorder;
  // Nothing is listed at first, so the two entries found later come from the calls below.
  EXPECT_TRUE(Media::PhotoRecorder::ListFreeShots(false).empty());
  const std::wstring inMap = recorder.MakeFreeShotPathInMap(0);
  const std::wstring onCard = recorder.MakeFreeShotPathOnCard(1);
  ASSERT_FALSE(inMap.empty());
  ASSERT_FALSE(onCard.empty());
  // Being named is enough for a shot to be listed, as the test itself writes no picture. With true
  // the list holds full paths, exactly as they were handed out.
  EXPECT_EQ(Media::PhotoRecorder::ListFreeShots(true), (std::vector<std::wstring>{inMap, onCard}));
  // With false it holds the bare file names, in the same order.
  EXPECT_EQ(Media::PhotoRecorder::ListFreeShots(false),
            (std::vector<std::wstring>{fs::path(inMap).filename().wstring(), fs::path(onCard).filename().wstring()}));
  Media::InstallMediaPorts(nullptr);
}

}  // namespace
