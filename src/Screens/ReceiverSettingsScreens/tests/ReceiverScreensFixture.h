#pragma once
// The receiver settings screens in a screen world over the real settings model with the
// catalogue (the keyboard's fixture: "KP4Settings.ini" in a temporary data folder, the case
// editor and the keyboard registered), with the device conditions given by the test.

#include <string>

#include "Controls/Buttons/ValueButtons.h"
#include "Screens/Keyboard/Screens/CKP4CaseEditorScreen.h"
#include "Screens/Keyboard/tests/screens/KeyboardScreenFixture.h"
#include "Screens/ReceiverSettingsScreens/DeviceConditions.h"
#include "Screens/ReceiverSettingsScreens/ReceiverSettingsScreens.h"

class ReceiverScreensTest : public KeyboardScreenTest {
 protected:
  void SetUp() override {
    KeyboardScreenTest::SetUp();
    ASSERT_TRUE(ReceiverSettings::ScreensRegistered());
    ReceiverSettings::SetDeviceConditionsSource([this] { return device_; });
  }
  void TearDown() override {
    ReceiverSettings::SetDeviceConditionsSource(nullptr);
    KeyboardScreenTest::TearDown();
  }

  void Open(int screenId) {
    manager_->SwitchToScreen(screenId, nullptr, 0);
    RunUntilIdle();
  }
  // A control of the current screen by its automation id (its untranslated caption).
  template <class T>
  T* Find(const std::string& id) {
    return Current() ? dynamic_cast<T*>(Current()->FindAutoTestObject(id)) : nullptr;
  }
  void TapOn(CGUIObject* control) {
    ASSERT_NE(control, nullptr);
    const CGUIRect area = control->GetAbsRect();
    source_->PostTap(int((area.x1 + area.x2) / 2), int((area.y1 + area.y2) / 2));
    RunUntilIdle();
  }
  void TapOn(const std::string& id) { TapOn(Find<CGUIObject>(id)); }
  // On the case editor: the case with this caption.
  void ChooseCase(const std::wstring& caption) {
    auto* editor = dynamic_cast<KP4Keyboard::CKP4CaseEditorScreen*>(Current());
    ASSERT_NE(editor, nullptr) << "the case editor is not shown";
    for (std::size_t i = 0; i < editor->GetNumberOfChildren(); ++i) {
      auto* button = dynamic_cast<CKP4ValueButtonControl*>(editor->GetChild(i));
      if (button && button->GetCaption().ToWide() == caption) return TapOn(button);
    }
    FAIL() << "no case " << std::string(caption.begin(), caption.end());
  }
  static void Write(const std::string& id, const wchar_t* value) {
    Settings::GetObjectById(id)->SetValue(value, Settings::kDeferChange);
  }
  static bool Enabled(const std::string& id) { return Settings::GetObjectById(id)->IsEnabled(); }
  static std::wstring Value(const std::string& id) { return Settings::GetObjectById(id)->GetValue(); }
  // Each showing computes the locks again.
  void Reopen(int screenId) {
    Open(kPlainA);
    Open(screenId);
  }

  ReceiverSettings::DeviceConditions device_;
};
