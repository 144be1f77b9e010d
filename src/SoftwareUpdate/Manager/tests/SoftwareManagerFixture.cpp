#include "SoftwareManagerFixture.h"

#include <fstream>
#include <random>

namespace UpdateTest {

void SoftwareManagerFixture::SetUp() {
  UpdateFixture::SetUp();
  eventName = "/yq-upd-" + std::to_string(std::random_device()());
  setenv("YQ_INSTALLER_EVENT", eventName.c_str(), 1);
  setenv("YQ_INSTALLER_RECORD", (root / "installer-record.txt").c_str(), 1);
  unsetenv("YQ_INSTALLER_MODE");
  environment.deviceKind = []() { return UpgradableApplications::kRodellYQ; };
  settingsOn.insert(UpgradableApplications::kGeoDataSettingId);
  settingsOn.insert(UpgradableApplications::kYQApplicationSettingId);
  texts["Stng/Connection/PowerBoard/SerialPort/PortPrefix"] = L"COM";
  texts["Stng/Connection/PowerBoard/SerialPort/PortIndex"] = L"3";
  texts["Stng/Connection/PowerBoard/SerialPort/Baudrate"] = L"115200";
  dataFolder = Util::Utf8ToWide((root / "data").string());
  freeBytes[dataFolder] = 1ull << 40;
  Subscribe();
}

void SoftwareManagerFixture::TearDown() {
  hub.DisconnectAll(this);
  unsetenv("YQ_INSTALLER_EVENT");
  unsetenv("YQ_INSTALLER_RECORD");
  unsetenv("YQ_INSTALLER_MODE");
  UpdateFixture::TearDown();
}

void SoftwareManagerFixture::Subscribe() {
  auto note = [this](const std::string& text) { events.push_back(text); };
  hub.Subscribe<Ev::StartInstallAllEvent>(this, [note](const Ev::StartInstallAllEvent&) { note("start-all"); });
  hub.Subscribe<Ev::FinishInstallAllEvent>(this, [note](const Ev::FinishInstallAllEvent& e) {
    note(std::string("finish-all ") + (e.installerNeeded ? "installer" : "no-installer"));
  });
  hub.Subscribe<Ev::StartApplicationInstallEvent>(this, [note](const Ev::StartApplicationInstallEvent& e) {
    note("start " + Util::WideToUtf8(App::UuidToText(e.uuid)));
  });
  hub.Subscribe<Ev::FinishApplicationInstallEvent>(this, [note](const Ev::FinishApplicationInstallEvent&) { note("finish"); });
  hub.Subscribe<Ev::StartReadingCurrentVersionEvent>(
      this, [note](const Ev::StartReadingCurrentVersionEvent& e) { note("read " + e.name); });
  hub.Subscribe<Ev::FinishReadingCurrentVersionEvent>(this, [note](const Ev::FinishReadingCurrentVersionEvent&) { note("read-done"); });
  hub.Subscribe<Ev::InstallerNeededEvent>(this, [note](const Ev::InstallerNeededEvent&) { note("installer-needed"); });
  hub.Subscribe<Ev::ErrorInstallYQApplicationEvent>(
      this, [note](const Ev::ErrorInstallYQApplicationEvent& e) { note("error " + Util::WideToUtf8(e.message)); });
}

WQKP4SoftwareManager& SoftwareManagerFixture::Software() {
  if (!software) {
    applications = std::make_unique<WQKP4ApplicationManager>(environment, devices);
    WQKP4::SoftwareManager::SoftwareManagerEnvironment env;
    env.hub = &hub;
    env.repository = repository.get();
    env.applications = applications.get();
    env.settingOn = [this](const char* id) { return settingsOn.count(id) > 0; };
    env.settingText = [this](const char* id) { return texts.count(id) ? texts[id] : std::wstring(); };
    env.setSetting = [this](const char* id, bool on, int mode) {
      writes.push_back(std::string(id) + (on ? "=on" : "=off"));
      writeModes.push_back(mode);
      if (on) settingsOn.insert(id); else settingsOn.erase(id);
    };
    env.getPowerState = [this](int output) { return power[output]; };
    env.setPowerState = [this](int output, bool on, int mode) {
      powerCalls.push_back(std::to_string(output) + (on ? " on " : " off ") + std::to_string(mode));
      if (!(output == 2 && !on && comBoardStuck)) power[output] = on;
    };
    env.switchComBoardModule = [this](int module, bool on) { modules.push_back(module * 10 + (on ? 1 : 0)); };
    env.receiverState = [this]() { return receiverState; };
    env.storageCardPresent = [this]() { return cardPresent; };
    env.storageDevicePresent = [this]() { return cardPresent; };
    env.readFreeBytes = [this](const std::wstring& folder, std::uint64_t& bytes) {
      const auto found = freeBytes.find(folder);
      if (found == freeBytes.end()) return false;
      bytes = found->second;
      return true;
    };
    env.dataDirectory = [this]() { return dataFolder; };
    env.storageCardPath = [this]() { return cardFolder; };
    env.programDirectory = [this]() { return Util::Utf8ToWide((root / "program").string()) + L"/"; };
    env.installerParentFolder = (root / "private").string();
    env.installerEventName = eventName;
    env.installerSignalTimeout = std::chrono::milliseconds(5000);
    env.receiverReadyTimeout = std::chrono::milliseconds(1500);
    env.sleep = [this](std::chrono::milliseconds time) { sleeps.push_back(static_cast<int>(time.count())); };
    env.trust = environment.trust;
    software = std::make_unique<WQKP4SoftwareManager>(env);
  }
  return *software;
}

WQKP4::SoftwareManager::ApplicationMap SoftwareManagerFixture::InstalledMap(
  const std::map<std::wstring, Util::CVersion>& installed) {
  WQKP4::SoftwareManager::ApplicationMap map;
  for (const auto& entry : installed) {
    auto record = Stored(entry.first);
    if (!record) continue;
    App::Application copy(*record);
    copy.SetCurrentVersion(entry.second);
    map.emplace(App::UuidToText(copy.GetUUID()), copy);
  }
  return map;
}

std::vector<std::string> SoftwareManagerFixture::RecordedRuns() const {
  std::vector<std::string> runs(1);
  std::ifstream in(root / "installer-record.txt");
  for (std::string line; std::getline(in, line);) {
    if (line == "--") {
      runs.emplace_back();
    } else {
      runs.back() += (runs.back().empty() ? "" : "|") + line;
    }
  }
  runs.pop_back();
  return runs;
}

}  // namespace UpdateTest
