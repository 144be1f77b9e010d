/*
 * Ties the total station's screen to the Bluetooth link, the receiving worker and the storing of
 * points. Questions about who holds the link or the serial port go straight to the arbiter.
 * Received points and text live in one data object that the worker is given too, so the methods
 * here take its lock when they read or clear them. A stop is only a request; WaitUntilIdle waits
 * for the run's end. Saving hands the gathered points to the store and judges success by what is
 * left in the list.
 */
#include "ScreenModel/Instruments/TotalStationConnectionModel.h"

#include <climits>

#include "ScreenModel/Codes/CodeModel.h"
#include "ScreenModel/Core/ModelAccess.h"
#include "ScreenModel/Ids/ObjectIds.h"
#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"
#include "ScreenModel/Instruments/TotalStationPointImport.h"
#include "ScreenModel/Instruments/TotalStationReceivingManager.h"
#include "ScreenModel/Instruments/TotalStationSendText.h"
#include "Survey/SurveyStorage.h"
#include "Utils/Logging/Log.h"
#include "Utils/Ports/BasicPort.h"

namespace SCREEN_MODEL {
namespace {

using Claimant = BluetoothLinkArbiter::Claimant;

// Without a setting the index is INT_MAX, the number ParseInt also gives for text that is no
// integer, so both cases reach the callers as the same index.
int ReadLayerIndex(const Settings::SettingObjectPtr& setting) {
  return setting ? Settings::SmartText::ParseInt(setting->GetValue()) : INT_MAX;
}

}  // namespace

TotalStationConnectionModel::TotalStationConnectionModel()
    : arbiter_(BluetoothLinkArbiter::Acquire()),
      data_(std::make_shared<TotalStationReceivedData>()),
      portSource_([] { return GetGnssBoardVirtualSerialPort(); }) {}

TotalStationConnectionModel::~TotalStationConnectionModel() = default;

bool TotalStationConnectionModel::IsReceiverOffBluetooth() const { return arbiter_->IsOffBluetooth(Claimant::Receiver); }
bool TotalStationConnectionModel::IsRadioOffBluetooth() const { return arbiter_->IsOffBluetooth(Claimant::Radio); }
bool TotalStationConnectionModel::IsTotalStationOffBluetooth() const {
  return arbiter_->IsOffBluetooth(Claimant::TotalStation);
}
bool TotalStationConnectionModel::IsBluetoothFreeForReceiver() const {
  return arbiter_->IsBluetoothFreeFor(Claimant::Receiver);
}
bool TotalStationConnectionModel::IsBluetoothFreeForRadio() const { return arbiter_->IsBluetoothFreeFor(Claimant::Radio); }
bool TotalStationConnectionModel::IsBluetoothFreeForTotalStation() const {
  return arbiter_->IsBluetoothFreeFor(Claimant::TotalStation);
}
bool TotalStationConnectionModel::IsReceiverOffSerial() const { return arbiter_->IsReceiverOffSerial(); }
bool TotalStationConnectionModel::IsNetServerOffSerial() const { return arbiter_->IsNetServerOffSerial(); }
bool TotalStationConnectionModel::IsSerialPortFree() const { return arbiter_->IsSerialPortFree(); }
bool TotalStationConnectionModel::IsTotalStationBluetoothReady() const {
  return arbiter_->IsBluetoothReadyFor(Claimant::TotalStation);
}
void TotalStationConnectionModel::SetReceiverConnectionTypeBluetooth() { arbiter_->SetReceiverConnectionTypeBluetooth(); }
void TotalStationConnectionModel::ReleaseBluetoothIfUnused() { arbiter_->ReleaseBluetoothIfUnused(); }

void TotalStationConnectionModel::SendData() { SendData(ReadLayerIndex(sendLayer_)); }

void TotalStationConnectionModel::SendData(int layerIndex) {
  // Fetching the port reconfigures and reopens it, before the text is built and whatever the
  // build then finds. Nothing is reported: the user sees the instrument take the points or not.
  BasicPort* port = portSource_ ? portSource_() : nullptr;
  const SendTextResult text = BuildSendText(layerIndex);
  if (!port || text.text.empty()) return;
  port->Write(text.text.data(), static_cast<int>(text.text.size()));
}

void TotalStationConnectionModel::SetNotify(std::function<void()> notify) { worker_.SetNotify(std::move(notify)); }

void TotalStationConnectionModel::StartReceiving() {
  // The run itself reports that it receives, once its thread has begun.
  if (worker_.IsRunning()) return;
  // Each start makes a new worker body but hands it the same data_, which is not emptied here;
  // ClearReceivedData does that.
  worker_.Start(kThreadName, std::make_shared<TotalStationReceivingManager>(data_, portSource_, timings_));
}

void TotalStationConnectionModel::StopReceiving() { worker_.RequestStop(); }

// Reads the flag in the shared data, whereas StartReceiving asks the thread, so this may still be
// false just after a start returns.
bool TotalStationConnectionModel::IsReceiving() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->running;
}

bool TotalStationConnectionModel::WaitUntilIdle(int timeoutMs) { return worker_.Join(timeoutMs); }

std::size_t TotalStationConnectionModel::GetReceivedPointCount() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->points.size();
}

// The copy is made under the lock, so the caller can walk it without holding the lock while a run
// goes on.
std::vector<ReceivedPoint> TotalStationConnectionModel::CopyReceivedPoints() {
  std::lock_guard<std::mutex> guard(data_->lock);
  return data_->points;
}

// Points and text are emptied in one locked step, so no other holder of the lock finds one cleared
// and the other not.
void TotalStationConnectionModel::ClearReceivedData() {
  std::lock_guard<std::mutex> guard(data_->lock);
  data_->points.clear();
  data_->text.Clear();
}

bool TotalStationConnectionModel::SaveReceivedPoints() { return SaveReceivedPoints(ReadLayerIndex(receiveLayer_)); }

// The layer and the owner are checked before the data is touched, so either failure leaves the
// points and the text as they were for another try.
bool TotalStationConnectionModel::SaveReceivedPoints(int layerIndex) {
  const GUID layer = SURVEY::GetLayerIDByIndex(layerIndex);
  if (Ids::IsNil(layer)) {
    SetErrorText("The receive layer does not exist");
    return false;
  }
  ModelStorage* owner = GetOwner();
  if (!owner) {
    SetErrorText("The code library is not available");
    return false;
  }
  CodeModel& codes = *GetScreenModel<CodeModel>(*owner);
  // Called before this method takes the lock: a std::mutex cannot be taken twice by one thread, so
  // holding it here would deadlock a store that locks the data itself.
  StoreReceivedPoints(*data_, Ids::ToStorageOrder(layer), codes);
  std::lock_guard<std::mutex> guard(data_->lock);
  data_->text.Clear();
  // Points still in the list count as not stored: with 10 received and 2 left, the result is false
  // and the 2 stay for a later save, though the text is already gone.
  if (!data_->points.empty()) {
    SetErrorText("Some received points could not be stored");
    return false;
  }
  return true;
}

}  // namespace SCREEN_MODEL
