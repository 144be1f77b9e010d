#pragma once
// Test equipment, not part of the program: a help-desk service built from the client's own
// interface definition. It keeps one conversation ("0") in memory, records every request
// (operation, machineid, message text, each attachment's id, type and size) and misbehaves on
// request so that the client's handling of faults can be shown.

#include <memory>
#include <string>

#include "ServiceSimServer.h"

namespace HelpDeskSim {

enum class Fault {
  None,
  SoapFault,     // every call answered with a server fault
  AccessDenied,  // AuthStatus "access_is_denied"
  NilBody,       // a response without its body
  Stall,         // waits stallMs before answering
  Close          // closes the connection without an answer
};

// "soap-fault", "access_is_denied", "nil-body", "stall", "close"; false for anything else.
bool ParseFault(const std::string& text, Fault& fault);

struct Options {
  std::string tlsCertificate;  // with tlsKey: serve https
  std::string tlsKey;
  std::string logFile;  // one line per request
  Fault fault = Fault::None;
  int stallMs = 30000;
};

class Server : public ServiceSim::ServerBase<Options> {
 public:
  explicit Server(Options options);
  ~Server();
  Server(const Server&) = delete;
  Server& operator=(const Server&) = delete;

  // Binds 127.0.0.1 on a free port; 0 on failure (the reason in Error()).
  int Start();
  // Serves connections one by one until Stop().
  void Run();

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace HelpDeskSim
