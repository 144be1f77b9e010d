// ntrip-test-caster: the test caster as a program, for trying clients and sources by hand and for
// tests that need it in its own process. Prints "listening <port>", then every masked request
// line; ends on SIGINT or SIGTERM.
#include "TestCaster.h"

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

namespace {
int Usage() {
  std::cerr
      << "usage: ntrip-test-caster [--port N] [--user U] [--password-file F] [--source-password-file F]\n"
         "                         [--mount M]... [--fault NAME]\n";
  return 2;
}

// False when the file cannot be opened or is empty; a blank first line succeeds with an empty
// string.
bool ReadFirstLine(const std::string& path, std::string& line) {
  std::ifstream in(path);
  return static_cast<bool>(std::getline(in, line));
}
}  // namespace

int main(int argc, char** argv) {
  NtripTest::CasterOptions options;
  NtripTest::CasterFault fault = NtripTest::CasterFault::None;
  int port = 0;
  bool mountsGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Each option takes a value, so a name in last place is refused before argv is read past its
    // end.
    if (i + 1 >= argc) return Usage();
    const std::string value = argv[++i];
    if (arg == "--port") {
      port = std::atoi(value.c_str());
    } else if (arg == "--user") {
      options.user = value;
    } else if (arg == "--password-file") {
      if (!ReadFirstLine(value, options.password)) return Usage();
    } else if (arg == "--source-password-file") {
      if (!ReadFirstLine(value, options.sourcePassword)) return Usage();
    } else if (arg == "--mount") {
      // The first --mount replaces the default list and later ones add to it: "--mount A --mount
      // B" offers A and B, not MOUNT.
      if (!mountsGiven) options.mounts.clear();
      mountsGiven = true;
      options.mounts.push_back(value);
    } else if (arg == "--fault") {
      if (!NtripTest::ParseCasterFault(value, fault)) return Usage();
    } else {
      return Usage();
    }
  }
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  // Must come before Start: the caster's threads inherit this mask, which leaves both signals to
  // sigwait below.
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  NtripTest::TestCaster caster(options);
  // Fault and sink are set before Start so that the first connection already meets them;
  // SetLogSink takes no lock.
  caster.SetFault(fault);
  caster.SetLogSink([](const std::string& line) { std::cout << line << std::endl; });
  if (!caster.Start(port)) {
    std::cerr << "ntrip-test-caster: cannot listen on 127.0.0.1:" << port << "\n";
    return 1;
  }
  // With --port 0 the system picks the port, so the bound one is printed. The flush lets a parent
  // process read it from a pipe at once.
  std::cout << "listening " << caster.GetPort() << std::endl;
  int received = 0;
  sigwait(&signals, &received);
  caster.Stop();
  return 0;
}
