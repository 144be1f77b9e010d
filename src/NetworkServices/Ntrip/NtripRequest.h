#pragma once
// The request heads a client and a server send. The settings must have passed CheckSettings.
#include "NetworkServices/Ntrip/NtripSettings.h"

#include <string>

namespace Ntrip {

// NTRIP 1.0 ("HTTP/1.0", version 1) or 2.0 ("HTTP/1.1", version 2) "GET". An empty user name and
// password leave the authorization out; `firstGga` (may be empty) goes into "Ntrip-GGA" in 2.0.
std::string BuildClientRequest(const NtripSettings& settings, int version, const std::string& firstGga);

// NTRIP 1.0 "SOURCE <password> /MOUNT".
std::string BuildServerRequest(const NtripSettings& settings);

std::string AgentName(const NtripSettings& settings);

}  // namespace Ntrip
