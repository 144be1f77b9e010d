// Screen 404 over the camera of the fake driver in a headless screen world with the real settings
// model, the program's media ports and temporary folders: the buttons by device kind, zoom twice
// back to the mode before, a still picture, and "Save Photo" writing one JPEG as a free camera shot
// (a ".png" name in the day's folder of the photos, listed again with the free shots), the missing
// card collected and shown before anything is written;
// the maximum resolution's mode taken without touching the preview window.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Commands/CameraCommands/TakePhotoCommands.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraImageControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Core/Maps/MapQueries.h"
#include "Core/Media/MediaErrors.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/ActionScreen/PhotoScreens/CKP4TakeFrontPhotosScreen.h"
#include "Screens/ActionScreen/PhotoScreens/PhotoScreensRegistration.h"
#include "Settings/Model/SettingsAccess.h"
#include "Survey/Media/PhotoRecorder.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"
#include "Utils/Text/TextConversion.h"

namespace {

namespace fs = std::filesystem;
using ActionScreen::CKP4TakeFrontPhotosScreen;

// The current map's photo folder; the screen needs nothing else of the map.
class MapPhotoFolder : public Core::IMapQueries {
 public:
  explicit MapPhotoFolder(std::wstring folder) : folder_(std::move(folder)) {}
  bool ReadCurrentMap(Core::MapRecord&) override { return false; }
  bool ReadMapById(const boost::uuids::uuid&, Core::MapRecord&) override { return false; }
  bool GetLayerOfShape(const boost::uuids::uuid&, boost::uuids::uuid&) override { return false; }
  bool ReadLayer(const boost::uuids::uuid&, Core::LayerRecord&) override { return false; }
  bool ReadLayersByMapName(const std::wstring&, std::vector<Core::LayerRecord>&) override { return false; }
  bool ReadPointCoordinate(const boost::uuids::uuid&, Core::PointCoordinateRecord&) override { return false; }
  // Fills in the folder for every code but reports success for code 9 alone, so a caller that asks
  // for another folder is told there is none.
  bool GetResourceFolder(int code, std::wstring& folder) override {
    folder = folder_;
    return code == 9;
  }

