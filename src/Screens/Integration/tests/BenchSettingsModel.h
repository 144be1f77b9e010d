/*
 * Sets two environment variables to folders under a fresh temporary one, renews the path lookups,
 * then sets up the settings model, which the destructor closes again.
 */
#pragma once
// The screen benchmarks' settings: the program's catalogue over a device root of their own under
// /tmp (named after the benchmark), removed again at the end.

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "Quillet/Quillet.h"
#include "Settings/Model/SettingsAccess.h"
#include "Utils/Commands/CommandHandler.h"
#include "Utils/Library/DllObject.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Paths/ProgramPaths.h"

class BenchSettingsModel {
 public:
  explicit BenchSettingsModel(const std::string& name) {
    std::string pattern = "/tmp/yq-" + name + "-bench-XXXXXX";
    // mkdtemp overwrites the six X in place, so it needs this writable local string; the name
    // "list" gives /tmp/yq-list-bench- plus six characters.
    root_ = ::mkdtemp(pattern.data());
    ::setenv("YQ_DEVICE_ROOT", (root_ + "/device").c_str(), 1);
    ::setenv("YQ_DATA_DIR", (root_ + "/data").c_str(), 1);
    std::filesystem::create_directories(root_ + "/data");
    Util::ReloadFolderRoots();
    Util::ResetProgramPaths();
    Settings::SetupSettingsModel(
        &quickTasks_, [](const wchar_t* text, const wchar_t*) { return new Dll::TString<wchar_t>(text); },
        &Quillet_FillSettingObjectFactory, [](Settings::Factory::ISettingMapperFactory*) {});
  }
  ~BenchSettingsModel() {
    // The model closes before its folder goes, and quickTasks_, handed to it by address, is
    // destroyed only after this body.
    Settings::CloseSettingsModel();
    std::filesystem::remove_all(root_);
  }
  BenchSettingsModel(const BenchSettingsModel&) = delete;
  BenchSettingsModel& operator=(const BenchSettingsModel&) = delete;

  const std::string& Root() const { return root_; }

 private:
  std::string root_;
  Util::CommandHandler quickTasks_{Util::kQuickTasksHandlerName, Util::kQuickTasksLimit};
};
