#pragma once
// What the update-service code takes from the rest of the program, by reference: the event hub,
// the application repository, the device's identity and update channel, the system-state
// counters, the settings, and the policy that decides whether a part's signature is trusted.
// The program fills it from the core registry and the device manager; tests fill it with their
// own objects.

#include "SoftwareUpdate/Repository/KP4DomainModel.h"
#include "SoftwareUpdate/Repository/PartTrustPolicy.h"
#include "SoftwareUpdate/Service/ServiceEndpoint.h"
#include "SoftwareUpdate/Service/WebServiceCallHooks.h"

#include <functional>
#include <string>

class CoreEventHub;

namespace ExtgSOAP {
namespace UpdateServiceHelper {

struct UpdateServiceEnvironment {
  CoreEventHub* hub = nullptr;
  WQDom::DomainModelNS::ApplicationNS::IKP4DomainModel* repository = nullptr;
  // The GNSS receiver's serial number.
  std::function<std::string()> machineId;
  // The system state's update channel: 1 pre-release, 2 testing, else release.
  std::function<int()> channel;
  // SystemState::AddToParameter (19 requests made, 20 requests failed).
  std::function<void(int id, int amount)> addToParameter;
  // Boolean and text settings by id; unset functions read as off and empty.
  std::function<bool(const char* id)> settingOn;
  std::function<std::wstring(const char* id)> settingText;
  // Whether the storage card "DSK1:" is present.
  std::function<bool()> cardPresent;
  SoftwareRepositoryClient::ServiceEndpoint endpoint = SoftwareRepositoryClient::ServiceEndpoint::FromSettings();
  WQDom::DomainModelNS::ApplicationNS::PartTrustPolicy trust =
      WQDom::DomainModelNS::ApplicationNS::PartTrustPolicy::FromSettings();

  bool IsOn(const char* id) const { return settingOn && settingOn(id); }
  std::wstring Text(const char* id) const { return settingText ? settingText(id) : std::wstring(); }
};

// The settings the update-service code reads.
extern const char* const kInternetSettingId;              // "Stng/Support/UpdateFirmware/Internet"
extern const char* const kExternalFileSystemSettingId;    // "Stng/Support/UpdateFirmware/ExternalFileSystem"
extern const char* const kRepositoryRootDirectorySettingId;  // "Stng/Support/UpdateFirmware/RepositoryRootDirectory"

constexpr int kRequestsParameter = 19;
constexpr int kFailedRequestsParameter = 20;

// Hooks that add 1 to parameter 19 before each request and to 20 after each failed one.
SoftwareRepositoryClient::WebServiceCallHooks CountingHooks(const std::function<void(int, int)>& addToParameter);

}  // namespace UpdateServiceHelper
}  // namespace ExtgSOAP
