#pragma once
// The GSM modem and the communication board's SIM slots have one user at a time: the GSM
// self-test holds the modem for its whole run, and the periodic status and start of the GSM
// connection try the lock and skip their turn while the test has it. A test started while a
// start is under way waits for that start to end, so neither switches the SIM under the other.
//
// Switches of the phone's power or SIM holder that the settings ask for (the start-up's power
// mapper among them, which may run seconds after the user could press Start) go through
// SwitchGsmModule: while a self-test holds the phone they are kept and run in their order once
// the last run lets go, so the run keeps its phone and the settings still win afterwards.

#include <functional>
#include <mutex>

namespace Core {

std::mutex& GsmModuleLock();

// The self-test's hold of the phone for the scope of its run. Waits for a switch under way.
class GsmModuleHold {
 public:
  GsmModuleHold();
  // Lets go of the phone, then runs the switches kept meanwhile (on this thread).
  ~GsmModuleHold();
  GsmModuleHold(const GsmModuleHold&) = delete;
  GsmModuleHold& operator=(const GsmModuleHold&) = delete;
};

// Runs `work` now under the module lock, or keeps it for the end of the self-test's run.
void SwitchGsmModule(std::function<void()> work);

}  // namespace Core
