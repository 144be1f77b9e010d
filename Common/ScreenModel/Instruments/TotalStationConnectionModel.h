#pragma once
// The model behind the total-station connection screen, and the face of the Bluetooth link
// arbitration for the receiver, radio and remote-control server connection screens: its queries
// and claims are those of the one BluetoothLinkArbiter. For the total station itself it owns the
// received data and the receiving worker ("TSReceivingManager"), and sends the points of a layer.
//
// GUI thread only, except the received data, which the worker shares under its lock.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Instruments/BluetoothLinkArbiter.h"
#include "ScreenModel/Instruments/InstrumentPortSource.h"
#include "ScreenModel/Instruments/InstrumentTimings.h"
#include "ScreenModel/Instruments/InstrumentWorker.h"
#include "ScreenModel/Instruments/TotalStationReceivedData.h"
#include "Settings/Interfaces/ISettingObject.h"

namespace SCREEN_MODEL {

class TotalStationConnectionModel : public BaseScreenModel {
 public:
  static constexpr const char* kThreadName = "TSReceivingManager";
  static constexpr const char* kSendLayerSettingName = "TotalStationConnectionScreen pLayersStngObg_Send";
  static constexpr const char* kReceiveLayerSettingName = "TotalStationConnectionScreen pLayersStngObg_Receive";

  TotalStationConnectionModel();
  ~TotalStationConnectionModel() override;

  Settings::TSmartProperty<std::wstring>& RadioConnectType() { return arbiter_->RadioClaim(); }
  Settings::TSmartProperty<std::wstring>& TotalStationConnectType() { return arbiter_->TotalStationClaim(); }
  // The id of the item the connection-type property made from the prototype item path (the
  // setting a radio button binds); empty when the property holds no such item. The radio and
  // the distance meter connection screens take their items the same way.
  static std::string GetTypeSettingId(const Settings::TSmartProperty<std::wstring>& property, const std::string& itemPath) {
    return property.GetChoiceSettingId(itemPath);
  }
  BluetoothLinkArbiter& Arbiter() { return *arbiter_; }

  bool IsReceiverOffBluetooth() const;
  bool IsRadioOffBluetooth() const;
  bool IsTotalStationOffBluetooth() const;
  bool IsBluetoothFreeForReceiver() const;
  bool IsBluetoothFreeForRadio() const;
  bool IsBluetoothFreeForTotalStation() const;
  bool IsReceiverOffSerial() const;
  bool IsNetServerOffSerial() const;
  bool IsSerialFreeForReceiver() const { return IsNetServerOffSerial(); }
  // The remote-control server's serial choice as the receiver's link sees it.
  bool IsSerialFreeForNetServer() const { return IsReceiverOffSerial(); }
  // NetServer's serial choice: free unless the total station holds the serial port.
  bool IsSerialPortFree() const;
  bool IsTotalStationBluetoothReady() const;
  void SetReceiverConnectionTypeBluetooth();
  void ReleaseBluetoothIfUnused();

  // The screen's two layer pickers (integer settings); an index outside the map fails.
  void SetSendLayerSetting(Settings::SettingObjectPtr setting) { sendLayer_ = std::move(setting); }
  void SetReceiveLayerSetting(Settings::SettingObjectPtr setting) { receiveLayer_ = std::move(setting); }

  // False, with the error text, when the layer does not exist, its points cannot be read, the
  // link is refused or the port took fewer bytes than sent. An empty layer sends nothing.
  void SendData();
  void SendData(int layerIndex);
  // Refused while a run is active.
  void StartReceiving();
  void StopReceiving();
  bool IsReceiving();
  std::size_t GetReceivedPointCount();
  void ClearReceivedData();
  // False, the records kept, when the layer does not exist or the map refused some (those stay).
  bool SaveReceivedPoints();
  bool SaveReceivedPoints(int layerIndex);
  // Waits at most timeoutMs for the current run to end; true when none runs.
  bool WaitUntilIdle(int timeoutMs);

  // Set once, before the first start; called on the worker thread.
  void SetNotify(std::function<void()> notify);
  bool HasNotify() const { return worker_.HasNotify(); }
  void SetTimings(const InstrumentTimings& timings) { timings_ = timings; }
  void SetPortSource(InstrumentPortSource source) { portSource_ = std::move(source); }
  // A copy of the records, for the screen's list and for checks.
  std::vector<ReceivedPoint> CopyReceivedPoints();

 private:
  std::shared_ptr<BluetoothLinkArbiter> arbiter_;
  std::shared_ptr<TotalStationReceivedData> data_;
  InstrumentWorkerThread worker_;
  InstrumentTimings timings_;
  InstrumentPortSource portSource_;
  Settings::SettingObjectPtr sendLayer_;
  Settings::SettingObjectPtr receiveLayer_;
};

}  // namespace SCREEN_MODEL
