// The photo, voice and video settings screens over the real settings catalogue and a camera on
// the fake driver: the kind-dependent menu, the storage boxes, the sliders against the camera's
// registers, the reset, the camera handed back on leaving and a camera that does not answer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Controls/Labels/CKP4LabelControl.h"

#include <filesystem>
#include <memory>

#include "Camera/FakeCameraDriver.h"
#include "Devices/Camera/WQCamera.h"
#include "Commands/SwitchToScreen.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Controls/Camera/CKP4CameraVideoControl.h"
#include "Controls/Camera/CameraViewsCamera.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Controls/Sliders/CKP4IconSliderControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Quillet/Quillet.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/CameraScreens/CKP4CameraPictureSettingsScreen.h"
#include "Screens/CameraScreens/CKP4PhotoAndVoice.h"
#include "Screens/CameraScreens/CameraScreenIds.h"
#include "Screens/CameraScreens/tests/CameraScreensFixture.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

namespace {

// The texts of the screen's own labels.
std::vector<std::wstring> LabelTexts(const CGUICompositeObject& screen) {
  // Looks at direct children only: a label nested inside another control is not collected, and a
  // label without a text object is skipped.
  std::vector<std::wstring> texts;
  for (std::size_t i = 0; i < screen.GetNumberOfChildren(); ++i)
    if (const auto* label = dynamic_cast<const CKP4LabelControl*>(screen.GetChild(i)))
      if (const CGUIText* text = label->GetLabel()) texts.push_back(text->GetText().ToWide());
  return texts;
}

// Compares whole texts, so a label that merely contains one of these phrases does not count.
bool SaysWhyTheCameraIsDark(const CGUICompositeObject& screen) {
  for (const auto& text : LabelTexts(screen))
    if (text == L"No camera" || text == L"The camera does not answer" || text == L"No picture from the camera")
      return true;
  return false;
}

// Every check box under the object, in tree order.
void CollectBoxes(CGUIObject* object, std::vector<CKP4CheckBoxControl*>& boxes) {
  // A box ends the descent, so nothing inside it is searched. A null child fails both casts and is
  // ignored.
  if (auto* box = dynamic_cast<CKP4CheckBoxControl*>(object)) {
    boxes.push_back(box);
    return;
  }
  if (auto* composite = dynamic_cast<CGUICompositeObject*>(object))
    for (std::size_t i = 0; i < composite->GetNumberOfChildren(); ++i) CollectBoxes(composite->GetChild(i), boxes);
}

TEST_F(CameraScreensTest, OnlyKindsOneAndFourShowTheBottomCameraRow) {
  for (int kind = 0; kind <= 5; ++kind) {
    CKP4PhotoAndVoice::SetDeviceKindSource([kind] { return kind; });
    // Of the kinds 0 to 5, only 1 and 4 expect true; 0 and 5 probe just outside that range and 2
    // and 3 lie between.
    const bool expected = kind == 1 || kind == 4;
    EXPECT_EQ(CKP4PhotoAndVoice::HasBottomCamera(kind), expected) << kind;
  }
  // The source is set before the screen opens, so the menu is built for kind 2 and must hold a
  // null bottom camera button, not a hidden one.
  CKP4PhotoAndVoice::SetDeviceKindSource([] { return 2; });
  Show(CameraScreens::kPhotoAndVoiceId);
  auto* menu = dynamic_cast<CKP4PhotoAndVoice*>(Current());
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(menu->GetBottomCameraButton(), nullptr);
  EXPECT_EQ(menu->GetBottomLineButtons().right.caption.ToWide().empty(), false);
}

TEST_F(CameraScreensTest, TheBottomCameraRowOpensItsScreenOnKindFour) {
  CKP4PhotoAndVoice::SetDeviceKindSource([] { return 4; });
  Show(CameraScreens::kPhotoAndVoiceId);
  auto* menu = dynamic_cast<CKP4PhotoAndVoice*>(Current());
  ASSERT_NE(menu, nullptr);
  ASSERT_NE(menu->GetBottomCameraButton(), nullptr);
  // The command is inspected rather than run: its type and target id are checked, and the bottom
  // camera screen itself is not opened here.
  auto* open = dynamic_cast<Commands::SwitchToScreen*>(menu->GetBottomCameraButton()->GetCommand().get());
  ASSERT_NE(open, nullptr);
  EXPECT_EQ(open->GetScreenId(), CameraScreens::kBottomCameraId);
}

TEST_F(CameraScreensTest, BothStorageBoxesOfAKindMayBeSwitchedOff) {
  struct Case {
    int screen;
    const char* internal;
    const char* card;
  };
  const Case cases[] = {
      {CameraScreens::kBottomCameraId, "Stng/Camera/BottomCamera/InternalMemory", "Stng/Camera/BottomCamera/SDCard"},
      {CameraScreens::kFrontCameraId, "Stng/Camera/FrontCamera/InternalMemory", "Stng/Camera/FrontCamera/SDCard"},
      {CameraScreens::kVoiceSettingsId, "Stng/Survey/PhotoAndVoice/InternalMemory", "Stng/Survey/PhotoAndVoice/SDCard"},
  };
  for (const Case& c : cases) {
    // Both settings start true so that the false values read at the end can only come from
    // unchecking the boxes, not from what the catalogue held before.
    Settings::SetValue<bool>(c.internal, true, Settings::kStoreAndMap);
    Settings::SetValue<bool>(c.card, true, Settings::kStoreAndMap);
    Show(c.screen);
    ASSERT_EQ(CurrentId(), c.screen);
    std::vector<CKP4CheckBoxControl*> boxes;
    CollectBoxes(Current(), boxes);
    // Exactly two boxes are required, so the loop below covers the internal memory and the card
    // and no unrelated box is switched off with them.
    ASSERT_EQ(boxes.size(), 2u) << c.screen;
    for (CKP4CheckBoxControl* box : boxes) {
      EXPECT_TRUE(box->IsChecked()) << c.screen;
      box->SetChecked(false);
    }
    // Settings are read only after pending work has run. Both must be false together, which would
    // fail if switching off the second box turned the first one back on.
    RunUntilIdle();
    EXPECT_FALSE(Settings::GetValueBoolById(c.internal)) << c.screen;
    EXPECT_FALSE(Settings::GetValueBoolById(c.card)) << c.screen;
    manager_->SwitchToScreen(kHome, nullptr, 0);
    RunUntilIdle();
  }
}

TEST_F(CameraScreensTest, VideoSettingsStartAtTheCameraStepTheCameraAndResetToFifty) {
  ASSERT_TRUE(camera_->Initialize(0));
  // Three different values, none of them the reset value 50, so a slider wired to the wrong
  // property or left at its default shows up. Slider 0 is brightness, 1 contrast and 2 saturation.
  camera_->SetBrightness(30);
  camera_->SetContrast(40);
  camera_->SetSaturation(70);
  Show(CameraScreens::kVideoSettingsId);
  CKP4CameraPictureSettingsScreen* screen = VideoSettings();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->GetSlider(0)->GetValue(), 30);
  EXPECT_EQ(screen->GetSlider(1)->GetValue(), 40);
  EXPECT_EQ(screen->GetSlider(2)->GetValue(), 70);
  // Opening the screen also brings the setting into line with the camera: the stored contrast
  // becomes 40 without a slider being touched.
  EXPECT_EQ(Settings::GetValueIntById(CKP4CameraPictureSettingsScreen::kContrast), 40);
  EXPECT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetMode().mode, 0);

  // Each step adds 10, so three steps take brightness from 30 to 60, past the middle value 50. The
  // setting, the camera and the driver register are then checked in turn.
  for (int i = 0; i < 3; ++i) screen->GetSlider(0)->DoStepUp();
  RunUntilIdle();
  EXPECT_EQ(Settings::GetValueIntById(CKP4CameraPictureSettingsScreen::kBrightness), 60);
  EXPECT_EQ(camera_->GetBrightness(), 60);
  EXPECT_NE(driver_->Register(0x335E), 0) << "brightness above the middle reached the sensor";

  CGUICommandHandler::Instance().AddCommand(screen->GetResetButton()->GetCommand());
  RunUntilIdle();
  // Reset has to move all three sliders: brightness from 60, contrast from 40 and saturation from
  // 70, each to 50. The camera values are checked separately because a slider could move without
  // reaching it.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(screen->GetSlider(i)->GetValue(), 50) << i;
  EXPECT_EQ(camera_->GetBrightness(), 50);
  EXPECT_EQ(camera_->GetContrast(), 50);
  EXPECT_EQ(camera_->GetSaturation(), 50);
  EXPECT_EQ(driver_->Register(0x335E), 0) << "the middle brightness on the sensor";
}

