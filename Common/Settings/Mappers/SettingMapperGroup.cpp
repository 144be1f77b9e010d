#include "Settings/Mappers/SettingMapperGroup.h"

namespace Settings {

SettingMapperGroup::SettingMapperGroup(Factory::ISettingMapperFactory* factory, int groupBit)
    : factory_(factory) {
  current_.group = groupBit;
}

SettingMapperGroup::~SettingMapperGroup() = default;

void SettingMapperGroup::Register(const char* id, SettingMapperCreator creator) {
  if (!factory_ || !id) return;
  const char* const text = id;
  factory_->Register(text, current_, creator);
}

void SettingMapperGroup::PushAttributes() { saved_.push_back(current_); }

void SettingMapperGroup::PopAttributes() {
  if (saved_.empty()) return;
  current_ = saved_.back();
  saved_.pop_back();
}

}  // namespace Settings
