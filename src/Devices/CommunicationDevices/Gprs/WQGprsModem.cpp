#include "Devices/CommunicationDevices/Gprs/WQGprsModem.h"

#include "Utils/Logging/ProgramLog.h"

namespace {

bool Registered(int state) { return state == 1 || state == 5; }

}  // namespace

WQGprsModem::WQGprsModem(std::function<bool(bool)> phoneSwitch, std::unique_ptr<BaseGSMModel> model,
                         std::unique_ptr<Gprs::GprsRasDialer> dialer)
    : phoneSwitch_(std::move(phoneSwitch)),
      ownedModel_(std::move(model)),
      model_(ownedModel_.get()),
      dialer_(std::move(dialer)) {
  for (std::wstring& text : texts_) text = L"--";
}

WQGprsModem::WQGprsModem(std::function<bool(bool)> phoneSwitch, BaseGSMModel& model,
                         std::unique_ptr<Gprs::GprsRasDialer> dialer)
    : phoneSwitch_(std::move(phoneSwitch)), model_(&model), dialer_(std::move(dialer)) {
  for (std::wstring& text : texts_) text = L"--";
}

WQGprsModem::~WQGprsModem() {
  if (dialer_) dialer_->StopDial();
  if (IsConnected()) Disconnect();
  SwitchOff();
}

int WQGprsModem::ModuleTypeOf(const std::wstring& identification) {
  if (identification.find(L"C24") != std::wstring::npos) return CdmaModule;
  if (identification.find(L"H24") != std::wstring::npos) return H24Module;
  return OtherModule;
}

bool WQGprsModem::SwitchOn() {
  // A data call's worker would read the answers meant for this dialogue.
  model_->Stop();
  if (!phoneSwitch_ || !phoneSwitch_(true)) {
    Util::ProgramLogPrintf(2, "GPRS modem: the phone could not be switched on");
    return false;
  }
  for (int attempt = 0; attempt < kWakeTries; ++attempt) {
    if (model_->IsResponding()) {
      SetState(SwitchedOn);
      return true;
    }
  }
  Util::ProgramLogPrintf(2, "GPRS modem: the module does not answer");
  return false;
}

bool WQGprsModem::Initialise(const std::wstring& pin) {
  if (GetState() != SwitchedOn && GetState() != Disconnected) return false;
  const int type = ModuleTypeOf(model_->GetModelName());
  {
    std::lock_guard<std::mutex> guard(lock_);
    moduleType_ = type;
    nextText_ = 0;
  }
  // The CDMA module has no SIM.
  if (type != CdmaModule) {
    int pinState = model_->GetPinState();
    if (pinState == 1) {
      model_->SetPin(pin);
      if (!model_->EnterPin()) {
        SetText(SimText, L"INVALID PIN");
        return false;
      }
      pinState = model_->GetPinState();
    }
    SetText(SimText, BaseGSMModel::PinStateText(pinState));
    if (pinState != 0) return false;
  }
  const int registration = model_->GetRegistrationState(false);
  SetText(NetworkText, BaseGSMModel::RegistrationText(registration));
  if (!Registered(registration)) return false;
  SetState(Initialised);
  return true;
}

std::wstring WQGprsModem::ReadText(Text text) {
  switch (text) {
    case SimText: return BaseGSMModel::PinStateText(model_->GetPinState());
    case NetworkText: return BaseGSMModel::RegistrationText(model_->GetRegistrationState(false));
    case GprsNetworkText: return BaseGSMModel::RegistrationText(model_->GetRegistrationState(true));
    case RssiText: return BaseGSMModel::FormatSignalLevel(model_->GetSignalLevel());
    case OperatorText: return model_->GetOperatorName();
    case OperatorDetailText: return model_->GetPacketService();
    case ImeiText: return model_->GetImei();
    case kTextCount: break;
  }
  return L"--";
}

