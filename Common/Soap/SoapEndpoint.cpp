#include "SoapEndpoint.h"

#include "stdsoap2.h"

#include <atomic>

#include "Utils/Sockets/NetworkGuard.h"

namespace ExtgSOAP {

void ApplyTimeouts(soap* context, const Timeouts& timeouts) {
  context->connect_timeout = timeouts.connectSeconds;
  context->send_timeout = timeouts.sendSeconds;
  context->recv_timeout = timeouts.receiveSeconds;
}

namespace {

// The runtime's own connect, which every context starts with.
std::atomic<SOAP_SOCKET (*)(soap*, const char*, const char*, int)> runtimeOpen{nullptr};

// Checked where the runtime connects, not where the endpoint is set: setting one reaches nobody.
SOAP_SOCKET GuardedOpen(soap* context, const char* endpoint, const char* host, int port) {
  if (!Util::NetworkGuard::AllowsUrl(endpoint ? endpoint : "")) {
    context->error = SOAP_TCP_ERROR;
    return SOAP_INVALID_SOCKET;
  }
  return runtimeOpen.load()(context, endpoint, host, port);
}

// The host part of an http(s) URL, empty when there is none.
std::string HostOf(const std::string& endpoint) {
  const std::size_t begin = endpoint.find("://") + 3;
  std::string authority = endpoint.substr(begin, endpoint.find_first_of("/?#", begin) - begin);
  const std::size_t user = authority.rfind('@');
  if (user != std::string::npos) authority.erase(0, user + 1);
  if (!authority.empty() && authority.front() == '[') return authority.substr(1, authority.find(']') - 1);
  return authority.substr(0, authority.find(':'));
}

}  // namespace

bool PrepareEndpoint(soap* context, const std::string& endpoint, const char* caBundle) {
  // Without a socket the runtime reads and writes its descriptors instead, standard input and
  // output by default: a request must never end up there, whatever the endpoint.
  context->sendfd = -1;
  context->recvfd = -1;
  const bool plain = endpoint.compare(0, 7, "http://") == 0;
  if (!plain && endpoint.compare(0, 8, "https://") != 0) {
    context->error = SOAP_SSL_ERROR;
    return false;
  }
  // With no host the runtime would not connect at all and talk on those descriptors.
  if (HostOf(endpoint).empty()) {
    context->error = SOAP_TCP_ERROR;
    return false;
  }
  if (context->fopen != &GuardedOpen && context->fopen != nullptr) {
    runtimeOpen.store(context->fopen);
    context->fopen = &GuardedOpen;
  }
  if (plain) return true;
  // SOAP_SSL_DEFAULT verifies the certificate chain and the host name.
  return soap_ssl_client_context(context, SOAP_SSL_DEFAULT, nullptr, nullptr, caBundle, nullptr, nullptr) == SOAP_OK;
}

}  // namespace ExtgSOAP
