#pragma once
// Test equipment, not part of the program: what every gSOAP service simulator does to listen on
// loopback, optionally over TLS, and to serve its connections one by one.

#include "stdsoap2.h"

#include <atomic>
#include <string>

namespace ServiceSim {

// Sets up a TLS server context from separate certificate and key files. The runtime wants both
// in one PEM file, so a temporary one named after `tempPrefix` is written and removed again.
// False with the reason in `error` on failure.
bool SetUpTls(soap* context, const std::string& certificate, const std::string& key, const std::string& tempPrefix,
              std::string& error);

// Port of the socket the context listens on.
int ListeningPort(const soap* context);

// Binds `service` (a generated gSOAP service class) to 127.0.0.1 on a free port, over TLS when a
// certificate is given. Returns the port, or 0 with the reason in `error`.
template <class Service>
int Listen(Service& service, const std::string& certificate, const std::string& key, const std::string& tempPrefix,
           bool& tls, std::string& error) {
  if (!certificate.empty()) {
    if (!SetUpTls(service.soap, certificate, key, tempPrefix, error)) return 0;
    tls = true;
  }
  if (!soap_valid_socket(service.bind("127.0.0.1", 0, 8))) {
    error = "bind failed";
    return 0;
  }
  return ListeningPort(service.soap);
}

// Serves connections one by one until `stop` is set.
template <class Service>
void ServeUntil(Service& service, bool tls, const std::atomic<bool>& stop) {
  while (!stop) {
    if (!soap_valid_socket(service.accept())) continue;
    if (tls && service.ssl_accept() != SOAP_OK) {
      service.destroy();
      continue;
    }
    service.serve();
    service.destroy();
  }
}

}  // namespace ServiceSim
