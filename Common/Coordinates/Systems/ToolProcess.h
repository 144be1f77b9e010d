#pragma once
// Runs a helper program as a child process and waits for its end. The program gets an argument
// array (no shell), inherits only descriptors 0-2 and runs in a process group of its own, so that
// a wait given up (the program closing) kills it with whatever it started.

#include <atomic>
#include <string>
#include <vector>

namespace CS {

struct ToolOutcome {
  enum Kind { kExited, kSignalled, kNotStarted, kCancelled };
  Kind kind = kNotStarted;
  int exitCode = -1;  // with kExited
  int error = 0;      // errno with kNotStarted
  bool Succeeded() const { return kind == kExited && exitCode == 0; }
};

// program is a path; arguments follow argv[0] (the program path itself). Waits as long as the
// program runs; once `cancel` (when given) turns true, the group is killed and the child reaped
// before this returns.
ToolOutcome RunTool(const std::string& program, const std::vector<std::string>& arguments,
                    const std::atomic<bool>* cancel = nullptr);

// A readable description: "exit code 3", "killed by signal 9", "cancelled and killed", ...
std::string DescribeOutcome(const ToolOutcome& outcome);

}  // namespace CS
