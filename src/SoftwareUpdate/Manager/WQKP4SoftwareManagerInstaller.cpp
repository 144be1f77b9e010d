// The search for the external installer and its start.
#include "SoftwareUpdate/Manager/WQKP4SoftwareManager.h"

#include "Process/InstallerEvent.h"
#include "Process/NamedEvent.h"
#include "Process/Process.h"
#include "SoftwareUpdate/Applications/PartFiles.h"
#include "SoftwareUpdate/Applications/WQKP4ApplicationManager.h"
#include "SoftwareUpdate/Applications/WQYQApplication.h"
#include "SoftwareUpdate/Manager/SoftwareManagerEvents.h"
#include "SoftwareUpdate/Repository/PackageChecks.h"
#include "Utils/Paths/PathHelpers.h"
#include "Utils/Logging/Log.h"
#include "Utils/Paths/FolderRoots.h"
#include "Utils/Text/TextConversion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace Ev = WQKP4::SoftwareManager::Events;
namespace App = WQDom::DomainModelNS::ApplicationNS;
namespace Kinds = UpgradableApplications;
namespace fs = std::filesystem;
using namespace WQKP4::SoftwareManager;

std::wstring WQKP4SoftwareManager::GetInstallerPath(const std::wstring& uuidText) { return FindInstaller(uuidText, nullptr); }

// Looks in the repository for the installer file of one application's newest part. An empty path
// means that there is none: no repository, no stored record, no parts, no such file, or a part
// that fails verification. ParseUuid may throw on malformed text, which RunInstaller catches
// around its calls. If md5 is given, it receives the digest that the package records for the file.
std::wstring WQKP4SoftwareManager::FindInstaller(const std::wstring& uuidText, std::string* md5) {
  if (environment_.repository == nullptr) return std::wstring();
  const boost::uuids::uuid uuid = Kinds::ParseUuid(uuidText);
  const auto record = environment_.repository->GetApplication(uuid);
  // The test for empty parts must stay ahead of GetNewestPart, whose result is dereferenced below
  // without a further check.
  if (!record || record->GetID() <= 0 || record->GetParts().empty()) return std::wstring();
  Util::Log("ApplicationID" + std::to_string(record->GetID()), true, 0);
  Util::Log("ApplicationName" + record->GetName(), true, 0);
  const auto part = record->GetNewestPart();
  const std::wstring path = WQKP4ApplicationManager::GetPartFilePath(*part, Util::Utf8ToWide(InstallerArguments::kInstallerFileName));
  if (path.empty()) return path;
  // Only a part that verifies at this moment may bring the program that is run.
  std::string failure;
  if (!Kinds::IsPartInstallable(uuid, *part, environment_.trust, &failure)) {
    Util::Log("Error: installer part refused: " + failure, true, 0);
    return std::wstring();
  }
  // Only the entry whose full path equals the found path supplies the digest. Without a match md5
  // keeps the value it came with.
  if (md5) {
    for (const auto& file : part->GetFiles()) {
      if (file->GetFile().GetFullPath() == path) *md5 = file->GetMD5();
    }
  }
  return path;
}

// Empty text stands for a missing factory as well as for a factory that yields no component; take
// in RunInstaller skips empty text and leaves the path as it was.
std::wstring WQKP4SoftwareManager::ApplicationUuidOf(const std::function<std::shared_ptr<WQKP4IUpgradable>()>& factory) {
  const std::shared_ptr<WQKP4IUpgradable> component = factory ? factory() : nullptr;
  return component ? component->GetApplicationUuid() : std::wstring();
}

