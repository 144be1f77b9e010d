#pragma once
// What the software manager tells the rest of the program through the core event hub. Every
// event is raised synchronously on the thread of the operation that raises it.

#include <boost/uuid/uuid.hpp>

#include <string>

namespace WQKP4 {
namespace SoftwareManager {
namespace Events {
namespace Structs {

struct FinishInstallAll {
  bool installerNeeded = false;
};
struct StartApplicationInstall {
  boost::uuids::uuid uuid{};
};
struct StartReadingCurrentVersion {
  std::string name;
};
struct ErrorInstallYQApplication {
  std::wstring message;
};

}  // namespace Structs

struct StartInstallAllEvent {};
struct FinishInstallAllEvent : Structs::FinishInstallAll {};
struct StartApplicationInstallEvent : Structs::StartApplicationInstall {};
struct FinishApplicationInstallEvent {};
struct StartReadingCurrentVersionEvent : Structs::StartReadingCurrentVersion {};
struct FinishReadingCurrentVersionEvent {};
struct InstallerNeededEvent {};
// Also raised when a part does not verify just before its install step, and when the receiver
// does not come back after its firmware was loaded.
struct ErrorInstallYQApplicationEvent : Structs::ErrorInstallYQApplication {};

}  // namespace Events
}  // namespace SoftwareManager

namespace UpdateManager {
namespace Events {
struct StartCheckForUpdateEvent {};
struct FinishCheckForUpdateEvent {};
struct StartResetEvent {};
struct FinishResetEvent {};

namespace Structs {
struct StopManualUpdate {
  int code = 0;
};
struct ContinueManualUpdate {
  bool answer = false;
};
}  // namespace Structs

struct StartManualUpdateEvent {};
struct FinishManualUpdateEvent {};
// A stop reason (1, 6, 7) or a question (2, 4, 5, 201, 202, 301, 302) of the manual update.
struct StopManualUpdateEvent : Structs::StopManualUpdate {};
// The user's answer to the question shown.
struct ContinueManualUpdateEvent : Structs::ContinueManualUpdate {};
struct StartBackUpYqDataEvent {};
struct FinishBackUpYqDataEvent {};
struct StartCancelModeEvent {};
struct FinishCancelModeEvent {};
struct StartCancelProcedureEvent {};
}  // namespace Events
}  // namespace UpdateManager
}  // namespace WQKP4
