// yq-tool: the developer tool that drives parts of the program from the command line.

#include <iostream>

#include "ToolGroup.h"
#include "Utils/Storage/StorageDiscovery.h"

int main(int argc, char** argv) {
  // The tool works on device roots made as folders (its gallery's, a copy of a device's), where a
  // card is a folder that exists, not a medium mounted there.
  Util::SetMountCheck([](const std::string&) { return true; });
  return YqTool::RunTool(YqTool::Arguments(argv + 1, argv + argc), std::cout, std::cerr);
}
