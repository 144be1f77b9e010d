#pragma once
// Where the update service is and how it is reached: the address (a setting, so tests and https
// work; its default ends in the service's path), the CA file for https (the system's store when
// empty; the tools and tests give their own), and the time-outs of every connection: none for the
// connect and the send, a receive waits at most the receive wait.

#include "Soap/SoapEndpoint.h"

#include <string>

namespace SoftwareRepositoryClient {

extern const char* const kServiceAddressSettingId;  // "Stng/Support/UpdateFirmware/ServiceAddress"
// The address while the setting is empty: YQ_UPDATE_ENDPOINT when set, else the built-in one.
std::string DefaultServiceAddress();

struct ServiceEndpoint {
  std::string address;
  std::string caFile;
  int receiveWaitMs = 10000;
  ExtgSOAP::Timeouts timeouts{0, 0, 10};

  // The address setting, or its default while no settings model runs; the system CA store.
  static ServiceEndpoint FromSettings();
};

// The address the requests go to.
std::string GetServiceEndpoint();

}  // namespace SoftwareRepositoryClient
