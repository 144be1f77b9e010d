/*
 * Tests SIM slots on a worker thread and shows the results on the GUI thread. A command owns a
 * thread whose run goes through one slot or all of them; for each slot the modem sequence fills a
 * plain outcome record, which a queued GUI command then copies into the model. The worker reaches
 * the screen only through queued commands holding a weak handle, so a run can outlast its screen.
 * Queue order matters: the lock box is shown, the lines cleared, the results stored and the box
 * hidden in the order they were posted.
 */
#include "Screens/Diagnostics/Commands/CKP4GSMTestCommands.h"

#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "Commands/CommandWithHandler.h"
#include "Core/Controllers/GsmModuleHold.h"
#include "GuiKit/Commands/CGUICommandHandler.h"
#include "Diagnostics/Helpers/CKP4GsmDevices.h"
#include "Diagnostics/Models/TestResult.h"
#include "Screens/Diagnostics/Screens/CKP4GSMTestScreen.h"
#include "Utils/Logging/Log.h"
#include "Utils/Threads/IRunnable.h"
#include "Utils/Threads/Thread.h"

namespace Diagnostics {
namespace Commands {
namespace GSMTest {
namespace {

const wchar_t* const kPrefix = L"Commands::GSMTest::CKP4StartCommand::Do() - ";

void LogLine(const std::wstring& text) { Util::Log(text, true, 0); }

// Raised by the steps that end the sequence with the fields as they are.
struct SequenceStop : std::runtime_error {
  // Caught inside the sequence itself; it carries no detail because the reason is already in the
  // status field.
  SequenceStop() : std::runtime_error("GSM sequence stopped") {}
};

using ScreenHandle = std::weak_ptr<Screens::CKP4GSMTestScreen*>;

// The handle is locked when the command runs on the GUI thread, not when it is posted, so a change
// for a screen that has gone meanwhile is dropped.
void Post(const ScreenHandle& handle, std::function<void(Screens::CKP4GSMTestScreen&)> change) {
  CGUICommandHandler::Instance().AddCommand(CGUICommandPtr(new ::Commands::CommandWithHandler([handle, change] {
    if (const auto screen = handle.lock()) change(**screen);
  })));
}

// For slot 2 the text is the lead, then "2 is in process."; the lead brings its own trailing
// space.
eC_String LockText(const char* lead, int slot) {
  return eC_String(lead) + eC_String::FromInt(slot) + eC_String(" is in process.");
}

// One slot of a run: clear its lines, run the sequence here, hand the record to the GUI thread.
void TestSlot(const ScreenHandle& handle, Models::CKP4GSMTestPartialModel* partial) {
  // The partial is captured as a plain pointer by the queued commands, so the model must outlive
  // both the run and whatever it has queued.
  const int slot = partial->GetId();
  Post(handle, [partial](Screens::CKP4GSMTestScreen& screen) { screen.ClearSimResults(*partial); });
  const SlotOutcome outcome =
      CKP4StartCommand::Do(slot, *Helpers::GetGsmDevices(), *Helpers::GetGsmSleeper());
  // The record goes to the model on the GUI thread, which also saves the models, and reaches the
  // model also when the screen has gone meanwhile; only the lines need the screen.
  CGUICommandHandler::Instance().AddCommand(
      CGUICommandPtr(new ::Commands::CommandWithHandler([handle, partial, outcome] {
        StoreOutcome(*partial, outcome);
        if (const auto screen = handle.lock()) (*screen)->ShowSimResults(*partial);
      })));
}

void RestartConnection() {
  try {
    Helpers::GetGsmDevices()->StartGsmConnection();
  } catch (...) {
    // The run goes on to close its lock box: one left standing would hold the screen for good.
  }
}

// The end of every run: the buttons back, the modem started again on the board's slot, the box
// closed.
void EndRun(const ScreenHandle& handle) {
  // The restart runs here on the worker, between the two posts, so the box stays up until the
  // modem has been started or has failed to.
  Post(handle, [](Screens::CKP4GSMTestScreen& screen) { screen.EnableTestButtons(true); });
  RestartConnection();
  Post(handle, [](Screens::CKP4GSMTestScreen& screen) { screen.HideApplicationLock(); });
}

class SingleRun : public IRunnable {
 public:
  SingleRun(ScreenHandle handle, Models::CKP4GSMTestPartialModel* partial) : handle_(std::move(handle)), partial_(partial) {}
  void Run() override {
    // Waits for a start of the GSM connection or a switch of the phone under way, keeps the
    // periodic start out and the settings' switches of the phone for the run's end.
    Core::GsmModuleHold module;
    const eC_String text = LockText("Please whait, the testing SIM: ", partial_->GetId());
    Post(handle_, [text](Screens::CKP4GSMTestScreen& screen) {
      screen.ShowApplicationLock(text, 0, CGUICommandPtr());
      screen.EnableTestButtons(false);
    });
    TestSlot(handle_, partial_);
    EndRun(handle_);
  }

