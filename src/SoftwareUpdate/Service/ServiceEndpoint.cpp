#include "SoftwareUpdate/Service/ServiceEndpoint.h"

#include "Settings/Model/SettingsAccess.h"
#include "Settings/Objects/DummySettingObject.h"
#include "Utils/Text/TextConversion.h"

#include <cstdlib>

namespace SoftwareRepositoryClient {

const char* const kServiceAddressSettingId = "Stng/Support/UpdateFirmware/ServiceAddress";

namespace {

std::string SettingOr(const char* id, const std::string& fallback) {
  const Settings::SettingObjectPtr object = Settings::GetObjectById(id);
  if (!object || Settings::IsDummySettingObject(object.get())) return fallback;
  const std::string value = Util::WideToUtf8(object->GetValue());
  return value.empty() ? fallback : value;
}

}  // namespace

std::string DefaultServiceAddress() {
  // Runs and tests point the program at a service of their own through the environment, so that
  // a factory reset (which empties the setting) never sends them to the built-in host.
  const char* given = std::getenv("YQ_UPDATE_ENDPOINT");
  if (given && *given) return given;
  return "http://" YQ_UPDATE_SERVICE_HOST_TEXT "/cgi-bin/wqgnss/cgi";
}

ServiceEndpoint ServiceEndpoint::FromSettings() {
  ServiceEndpoint endpoint;
  endpoint.address = SettingOr(kServiceAddressSettingId, DefaultServiceAddress());
  return endpoint;
}

std::string GetServiceEndpoint() { return ServiceEndpoint::FromSettings().address; }

}  // namespace SoftwareRepositoryClient
