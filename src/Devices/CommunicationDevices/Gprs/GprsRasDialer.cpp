#include "Devices/CommunicationDevices/Gprs/GprsRasDialer.h"

#include "DialUp/DialValues.h"
#include "Devices/CommunicationDevices/Gprs/GprsStateText.h"
#include "Utils/Logging/ProgramLog.h"
#include "Utils/Text/TextConversion.h"
#include "Utils/Threads/Thread.h"

#include <algorithm>
#include <thread>

namespace Gprs {

namespace DialUp = Host::DialUp;

namespace {

constexpr const char* kEntryNumber = "*99***1#";

}  // namespace

GprsRasDialer::GprsRasDialer(std::shared_ptr<DialUp::IDialUp> dialUp, std::string device)
    : dialUp_(std::move(dialUp)), device_(std::move(device)) {
  // The worker runs this object's Run; the dialer, not the thread, owns it (its destructor joins
  // the worker first).
  worker_ = std::make_unique<Util::Thread>("GPRSNetwork", std::shared_ptr<IRunnable>(this, [](IRunnable*) {}));
  worker_->SetStopTimeout(-1);
}

GprsRasDialer::~GprsRasDialer() {
  worker_->RequestStop();
  worker_->Join(-1);
}

bool GprsRasDialer::SetupEntry(std::wstring user, std::wstring password, std::wstring pdpId, std::wstring apn,
                               bool papEnabled, bool chapEnabled) {
  const std::string narrowUser = Util::WideToUtf8(user);
  const std::string narrowPassword = Util::WideToUtf8(password);
  const std::string narrowId = Util::WideToUtf8(pdpId);
  const std::string narrowApn = Util::WideToUtf8(apn);
  const char* refused = nullptr;
  // An empty name asks the network for its default access point. The user name is escaped in
  // the option file and the password goes to pppd on a pipe: each is refused only for what
  // those cannot carry.
  if (!DialUp::IsValidApn(narrowApn))
    refused = "access point name";
  else if (!DialUp::IsValidPdpId(narrowId))
    refused = "PDP context id";
  else if (!DialUp::IsValidUserName(narrowUser))
    refused = "user name";
  else if (!DialUp::IsValidPassword(narrowPassword))
    refused = "password";
  if (refused) {
    Util::ProgramLogPrintf(2, "GPRS ENTRY REFUSED: %s not well formed", refused);
    return false;
  }
  std::lock_guard<std::mutex> guard(lock_);
  user_ = narrowUser;
  password_ = narrowPassword;
  entry_.name = kEntryName;
  entry_.device = device_;
  entry_.baudRate = 115200;
  entry_.pdpId = narrowId;
  entry_.apn = narrowApn;
  entry_.number = kEntryNumber;
  entry_.user = narrowUser;
  entry_.papAllowed = papEnabled;
  entry_.chapAllowed = chapEnabled;
  prepared_ = true;
  return WriteEntry();
}

bool GprsRasDialer::WriteEntry() { return dialUp_ && dialUp_->PrepareEntry(entry_); }

bool GprsRasDialer::StartDial() {
  worker_->Start();
  return true;
}

void GprsRasDialer::StopDial() {
  worker_->RequestStop();
  worker_->Join(-1);
}

void GprsRasDialer::Run() { RunDial(); }

bool GprsRasDialer::RunDial() {
  std::this_thread::sleep_for(dialDelay_);
  std::string password;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (!user_.empty() && !password_.empty()) {
      Util::ProgramLogPrintf(2, "RAS ENTRY %s", kEntryName);
      Util::ProgramLogPrintf(2, "RAS USERNAME %s", user_.c_str());
    } else {
      Util::WriteProgramLog("NO USERNAME AND PASSWORD, !RasGetEntryDialParams", 2);
    }
    password = password_;
  }
  if (!dialUp_) return false;
  const DialUp::DialOutcome outcome = dialUp_->Dial(kEntryName, password);
  if (outcome.connected) {
    handle_.store(outcome.handle);
    return true;
  }
  int state = -1;
  const bool stateRead = outcome.handle != 0 && dialUp_->GetState(outcome.handle, &state);
  Util::ProgramLogPrintf(2, "RasDial ERROR %d, %d", outcome.error, stateRead ? 0 : 1);
  if (outcome.handle != 0) dialUp_->HangUp(outcome.handle);
  handle_.store(0);
  failedDials_.fetch_add(1);
  return false;
}

bool GprsRasDialer::Disconnect() {
  if (!dialUp_) return false;
  const auto active = dialUp_->ActiveLinks();
  // A link that went down by itself may still hold its process and log reader: it is hung up too.
  const DialUp::LinkHandle own = handle_.load();
  if (own != 0 && std::find(active.begin(), active.end(), own) == active.end()) dialUp_->HangUp(own);
  if (active.empty()) return false;
  worker_->RequestStop();
  // Hanging up ends the paid session and frees the modem's tty for the module's next wake-up;
  // leaving pppd running would keep both. A dial under way is ended by it at once.
  for (DialUp::LinkHandle link : active) dialUp_->HangUp(link);
  worker_->Join(-1);
  return true;
}

bool GprsRasDialer::IsConnected() {
  int state = -1;
  const DialUp::LinkHandle handle = handle_.load();
  return dialUp_ && handle != 0 && dialUp_->GetState(handle, &state) && state == DialUp::kConnected;
}

std::wstring GprsRasDialer::GetStatusText() {
  int state = -1;
  const DialUp::LinkHandle handle = handle_.load();
  if (!dialUp_ || handle == 0 || !dialUp_->GetState(handle, &state)) return kStatusNotAvailable;
  return StateText(state);
}

unsigned GprsRasDialer::GetEntryOptions() {
  std::lock_guard<std::mutex> guard(lock_);
  if (!prepared_) return 0;
  return kBaseOptions | (entry_.papAllowed ? 0u : kProhibitPap) | (entry_.chapAllowed ? 0u : kProhibitChap);
}

bool GprsRasDialer::SetEntryOption(unsigned mask, bool enabled) {
  std::lock_guard<std::mutex> guard(lock_);
  if (!prepared_) return false;
  if (mask & kProhibitPap) entry_.papAllowed = enabled;
  if (mask & kProhibitChap) entry_.chapAllowed = enabled;
  return WriteEntry();
}

}  // namespace Gprs
