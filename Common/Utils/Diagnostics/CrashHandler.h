#pragma once
// Processor faults (segmentation faults, bus errors, illegal instructions, arithmetic faults) end
// the process: going on after one is not safe. Before it ends, the fatal-signal handler writes the
// crash report and the thread dump into the dump file. It runs on an alternate signal stack, so a
// stack overflow is reported as well.

#include <csignal>
#include <cstddef>

namespace Util {

// Installs the handler for the whole process and gives the calling thread its alternate stack.
// Safe to call more than once.
void InstallCrashHandler();
bool IsCrashHandlerInstalled();

// Gives the calling thread an alternate signal stack for as long as the object lives, and notes
// the thread's stack bounds so that a fault next to them is named a stack overflow. Every
// Util::Thread holds one while its body runs.
class AlternateSignalStack {
 public:
  AlternateSignalStack();
  ~AlternateSignalStack();
  AlternateSignalStack(const AlternateSignalStack&) = delete;
  AlternateSignalStack& operator=(const AlternateSignalStack&) = delete;

 private:
  void* memory_ = nullptr;
  bool installed_ = false;
  stack_t previous_{};
};

}  // namespace Util
