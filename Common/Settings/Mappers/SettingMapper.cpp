#include "Settings/Mappers/SettingMapper.h"

namespace Settings {

SettingMapper::SettingMapper() = default;
SettingMapper::~SettingMapper() = default;

std::string SettingMapper::GetName() const {
  std::string name;
  for (const SettingObjectPtr& input : inputs_) {
    if (!name.empty()) name += ", ";
    if (input) name += input->GetId();
  }
  return name;
}

SettingObjectPtr SettingMapper::GetSetting(unsigned index) const {
  if (index >= inputs_.size()) return SettingObjectPtr();
  return inputs_[index];
}

void SettingMapper::AddSetting(SettingObjectPtr setting) { inputs_.push_back(std::move(setting)); }

void SettingMapper::SetSettings(const std::vector<SettingObjectPtr>& settings) { inputs_ = settings; }

ISettingObjectModel* SettingMapper::GetModel() const { return model_ ? model_->Get() : nullptr; }

}  // namespace Settings
