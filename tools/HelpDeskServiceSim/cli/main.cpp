// helpdesk-service-sim [--tls CERT KEY] [--log FILE] [--fault NAME] [--stall-ms N]
// Prints "PORT <n>" once it listens on 127.0.0.1 and serves until it is terminated.

#include "HelpDeskServiceSim.h"
#include "ServiceSimMain.h"

#include <iostream>

int main(int argc, char** argv) {
  HelpDeskSim::Options options;
  for (int i = 1; i < argc; ++i) {
    switch (ServiceSim::ReadCommonArgument(argc, argv, i, options, &HelpDeskSim::ParseFault)) {
      case ServiceSim::Argument::Taken:
        continue;
      case ServiceSim::Argument::Bad:
        return 2;
      case ServiceSim::Argument::NotCommon:
        std::cerr << "usage: helpdesk-service-sim [--tls CERT KEY] [--log FILE] [--fault NAME] [--stall-ms N]\n"
                     "faults: soap-fault access_is_denied nil-body stall close\n";
        return 2;
    }
  }
  HelpDeskSim::Server server(options);
  return ServiceSim::ServeUntilSignal(server);
}
