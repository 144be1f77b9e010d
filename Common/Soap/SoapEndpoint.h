#pragma once
// Transport settings every proxy gets before its first call: time-outs, so that one stalled
// server cannot block later requests, and an https endpoint with certificate verification.

#include <string>

struct soap;

namespace ExtgSOAP {

struct Timeouts {
  // Seconds (negative: microseconds, as the runtime counts them).
  int connectSeconds = 15;
  int sendSeconds = 30;
  int receiveSeconds = 30;
};

void ApplyTimeouts(soap* context, const Timeouts& timeouts);

// The CA bundle of the system, used to verify https servers.
constexpr const char* kSystemCaBundle = "/etc/ssl/certs/ca-certificates.crt";

// True for an http:// or https:// URL with a host. For https the context verifies the server's
// certificate and host name against the CA bundle; false (with the context's error set) when that
// cannot be set up, for a URL without a host, or for any other scheme. The context never falls
// back to standard input and output afterwards, and its connections pass the network guard.
bool PrepareEndpoint(soap* context, const std::string& endpoint, const char* caBundle = kSystemCaBundle);

}  // namespace ExtgSOAP
