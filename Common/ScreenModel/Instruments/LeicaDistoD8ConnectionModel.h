#pragma once
// The model behind the laser distance meter's connection screen: the meter's claim on the
// Bluetooth link (through the one BluetoothLinkArbiter, which also holds the radio claim the
// radio screen binds), the worker that reads the meter's distances, and a reading on request.
//
// GUI thread only, except the received data, which the worker shares under its lock.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "ScreenModel/Core/BaseScreenModel.h"
#include "ScreenModel/Instruments/BluetoothLinkArbiter.h"
#include "ScreenModel/Instruments/InstrumentPortSource.h"
#include "ScreenModel/Instruments/InstrumentTimings.h"
#include "ScreenModel/Instruments/InstrumentWorker.h"
#include "ScreenModel/Instruments/LeicaDistoD8ReceivingManager.h"

namespace SCREEN_MODEL {

class LeicaDistoD8ConnectionModel : public BaseScreenModel {
 public:
  static constexpr const char* kThreadName = "TSReceivingManager";
  static constexpr const char* kSendLayerSettingName = "LeicaDistoD8ConnectionScreen pLayersStngObg_Send";
  static constexpr const char* kReceiveLayerSettingName = "LeicaDistoD8ConnectionScreen pLayersStngObg_Receive";

  LeicaDistoD8ConnectionModel();
  ~LeicaDistoD8ConnectionModel() override;

  // The meter's claim ("Bluetooth" / "None").
  Settings::TSmartProperty<std::wstring>& TotalStationConnectType() { return arbiter_->MeterClaim(); }
  Settings::TSmartProperty<std::wstring>& RadioConnectType() { return arbiter_->RadioClaim(); }
  BluetoothLinkArbiter& Arbiter() { return *arbiter_; }

  // For the meter: every other partner is off the link.
  bool IsBluetoothFreeForTotalStation() const;
  // The meter holds the link and the virtual port is registered.
  bool IsTotalStationBluetoothReady() const;
  void ReleaseBluetoothIfUnused();

  // While a run is active (also one asked to stop that has not ended yet) it goes on; no wait.
  void StartReceiving();
  void StopReceiving();
  bool IsReceiving();
  // Waits at most timeoutMs for the run to end; true when none runs.
  bool WaitUntilIdle(int timeoutMs);

  // The latest distance (mm), 0 before the first reading.
  double GetDistance();
  // How many readings came so far, so that a screen tells a distance read since it showed from
  // one read before, or none.
  std::uint64_t GetReadingCount();
  // How many requested readings lapsed unanswered so far.
  std::uint64_t GetLapsedRequestCount();
  // Waits for one reading, at most the meter's request time-out. While the worker runs it serves
  // the request from its next reading, which becomes the distance and the requested distance;
  // without one the request lapses and both stay. Without a worker the port is read here, and a
  // reading becomes only the requested distance.
  void ReadDistance();
  bool IsDistanceRequested();
  double GetRequestedDistance();

  void SetNotify(std::function<void()> notify);
  bool HasNotify() const { return worker_.HasNotify(); }
  // The layer pickers the screen keeps for the meter, as the total station's screen does; the
  // model holds them and reads neither.
  void SetSendLayerSetting(Settings::SettingObjectPtr setting) { sendLayer_ = std::move(setting); }
  void SetReceiveLayerSetting(Settings::SettingObjectPtr setting) { receiveLayer_ = std::move(setting); }
  const Settings::SettingObjectPtr& GetSendLayerSetting() const { return sendLayer_; }
  const Settings::SettingObjectPtr& GetReceiveLayerSetting() const { return receiveLayer_; }
  void SetTimings(const InstrumentTimings& timings) { timings_ = timings; }
  void SetPortSource(InstrumentPortSource source) { portSource_ = std::move(source); }

 private:
  void ReadDistanceFromPort(int timeoutMs);

  std::shared_ptr<BluetoothLinkArbiter> arbiter_;
  std::shared_ptr<LeicaDistoD8ReceivedData> data_;
  InstrumentWorkerThread worker_;
  InstrumentTimings timings_;
  InstrumentPortSource portSource_;
  Settings::SettingObjectPtr sendLayer_;
  Settings::SettingObjectPtr receiveLayer_;
};

}  // namespace SCREEN_MODEL
