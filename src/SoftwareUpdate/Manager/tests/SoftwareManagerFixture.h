#pragma once
// The software manager over a real repository and application manager, with recording fakes for
// the settings, the power and communication boards, free space and the clock of its waits, and a
// subscriber that writes every event of the hub into one list in order. The members are defined
// in SoftwareManagerFixture.cpp: compiled once, not in every test source that uses the fixture.

#include "UpdateFixture.h"

#include "Core/Events/CoreEventHub.h"
#include "SoftwareUpdate/Applications/ApplicationKinds.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"

#include <map>
#include <string>
#include <vector>

namespace UpdateTest {

namespace Ev = WQKP4::SoftwareManager::Events;

class SoftwareManagerFixture : public UpdateFixture {
 protected:
  void SetUp() override;
  void TearDown() override;
  void Subscribe();
  // Built after the test set its fakes up.
  WQKP4SoftwareManager& Software();
  // The repository's applications with their installed versions, as the strategies hand them over.
  WQKP4::SoftwareManager::ApplicationMap InstalledMap(const std::map<std::wstring, Util::CVersion>& installed);
  std::vector<std::string> RecordedRuns() const;

  CoreEventHub hub;
  UpgradableApplications::DeviceApplications devices;
  std::unique_ptr<WQKP4ApplicationManager> applications;
  std::unique_ptr<WQKP4SoftwareManager> software;
  std::map<std::string, std::wstring> texts;
  std::map<std::wstring, std::uint64_t> freeBytes;
  std::vector<std::string> events;
  std::vector<std::string> writes;
  std::vector<int> writeModes;  // the change mode of each write, in order
  std::vector<std::string> powerCalls;
  std::vector<int> modules;
  std::vector<int> sleeps;
  std::map<int, bool> power;
  bool comBoardStuck = false;
  bool cardPresent = false;
  int receiverState = 2;
  std::string eventName;
  std::wstring dataFolder;
  std::wstring cardFolder = L"card";
};

}  // namespace UpdateTest
