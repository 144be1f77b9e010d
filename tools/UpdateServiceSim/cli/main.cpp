// update-service-sim --root DIR [--tls CERT KEY] [--log FILE] [--fault NAME] [--stall-ms N]
// Prints "PORT <n>" once it listens on 127.0.0.1 and serves until it is terminated.

#include "ServiceSimMain.h"
#include "UpdateServiceSim.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  UpdateSim::Options options;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--root" && i + 1 < argc) {
      options.root = argv[++i];
      continue;
    }
    switch (ServiceSim::ReadCommonArgument(argc, argv, i, options, &UpdateSim::ParseFault)) {
      case ServiceSim::Argument::Taken:
        continue;
      case ServiceSim::Argument::Bad:
        return 2;
      case ServiceSim::Argument::NotCommon:
        std::cerr << "usage: update-service-sim --root DIR [--tls CERT KEY] [--log FILE] [--fault NAME] [--stall-ms N]\n"
                     "faults: stall soap-fault access_is_denied wrong-uuid wrong-version ../x a/b missing-file corrupt\n";
        return 2;
    }
  }
  if (options.root.empty()) {
    std::cerr << "--root is required\n";
    return 2;
  }
  UpdateSim::Server server(options);
  return ServiceSim::ServeUntilSignal(server);
}
