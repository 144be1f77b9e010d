#include "NetworkServices/Ntrip/NtripSettings.h"

#include <algorithm>

namespace Ntrip {
namespace {
bool IsPlainToken(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b > 0x20 && b != 0x7F;
  });
}
}  // namespace

std::string MountPath(const std::string& mountPoint) {
  return !mountPoint.empty() && mountPoint.front() == '/' ? mountPoint.substr(1) : mountPoint;
}

bool IsSourceTableRequest(const NtripSettings& settings) { return MountPath(settings.mountPoint).empty(); }

NtripState CheckSettings(const NtripSettings& settings, bool needUser) {
  const std::string mount = MountPath(settings.mountPoint);
  if (!IsPlainToken(mount) || mount.find('/') != std::string::npos || mount.size() > 100)
    return NtripState::InvalidMountpoint;
  // A client's password travels in Base64, so any byte is safe there; a server's stands as it is
  // in the "SOURCE" line.
  if (!needUser && !IsPlainToken(settings.password)) return NtripState::InvalidLogin;
  if (needUser && (!IsPlainToken(settings.user) || settings.user.find(':') != std::string::npos))
    return NtripState::InvalidLogin;
  if (!IsPlainToken(settings.agentVersion) || settings.host.empty() || !IsPlainToken(settings.host))
    return NtripState::ErrorUnspecified;
  return NtripState::Init;
}

bool IsSendableSentence(const std::string& sentence) {
  if (sentence.empty() || sentence.front() != '$' || sentence.size() > 256) return false;
  return std::all_of(sentence.begin(), sentence.end(), [](char c) {
    const auto b = static_cast<unsigned char>(c);
    return b >= 0x20 && b < 0x7F;
  });
}

}  // namespace Ntrip
