#pragma once
// The real settings model with the catalogue (over temporary folders) and a kit world with a
// recording graphics wrapper, a scripted input source and recording screen services, for the
// binding and builder tests.

#include <gtest/gtest.h>

#include <string>

#include "Commands/tests/CommandsTestSupport.h"
#include "Controls/Base/tests/ThemeFixture.h"
#include "Core/tests/CoreTestKit.h"
#include "GuiKit/tests/KitTestSupport.h"
#include "ScreenFramework/Binders/ControlBinders.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Views/RuntimeSettings.h"
#include "Settings/Views/ValueTextFunctions.h"

class ScreensTest : public CoreTest::CoreSettingsTest {
 protected:
  void SetUp() override {
    CoreSettingsTest::SetUp();
    kit_.Start();
    ids_.SetBlock(7);  // as the screen manager does before it builds a screen
    binder_ = std::make_unique<KP4Binder>(ids_);
    SetBinder(binder_.get());
    Commands::SetScreenServices(&services_);
  }
  void TearDown() override {
    Commands::SetScreenServices(nullptr);
    kit_.Root().DeleteAllChildren();
    SetBinder(nullptr);
    binder_.reset();
    kit_.Stop();
    CoreSettingsTest::TearDown();
  }

  static bool Pending() { return CGUICommandHandler::Instance().HasPendingCommands(); }
  static std::wstring Value(const std::string& id) { return Settings::GetObjectById(id)->GetValue(); }
  static void Write(const std::string& id, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kDeferChange);
  }
  // A run-time setting made after a catalogue prototype ("Stng/__Custom__/<name>").
  static Settings::SettingObjectPtr Custom(const char* prototype, const std::string& name, const std::wstring& value) {
    Settings::SettingObjectPtr object = Settings::CreateCustomSetting(
        Settings::GetSettingObjectModel(), Settings::GetSettingViewModel(), prototype, name, nullptr);
    object->SetValue(value.c_str(), Settings::kDeferChange);
    return object;
  }

  KitWorld kit_;
  ObjectIdGenerator ids_;
  std::unique_ptr<KP4Binder> binder_;
  RecordingScreenServices services_;
};
