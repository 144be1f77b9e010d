#pragma once
// The developer switch that runs one of the automation's built-in scripted runs in the running
// program: YQ_BUILTIN_SCENARIO=CreateMap or =MapView. The run has a thread of its own (its steps
// wait for the GUI thread) and leaves each step and its outcome in the trace, so that a test
// driving the real program can tell where it stopped. Unset, nothing runs: no setting, menu or
// remote method leads to these runs.

#include <string>
#include <thread>

namespace AppStartup {

constexpr const char* kBuiltInScenarioVariable = "YQ_BUILTIN_SCENARIO";

// Lives while the GUI loop runs: made before the loop, ended after it.
class ProgramBuiltInScenario {
 public:
  ProgramBuiltInScenario();
  // A run still under way gives up its waits (the GUI loop is over) and is joined.
  ~ProgramBuiltInScenario();
  ProgramBuiltInScenario(const ProgramBuiltInScenario&) = delete;
  ProgramBuiltInScenario& operator=(const ProgramBuiltInScenario&) = delete;

 private:
  std::thread run_;
};

// Runs the named scenario over the program's interface and traces its steps; "passed" or
// "failed: <reason>" (also for a name that is no scenario).
std::string RunBuiltInScenario(const std::string& name);

}  // namespace AppStartup
