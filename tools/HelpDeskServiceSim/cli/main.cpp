// helpdesk-service-sim [--tls CERT KEY] [--log FILE] [--fault NAME] [--stall-ms N]
// Prints "PORT <n>" once it listens on 127.0.0.1 and serves until it is terminated.

#include "HelpDeskServiceSim.h"

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {
HelpDeskSim::Server* running = nullptr;
void OnSignal(int) {
  if (running) running->Stop();
}
}  // namespace

int main(int argc, char** argv) {
  HelpDeskSim::Options options;
  for (int i = 1; i < argc; ++i) {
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
      if (!HelpDeskSim::ParseFault(argv[++i], options.fault)) {
        std::cerr << "unknown fault: " << argv[i] << "\n";
        return 2;
      }
    } else {
      std::cerr << "usage: helpdesk-service-sim [--tls CERT KEY] [--log FILE] [--fault NAME] [--stall-ms N]\n"
                   "faults: soap-fault access_is_denied nil-body stall close\n";
      return 2;
    }
  }
  HelpDeskSim::Server server(options);
  const int port = server.Start();
  if (port == 0) {
    std::cerr << server.Error() << "\n";
    return 1;
  }
  running = &server;
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
  std::signal(SIGPIPE, SIG_IGN);
  std::cout << "PORT " << port << std::endl;
  server.Run();
  return 0;
}
