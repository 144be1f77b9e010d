#include "Devices/CommunicationDevices/GsmModem/WQGsmModem.h"

#include "Core/Settings/SettingAccessors.h"

namespace {

std::wstring OrNone(std::wstring text) { return text.empty() ? std::wstring(L"--") : text; }

}  // namespace

bool WQGsmModem::CorrectionFormatsAllNone() {
  static const char* const kFormats[] = {"Stng/Gnss/ReceiveData/UHFModemFormat", "Stng/Gnss/TransmitData/UHFModemFormat",
                                         "Stng/Gnss/ReceiveData/GSMFormat", "Stng/Gnss/TransmitData/GSMFormat",
                                         "Stng/Gnss/ReceiveData/WIFIFormat"};
  for (const char* id : kFormats)
    if (Settings::GetValueTextById(id) != L"None") return false;
  return true;
}

int WQGsmModem::Stop() {
  // Through the GNSS board the modem may carry a corrections link in use; leave it running.
  if (controllingMode_ != 1 && !CorrectionFormatsAllNone()) return 1;
  callRequested_.store(false);
  return model_->Stop() ? 0 : 1;
}

std::wstring WQGsmModem::SimStatusText(int pinState) {
  static const wchar_t* const kTexts[] = {L"READY", L"PIN CODE REQUIRED", L"PUK CODE REQUIRED", L"NOT INSTALLED"};
  return pinState >= 0 && pinState < 4 ? kTexts[pinState] : L"--";
}

std::wstring WQGsmModem::NetworkStatusText(int registration) {
  static const wchar_t* const kTexts[] = {L"NOT REGISTERED", L"REGISTERED", L"REGISTRATION", L"REGISTRATION DENIED",
                                          L"UNKNOWN", L"REGISTERED, ROAMING"};
  return registration >= 0 && registration < 6 ? kTexts[registration] : L"--";
}

std::wstring WQGsmModem::GetSimStatus() { return SimStatusText(model_->GetPinState()); }

std::wstring WQGsmModem::GetNetworkStatus(bool packet) {
  return NetworkStatusText(model_->GetRegistrationState(packet));
}

int WQGsmModem::GetRssi() {
  const int level = model_->GetSignalLevel();
  std::lock_guard<std::mutex> guard(statusLock_);
  lastSignal_ = level;
  return level;
}

std::wstring WQGsmModem::GetVendor() { return OrNone(model_->GetManufacturer()); }

std::wstring WQGsmModem::GetRevision() {
  const std::wstring revision = model_->GetRevision();
  // The models answer "--" for a modem that gave nothing: that is no revision to keep.
  if (!revision.empty() && revision != L"--") {
    std::lock_guard<std::mutex> guard(statusLock_);
    firmwareText_ = revision;
  }
  return OrNone(revision);
}

std::wstring WQGsmModem::GetFWVersionText() {
  {
    std::lock_guard<std::mutex> guard(statusLock_);
    if (!firmwareText_.empty()) return firmwareText_;
  }
  // During a data call the worker owns the modem's line: a query would go into the call.
  if (callRequested_.load()) return {};
  (void)GetRevision();
  std::lock_guard<std::mutex> guard(statusLock_);
  return firmwareText_;
}

std::wstring WQGsmModem::GetSerialNumber() { return OrNone(model_->GetImei()); }

std::wstring WQGsmModem::GetOperator() { return OrNone(model_->GetOperatorName()); }
