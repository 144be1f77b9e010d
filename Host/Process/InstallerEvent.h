#pragma once
// The named event the external installer signals once it has started. Its name is fixed; the
// environment variable YQ_INSTALLER_EVENT may give another one (a started installer inherits the
// environment), so that tests running side by side do not share one event.

#include <cstdlib>
#include <string>

namespace Host {
namespace Process {

constexpr const char* kInstallerEventName = "/509F9F0B-63FF-454b-86B9-ABFBDF6B829D";
constexpr const char* kInstallerEventVariable = "YQ_INSTALLER_EVENT";

inline std::string InstallerEventName() {
  const char* given = std::getenv(kInstallerEventVariable);
  return given && *given ? std::string(given) : std::string(kInstallerEventName);
}

}  // namespace Process
}  // namespace Host
