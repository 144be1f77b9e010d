/*
 * SetUp points the program at the temporary data folder before it opens the settings model, and
 * TearDown closes the model before the base class ends its own set-up. CloseSettings followed by
 * OpenSettings inside a test acts as a restart over the same folder.
 */
#pragma once
// The real settings model with the catalogue over a temporary data folder ("KP4Settings.ini"),
// which a test can close and build again as a restart does.

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/tests/Paths/TempRoots.h"

namespace ScreenModelTest {

class ModelSettingsTest : public TestSupport::TempRootsTest {
 protected:
  void SetUp() override {
    TempRootsTest::SetUp();
    Set("YQ_DATA_DIR", Host("data"));
    // The folder roots and program paths are refreshed after the variable is set and before the
    // model opens, so that it works with the new folder.
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    OpenSettings();
  }
  void TearDown() override {
    CloseSettings();
    TempRootsTest::TearDown();
  }

  void OpenSettings() {
    quickTasks_.reset(new Util::CommandHandler(Util::kQuickTasksHandlerName, Util::kQuickTasksLimit));
    Settings::SetupSettingsModel(
        quickTasks_.get(), [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  void CloseSettings() {
    Settings::CloseSettingsModel();
    // The model was given a plain pointer to this handler, so the handler goes only after the
    // model is closed.
    quickTasks_.reset();
  }
  // The result is dereferenced unchecked: the id must name an existing setting.
  static std::wstring Value(const std::string& id) { return Settings::GetObjectById(id)->GetValue(); }
  static void Write(const std::string& id, const std::wstring& value) {
    Settings::SetValueTextById(id, value, Settings::kStoreAndMap);
  }
  std::string SettingsFile() const { return Read("data/KP4Settings.ini"); }

 private:
  std::unique_ptr<Util::CommandHandler> quickTasks_;
};

}  // namespace ScreenModelTest
