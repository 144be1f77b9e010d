#pragma once
// The system screens in the settings screens' world (real settings model with the catalogue in a
// temporary data folder) with the system facts a test chooses.

#include <string>
#include <vector>

#include "AutoTests/Model/AutoTestObjectMap.h"
#include "Controls/Buttons/CKP4ButtonControl.h"
#include "Screens/SettingsScreens/tests/SettingsScreensFixture.h"
#include "Screens/SystemToolsScreens/SystemFacts.h"

class SystemToolsScreensTest : public SettingsScreensTest {
 protected:
  void TearDown() override {
    SystemToolsScreens::SetSystemFacts({});
    SettingsScreensTest::TearDown();
  }
  void SetSystem(int controllingMode, bool extended, bool receiverConnected = false,
                 std::string receiverId = std::string()) {
    SystemToolsScreens::SystemFacts facts;
    facts.controllingMode = [controllingMode] { return controllingMode; };
    facts.isExtendedModeOn = [extended] { return extended; };
    facts.isReceiverConnected = [receiverConnected] { return receiverConnected; };
    facts.receiverId = [receiverId] { return receiverId; };
    facts.controllerSystemId = [] { return std::string(); };
    facts.deviceKind = [this] { return deviceKind_; };
    facts.reconnectComBoard = [this](const std::wstring& address) { reconnects_.push_back(address); };
    facts.recreateUhfModem = [this](int type) { uhfTypes_.push_back(type); };
    facts.reopenUhfModem = [this] { ++uhfReopens_; };
    SystemToolsScreens::SetSystemFacts(facts);
  }
  // Home, then the screen (so that Back has somewhere to go).
  void Open(int id) {
    manager_->SwitchToScreen(kHome, nullptr, 0);
    Show(id);
  }
  template <class T>
  T* Find(const std::string& id) {
    return Current() ? dynamic_cast<T*>(Current()->FindAutoTestObject(id)) : nullptr;
  }
  // The button that reads the caption, whatever id it carries.
  CKP4ButtonControl* ButtonReading(const std::wstring& caption) {
    AutoTests::AutoTestObjectMap objects;
    if (Current()) Current()->CollectAutoTestObjects(objects);
    for (const auto& entry : objects)
      if (auto* button = dynamic_cast<CKP4ButtonControl*>(entry.second))
        if (button->GetCaption().ToWide() == caption) return button;
    return nullptr;
  }

  int deviceKind_ = 1;
  std::vector<std::wstring> reconnects_;
  std::vector<int> uhfTypes_;
  int uhfReopens_ = 0;
};
