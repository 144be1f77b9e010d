// brindlet: prepares a recovery microSD card (or a card image file) from a factory image folder.
#include "CommandLine.h"

#include <iostream>

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  Brindlet::ProcessToolRunner runner;
  return Brindlet::RunCommandLine(args, std::cin, std::cout, std::cerr, runner);
}
