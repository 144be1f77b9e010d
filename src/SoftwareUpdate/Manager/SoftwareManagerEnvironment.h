#pragma once
// What the software manager and the update strategies take from the rest of the program: the
// event hub, the repository, the application manager, the settings, the power and communication
// boards, the system state, free space, the program's folders, and the clock of its waits. The
// program fills it from the core registry and the device manager; tests fill it with their own
// objects. Unset functions read as off, empty, 0 or "not there" and write nothing.

#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PartTrustPolicy.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

class CoreEventHub;
class WQKP4ApplicationManager;

namespace WQKP4 {
namespace SoftwareManager {

struct SoftwareManagerEnvironment {
  CoreEventHub* hub = nullptr;
  WQDom::DomainModelNS::ApplicationNS::IKP4DomainModel* repository = nullptr;
  WQKP4ApplicationManager* applications = nullptr;

  std::function<bool(const char* id)> settingOn;
  std::function<std::wstring(const char* id)> settingText;
  // Writes an on/off setting in a change mode of Settings::ChangeMode (observers are told in
  // every mode; the mode decides whether it is stored at once and whether its mappers run).
  std::function<void(const char* id, bool on, int mode)> setSetting;

  // Power-board outputs: 0 main board (mode: resume on power-on), 1 GNSS board, 2 communication board.
  std::function<bool(int output)> getPowerState;
  std::function<void(int output, bool on, int mode)> setPowerState;
  // Communication-board modules: 0 modem, 1 phone, 2 Bluetooth and Wi-Fi power, 3 Bluetooth, 4 Wi-Fi.
  std::function<void(int module, bool on)> switchComBoardModule;
  // The system state's receiver state (2: connected and working).
  std::function<int()> receiverState;
  // The system state's look for a storage card, which the state keeps (the software manager's
  // own space check reads it).
  std::function<bool()> storageCardPresent;
  // A look for the card that keeps nothing (the update strategies' space check);
  // Util::IsStorageDevicePresent when unset.
  std::function<bool()> storageDevicePresent;
  // Bytes free to the caller on the folder's volume; false when the reading failed.
  std::function<bool(const std::wstring& folder, std::uint64_t& freeBytes)> readFreeBytes;
  // Util::GetDataDirectory, the storage card's folder, Util::GetProgramDirectory when unset.
  std::function<std::wstring()> dataDirectory;
  std::function<std::wstring()> storageCardPath;
  std::function<std::wstring()> programDirectory;

  // The installer is copied into a new private folder below this host folder (the internal
  // volume when empty) and started from there.
  std::string installerParentFolder;
  // Host::Process::InstallerEventName() when empty.
  std::string installerEventName;
  std::chrono::milliseconds installerSignalTimeout{10000};
  std::chrono::milliseconds receiverReadyTimeout{std::chrono::minutes(10)};
  // std::this_thread::sleep_for when unset.
  std::function<void(std::chrono::milliseconds)> sleep;

  WQDom::DomainModelNS::ApplicationNS::PartTrustPolicy trust =
      WQDom::DomainModelNS::ApplicationNS::PartTrustPolicy::FromSettings();

  bool IsOn(const char* id) const { return settingOn && settingOn(id); }
  std::wstring Text(const char* id) const { return settingText ? settingText(id) : std::wstring(); }
  void Set(const char* id, bool on, int mode) const {
    if (setSetting) setSetting(id, on, mode);
  }
  void Sleep(std::chrono::milliseconds time) const;
};

}  // namespace SoftwareManager
}  // namespace WQKP4