TEST_F(CameraScreensTest, LeavingVideoSettingsHandsTheCameraBackAsItWas) {
  ASSERT_TRUE(camera_->Initialize(0));
  // Mode 2 differs from the mode 0 that the video settings screen runs in, so finding 2 after
  // leaving proves the mode was put back. The camera has not been started at this point.
  ASSERT_TRUE(camera_->SetMode({2, false}));
  Show(CameraScreens::kVideoSettingsId);
  ASSERT_TRUE(camera_->IsRunning());
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  EXPECT_FALSE(camera_->IsRunning()) << "stopped before, stopped again";
  EXPECT_EQ(camera_->GetMode().mode, 2);

  // The second round starts from a running camera on sensor 1. The screen moves it to sensor 0,
  // and leaving must restore the sensor while keeping the camera running in mode 2.
  ASSERT_TRUE(camera_->Start());
  ASSERT_TRUE(camera_->SelectSensor(1));
  Show(CameraScreens::kVideoSettingsId);
  EXPECT_EQ(camera_->GetSensorIndex(), 0);
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  EXPECT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetSensorIndex(), 1) << "the bottom sensor again";
  EXPECT_EQ(camera_->GetMode().mode, 2);
}

TEST_F(CameraScreensTest, VideoSettingsStartsTheFrontSensorEvenWhenTheModeIsRefused) {
  ASSERT_TRUE(camera_->Initialize(0));
  ASSERT_TRUE(camera_->SetMode({2, false}));
  ASSERT_TRUE(camera_->Start());
  ASSERT_TRUE(camera_->SelectSensor(1));
  CameraDriver::FakeCameraDriver::Faults faults;
  faults.failWrites = true;
  // The faults are set only after the camera is initialised, started and on sensor 1, because the
  // mode change in that preparation would be refused as well.
  driver_->SetFaults(faults);
  Show(CameraScreens::kVideoSettingsId);
  EXPECT_TRUE(camera_->IsRunning()) << "started although the mode was refused";
  EXPECT_EQ(camera_->GetSensorIndex(), 0);
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  // The way back must also work while writes still fail: the camera ends up running on sensor 1,
  // as it was before the screen opened.
  EXPECT_TRUE(camera_->IsRunning());
  EXPECT_EQ(camera_->GetSensorIndex(), 1);
}

