#pragma once
// Test equipment, not part of the program: an update service built from the same interface as
// the client. It serves the offers of a folder "<root>/<uuid>/<a.b.c.d>/..." on 127.0.0.1 (plain
// or TLS), streams each file of a part as a DIME attachment, and misbehaves on request so that
// the client's refusals can be shown.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ServiceSimServer.h"

namespace UpdateSim {

enum class Fault {
  None,
  Stall,             // stops sending for stallMs in the middle of an answer
  SoapFault,         // answers every call with a server fault
  AccessDenied,      // AuthStatus "access_is_denied"
  WrongUuid,         // answers with another application's UUID
  WrongVersion,      // answers with another version than the one asked for
  DotDotId,          // attachment id "../x"
  SlashId,           // attachment id "a/b"
  MissingFile,       // the last file of a part gets no attachment
  CorruptByte        // flips the first byte of the first attachment on the wire
};

// "stall", "soap-fault", "access_is_denied", "wrong-uuid", "wrong-version", "../x", "a/b",
// "missing-file", "corrupt"; false for anything else.
bool ParseFault(const std::string& text, Fault& fault);

struct Options {
  std::string root;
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

// Lower-case hex MD5 of a file; empty when it cannot be read.
std::string FileMd5(const std::string& path);

}  // namespace UpdateSim