 private:
  ScreenHandle handle_;
  Models::CKP4GSMTestPartialModel* partial_;
};

class CombinedRun : public IRunnable {
 public:
  CombinedRun(ScreenHandle handle, Models::CKP4GSMTestCombinedModel* model) : handle_(std::move(handle)), model_(model) {}
  void Run() override {
    Core::GsmModuleHold module;
    // Partials of another type, and empty ones, are left out, so the first and last slot below are
    // counted among real GSM slots only.
    std::vector<Models::CKP4GSMTestPartialModel*> slots;
    for (auto& partial : model_->GetPartials())
      if (auto* slot = dynamic_cast<Models::CKP4GSMTestPartialModel*>(partial.get())) slots.push_back(slot);
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const eC_String text = LockText("Please wait, the testing SIM: ", slots[i]->GetId());
      Models::CKP4GSMTestCombinedModel* model = model_;
      Models::CKP4GSMTestPartialModel* slot = slots[i];
      // The buttons are disabled once, with the first slot, and stay so until EndRun enables them.
      const bool first = i == 0;
      const ScreenHandle handle = handle_;
      CGUICommandHandler::Instance().AddCommand(
          CGUICommandPtr(new ::Commands::CommandWithHandler([handle, text, model, slot, first] {
            // The model's position is the GUI thread's: the worker only names the slot.
            model->SelectPartial(slot);
            if (const auto screen = handle.lock()) {
              (*screen)->ShowApplicationLock(text, 0, CGUICommandPtr());
              if (first) (*screen)->EnableTestButtons(false);
            }
          })));
      TestSlot(handle_, slots[i]);
      // Each slot shows a box with its own text, so the box is closed between slots; after the
      // last slot EndRun closes it. With two slots that makes two shows and two hides.
      if (i + 1 < slots.size()) Post(handle_, [](Screens::CKP4GSMTestScreen& screen) { screen.HideApplicationLock(); });
    }
    EndRun(handle_);
  }

