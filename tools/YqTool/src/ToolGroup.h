#pragma once
// One group of the developer tool: `yq-tool <group> <arguments...>`. A group answers with the
// process exit code (0 only on success) and writes its results to `out`, its complaints to `err`.

#include <ostream>
#include <string>
#include <vector>

namespace YqTool {

using Arguments = std::vector<std::string>;

struct ToolGroup {
  const char* name;
  const char* usage;
  int (*run)(const Arguments& args, std::ostream& out, std::ostream& err);
};

// Every group the tool knows, in the order of its usage text.
const std::vector<ToolGroup>& ToolGroups();

// `yq-tool <args...>` without the program name.
int RunTool(const Arguments& args, std::ostream& out, std::ostream& err);

}  // namespace YqTool
