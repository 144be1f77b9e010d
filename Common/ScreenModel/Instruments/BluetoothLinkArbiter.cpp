/*
 * Keeps the Bluetooth link with one claimant by reacting to changes of the receiver's setting and
 * of three bound claim properties. A handler first writes "None" over the losing claims, then
 * releases the link if no claim is left. Those writes call handlers again before the outer one has
 * finished; this ends because they only overwrite a claim that still reads "Bluetooth". Queries
 * such as IsOffBluetooth read the settings afresh on each call, so no second copy of the state has
 * to be kept in step.
 */
#include "ScreenModel/Instruments/BluetoothLinkArbiter.h"

#include <mutex>

#include <boost/bind/bind.hpp>

#include "ScreenModel/Instruments/GnssBoardVirtualSerialPort.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"
#include "Settings/Model/SettingsModelGeneration.h"

namespace SCREEN_MODEL {
namespace {

const std::wstring kBluetooth = L"Bluetooth";
const std::wstring kNone = L"None";

// Guards the record returned by Current(), not the arbiter's own methods.
std::mutex arbiterLock;
// The arbiter holds setting objects of the settings model it was made under; a model set up
// after it gets an arbiter of its own, even while models of the old one still hold the old.
struct Made {
  // Weak, so this record does not keep the arbiter alive; it ends with its last holder.
  std::weak_ptr<BluetoothLinkArbiter> arbiter;
  unsigned long long generation = 0;
};
Made& Current() {
  static Made made;
  return made;
}

std::wstring TextOf(const char* id) { return Settings::GetObjectById(id)->GetValue(); }

// The three claims share one prototype and its choices; the key alone keeps their stored values
// apart.
void BindClaim(Settings::TSmartProperty<std::wstring>& claim, const std::string& key) {
  claim.BindToSetting(true, BluetoothLinkArbiter::kClaimPrototype, key);
  claim.AddChoice(BluetoothLinkArbiter::kBluetoothChoice);
  claim.AddChoice(BluetoothLinkArbiter::kNoneChoice);
}

// Through the property: its observers hear of it; the stored claim is the screens' to write.
void Reset(Settings::TSmartProperty<std::wstring>& claim) {
  // Another value, such as "Serial", is left as it is.
  if (claim.GetValue() == kBluetooth) claim.SetValue(kNone);
}

}  // namespace

std::shared_ptr<BluetoothLinkArbiter> BluetoothLinkArbiter::Acquire() {
  std::lock_guard<std::mutex> guard(arbiterLock);
  const unsigned long long generation = Settings::GetSettingsModelGeneration();
  std::shared_ptr<BluetoothLinkArbiter> arbiter = Current().arbiter.lock();
  // If the record was made under generation 3 and the model is now at 4, a new arbiter is made
  // even though the old one is still held.
  if (!arbiter || Current().generation != generation) {
    // The constructor runs under arbiterLock and may write settings. The mutex is not recursive,
    // so no observer of those writes may call Acquire on this thread.
    arbiter = std::make_shared<BluetoothLinkArbiter>();
    Current() = {arbiter, generation};
  }
  return arbiter;
}

BluetoothLinkArbiter::BluetoothLinkArbiter() : receiverConnectionType_(Settings::GetObjectById(kReceiverConnectionType)) {
  BindClaim(radioClaim_, "TotalStationConnectionModel_radioConnectType");
  BindClaim(totalStationClaim_, "TotalStationConnectionModel_totalStationConnectType");
  BindClaim(meterClaim_, "LeicaDistoD8ConnectionModel_totalStationConnectType");
  Settings::ISettingObjectModel* settings = Settings::GetSettingObjectModel();
  observers_ = settings ? settings->GetObserverHandler() : nullptr;
  if (observers_) {
    observers_->Subscribe(kConnectionMode, this);
    observers_->Subscribe(kRadioConnectionMode, this);
    observers_->Subscribe(receiverConnectionType_->GetId().Text(), this);
  }
  // boost::bind drops the int the property passes, so this handler needs no parameter.
  radioClaim_.Subscribe(boost::bind(&BluetoothLinkArbiter::OnRadioClaimChanged, this), this);
  totalStationClaim_.Subscribe(
      [this](int) { OnInstrumentClaimChanged(totalStationClaim_, meterClaim_); }, this);
  meterClaim_.Subscribe([this](int) { OnInstrumentClaimChanged(meterClaim_, totalStationClaim_); }, this);
  // Comes last: the claims must be bound before they can be counted, and the subscriptions let the
  // repairs reach the handlers.
  ResolveBluetoothConflicts();
}

BluetoothLinkArbiter::~BluetoothLinkArbiter() {
  if (observers_ && Settings::GetSettingObjectModel()) observers_->UnsubscribeAll(this);
  radioClaim_.Unsubscribe(this);
  totalStationClaim_.Unsubscribe(this);
  meterClaim_.Unsubscribe(this);
}

std::wstring BluetoothLinkArbiter::ReceiverConnectionType() const { return receiverConnectionType_->GetValue(); }

void BluetoothLinkArbiter::SetReceiverConnectionType(const std::wstring& value, int mode) {
  receiverConnectionType_->SetValue(value.c_str(), mode);
}

// A stored "Bluetooth" does not count while the receiver or radio is internal. The two instruments
// have no such mode, so their claim alone decides.
bool BluetoothLinkArbiter::IsOffBluetooth(Claimant claimant) const {
  switch (claimant) {
    case Claimant::Receiver:
      return TextOf(kConnectionMode) == L"InternalReceiver" || ReceiverConnectionType() != kBluetooth;
    case Claimant::Radio:
      return TextOf(kRadioConnectionMode) == L"InternalRadio" || radioClaim_.GetValue() != kBluetooth;
    case Claimant::TotalStation:
      return totalStationClaim_.GetValue() != kBluetooth;
    case Claimant::Meter:
      return meterClaim_.GetValue() != kBluetooth;
  }
  return true;
}

bool BluetoothLinkArbiter::IsBluetoothFreeFor(Claimant claimant) const {
  // The receiver, radio and total-station links ask only one another: the laser meter's claim
  // leaves their choice live (the total station's own claim takes the link from the meter). The
  // meter asks the receiver and the radio only: its own claim takes the link from the total
  // station likewise.
  for (Claimant other : {Claimant::Receiver, Claimant::Radio, Claimant::TotalStation, Claimant::Meter}) {
    if (other == claimant || (other == Claimant::Meter && claimant != Claimant::Meter)) continue;
    if (other == Claimant::TotalStation && claimant == Claimant::Meter) continue;
    if (!IsOffBluetooth(other)) return false;
  }
  return true;
}

bool BluetoothLinkArbiter::IsBluetoothReadyFor(Claimant claimant) const {
  return !IsOffBluetooth(claimant) && GetVirtualSerialLink().IsVirtualPortRegistered();
}

bool BluetoothLinkArbiter::IsReceiverOffSerial() const {
  return TextOf(kConnectionMode) == L"InternalReceiver" || ReceiverConnectionType() != L"Serial";
}

bool BluetoothLinkArbiter::IsNetServerOffSerial() const { return TextOf(kNetServerConnectionType) != L"Serial"; }

bool BluetoothLinkArbiter::IsSerialPortFree() const {
  return TextOf(kConnectionMode) == L"InternalReceiver" || totalStationClaim_.GetValue() != L"Serial";
}

// The write comes back through OnChanged, which takes the claim from the radio.
void BluetoothLinkArbiter::SetReceiverConnectionTypeBluetooth() { SetReceiverConnectionType(kBluetooth, 1); }

// Goes by IsOffBluetooth, so a claim left stored by an internal receiver or radio does not keep
// the port open.
void BluetoothLinkArbiter::ReleaseBluetoothIfUnused() {
  for (Claimant claimant : {Claimant::Receiver, Claimant::Radio, Claimant::TotalStation, Claimant::Meter})
    if (!IsOffBluetooth(claimant)) return;
  GetVirtualSerialLink().CloseVirtualSerialPort();
}

void BluetoothLinkArbiter::ResolveBluetoothConflicts() {
  // The stored claims alone, whatever the connection modes say.
  const bool receiver = ReceiverConnectionType() == kBluetooth;
  const int claims = (receiver ? 1 : 0) + (radioClaim_.GetValue() == kBluetooth ? 1 : 0) +
                     (totalStationClaim_.GetValue() == kBluetooth ? 1 : 0) +
                     (meterClaim_.GetValue() == kBluetooth ? 1 : 0);
  // The stored values do not tell which claim came last, so two or more are all cleared: receiver
  // and meter both become "None", while a radio claiming alone keeps its own.
  if (claims < 2) return;
  if (receiver) SetReceiverConnectionType(kNone, 0);
  Reset(radioClaim_);
  Reset(totalStationClaim_);
  Reset(meterClaim_);
}

// Serves all three observed settings. A mode change skips the reset but still reaches the release:
// switching to "InternalReceiver" closes the port if the receiver held the only claim.
void BluetoothLinkArbiter::OnChanged(Settings::ISettingObject* object) {
  if (object && object->GetId().Text() == receiverConnectionType_->GetId().Text() &&
      object->GetValue() == kBluetooth)
    Reset(radioClaim_);
  ReleaseBluetoothIfUnused();
}

// Takes the link from the receiver only; the claims of the total station and the meter stay
// untouched.
void BluetoothLinkArbiter::OnRadioClaimChanged() {
  if (radioClaim_.GetValue() == kBluetooth && ReceiverConnectionType() == kBluetooth)
    SetReceiverConnectionType(kNone, 0);
  ReleaseBluetoothIfUnused();
}

// If the meter claims while the total station holds the link, Reset(other) sets that claim to
// "None" and its handler runs nested. That handler finds no claim of its own, and its release
// check stops at the meter's, so the link stays open.
void BluetoothLinkArbiter::OnInstrumentClaimChanged(Settings::TSmartProperty<std::wstring>& claim,
                                                    Settings::TSmartProperty<std::wstring>& other) {
  if (claim.GetValue() == kBluetooth) {
    if (ReceiverConnectionType() == kBluetooth) SetReceiverConnectionType(kNone, 0);
    Reset(radioClaim_);
    Reset(other);
  }
  ReleaseBluetoothIfUnused();
}

}  // namespace SCREEN_MODEL
