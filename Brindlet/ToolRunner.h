#pragma once
// Runs the system's disk tools. Programs are given by absolute path and started without a shell,
// so nothing is ever found in the current folder or through PATH; success is the exit code.

#include <string>
#include <vector>

namespace Brindlet {

struct ToolResult {
  int exitCode = -1;   // -1: the program could not be started or did not exit normally
  std::string output;  // standard output and standard error, in order
};

class IToolRunner {
 public:
  virtual ~IToolRunner() = default;
  // argv[0] is the program's absolute path; `input` goes to the program's standard input.
  virtual ToolResult Run(const std::vector<std::string>& argv, const std::string& input = {}) = 0;
};

class ProcessToolRunner : public IToolRunner {
 public:
  ToolResult Run(const std::vector<std::string>& argv, const std::string& input = {}) override;
};

// The first existing absolute path among the system folders (/usr/sbin, /sbin, /usr/bin, /bin),
// or "" when the tool is not installed.
std::string FindSystemTool(const std::string& name);

}  // namespace Brindlet
