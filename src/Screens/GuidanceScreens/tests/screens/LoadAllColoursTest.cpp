/*
 * Runs the full settings load and the colour apply against stub settings and messages, and records
 * what the session's hydro colour hook reads on each call. The recorded list shows both that the
 * hook ran and which reader it was given.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Guidance/SettingsAppliers.h"
#include "Screens/Bases/GuidancePanels/GuidanceSession.h"
#include "Screens/Bases/GuidancePanels/SettingsColourLoaders.h"

namespace {

class NoSettings : public Guidance::ISettingValues {
 public:
  std::wstring Get(const std::string&) override { return {}; }
  void Set(const std::string&, const std::wstring&) override {}
  void Commit() override {}
};

class NoMessages : public Guidance::IMessageSink {
 public:
  void Show(const std::string&) override {}
};

// The tractor screen's load of every guidance setting, and the colour editor's apply, both reach
// the hydro colours once the hydro session has set its hook, with the same setting reader.
TEST(GuidanceLoadAllColoursTest, TheTractorLoadersReloadTheHydroColoursThroughTheSessionHook) {
  auto& session = Guidance::GuidanceSession::Instance();
  const auto saved = session.loadHydroColours;
  std::vector<std::wstring> heard;
  // The hook captures a local vector by reference and the session outlives the test, so the saved
  // hook must go back at the end.
  session.loadHydroColours = [&](const Guidance::SettingsColourLoaders::Reader& read) {
    heard.push_back(read("Stng/HydroGuidance/Colors/Tracks"));
  };
  // Only this reader answers with 1;2;3, so that text in the list proves it was the one passed on.
  const auto read = [](const std::string& id) {
    return id == "Stng/HydroGuidance/Colors/Tracks" ? std::wstring(L"1;2;3") : std::wstring();
  };

  Guidance::GuidanceColours field;
  Guidance::ViewColours view;
  Guidance::SettingsColourLoaders loaders(field, view, read);
  NoSettings settings;
  NoMessages messages;
  Guidance::VehicleSimulator simulator;
  // The load works on process-wide parameters, so a copy is put back afterwards.
  const Guidance::EngineParameters kept = Guidance::EngineParameters::Instance();
  Guidance::SettingsAppliers(settings, messages, simulator).LoadAllSettings(loaders);
  Guidance::EngineParameters::Instance() = kept;
  EXPECT_EQ(heard, std::vector<std::wstring>{L"1;2;3"});

  Guidance::ApplyColorSettings(read);
  EXPECT_EQ(heard, (std::vector<std::wstring>{L"1;2;3", L"1;2;3"}));
  session.loadHydroColours = saved;
}

}  // namespace
