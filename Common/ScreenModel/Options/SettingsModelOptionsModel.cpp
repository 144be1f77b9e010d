#include "ScreenModel/Options/SettingsModelOptionsModel.h"

#include <mutex>

#include "Settings/Interfaces/ISettingObject.h"
#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Model/SettingsAccess.h"

namespace SCREEN_MODEL {

namespace {

std::mutex targetsLock;
SettingsModelOptionsModel::Targets& CurrentTargets() {
  static SettingsModelOptionsModel::Targets targets;
  return targets;
}
SettingsModelOptionsModel::Targets CopyTargets() {
  std::lock_guard<std::mutex> guard(targetsLock);
  return CurrentTargets();
}

std::wstring ValueOf(const char* id) { return Settings::GetObjectById(id)->GetValue(); }

}  // namespace

void SettingsModelOptionsModel::SetTargets(Targets targets) {
  std::lock_guard<std::mutex> guard(targetsLock);
  CurrentTargets() = std::move(targets);
}

bool SettingsModelOptionsModel::AudioEnabledOf(const std::wstring& text) { return text != L"Dummy Device"; }

int SettingsModelOptionsModel::StringResourceProviderKindOf(const std::wstring& text) {
  return text == L"ProtoBuf" ? 1 : 0;
}

int SettingsModelOptionsModel::NavigationKindOf(const std::wstring& text) {
  if (text == L"FirstLast") return 0;
  if (text == L"Nearest") return 1;
  return 2;
}

SettingsModelOptionsModel::SettingsModelOptionsModel() {
  Settings::ISettingObjectModel* settings = Settings::GetSettingObjectModel();
  observers_ = settings ? settings->GetObserverHandler() : nullptr;
  if (!observers_) return;
  for (const char* id : {kAudioDevice, kStringResourceProvider, kNavigationProvider}) observers_->Subscribe(id, this);
}

SettingsModelOptionsModel::~SettingsModelOptionsModel() {
  if (observers_) observers_->UnsubscribeAll(this);
}

void SettingsModelOptionsModel::OnChanged(Settings::ISettingObject* object) {
  if (!object) return;
  const std::string id = object->GetId().Text();
  if (id == kAudioDevice) {
    ApplyAudioDevice();
  } else if (id == kStringResourceProvider) {
    ApplyStringResourceProvider();
  } else if (id == kNavigationProvider) {
    ApplyNavigationProvider();
  }
}

void SettingsModelOptionsModel::ApplyAudioDevice() {
  const Targets targets = CopyTargets();
  if (targets.audioEnabled) targets.audioEnabled(AudioEnabledOf(ValueOf(kAudioDevice)));
}

void SettingsModelOptionsModel::ApplyStringResourceProvider() {
  const Targets targets = CopyTargets();
  if (targets.stringResourceProviderKind)
    targets.stringResourceProviderKind(StringResourceProviderKindOf(ValueOf(kStringResourceProvider)));
}

void SettingsModelOptionsModel::ApplyNavigationProvider() {
  const Targets targets = CopyTargets();
  if (targets.navigationKind) targets.navigationKind(NavigationKindOf(ValueOf(kNavigationProvider)));
}

}  // namespace SCREEN_MODEL
