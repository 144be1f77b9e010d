#pragma once
// The status bar over the real settings model (the catalogue on temporary folders), the real
// state record, the dummy power board and a display device without a backlight, inside the main
// window of a headless kit world. The device source counts what the bar asks of it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Commands/SwitchToScreen.h"
#include "Commands/tests/CommandsTestSupport.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "DeviceManager/SystemState.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/StatusScreens/CKP4StatusBar.h"
#include "Screens/StatusScreens/CStatusBarButton.h"
#include "Screens/StatusScreens/tests/TestStatusDevices.h"
#include "Settings/Model/SettingsAccess.h"

inline std::wstring LabelText(CStatusBarButton& button, std::size_t label = 0) {
  return button.GetLabel(label)->GetLabel()->GetText().ToWide();
}

// The screen the button opens; -1 without a switch command.
inline int Target(CStatusBarButton& button) {
  auto* command = dynamic_cast<Commands::SwitchToScreen*>(button.GetInnerButton()->GetCommand().get());
  return command ? command->GetScreenId() : -1;
}

// Home, which the pop-up tests start from; registered once for the whole test program.
inline bool HomeRegistered() {
  static const bool registered = RegisterScreen(168, L"Home", &CreateScreen<HomeStandIn>, 8, 0);
  return registered;
}

// The kit world with its manual clock in reach.
class StatusKitWorld : public KitWorld {
 public:
  ManualKitClock& Clock() { return clock_; }
};

class StatusBarTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    kit_.Start();
    SetStatusBarDevices(&devices_);
    manager_ = CKP4ScreenManager::Create(std::make_unique<RecordingKeyHandler>(&keys_));
    manager_->SetSettingReader([](const std::string& id) {
      if (id == ScreenManagerSettings::kScreenAnimation) return std::wstring(L"off");
      if (id == ScreenManagerSettings::kUseScreenCache) return std::wstring(L"off");
      return Settings::GetValueTextById(id);
    });
    KP4ScreensFactory::Instance()->SetStylePool(&pool_);
    window_ = new CKP4Window(&kit_.Root(), DefaultStyle());
    window_->SetNavigationMode(Navigation::kNearestObject);
    bar_ = new CKP4StatusBar(CKP4StatusBar::MainWindowEntries(), window_, 0, 0, 800, 56);
    window_->SetStatusBar(bar_);
    bar_->ApplyStyle(DefaultStyle());
  }
  void TearDown() override {
    kit_.Root().RemoveObject(window_);
    delete window_;
    manager_.reset();
    KP4ScreensFactory::Instance()->SetStylePool(nullptr);
    kit_.Root().DeleteAllChildren();
    SetStatusBarDevices(nullptr);
    kit_.Stop();
    CoreSettingsTest::TearDown();
  }

  static void Write(const std::string& id, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kDeferChange);
  }
  CStatusBarButton& Button(int screenId) { return *bar_->GetButton(screenId); }

  CKP4BaseScreen* Current() const { return manager_->GetCurrentScreen(); }
  int CurrentId() const { return Current() ? Current()->GetScreenId() : 0; }
  void Run(const CGUICommandPtr& command) {
    CGUICommandHandler::Instance().AddCommand(command);
    kit_.Idle();
  }

  StatusKitWorld kit_;
  FixedStylePool pool_{const_cast<StylesGen::IStyle*>(&DefaultStyle())};
  std::vector<int> keys_;
  std::unique_ptr<CKP4ScreenManager> manager_;
  TestStatusDevices devices_;
  CKP4Window* window_ = nullptr;
  CKP4StatusBar* bar_ = nullptr;
};
