#pragma once
// Runs a helper program as a child process and waits for it with a time limit. The program gets
// an argument array (no shell), inherits only descriptors 0-2 and runs in a process group of its
// own, so that a tool that hangs can be killed with whatever it started.

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

namespace CS {

struct ToolOutcome {
  enum Kind { kExited, kSignalled, kTimedOut, kNotStarted, kCancelled };
  Kind kind = kNotStarted;
  int exitCode = -1;  // with kExited
  int error = 0;      // errno with kNotStarted
  bool Succeeded() const { return kind == kExited && exitCode == 0; }
};

// program is a path; arguments follow argv[0] (the program path itself). On time-out, or once
// `cancel` (when given) turns true, the group is killed and the child reaped before this returns.
ToolOutcome RunTool(const std::string& program, const std::vector<std::string>& arguments,
                    std::chrono::milliseconds timeout, const std::atomic<bool>* cancel = nullptr);

// A readable description for logs: "exit code 3", "killed by signal 9", "timed out", ...
std::string DescribeOutcome(const ToolOutcome& outcome);

}  // namespace CS
