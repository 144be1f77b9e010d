#pragma once
// The automation host as the program's application registry makes it: the manager, offered to
// the main controller's periodic check while it lives.

#include <memory>

namespace AutoTests {

class AutoTestManager;

// Owns a new manager and installs it as the check's remote-control switch until released.
std::shared_ptr<AutoTestManager> CreateProgramAutomationHost();

}  // namespace AutoTests
