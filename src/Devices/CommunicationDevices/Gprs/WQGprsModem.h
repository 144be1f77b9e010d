#pragma once
// The GPRS modem of the built-in phone module: switches the phone on through the communication
// board, identifies the module, enters the PIN and waits for the registration over the AT model,
// then hands the module's tty to the dial-up link. The status screens read its state, module
// type and texts; each text is "--" until the state machine has read it.
//
// The steps are called by one thread (the owner's worker: UpdateStatus once a second, or the
// steps one by one); the getters and SetLinkWanted may be called from any.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "DeviceModel/GSM_Model/BaseGSMModel.h"
#include "Devices/CommunicationDevices/Gprs/GprsRasDialer.h"

class WQGprsModem {
 public:
  enum State : int { SwitchedOff = 1, SwitchedOn = 2, Initialised = 3, Connecting = 4, Disconnected = 6 };
  enum ModuleType : int { OtherModule = 0, CdmaModule = 1, H24Module = 2 };
  // The texts read in turn after the initialisation.
  enum Text : int { SimText, NetworkText, GprsNetworkText, RssiText, OperatorText, OperatorDetailText, ImeiText, kTextCount };
  static constexpr int kWakeTries = 5;

  struct DialValues {
    std::wstring user;
    std::wstring password;
    std::wstring pdpId = L"1";
    std::wstring apn;
    bool pap = true;
    bool chap = true;
  };

  // phoneSwitch powers the module (the communication board's module 1); the model speaks AT on
  // the module's port, the dialer runs the packet link over the same tty.
  WQGprsModem(std::function<bool(bool)> phoneSwitch, std::unique_ptr<BaseGSMModel> model,
              std::unique_ptr<Gprs::GprsRasDialer> dialer);
  // Over the GSM modem device's own model (the device manager's, which outlives this object): one
  // model on the module's one port. Its call worker is stopped before the module is switched on
  // for the packet link.
  WQGprsModem(std::function<bool(bool)> phoneSwitch, BaseGSMModel& model, std::unique_ptr<Gprs::GprsRasDialer> dialer);
  // Hangs up and switches the phone off.
  ~WQGprsModem();
  WQGprsModem(const WQGprsModem&) = delete;
  WQGprsModem& operator=(const WQGprsModem&) = delete;

  // Phone on and the module answering "AT": state 2.
  bool SwitchOn();
  // Identification (module type), the PIN when the SIM asks for one, the network registration:
  // state 3 when registered (home or roaming). A refused PIN leaves "INVALID PIN".
  bool Initialise(const std::wstring& pin);
  // Reads the next text of the turn (the CDMA module has only the network and signal texts);
  // answers which one it read, or -1 before the initialisation or while a link is up.
  int ReadNextText();
  // What UpdateStatus works with: the PIN and the dial values of the SIM card in use.
  struct Profile {
    std::wstring pin;
    DialValues dial;
  };

  // Prepares the entry, lets go of the port and dials (state 4); a failed dial leaves state 6.
  bool Connect(const DialValues& values);
  // Read at each step that needs it; without one the PIN and the values are empty.
  void SetProfileSource(std::function<Profile()> source);
  // Whether the owner wants the packet link; UpdateStatus follows it.
  void SetLinkWanted(bool wanted) { linkWanted_.store(wanted); }
  bool IsLinkWanted() const { return linkWanted_.load(); }
  // One step of the state machine, never waiting for a dial. While the link is wanted: phone on
  // (state 2), initialisation (state 3), one turn of the texts one a step, then the dial on the
  // dialer's worker (state 4); a failed dial or a link that went down is hung up and leaves
  // state 6, from which the next steps wake the module and initialise again. While it is not wanted: the link hung
  // up and the phone off (state 1).
  void UpdateStatus();
  // Hangs the link up (state 6); the hang-up's result.
  bool Disconnect();
  // Phone off (state 1).
  void SwitchOff();

  bool IsConnected();
  int GetState() const;
  int GetModuleType() const;
  std::wstring GetSimStatusText() const { return TextCopy(SimText); }
  std::wstring GetNetworkText() const { return TextCopy(NetworkText); }
  std::wstring GetGprsNetworkText() const { return TextCopy(GprsNetworkText); }
  std::wstring GetRssiText() const { return TextCopy(RssiText); }
  std::wstring GetOperatorText() const { return TextCopy(OperatorText); }
  std::wstring GetOperatorDetailText() const { return TextCopy(OperatorDetailText); }
  std::wstring GetImeiText() const { return TextCopy(ImeiText); }

  Gprs::GprsRasDialer& GetDialer() { return *dialer_; }

  // The module type of an identification text: "C24" the CDMA module, "H24", else other.
  static int ModuleTypeOf(const std::wstring& identification);

 private:
  std::wstring TextCopy(Text text) const;
  void SetText(Text text, std::wstring value);
  void SetState(int state);
  std::wstring ReadText(Text text);
  bool PrepareDial(const DialValues& values);
  Profile CurrentProfile();
  int TextsInTurn() const;

  const std::function<bool(bool)> phoneSwitch_;
  const std::unique_ptr<BaseGSMModel> ownedModel_;
  BaseGSMModel* const model_;
  const std::unique_ptr<Gprs::GprsRasDialer> dialer_;
  mutable std::mutex lock_;  // state, module type and texts
  int state_ = SwitchedOff;
  int moduleType_ = OtherModule;
  std::wstring texts_[kTextCount];
  int nextText_ = 0;
  std::atomic<bool> linkWanted_{false};
  std::mutex sourceLock_;
  std::function<Profile()> profileSource_;
  // Used by the stepping thread only.
  int textsRead_ = 0;
  int failedDialsBefore_ = 0;
};
