/*
 * Loads a TLS key and certificate into a gSOAP context and reads back the port of its listening
 * socket. Listen calls SetUpTls before it binds and ListeningPort after.
 */
#include "ServiceSimListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <system_error>

namespace ServiceSim {

namespace fs = std::filesystem;

bool SetUpTls(soap* context, const std::string& certificate, const std::string& key, const std::string& tempPrefix,
              std::string& error) {
  // The process id keeps simulators running side by side from sharing the file.
  const fs::path combined = fs::temp_directory_path() / (tempPrefix + std::to_string(::getpid()) + ".pem");
  std::ifstream keyIn(key, std::ios::binary), certificateIn(certificate, std::ios::binary);
  if (!keyIn || !certificateIn) {
    error = "cannot read the TLS key or certificate";
    return false;
  }
  {
    // The inner block closes the stream, so the file is complete when gSOAP reads it.
    std::ofstream out(combined, std::ios::binary | std::ios::trunc);
    out << keyIn.rdbuf() << "\n" << certificateIn.rdbuf();
  }
  const int result = soap_ssl_server_context(context, SOAP_SSL_DEFAULT, combined.c_str(), nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr);
  std::error_code ignored;
  // Removed before the result is checked, so the key's copy goes on failure too.
  fs::remove(combined, ignored);
  if (result != SOAP_OK) {
    error = "TLS set-up failed";
    return false;
  }
  return true;
}

int ListeningPort(const soap* context) {
  sockaddr_in address{};
  socklen_t length = sizeof address;
  getsockname(context->master, reinterpret_cast<sockaddr*>(&address), &length);
  return ntohs(address.sin_port);
}

}  // namespace ServiceSim
