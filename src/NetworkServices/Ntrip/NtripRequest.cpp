#include "NetworkServices/Ntrip/NtripRequest.h"

#include "Utils/Text/Base64.h"

namespace Ntrip {

std::string AgentName(const NtripSettings& settings) { return "NTRIP YQ/" + settings.agentVersion; }

std::string BuildClientRequest(const NtripSettings& settings, int version, const std::string& firstGga) {
  const std::string path = "/" + MountPath(settings.mountPoint);
  std::string request;
  if (version == 2) {
    request = "GET " + path + " HTTP/1.1\r\n";
    request += "Host: " + settings.host + ":" + std::to_string(settings.port) + "\r\n";
    request += "Ntrip-Version: Ntrip/2.0\r\n";
    request += "User-Agent: " + AgentName(settings) + "\r\n";
    if (!firstGga.empty() && IsSendableSentence(firstGga)) request += "Ntrip-GGA: " + firstGga + "\r\n";
    request += "Connection: close\r\n";
  } else {
    request = "GET " + path + " HTTP/1.0\r\n";
    request += "User-Agent: " + AgentName(settings) + "\r\n";
  }
  if (!settings.user.empty() || !settings.password.empty())
    request += "Authorization: Basic " + Util::EncodeBase64(settings.user + ":" + settings.password) + "\r\n";
  request += "\r\n";
  return request;
}

std::string BuildServerRequest(const NtripSettings& settings) {
  return "SOURCE " + settings.password + " /" + MountPath(settings.mountPoint) + "\r\n" +
         "Source-Agent: " + AgentName(settings) + "\r\n\r\n";
}

}  // namespace Ntrip
