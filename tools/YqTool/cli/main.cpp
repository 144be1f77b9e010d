// yq-tool: the developer tool that drives parts of the program from the command line.

#include <iostream>

#include "ToolGroup.h"

int main(int argc, char** argv) {
  return YqTool::RunTool(YqTool::Arguments(argv + 1, argv + argc), std::cout, std::cerr);
}
