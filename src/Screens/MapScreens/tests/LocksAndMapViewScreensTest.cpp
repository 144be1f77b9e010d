// Locks (182) and Map View (206) as a user meets them: the check boxes show their settings and a
// tap writes only its own one; the background map row shows the file's name alone.

#include <gtest/gtest.h>

#include "Controls/Buttons/ValueButtons.h"
#include "Controls/Choices/CKP4CheckBoxControl.h"
#include "Core/Settings/SettingAccessors.h"
#include "Screens/MapScreens/KP4LocksScreen.h"
#include "Controls/Buttons/CKP4IconButtonControl.h"
#include "Screens/MapScreens/MapViewScreen.h"
#include "Screens/MapScreens/tests/MapListScreensFixture.h"

namespace {

using namespace MapListTest;

constexpr const char* kLockUserInput = "Stng/Common/System/LockUserInput";
constexpr const char* kShowPosition = "Stng/Maps/Draw/IsShowGpsPos";

// Works on whichever screen the manager shows now: a test first sets the settings, then shows the
// screen, then finds controls by name and taps them.
class LocksAndMapViewScreensTest : public MapListScreensTest {
 protected:
  // Gives null when no screen is current, when the name is not found and when the control found
  // has another type, so callers assert on the result before using it.
  template <class T>
  T* Control(const std::string& id) {
    return Current() ? dynamic_cast<T*>(Current()->FindAutoTestObject(id)) : nullptr;
  }
  // Sends a touch to the centre of the control's rectangle instead of calling the control, so the
  // real input path is tested. Halves are cut off: edges 10 and 31 give 20. The queue is run empty
  // before returning, so a setting can be read straight afterwards.
  void Tap(CGUIObject* control) {
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  static std::wstring Value(const char* id) { return Settings::GetValueTextById(id); }
  static void Set(const char* id, const wchar_t* value) { Settings::SetValueTextById(id, value, 0); }
};

TEST_F(LocksAndMapViewScreensTest, LocksShowTheirSettingsAndATapChangesOnlyItsOwn) {
  const struct {
    const wchar_t* lockFn;
    const wchar_t* lockInput;
  } states[] = {{L"on", L"off"}, {L"off", L"on"}};
  // The two settings differ in both passes, so a check box bound to the other one's setting would
  // show the wrong mark.
  for (const auto& state : states) {
    Set(KP4LocksScreen::kLockFn, state.lockFn);
    Set(kLockUserInput, state.lockInput);
    ASSERT_NE(Show<KP4LocksScreen>(KP4LocksScreen::kScreenId), nullptr);
    auto* fn = Control<CKP4CheckBoxControl>("Lock Fn Buttons on the Top");
    auto* input = Control<CKP4CheckBoxControl>("Lock keys & touch pad when tilted more than 15");
    ASSERT_NE(fn, nullptr);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(fn->IsChecked(), std::wstring(state.lockFn) == L"on");
    EXPECT_EQ(input->IsChecked(), std::wstring(state.lockInput) == L"on");

    Tap(fn);
    // A tap inverts: in the first pass "on" becomes "off" while the input lock keeps its "off"; in
    // the second "off" becomes "on" and the input lock keeps "on".
    EXPECT_EQ(Value(KP4LocksScreen::kLockFn), std::wstring(state.lockFn) == L"on" ? L"off" : L"on");
    EXPECT_EQ(Value(kLockUserInput), state.lockInput) << "the other lock stays";
    // Back to the opener, so that the next pass enters the lock screen anew with the new settings.
    manager_->SwitchToScreen(kOpenerId, nullptr, 0);
    RunUntilIdle();
  }
}

// The four buttons are the map commands' own: each shows its command's caption and picture.
TEST_F(LocksAndMapViewScreensTest, MapViewCommandButtonsShowTheirCommandsPictures) {
  ASSERT_NE(Show<MapViewScreen>(MapViewScreen::kScreenId), nullptr);
  const struct {
    const char* caption;
    ImageResource_t image;
  } buttons[] = {{"Draw", ImageResource_t(885)}, {"View Attributes", ImageResource_t(878)},
                 {"Points List", ImageResource_t(875)}, {"Layers", ImageResource_t(874)}};
  for (const auto& b : buttons) {
    auto* button = Control<CKP4IconButtonControl>(b.caption);
    ASSERT_NE(button, nullptr) << b.caption;
    ASSERT_NE(button->GetIconImage(), nullptr) << b.caption;
    // Compares the resource number of the picture, not its pixels.
    EXPECT_EQ(button->GetIconImage()->GetImage(), b.image) << b.caption;
  }
}

TEST_F(LocksAndMapViewScreensTest, MapViewNamesTheBackgroundFileAloneAndWritesThePositionSwitchAtOnce) {
  const struct {
    const wchar_t* path;
    const wchar_t* shown;
  } cases[] = {{L"/media/card/Maps/Background/City Tiles.db3", L"City Tiles"}, {L"", L""}};
  // The folder and the ".db3" ending are both dropped from the row; an empty setting must give an
  // empty row and no placeholder text.
  for (const auto& c : cases) {
    Set("Stng/Maps/Draw/BackgroundFilename", c.path);
    ASSERT_NE(Show<MapViewScreen>(MapViewScreen::kScreenId), nullptr);
    auto* background = Control<CKP4ValueButtonControl>("Background Map");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->GetValueText().ToWide(), c.shown);
    manager_->SwitchToScreen(kOpenerId, nullptr, 0);
    RunUntilIdle();
  }

  Set(kShowPosition, L"off");
  ASSERT_NE(Show<MapViewScreen>(MapViewScreen::kScreenId), nullptr);
  auto* position = Control<CKP4CheckBoxControl>("Current Position");
  ASSERT_NE(position, nullptr);
  EXPECT_FALSE(position->IsChecked());
  Tap(position);
  // Read while the screen is still shown: the setting must not wait for the screen to be left.
  EXPECT_EQ(Value(kShowPosition), L"on");
  EXPECT_TRUE(position->IsChecked());
}

}  // namespace
