// The radio's signal texts for the status pop-up and the status bar's radio button, and whether
// its port answers: read from the modem by the main controller's thread, kept in the system state
// where the GUI thread copies them.

#include "DeviceManager/WQKP4DeviceManager.h"
#include "Devices/CommunicationDevices/UHFModem/WQUhfModem.h"
#include "Platform/kp4_wince/ProgramCommDevices.h"

namespace AppStartup {

namespace {
// Level, bit errors and room for the lines the external radio adds.
constexpr int kSignalLines = 7;
}  // namespace

std::vector<std::string> ProgramCommDevices::ReadUhfStates() {
  std::lock_guard<std::mutex> guard(lock_);
  std::vector<std::string> texts;
  const std::shared_ptr<WQUhfModem> modem = UhfModemLocked();
  if (!modem) return texts;
  // A modem that does not answer this turn (busy, not ready) leaves the list empty, and the empty
  // list is what the screens then show.
  modem->PollStatus(texts, kSignalLines);
  return texts;
}

bool ProgramCommDevices::CheckUhfAnswer() {
  std::lock_guard<std::mutex> guard(lock_);
  const std::shared_ptr<WQUhfModem> modem = UhfModemLocked();
  return !modem || modem->CheckPortAlarm();
}

void ProgramCommDevices::SetUhfAnswer(bool answers) {
  std::lock_guard<std::mutex> guard(lock_);
  if (devices_) devices_->GetSystemState().uhfAnswered.store(answers ? 1 : 0);
}

void ProgramCommDevices::SetUhfStates(const std::vector<std::string>& entries) {
  std::lock_guard<std::mutex> guard(lock_);
  if (devices_) devices_->GetSystemState().SetUhfSignalTexts(entries);
}

}  // namespace AppStartup
