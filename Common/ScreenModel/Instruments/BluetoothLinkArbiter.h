#pragma once
// The one owner of every claim on the controller's single Bluetooth serial link: the receiver
// (its connection type "Bluetooth" while the receiver is external), the radio (its claim
// "Bluetooth" while the radio is external), the total station and the laser meter. The newest
// claimant wins: an instrument's claim clears the receiver's, the radio's and the other
// instrument's; a receiver or radio claim clears only the other of those two. Whenever no claim
// is left the link is released (CloseVirtualSerialPort), from this one check only, so neither
// instrument can close the link while the other uses it.
//
// One arbiter per run and settings model while a model holds it (Acquire); GUI thread only:
// setting and property change events arrive synchronously and handlers may nest.

#include <memory>
#include <string>

#include "ScreenModel/Core/TSmartProperty.h"
#include "Settings/Interfaces/IObserverHandler.h"
#include "Settings/Interfaces/ISettingObject.h"

namespace SCREEN_MODEL {

class BluetoothLinkArbiter final : public Settings::IObjectObserver {
 public:
  enum class Claimant { Receiver, Radio, TotalStation, Meter };

  static constexpr const char* kReceiverConnectionType = "Stng/Connection/ReceiverConnectionType";
  static constexpr const char* kConnectionMode = "Stng/Common/ConnectionMode";
  static constexpr const char* kRadioConnectionMode = "Stng/Common/RadioConnectionMode";
  static constexpr const char* kNetServerConnectionType = "Stng/RemoteControl/Server/NetServerConnectionType";
  static constexpr const char* kClaimPrototype = "Stng/Connection/Type_Prototype";
  static constexpr const char* kBluetoothChoice = "Stng/Connection/Type_Prototype/Bluetooth";
  static constexpr const char* kNoneChoice = "Stng/Connection/Type_Prototype/None";

  // The run's arbiter, made (and its stored claims repaired) by the first caller.
  static std::shared_ptr<BluetoothLinkArbiter> Acquire();

  BluetoothLinkArbiter();
  ~BluetoothLinkArbiter();
  BluetoothLinkArbiter(const BluetoothLinkArbiter&) = delete;
  BluetoothLinkArbiter& operator=(const BluetoothLinkArbiter&) = delete;

  // The claims the screens bind ("Bluetooth" / "None"), stored under the total-station and the
  // laser-meter models' keys.
  Settings::TSmartProperty<std::wstring>& RadioClaim() { return radioClaim_; }
  Settings::TSmartProperty<std::wstring>& TotalStationClaim() { return totalStationClaim_; }
  Settings::TSmartProperty<std::wstring>& MeterClaim() { return meterClaim_; }

  bool IsOffBluetooth(Claimant claimant) const;
  // Every other claimant is off Bluetooth; the receiver, radio and total station do not count
  // the laser meter's claim, and the laser meter counts only the receiver's and the radio's.
  bool IsBluetoothFreeFor(Claimant claimant) const;
  // The claimant holds the link and the virtual port is registered.
  bool IsBluetoothReadyFor(Claimant claimant) const;
  bool IsReceiverOffSerial() const;
  bool IsNetServerOffSerial() const;
  // The total station does not hold the serial port (or the receiver is the internal one).
  bool IsSerialPortFree() const;

  void SetReceiverConnectionTypeBluetooth();
  void ReleaseBluetoothIfUnused();

  void OnChanged(Settings::ISettingObject* object) override;

 private:
  void ResolveBluetoothConflicts();
  void OnRadioClaimChanged();
  void OnInstrumentClaimChanged(Settings::TSmartProperty<std::wstring>& claim,
                                Settings::TSmartProperty<std::wstring>& other);
  std::wstring ReceiverConnectionType() const;
  void SetReceiverConnectionType(const std::wstring& value, int mode);

  Settings::SettingObjectPtr receiverConnectionType_;
  Settings::TSmartProperty<std::wstring> radioClaim_;
  Settings::TSmartProperty<std::wstring> totalStationClaim_;
  Settings::TSmartProperty<std::wstring> meterClaim_;
  Settings::IObserverHandler* observers_ = nullptr;
};

}  // namespace SCREEN_MODEL
