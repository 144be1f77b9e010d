#pragma once
// The GSM modem's device object: it owns the model of the controlling mode (AT commands over
// the module's port, or the GNSS board's modem) and the texts the status and profile screens
// read. Destroying it stops the call worker first.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>

#include "DeviceModel/GSM_Model/BaseGSMModel.h"

class WQGsmModem {
 public:
  static constexpr int kNoFormat = 1;

  // controllingMode: 1 when the program drives the communication board itself, 2 when the
  // modem is the GNSS board's (Stop then spares a corrections link other devices depend on).
  explicit WQGsmModem(std::unique_ptr<BaseGSMModel> model, int controllingMode = 1);
  ~WQGsmModem();
  WQGsmModem(const WQGsmModem&) = delete;
  WQGsmModem& operator=(const WQGsmModem&) = delete;

  BaseGSMModel& GetModel() { return *model_; }

  // The receiver's corrections formats over GSM (1: none).
  void SetDataFormats(int transmit, int receive);
  int GetTransmitFormat() const { return transmitFormat_; }
  int GetReceiveFormat() const { return receiveFormat_; }
  // True unless both formats are none: corrections go over GSM data calls.
  bool IsDataCallMode() const { return transmitFormat_ != kNoFormat || receiveFormat_ != kNoFormat; }
  // The model's work mode: 0 idle, 1 dialling side, 2 answering side, 3 stopped.
  int GetCallRole() const { return model_->GetWorkMode(); }
  int GetDialState() const { return model_->GetDialState(); }
  int GetAnswerState() const { return model_->GetAnswerState(); }
  // Nothing below 4 texts; else the profile of slot 1 or 2 (see GsmProfile).
  void GetProfileTexts(std::wstring* texts, int count, int slot) const;

  // Configures the model with the slot's profile and starts the worker in the role (1 dial and
  // take corrections in, 2 answer and send them out); any other role stops it.
  bool StartCall(int role, int slot);
  // StartCall in two steps, so that the receiver's corrections port can be set between them:
  // PrepareCall configures the model and sets the role (false, nothing done, for any other
  // role); BeginCall starts the worker.
  bool PrepareCall(int role, int slot);
  bool BeginCall();
  bool StopCall();
  // The role the formats ask for: 1 with a receive format, else 2 with a transmit format, else 0.
  int RoleFromFormats() const;
  // True when the formats ask for a data call that nothing has started since the last Stop: a
  // call that runs, or whose start was already tried, is left alone rather than redialled on
  // every status turn.
  bool NeedsStart() const;
  // Starts the call the formats ask for with the slot's profile (StartCall); without a data call
  // format it only stops the worker.
  bool StartConnection(int slot);

  // Reads the signal level and the operator once and keeps them.
  void UpdateStatus();
  int GetLastSignalLevel() const;
  std::wstring GetLastOperator() const;

  // The self-test's queries (WQGsmModemQueries.cpp): one exchange with the modem each.
  // Stops the model's worker; 0 when it stopped. Outside controlling mode 1 it does so only while
  // no UHF, GSM or Wi-Fi corrections format is set (all five read "None"), else it answers 1.
  int Stop();
  static bool CorrectionFormatsAllNone();
  Util::IExtDataStream* GetDataStream() { return model_->GetDataStream(); }
  bool IsResponding() { return model_->IsResponding(); }
  // "READY", "PIN CODE REQUIRED", "PUK CODE REQUIRED", "NOT INSTALLED", else "--".
  std::wstring GetSimStatus();
  // "NOT REGISTERED", "REGISTERED", "REGISTRATION", "REGISTRATION DENIED", "UNKNOWN",
  // "REGISTERED, ROAMING", else "--".
  std::wstring GetNetworkStatus(bool packet);
  // dBm, also kept as the last signal level; 999 without a reading.
  int GetRssi();
  // The identification texts; "--" when the modem gives none.
  std::wstring GetVendor();
  std::wstring GetRevision();
  std::wstring GetSerialNumber();
  std::wstring GetOperator();

  // The versions page's texts: copies of what the modem reported, empty while it has reported
  // nothing. The firmware text is the revision; while none is kept it is asked for once per call.
  // The AT dialogue gives no hardware version, so the hardware text stays empty.
  std::wstring GetFWVersionText();
  std::wstring GetHWVersionText() const { return std::wstring(); }

  static std::wstring SimStatusText(int pinState);
  static std::wstring NetworkStatusText(int registration);

 private:
  std::unique_ptr<BaseGSMModel> model_;
  int transmitFormat_ = kNoFormat;
  int receiveFormat_ = kNoFormat;
  mutable std::mutex statusLock_;
  int lastSignal_ = BaseGSMModel::kNoSignal;
  std::wstring lastOperator_ = L"--";
  std::wstring firmwareText_;
  int controllingMode_ = 1;
  // Set when a call was asked for in a role, cleared when the worker is stopped.
  std::atomic<bool> callRequested_{false};
};
