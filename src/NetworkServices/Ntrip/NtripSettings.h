#pragma once
// What a client or a server needs to reach a caster, and the checks that keep settings text from
// changing the request it is written into.
#include "NetworkServices/Ntrip/NtripState.h"

#include <string>

namespace Ntrip {

struct NtripSettings {
  std::string host = "127.0.0.1";
  int port = 2101;
  // Without the leading "/"; empty (or "/") asks for the source table.
  std::string mountPoint = "/";
  std::string user;
  std::string password;
  // The NTRIP version a client asks in first (1 or 2); a server always speaks 1.
  int version = 1;
  // The program version the agent header names.
  std::string agentVersion = "1.0";
};

// The mount point without a leading "/".
std::string MountPath(const std::string& mountPoint);
bool IsSourceTableRequest(const NtripSettings& settings);

// Init when the settings may be written into a request; otherwise the state that names the bad
// field: a mount point or user name with CR, LF, blanks or control bytes, a user name with ":",
// or (for a server, `needUser` false, whose password stands in the request line) a password with
// CR, LF, blanks or control bytes, is refused.
NtripState CheckSettings(const NtripSettings& settings, bool needUser);

// True for a GGA sentence that is safe to send (printable, starts with "$", at most 256 bytes).
bool IsSendableSentence(const std::string& sentence);

}  // namespace Ntrip