// Finds an installer among the applications that need one and starts it. The return value says
// only whether a target was set; whether the installer runs is told by installerStarted. Both
// failure ways raise an error event and undo the power changes, since no installer will work with
// them.
bool WQKP4SoftwareManager::RunInstaller(bool& installerStarted) {
  installerStarted = false;
  if (targets_ == 0) return false;
  Raise(Ev::InstallerNeededEvent{});
  arguments_.AddParentProcess(static_cast<long>(::getpid()));

  std::wstring path;
  std::string md5;
  // Checks the disk as well as the path, so a recorded file that has vanished sends the search on
  // to the next application.
  auto usable = [&path]() { return !path.empty() && Util::FileExists(path.c_str()); };
  auto take = [this, &path, &md5](const std::wstring& uuidText) {
    if (uuidText.empty()) return;
    try {
      path = FindInstaller(uuidText, &md5);
    } catch (const std::exception& error) {
      Util::Log(std::string("Error:") + error.what() + Util::WideToUtf8(uuidText), true, 0);
      // After an exception path would still hold the previous candidate, so it is emptied and the
      // next target gets its turn.
      path.clear();
    }
  };
  // A named empty set gives the reference below something to refer to for the whole method when
  // there is no application manager.
  const Kinds::DeviceApplications none;
  const Kinds::DeviceApplications& devices = environment_.applications ? environment_.applications->Devices() : none;
  Kinds::ApplicationEnvironment programEnvironment;
  if (environment_.applications) programEnvironment = environment_.applications->Environment();
  // The order of these blocks is the order of preference: program, power board, Windows CE, modem,
  // ComBoard. Each later one is asked only if its bit is set and nothing usable was found so far.
  // With the program and the ComBoard as targets and no installer in the program's part, the
  // ComBoard's installer is taken.
  if (targets_ & YQApplication) {
    Util::Log("Installer for YQ_APP is used", true, 0);
    take(WQYQApplication(programEnvironment).GetApplicationUuid());
  }
  Util::Log(L"exePath:" + path, true, 0);
  if ((targets_ & PowerBoard) && !usable()) {
    Util::Log("Installer for power_brd is used", true, 0);
    take(ApplicationUuidOf(devices.powerBoard));
  }
  Util::Log(L"exePath:" + path, true, 0);
  if ((targets_ & WindowsCE) && !usable()) {
    Util::Log("Installer for wince is used", true, 0);
    take(ApplicationUuidOf(devices.windowsCE));
  }
  Util::Log(L"exePath:" + path, true, 0);
  if ((targets_ & UHFModem) && !usable()) take(ApplicationUuidOf(devices.uhfModem));
  Util::Log(L"exePath:" + path, true, 0);
  if ((targets_ & ComBoard) && !usable()) take(ApplicationUuidOf(devices.comBoard));
  Util::Log(L"exePath:" + path, true, 0);
  // Cleared whatever follows, so that the next run starts without targets and its first
  // AddInstallerTarget adds the port arguments again.
  targets_ = 0;

  if (!usable()) {
    Util::Log("Installer.exe not found anywhere\n", true, 0);
    RaiseError(L"There is no installer", false);
    UndoInstallerPower();
    return true;
  }
  installerStarted = StartInstaller(path, md5);
  if (!installerStarted) {
    RaiseError(L"Can not launch Installer", false);
    UndoInstallerPower();
  }
  return true;
}

// Copies the installer, checks the copy against md5, starts it and waits for its signal. True is
// returned only once the signal has arrived; every other way out writes its own log line first, so
// the caller raises its error without logging.
bool WQKP4SoftwareManager::StartInstaller(const std::wstring& path, const std::string& md5) {
  // The installer runs from a private folder of the internal memory, so a file changed on the
  // card after the check cannot be the one that runs; the copy is checked once more, and made
  // executable there (zip extraction sets no execute bit).
  const std::string parent = environment_.installerParentFolder.empty()
                                 ? Util::ToHostPathUtf8(Util::kInternalVolumeName)
                                 : environment_.installerParentFolder;
  std::error_code error;
  fs::create_directories(parent, error);
  // mkdtemp replaces the six X characters in place and creates the folder for this user alone, so
  // folder holds the real name afterwards.
  std::string folder = parent + "/.installer-XXXXXX";
  if (::mkdtemp(folder.data()) == nullptr) {
    Util::Log("Error: no private folder for the installer in " + parent, true, 0);
    return false;
  }
  const std::string copy = folder + "/" + InstallerArguments::kInstallerFileName;
  // Room for 32 hex digits and the closing zero. The zero fill makes the digest an empty string
  // when the copy fails and no digest is calculated.
  char digest[33] = {0};
  const bool copied = fs::copy_file(Util::ToHostPathUtf8(path), copy, error);
  if (copied) App::CalculateFileMd5(copy.c_str(), digest);
  // An empty digest is a copy that could not be read, whatever the package records.
  if (!copied || digest[0] == '\0' || !App::EqualsIgnoringCase(digest, md5) || ::chmod(copy.c_str(), S_IRWXU) != 0) {
    Util::Log("Error: the installer copy does not match its package", true, 0);
    fs::remove_all(folder, error);
    return false;
  }
  const std::string eventName =
      environment_.installerEventName.empty() ? Host::Process::InstallerEventName() : environment_.installerEventName;
  // The event has to exist before the process is spawned; a fast installer could otherwise signal
  // before there is anything to signal.
  Host::Process::NamedEvent started(eventName);
  if (!started.Created()) {
    Util::Log("Can not create event [ErrorCode: " + std::to_string(started.Error()) + "]\n", true, 0);
    return false;
  }
  const Host::Process::SpawnResult spawn = Host::Process::Spawn(copy, arguments_.Vector());
  if (!spawn.started) {
    Util::Log("Can not create process [ErrorCode: " + std::to_string(spawn.error) + "]\n", true, 0);
    return false;
  }
  // A spawned process alone doesn't count as a started installer. Only its signal within
  // installerSignalTimeout does, and the caller's power handling depends on that answer.
  switch (started.WaitFor(environment_.installerSignalTimeout)) {
    case Host::Process::NamedEvent::Wait::Signalled:
      Util::Log("Installer <-> event", true, 0);
      return true;
    case Host::Process::NamedEvent::Wait::TimedOut:
      Util::Log("Wait for Event has timeout", true, 0);
      return false;
    case Host::Process::NamedEvent::Wait::Failed:
      Util::Log("Wait for Event has fialed", true, 0);
      return false;
  }
  // Reached only if WaitFor returned a value outside the three enumerators; it also gives every
  // path a return value.
  return false;
}