TEST_F(CameraScreensTest, ACameraThatDoesNotAnswerLeavesThePictureDarkWhileTheSlidersKeepWorking) {
  CameraDriver::FakeCameraDriver::Faults faults;
  faults.failInit = true;
  driver_->SetFaults(faults);
  Show(CameraScreens::kVideoSettingsId);
  CKP4CameraPictureSettingsScreen* screen = VideoSettings();
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(SaysWhyTheCameraIsDark(*screen)) << "no status text under the picture";
  // One step down takes saturation from 50 to 40. The setting is stored even though the camera
  // failed to initialise.
  screen->GetSlider(2)->DoStepDown();
  RunUntilIdle();
  EXPECT_EQ(Settings::GetValueIntById(CKP4CameraPictureSettingsScreen::kSaturation), 40);

  // The second half covers having no camera at all, as opposed to one that fails. This replaces
  // the fixture's finder, and going home first lets the next Show open the screen with the new
  // one.
  CameraViews::SetCameraFinder([] { return static_cast<WQCamera*>(nullptr); });
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  Show(CameraScreens::kVideoSettingsId);
  ASSERT_NE(VideoSettings(), nullptr);
  EXPECT_FALSE(SaysWhyTheCameraIsDark(*VideoSettings()));
}

}  // namespace

namespace {

// Sliders and the reset button are rows of 60; the reset button stays above the bottom line.
TEST_F(CameraScreensTest, VideoSettingsRowsAreSixtyHighAndTheResetButtonStaysOnTheScreen) {
  Show(CameraScreens::kVideoSettingsId);
  CKP4CameraPictureSettingsScreen* screen = VideoSettings();
  ASSERT_NE(screen, nullptr);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(screen->GetSlider(i)->GetHeight(), 60.0f) << i;
  const CGUIRect reset = screen->GetResetButton()->GetAbsRect();
  EXPECT_FLOAT_EQ(reset.y2 - reset.y1, 60.0f);
  // Y grows downwards: the button's top may touch the bottom edge of the last slider but not
  // overlap it, and its own bottom edge must end at or above the bottom line.
  EXPECT_GE(reset.y1, screen->GetSlider(2)->GetAbsRect().y2);
  EXPECT_LE(reset.y2, screen->GetHeight() - manager_->GetBottomLineHeight());
}

// A camera found uninitialised has no sensor of its own to go back to: the screen keeps the
// sensor it saved last (none yet: 0), so the front sensor it selected stays.
TEST_F(CameraScreensTest, AnUninitialisedCameraIsLeftOnTheFrontSensor) {
  // Sensor 1 can be selected before initialisation, which gives a starting point different from
  // the front sensor 0 that the screen selects.
  ASSERT_TRUE(camera_->SelectSensor(1));
  ASSERT_FALSE(camera_->IsInitialized());
  Show(CameraScreens::kVideoSettingsId);
  EXPECT_EQ(camera_->GetSensorIndex(), 0);
  manager_->SwitchToScreen(kHome, nullptr, 0);
  RunUntilIdle();
  // Still 0 after leaving, whereas a camera that was initialised before the screen opened goes
  // back to sensor 1.
  EXPECT_EQ(camera_->GetSensorIndex(), 0);
}

}  // namespace