 private:
  ScreenHandle handle_;
  Models::CKP4GSMTestCombinedModel* model_;
};

}  // namespace

// Copies the whole record, including the "-1" texts of steps not reached, so nothing of an earlier
// run stays in the model.
void StoreOutcome(Models::CKP4GSMTestPartialModel& partial, const SlotOutcome& outcome) {
  const SlotAnswers& answers = outcome.fields;
  partial.SetSimStatus(answers.simStatus);
  partial.SetNetworkStatus(answers.networkStatus);
  partial.SetRssi(answers.rssi);
  partial.SetVendor(answers.vendor);
  partial.SetRevision(answers.revision);
  partial.SetSerialNumber(answers.serialNumber);
  partial.SetOperatorName(answers.operatorName);
  partial.SetResult(outcome.result);
}

// Runs the steps in order and stops at the first that fails, keeping the fields read so far. It
// touches neither screen nor model, and takes the devices and the sleeper as arguments, so it can
// run with substitutes for both.
SlotOutcome CKP4StartCommand::Do(int slot, Helpers::IKP4GsmDevices& devices, Util::ISleeper& sleeper) {
  SlotOutcome outcome;
  SlotAnswers& fields = outcome.fields;
  // Values for "not read": a run that stops early leaves them in the fields it didn't reach.
  fields.simStatus = fields.networkStatus = fields.operatorName = fields.revision = fields.serialNumber =
      fields.vendor = L"-1";
  fields.rssi = -1;
  outcome.result = Failed;
  const std::wstring prefix = kPrefix;
  try {
    devices.StopModem();
    if (!devices.SwitchSim(slot)) {
      LogLine(prefix + L"Error switching to sim card.\r\n");
      fields.simStatus = L"Can not switch to card.";
      throw SequenceStop();
    }
    devices.OpenDataStream();
    bool responding = false;
    // The pause comes before each question, so even a modem that answers at once costs one pause.
    // The loop ends with the first answer or after kAttempts.
    for (int attempt = 0; attempt < kAttempts && !responding; ++attempt) {
      sleeper.SleepMs(kAttemptPauseMs);
      responding = devices.IsResponding();
    }
    if (!responding) {
      LogLine(prefix + L"Error checking communication to sim card.\r\n");
      fields.simStatus = L"Sim card is not active.";
      throw SequenceStop();
    }
    // The field is overwritten on each attempt, so after the last one it holds the most recent
    // status, which is then logged and shown.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      sleeper.SleepMs(kAttemptPauseMs);
      fields.simStatus = devices.GetSimStatus();
      if (fields.simStatus == L"READY") break;
    }
    if (fields.simStatus != L"READY") {
      LogLine(prefix + L"Invalid SIM status.\r\n");
      LogLine(prefix + L"SIM status is - ");
      LogLine(fields.simStatus);
      LogLine(L"\r\n");
      throw SequenceStop();
    }
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
      sleeper.SleepMs(kAttemptPauseMs);
      fields.networkStatus = devices.GetNetworkStatus(false);
      if (fields.networkStatus == L"REGISTERED") break;
    }
    if (fields.networkStatus != L"REGISTERED") {
      LogLine(prefix + L"Invalid Network status.\r\n");
      LogLine(prefix + L"Network status is - ");
      LogLine(fields.networkStatus);
      LogLine(L"\r\n");
      // Leaves with the Failed set at the start; the SIM status and the last network status stay
      // in the record.
      return outcome;
    }
    fields.rssi = devices.GetRssi();
    fields.vendor = devices.GetVendor();
    fields.revision = devices.GetRevision();
    fields.serialNumber = devices.GetSerialNumber();
    fields.operatorName = devices.GetOperator();
    devices.SwitchModule(1, false);
    // Both limits count as passed. A strength outside them fails the slot although every field was
    // read.
    outcome.result = fields.rssi >= kLowestRssi && fields.rssi <= kHighestRssi ? Passed : Failed;
  } catch (...) {
    // Catches SequenceStop and whatever the devices throw alike, so no exception reaches the
    // worker thread from here.
    outcome.result = Failed;
  }
  return outcome;
}

CKP4GSMCommandBase::CKP4GSMCommandBase(Screens::CKP4GSMTestScreen* screen) : CKP4TestCommandBase(screen) {}

CKP4GSMCommandBase::~CKP4GSMCommandBase() {
  // The thread is set by the derived constructors, so a command without one has nothing to wait
  // for.
  if (!thread_) return;
  // The run polls no stop request: destruction waits for it to end.
  thread_->RequestStop();
  thread_->Join(-1);
}

Screens::CKP4GSMTestScreen* CKP4GSMCommandBase::GetGSMScreen() const {
  return static_cast<Screens::CKP4GSMTestScreen*>(GetScreen());
}

void CKP4GSMCommandBase::Do() {
  if (thread_) thread_->Start();
}

bool CKP4GSMCommandBase::IsRunning() const { return thread_ && thread_->IsRunning(); }

void CKP4GSMCommandBase::SetThread(std::unique_ptr<Util::Thread> thread) { thread_ = std::move(thread); }

CKP4SingleGSMTestCommand::CKP4SingleGSMTestCommand(Screens::CKP4GSMTestScreen* screen,
                                                   Models::CKP4GSMTestCombinedModel*,
                                                   Models::CKP4GSMTestPartialModel* partial)
    : CKP4GSMCommandBase(screen) {
  // The run gets the screen's handle, not the screen, so it doesn't keep the screen alive.
  SetThread(std::make_unique<Util::Thread>("Single GSM Test",
                                           std::make_shared<SingleRun>(screen->GetHandle(), partial)));
}

CKP4GSMCombinedTestCommand::CKP4GSMCombinedTestCommand(Screens::CKP4GSMTestScreen* screen,
                                                       Models::CKP4GSMTestCombinedModel* model)
    : CKP4GSMCommandBase(screen) {
  SetThread(std::make_unique<Util::Thread>("Combined GSM Test",
                                           std::make_shared<CombinedRun>(screen->GetHandle(), model)));
}

}  // namespace GSMTest
}  // namespace Commands
}  // namespace Diagnostics