int WQGprsModem::ReadNextText() {
  Text text;
  {
    std::lock_guard<std::mutex> guard(lock_);
    if (state_ != Initialised) return -1;
    static const Text kCdmaTexts[] = {NetworkText, RssiText};
    if (moduleType_ == CdmaModule) {
      text = kCdmaTexts[nextText_ % 2];
      nextText_ = (nextText_ + 1) % 2;
    } else {
      text = static_cast<Text>(nextText_);
      nextText_ = (nextText_ + 1) % kTextCount;
    }
  }
  SetText(text, ReadText(text));
  return text;
}

bool WQGprsModem::PrepareDial(const DialValues& values) {
  const int state = GetState();
  if (state != Initialised && state != Disconnected) return false;
  if (!dialer_->SetupEntry(values.user, values.password, values.pdpId, values.apn, values.pap, values.chap))
    return false;
  // pppd takes the tty over; the AT model gives it back.
  model_->Close();
  SetState(Connecting);
  return true;
}

bool WQGprsModem::Connect(const DialValues& values) {
  if (!PrepareDial(values)) return false;
  if (dialer_->RunDial()) return true;
  SetState(Disconnected);
  return false;
}

void WQGprsModem::SetProfileSource(std::function<Profile()> source) {
  std::lock_guard<std::mutex> guard(sourceLock_);
  profileSource_ = std::move(source);
}

WQGprsModem::Profile WQGprsModem::CurrentProfile() {
  std::function<Profile()> source;
  {
    std::lock_guard<std::mutex> guard(sourceLock_);
    source = profileSource_;
  }
  return source ? source() : Profile{};
}

int WQGprsModem::TextsInTurn() const { return GetModuleType() == CdmaModule ? 2 : kTextCount; }

void WQGprsModem::UpdateStatus() {
  const int state = GetState();
  if (!linkWanted_.load()) {
    if (state == SwitchedOff) return;
    if (state == Connecting) {
      dialer_->StopDial();
      dialer_->Disconnect();
    }
    SwitchOff();
    return;
  }
  switch (state) {
    case SwitchedOff:
    case Disconnected:
      // After a link the port was given to pppd: the module is woken on it again.
      SwitchOn();
      return;
    case SwitchedOn:
      if (Initialise(CurrentProfile().pin)) textsRead_ = 0;
      return;
    case Initialised:
      if (textsRead_ < TextsInTurn()) {
        ReadNextText();
        ++textsRead_;
        return;
      }
      failedDialsBefore_ = dialer_->GetFailedDials();
      if (!PrepareDial(CurrentProfile().dial)) {
        // Values the entry refuses: the texts are read again before the next try.
        textsRead_ = 0;
        return;
      }
      dialer_->StartDial();
      return;
    case Connecting:
      if (dialer_->GetFailedDials() != failedDialsBefore_) {
        SetState(Disconnected);
      } else if (dialer_->GetHandle() != 0 && !dialer_->IsConnected()) {
        Util::ProgramLogPrintf(2, "GPRS modem: the link went down");
        dialer_->Disconnect();
        SetState(Disconnected);
      }
      return;
    default:
      return;
  }
}

bool WQGprsModem::Disconnect() {
  const bool hungUp = dialer_->Disconnect();
  SetState(Disconnected);
  return hungUp;
}

void WQGprsModem::SwitchOff() {
  if (GetState() == SwitchedOff) return;
  model_->Close();
  if (phoneSwitch_) phoneSwitch_(false);
  SetState(SwitchedOff);
}

bool WQGprsModem::IsConnected() { return dialer_ && dialer_->IsConnected(); }

int WQGprsModem::GetState() const {
  std::lock_guard<std::mutex> guard(lock_);
  return state_;
}

int WQGprsModem::GetModuleType() const {
  std::lock_guard<std::mutex> guard(lock_);
  return moduleType_;
}

std::wstring WQGprsModem::TextCopy(Text text) const {
  std::lock_guard<std::mutex> guard(lock_);
  return texts_[text];
}

void WQGprsModem::SetText(Text text, std::wstring value) {
  std::lock_guard<std::mutex> guard(lock_);
  texts_[text] = std::move(value);
}

void WQGprsModem::SetState(int state) {
  std::lock_guard<std::mutex> guard(lock_);
  state_ = state;
}
