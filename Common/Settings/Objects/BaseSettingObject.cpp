/*
 * Gives setting objects their reference count, their family flags and their link to the setting
 * state. Enabled and persistent are read from and written to that state by id, with fixed answers
 * while no state is connected. The last release tells the release handler and then deletes the
 * object.
 */
#include "Settings/Objects/BaseSettingObject.h"

#include "Settings/Interfaces/ISettingState.h"

namespace Settings {
namespace {

// An id shorter than the prefix compares unequal and does not throw, because the start position 0
// is valid even for an empty string.
bool BeginsWith(const std::string& id, const char* prefix) {
  return id.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

const std::string& EmptyNarrowText() {
  static const std::string empty;
  return empty;
}

}  // namespace

BaseSettingObject::BaseSettingObject() = default;
BaseSettingObject::~BaseSettingObject() = default;

// A temporary id gets that flag alone. Other ids get one storage family, plus the device bit for
// the receiver prefixes: "Stng/Gnss/X" gives kDeviceSetting | kGroupSetting, "Stng/Common/X" gives
// kCommonSetting.
int BaseSettingObject::FlagsForId(const std::string& id) {
  if (BeginsWith(id, "Stng/Temporary/")) return kTemporarySetting;
  const bool device = BeginsWith(id, "Stng/Gnss/") || BeginsWith(id, "Stng/Gnss_Advanced/") ||
                      BeginsWith(id, "Stng/Communication/") || BeginsWith(id, "Stng/Antenna/");
  const int deviceBit = device ? kDeviceSetting : 0;
  if (BeginsWith(id, "Stng/__Custom__/")) return deviceBit | kCustomSetting;
  if (BeginsWith(id, "Stng/Common/")) return deviceBit | kCommonSetting;
  return deviceBit | kGroupSetting;
}

void BaseSettingObject::AddRef() { references_.fetch_add(1, std::memory_order_relaxed); }

// With two holders the first release gets 2 back, and 2 - 1 > 0 keeps the object; the second gets
// 1 and goes on to delete. The acquire-release order makes the other holders' writes visible
// before the destructor runs.
void BaseSettingObject::Release() {
  // The decision uses the count the decrement produced, never a second read.
  if (references_.fetch_sub(1, std::memory_order_acq_rel) - 1 > 0) return;
  // Must come before the delete, since the handler receives a reference to this object's own id.
  if (releaseHandler_) releaseHandler_(id_);
  delete this;
}

const TObjectId<std::string>& BaseSettingObject::GetId() const { return id_; }
int BaseSettingObject::GetFlags() const { return flags_; }

// The last argument asks the state to tell observers; SetEnabledSilently passes false. Without a
// state the call has no effect.
void BaseSettingObject::SetEnabled(bool enabled) {
  if (state_) state_->SetEnabled(id_, enabled, true);
}

bool BaseSettingObject::IsEnabled() { return state_ ? state_->IsEnabled(id_) : true; }

void BaseSettingObject::SetPersistent(bool persistent) {
  if (state_) state_->SetPersistent(id_, persistent);
}

bool BaseSettingObject::IsPersistent() {
  if (state_) return state_->IsPersistent(id_);
  return (flags_ & (kTemporarySetting | kCustomSetting)) == 0;
}

int BaseSettingObject::GetValueType() const { return kNoValueType; }
int BaseSettingObject::GetUnitKind() const { return 0; }
bool BaseSettingObject::HasParent() const { return false; }
const std::string& BaseSettingObject::GetParentId() const { return EmptyNarrowText(); }

// Id and flags are set together, so the flags always match the current id.
void BaseSettingObject::SetId(const std::string& id) {
  id_ = id;
  flags_ = FlagsForId(id);
}

void BaseSettingObject::Connect(IObjectLoader* loader, ISettingState* state,
                                ICore_ObjectPersistence* persistence, ICore_ObserverHandler* observers,
                                ICore_UnitOfWork* unitOfWork) {
  loader_ = loader;
  state_ = state;
  persistence_ = persistence;
  observers_ = observers;
  unitOfWork_ = unitOfWork;
}

void BaseSettingObject::SetReleaseHandler(const ReleaseHandler& handler) { releaseHandler_ = handler; }

void BaseSettingObject::SetEnabledSilently(bool enabled) {
  if (state_) state_->SetEnabled(id_, enabled, false);
}

}  // namespace Settings
