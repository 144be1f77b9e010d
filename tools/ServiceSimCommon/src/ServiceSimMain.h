#pragma once
// Test equipment, not part of the program: the command line every service simulator shares
// ([--tls CERT KEY] [--log FILE] [--fault NAME] [--stall-ms N]) and its run until a signal.

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace ServiceSim {

enum class Argument { Taken, NotCommon, Bad };

// Reads the common option at argv[i] into `options` (any type with tlsCertificate, tlsKey,
// logFile, stallMs and fault), moving i past its values. `parseFault(text, fault)` names the
// simulator's faults; an unknown one is reported on stderr and gives Bad.
template <class Options, class ParseFault>
Argument ReadCommonArgument(int argc, char** argv, int& i, Options& options, ParseFault parseFault) {
  const std::string arg = argv[i];
  auto next = [&](int count) { return i + count < argc; };
  if (arg == "--tls" && next(2)) {
    options.tlsCertificate = argv[++i];
    options.tlsKey = argv[++i];
  } else if (arg == "--log" && next(1)) {
    options.logFile = argv[++i];
  } else if (arg == "--stall-ms" && next(1)) {
    options.stallMs = std::atoi(argv[++i]);
  } else if (arg == "--fault" && next(1)) {
    if (!parseFault(argv[++i], options.fault)) {
      std::cerr << "unknown fault: " << argv[i] << "\n";
      return Argument::Bad;
    }
  } else {
    return Argument::NotCommon;
  }
  return Argument::Taken;
}

template <class Server>
inline Server* runningServer = nullptr;

template <class Server>
void StopRunningServer(int) {
  if (runningServer<Server>) runningServer<Server>->Stop();
}

// Starts `server`, prints "PORT <n>" once it listens and serves until SIGTERM or SIGINT.
// The process's exit code: 1 when it cannot start, else 0.
template <class Server>
int ServeUntilSignal(Server& server) {
  const int port = server.Start();
  if (port == 0) {
    std::cerr << server.Error() << "\n";
    return 1;
  }
  runningServer<Server> = &server;
  std::signal(SIGTERM, &StopRunningServer<Server>);
  std::signal(SIGINT, &StopRunningServer<Server>);
  std::signal(SIGPIPE, SIG_IGN);
  std::cout << "PORT " << port << std::endl;
  server.Run();
  return 0;
}

}  // namespace ServiceSim