 private:
  std::wstring folder_;
};

// Gives each test its own temporary folder tree, fake camera and settings model, and records the
// collected errors and the error box calls instead of showing them. Much of this is installed in
// process-wide hooks that point back into the fixture, so TearDown has to clear whatever SetUp
// installs.
class TakePhotosScreenTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/yq-photos-XXXXXX";
    // mkdtemp replaces the X characters in place, which is why the pattern is a writable array and
    // not a pointer to a literal.
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    fs::create_directories(root_ + "/device/Mounted Volume");
    fs::create_directories(root_ + "/data");
    // Both calls follow the environment variables and the new folders, so that paths held from an
    // earlier test give way to this root.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_ = std::make_unique<Util::CommandHandler>(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit);
    // The model is given a bare pointer to the task handler, so the handler has to outlive it;
    // TearDown closes the model before it releases the handler.
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    // Besides checking the result, the call refers to the registration's source file, which keeps
    // its static initialisers in the program when it is linked from a static library.
    ASSERT_TRUE(ActionScreen::PhotoScreensRegistered());
    CameraHost host;
    // The camera's waits become empty calls, so the tests do not spend real time on them.
    host.sleep = [](int) {};
    host.calibrationDataFolder = "/nonexistent-camera-data";
    camera_ = std::make_unique<WQCamera>(std::make_unique<CameraDriver::FakeCameraDriver>(), host);
    CameraViews::SetCameraFinder([this] { return camera_.get(); });
    Core::SetErrorCollector([this](int code) { errors_.push_back(code); });
    // Replaces the display that the screen's registration installed. It notes how many photos
    // exist at the moment of the call, which lets a test prove the order of box and save.
    Commands::SetPhotoErrorDisplay([this] {
      ++errorBoxes_;
      photosAtBox_ = Photos().size();
    });
    queries_ = std::make_unique<MapPhotoFolder>(Util::Utf8ToWide(root_ + "/data/Maps/Walk/Pictures"));
    Core::SetMapQueries(queries_.get());
    media_ = Media::DefaultMediaPorts();
    // The address of the member is installed, so media_ has to stay alive until TearDown installs
    // null.
    Media::InstallMediaPorts(&media_);
  }
  void TearDown() override {
    // The cached screens go first, while the camera, the ports and the settings they may use still
    // exist. The hooks are cleared next, and only then are the camera and the handler destroyed.
    manager_->ClearScreenCache();
    ScreenWorldTest::TearDown();
    Media::InstallMediaPorts(nullptr);
    Commands::SetPhotoErrorDisplay(nullptr);
    Core::SetMapQueries(nullptr);
    Core::SetErrorCollector(nullptr);
    CameraViews::SetCameraFinder(nullptr);
    camera_.reset();
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    fs::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    // Repeated after the variables are unset, so that no later test finds paths into the deleted
    // folder.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }
  // Returns null when the switch ended on a screen of another type, so the tests assert on the
  // result before they go on.
  CKP4TakeFrontPhotosScreen* Open() {
    manager_->SwitchToScreen(CKP4TakeFrontPhotosScreen::kScreenId, nullptr, 0);
    RunUntilIdle();
    return dynamic_cast<CKP4TakeFrontPhotosScreen*>(Current());
  }
  // Runs the button's command through the handler without simulating a tap. ASSERT_NE needs a
  // function returning void, and its failure leaves only Press; the calling test carries on.
  void Press(const std::string& id) {
    auto* button = dynamic_cast<CKP4ButtonControl*>(Current()->FindAutoTestObject(id));
    ASSERT_NE(button, nullptr) << id;
    CGUICommandHandler::Instance().AddCommand(button->GetCommand());
    RunUntilIdle();
  }
  std::vector<fs::path> Photos() const {
    std::vector<fs::path> files;
    // Searches the whole root and not just the expected folder, so a copy written to a wrong place
    // is counted as well.
    for (const auto& entry : fs::recursive_directory_iterator(root_))
      if (entry.is_regular_file() && entry.path().filename().string().find("_Photo_") != std::string::npos)
        files.push_back(entry.path());
    return files;
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  std::unique_ptr<WQCamera> camera_;
  std::unique_ptr<MapPhotoFolder> queries_;
  Media::MediaPorts media_;
  std::vector<int> errors_;
  int errorBoxes_ = 0;
  std::size_t photosAtBox_ = 0;
};

TEST_F(TakePhotosScreenTest, PreviewAndSavePhotoWriteOneJpegIntoTheDaysFolder) {
  CKP4TakeFrontPhotosScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(camera_->IsInitialized()) << "the camera is made ready when the screen shows";
  EXPECT_FALSE(screen->GetStill()->IsLaidOut());

  Press("Run/Pause");
  ASSERT_TRUE(camera_->IsRunning());
  Press("Preview");
  ASSERT_TRUE(screen->GetStill()->IsLaidOut());

  Press("Save Photo");
  const std::vector<fs::path> photos = Photos();
  ASSERT_EQ(photos.size(), 1u) << "on internal memory only: there is no card";
  EXPECT_EQ(photos[0].extension(), ".png");
  EXPECT_NE(photos[0].filename().string().find("_Front_Photo_"), std::string::npos) << photos[0];
  // Only the length of the folder's name is compared, which keeps the test independent of the date
  // it runs on.
  EXPECT_EQ(photos[0].parent_path().filename().string().size(), 8u) << "a folder of the day";
  EXPECT_EQ(photos[0].parent_path().parent_path(), fs::path(root_ + "/data/Photos"));
  EXPECT_EQ(Media::PhotoRecorder::ListFreeShots(true), std::vector<std::wstring>{Util::Utf8ToWide(photos[0].string())})
      << "listed with the free camera shots";
  std::ifstream in(photos[0], std::ios::binary);
  unsigned char magic[2] = {0, 0};
  in.read(reinterpret_cast<char*>(magic), 2);
  // 0xFF 0xD8 is the marker that starts a JPEG stream: the content is JPEG although the name ends
  // in ".png".
  EXPECT_EQ(magic[0], 0xFF);
  EXPECT_EQ(magic[1], 0xD8);
  EXPECT_EQ(errors_, std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD});
  EXPECT_EQ(errorBoxes_, 1);
  // The counter also starts at 0, so this proves the order only together with the check above that
  // the box was shown once.
  EXPECT_EQ(photosAtBox_, 0u) << "the box comes before the save";

  Press("Run/Pause");
  EXPECT_FALSE(camera_->IsRunning());
}

