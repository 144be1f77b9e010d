#pragma once
// The status bar over the real settings model (the catalogue on temporary folders), the real
// state record, the dummy power board and a display device without a backlight, inside the main
// window of a headless kit world. The device source counts what the bar asks of it.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Commands/tests/CommandsTestSupport.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Controls/Window/CKP4Window.h"
#include "Core/Settings/SettingAccessors.h"
#include "Core/tests/CoreTestKit.h"
#include "DeviceManager/SystemState.h"
#include "DeviceManager/WQKP4Device.h"
#include "DeviceManager/WQPowerBoard.h"
#include "ScreenFramework/Manager/tests/ScreenTestSupport.h"
#include "Screens/StatusScreens/CKP4StatusBar.h"
#include "Screens/StatusScreens/CStatusBarButton.h"
#include "Screens/StatusScreens/StatusBarDevices.h"
#include "Settings/Model/SettingsAccess.h"

class TestStatusDevices : public IStatusBarDevices {
 public:
  SystemState* GetSystemState() override { return &state; }
  WQRM::WQReceiver* GetReceiver() override { return nullptr; }
  WQPowerBoard* GetPowerBoard() override { return &board; }
  WQKP4Device* GetDevice() override { return &device; }
  IAudioPlayback* GetAudio() override { return nullptr; }
  WQCamera* GetCamera() override { return nullptr; }
  WQGsmModem* GetGsmModem() override { return nullptr; }
  WQGprsModem* GetGprsModem() override { return nullptr; }
  std::shared_ptr<WQUhfModem> GetUhfModem() override {
    if (uhfFails) throw std::runtime_error("modem gone");
    return nullptr;
  }
  int GetUhfModemType() override { return 1; }
  int GetControllingMode() override { return 0; }
  int GetInternetConnectionType() override { return 0; }
  bool IsBluetoothPortRegistered() override { return false; }
  bool HasWifiNetworks() override { return wifiNetworks; }
  std::string GetReceiverModemStatus() override { return {}; }
  std::wstring ReadCurrentMapText() override {
    ++mapReads;
    return mapText;
  }
  int GetSurveyLayerIndex() override { return 0; }

  SystemState state;
  WQPowerBoard board;
  WQKP4Device device{&state, [] { return std::int64_t{0}; }, "/nonexistent-backlight"};
  bool wifiNetworks = false;
  bool uhfFails = false;
  std::wstring mapText = L"MAP";
  int mapReads = 0;
};

// Home, which the pop-up tests start from; registered once for the whole test program.
inline bool HomeRegistered() {
  static const bool registered = RegisterScreen(168, L"Home", &Make<HomeStandIn>, 8, 0);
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
    window_ = new CKP4Window(&kit_.Root(), DefaultStyle(), "Nearest");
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

  CKP4BaseScreen* Current() const { return manager_->GetCurrentBaseScreen(); }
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
