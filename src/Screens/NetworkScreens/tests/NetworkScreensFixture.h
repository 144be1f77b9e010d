#pragma once
// The network screens in the keyboard's screen world (real settings model and catalogue,
// "KP4Settings.ini" in a temporary data folder, the keyboard and case editor registered), with
// the services' state given by the test.

#include <string>

#include "AutoTests/Commands/KeyboardCommands.h"
#include "Controls/Buttons/ValueButtons.h"
#include "Screens/Keyboard/tests/screens/KeyboardScreenFixture.h"
#include "Screens/NetworkScreens/ServiceStatus.h"
#include "Support/WaitFor.h"

class NetworkScreensTest : public KeyboardScreenTest {
 protected:
  void SetUp() override {
    KeyboardScreenTest::SetUp();
    NetworkScreens::SetServiceStatusSource([this](const std::string& type) {
      NetworkScreens::ServiceStatusTexts texts = status_;
      if (type != statusType_) texts.state = "-";
      return texts;
    });
  }
  void TearDown() override {
    NetworkScreens::SetServiceStatusSource(nullptr);
    KeyboardScreenTest::TearDown();
  }

  void Open(int screenId) {
    manager_->SwitchToScreen(screenId, nullptr, 0);
    RunUntilIdle();
  }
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
  void TapOn(const std::string& id) {
    auto* button = Find<ValueButtonBase>(id);
    if (button) return TapOn(button->GetCaptionButton());
    TapOn(Find<CGUIObject>(id));
  }
  // Types the text on the open keyboard and confirms it as the automation does; the message of
  // a refusal, empty when it was taken.
  std::wstring Enter(const std::wstring& text) {
    std::wstring message;
    AutoTests::IKeyboardEditor* editor = AutoTests::GetKeyboardEditor();
    if (!editor) return L"<no keyboard>";
    editor->SetText(text);
    const bool taken = editor->Confirm(message);
    RunUntilIdle();
    return taken ? std::wstring() : message;
  }
  // Runs the GUI loop until the condition holds (work of other threads arrives through it).
  bool LoopUntil(const std::function<bool()>& condition) {
    return TestSupport::WaitFor([&] {
      RunUntilIdle();
      return condition();
    }, 15000);
  }
  static void Write(const std::string& id, const std::wstring& value) {
    Settings::GetObjectById(id)->SetValue(value.c_str(), Settings::kDeferChange);
  }
  static std::wstring Value(const std::string& id) { return Settings::GetObjectById(id)->GetValue(); }

  NetworkScreens::ServiceStatusTexts status_;
  std::string statusType_ = "ntrip_client";
};
