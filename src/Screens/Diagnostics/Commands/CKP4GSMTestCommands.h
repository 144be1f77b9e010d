#pragma once
// The GSM test: the modem sequence of one SIM slot (switch the board to the slot, then "AT",
// the SIM state and the registration, ten attempts each a second apart, then the signal level
// and the identification texts) and the commands that run it on the workers "Single GSM Test"
// and "Combined GSM Test". A worker never touches the screen or the models: it fills a record
// of its own and posts it, with every screen change, to the GUI thread, which writes the model.
// Posted changes hold a weak handle of the screen and are skipped once it is gone.

#include <memory>
#include <string>

#include "Screens/Diagnostics/Commands/CKP4TestCommandBase.h"
#include "Diagnostics/Models/CKP4GSMTestCombinedModel.h"

namespace Util {
class ISleeper;
class Thread;
}  // namespace Util

namespace Diagnostics {

namespace Helpers {
class IKP4GsmDevices;
}
namespace Screens {
class CKP4GSMTestScreen;
}

namespace Commands {
namespace GSMTest {

// The modem's answers for one slot, as the worker gathered them.
struct SlotAnswers {
  std::wstring simStatus;
  std::wstring networkStatus;
  int rssi = 0;  // dBm; 0 means no value
  std::wstring vendor;
  std::wstring revision;
  std::wstring serialNumber;
  std::wstring operatorName;
};

struct SlotOutcome {
  SlotAnswers fields;
  int result = 0;
};

// The slot's part takes the answers and the result.
void StoreOutcome(Models::CKP4GSMTestPartialModel& partial, const SlotOutcome& outcome);

class CKP4StartCommand {
 public:
  static constexpr int kAttempts = 10;
  static constexpr int kAttemptPauseMs = 1000;
  static constexpr int kLowestRssi = -120;
  static constexpr int kHighestRssi = -50;

  // Never throws: every failure ends as a Failed outcome with the fields reached so far.
  static SlotOutcome Do(int slot, Helpers::IKP4GsmDevices& devices, Util::ISleeper& sleeper);
};

class CKP4GSMCommandBase : public CKP4TestCommandBase {
 public:
  explicit CKP4GSMCommandBase(Screens::CKP4GSMTestScreen* screen);
  ~CKP4GSMCommandBase() override;
  Screens::CKP4GSMTestScreen* GetGSMScreen() const;
  // Starts the worker unless it runs.
  void Do() override;
  bool IsRunning() const;

 protected:
  void SetThread(std::unique_ptr<Util::Thread> thread);

 private:
  std::unique_ptr<Util::Thread> thread_;
};

class CKP4SingleGSMTestCommand : public CKP4GSMCommandBase {
 public:
  CKP4SingleGSMTestCommand(Screens::CKP4GSMTestScreen* screen, Models::CKP4GSMTestCombinedModel* model,
                           Models::CKP4GSMTestPartialModel* partial);
};

class CKP4GSMCombinedTestCommand : public CKP4GSMCommandBase {
 public:
  CKP4GSMCombinedTestCommand(Screens::CKP4GSMTestScreen* screen, Models::CKP4GSMTestCombinedModel* model);
};

}  // namespace GSMTest
}  // namespace Commands
}  // namespace Diagnostics