// The free shots need no map: without a current map the photo is saved all the same, internal
// memory's space measured where it goes.
TEST_F(TakePhotosScreenTest, WithoutACurrentMapThePhotoIsSavedAmongTheFreeShots) {
  // Takes away the folder source that SetUp installed, before the screen opens.
  Core::SetMapQueries(nullptr);
  ASSERT_NE(Open(), nullptr);
  Press("Run/Pause");
  Press("Preview");
  Press("Save Photo");
  ASSERT_EQ(Photos().size(), 1u);
  EXPECT_EQ(Photos()[0].parent_path().parent_path(), fs::path(root_ + "/data/Photos"));
  EXPECT_EQ(errors_, std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD}) << "no space error for internal memory";
}

TEST_F(TakePhotosScreenTest, ZoomTwiceRestoresTheModeAndWithoutAPictureOrCameraNothingIsSaved) {
  ASSERT_NE(Open(), nullptr);
  const int before = camera_->GetMode().mode;
  Press("Zoom in/out");
  EXPECT_TRUE(camera_->GetMode().zoom);
  Press("Zoom in/out");
  EXPECT_FALSE(camera_->GetMode().zoom);
  EXPECT_EQ(camera_->GetMode().mode, before);

  // Neither "Run/Pause" nor "Preview" was pressed in this test, so there is no still picture to
  // save.
  Press("Save Photo");
  EXPECT_TRUE(Photos().empty());
}

// The photos' folder is a file, so no name of the day can be had there: the command ends at the
// name, the handler takes the error, and nothing is collected for a write that never began.
TEST_F(TakePhotosScreenTest, ANameThatCannotBeHadEndsTheSaveInTheCommandHandler) {
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // screen opens. A regular file under this name prevents a day's folder from being created below
  // it.
  std::ofstream(root_ + "/data/Photos") << "not a folder";
  ASSERT_NE(Open(), nullptr);
  Press("Run/Pause");
  ASSERT_TRUE(camera_->IsRunning());
  Press("Preview");
  Press("Save Photo");
  EXPECT_EQ(errors_, std::vector<int>{COLLECT_ERROR::e_NO_SD_CARD});
  EXPECT_EQ(errorBoxes_, 1) << "the space box alone";
  EXPECT_TRUE(Photos().empty());
  // The failed command must not stay queued, since the handler is a single instance shared with
  // the following tests.
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
}

// A tap strictly inside the live picture asks for the video settings whichever modules this
// program holds; on its edge it asks nothing.
TEST_F(TakePhotosScreenTest, ATapInsideTheLivePictureAsksForTheVideoSettings) {
  CKP4TakeFrontPhotosScreen* screen = Open();
  ASSERT_NE(screen, nullptr);
  ASSERT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
  const CGUIRect live = screen->GetVideo()->GetAbsRect();
  // The screen compares strictly, so x1 itself counts as outside; the middle height makes the left
  // edge the only reason for the refusal.
  EXPECT_TRUE(screen->DoClick(live.x1, (live.y1 + live.y2) / 2)) << "the edge";
  EXPECT_FALSE(CGUICommandHandler::Instance().HasPendingCommands());
  EXPECT_TRUE(screen->DoClick((live.x1 + live.x2) / 2, (live.y1 + live.y2) / 2));
  EXPECT_TRUE(CGUICommandHandler::Instance().HasPendingCommands());
  // Empties the queue after the check, so the screen switch does not run in the middle of a later
  // test.
  RunUntilIdle();
}

TEST_F(TakePhotosScreenTest, TheMaximumResolutionIsTheModeAloneAtActivationAndRun) {
  // Set before the screen opens, because OnActivate reads the setting to choose the mode.
  Settings::SetValueTextById("Stng/Camera/UseMaxResolution", L"on", Settings::kStoreAndMap);
  const auto fullScreenPreview = [this] {
    const CameraWindow& window = camera_->GetWindow();
    return window.previewLeft == 0 && window.previewTop == 0 && window.previewRight == 800 && window.previewBottom == 480;
  };
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(camera_->GetMode().mode, 4);
  EXPECT_FALSE(fullScreenPreview()) << "the preview window stays the screen's";
  // Leaves the mode that activation chose; otherwise the check for mode 4 after "Run/Pause" would
  // pass even if that command applied nothing.
  camera_->ResetToPhotoMode();
  Press("Run/Pause");
  ASSERT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetMode().mode, 4);
  EXPECT_FALSE(fullScreenPreview());
  EXPECT_FALSE(camera_->UsesMaxResolution()) << "the option is the setting mapper's to store";
}

}  // namespace
