#pragma once
// The GPRS modem of the built-in phone module: switches the phone on through the communication
// board, identifies the module, enters the PIN and waits for the registration over the AT model,
// then hands the module's tty to the dial-up link. The status screens read its state, module
// type and texts; each text is "--" until the state machine has read it.
//
// The steps are called by one thread (the owner's worker); the getters may be called from any.

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "GSM_Model/BaseGSMModel.h"
#include "Gprs/GprsRasDialer.h"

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
  // Prepares the entry, lets go of the port and dials (state 4); a failed dial leaves state 6.
  bool Connect(const DialValues& values);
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

  const std::function<bool(bool)> phoneSwitch_;
  const std::unique_ptr<BaseGSMModel> model_;
  const std::unique_ptr<Gprs::GprsRasDialer> dialer_;
  mutable std::mutex lock_;  // state, module type and texts
  int state_ = SwitchedOff;
  int moduleType_ = OtherModule;
  std::wstring texts_[kTextCount];
  int nextText_ = 0;
};
