/*
 * Gives each test its own temporary folder tree, settings model and camera, and opens screens by
 * switching the manager and draining pending work. Setup builds from the paths upwards: folder
 * roots, task handler, settings model, screen world, camera, then the home screen. Teardown leaves
 * the current screen first, while the camera and settings it may use still exist. The device kind
 * source and the camera finder are shared outside the fixture, so teardown clears both.
 */
#pragma once
// The camera screens in a screen world over the real settings catalogue and a `WQCamera` on the
// fake driver (a sleep that only counts, the calibration in a temporary data folder).

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/CameraScreens/CKP4CameraPictureSettingsScreen.h"
#include "Screens/CameraScreens/CKP4PhotoAndVoice.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

class CameraScreensTest : public ScreenWorldTest {
 protected:
  void SetUp() override {
    // A writable array, because mkdtemp replaces the six X characters in place.
    char pattern[] = "/tmp/yq-camera-screens-XXXXXX";
    root_ = ::mkdtemp(pattern);
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_PROGRAM_DIR", (root_ + "/program").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/data/Settings");
    // Both calls follow the setenv lines so that the paths are read again from the new values;
    // teardown repeats them after unsetenv.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
    ScreenWorldTest::SetUp();
    NewCamera();
    // The lambda reads camera_ at each lookup, so a camera replaced through NewCamera is found
    // without registering the finder again.
    CameraViews::SetCameraFinder([this] { return camera_.get(); });
    RegisterScreen(kHome, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }
  void TearDown() override {
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
    ScreenWorldTest::TearDown();
    CKP4PhotoAndVoice::SetDeviceKindSource(nullptr);
    CameraViews::SetCameraFinder(nullptr);
    camera_.reset();
    // The model was given the raw quickTasks_ pointer, so it closes before the handler is
    // destroyed.
    Settings::CloseSettingsModel();
    quickTasks_.reset();
    std::filesystem::remove_all(root_);
    for (const char* name : {"YQ_DEVICE_ROOT", "YQ_PROGRAM_DIR", "YQ_DATA_DIR"}) ::unsetenv(name);
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
  }

  // The camera again on a fresh driver (faults or pictures set before any screen uses it).
  CameraDriver::FakeCameraDriver& NewCamera() {
    CameraHost host;
    host.sleep = [](int) {};
    host.calibrationDataFolder = root_ + "/camera-data";
    auto driver = std::make_unique<CameraDriver::FakeCameraDriver>();
    // Taken before the move empties the unique_ptr. The camera owns the driver, so driver_ and any
    // returned reference last only until the next NewCamera or teardown.
    driver_ = driver.get();
    camera_ = std::make_unique<WQCamera>(std::move(driver), host);
    return *driver_;
  }
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    RunUntilIdle();
  }
  void Show(int id) {
    manager_->SwitchToScreen(id, nullptr, Commands::kForward);
    RunUntilIdle();
  }
  // Null when the current screen is of another type, so tests assert on it before use.
  CKP4CameraPictureSettingsScreen* VideoSettings() {
    return dynamic_cast<CKP4CameraPictureSettingsScreen*>(Current());
  }

  std::string root_;
  std::unique_ptr<Util::CommandHandler> quickTasks_;
  CameraDriver::FakeCameraDriver* driver_ = nullptr;
  std::unique_ptr<WQCamera> camera_;
};
