#pragma once
// The UHF test transmission: a continuous test signal on one of three fixed frequencies (U1, U2,
// U3), switched on and off by the hardware-key commands. Switching a test on leaves both UHF data
// formats at "None"; they are not restored when the test ends.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "Utils/Time/Sleeper.h"

class WQUhfModem;

namespace UhfTestFrequencies {
extern const std::string U1;
extern const std::string U2;
extern const std::string U3;
}  // namespace UhfTestFrequencies

class WQUhfTestModel {
 public:
  using ModemSource = std::function<std::shared_ptr<WQUhfModem>()>;

  explicit WQUhfTestModel(ModemSource modem, Util::ISleeper& sleeper = Util::DefaultSleeper());
  virtual ~WQUhfTestModel() = default;
  WQUhfTestModel(const WQUhfTestModel&) = delete;
  WQUhfTestModel& operator=(const WQUhfTestModel&) = delete;

  void ToggleU1() { Toggle(1, UhfTestFrequencies::U1); }
  void ToggleU2() { Toggle(2, UhfTestFrequencies::U2); }
  void ToggleU3() { Toggle(3, UhfTestFrequencies::U3); }
  bool IsTestActive();
  // "U1", "U2", "U3", or "None".
  std::string GetTestName();

 private:
  int GetActiveTest();
  void Toggle(int test, const std::string& hz);
  void Stop(WQUhfModem& modem);

  ModemSource modem_;
  Util::ISleeper& sleeper_;
  std::mutex lock_;
  int active_ = 0;
};
