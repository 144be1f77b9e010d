#pragma once
// The base of the mapper groups: a group registers the mappers of its settings through the mapper
// factory with its current attributes, which start at order 2, queued, run mask 0 and the group's
// category bit. A run of registrations that needs other attributes saves the record first and
// restores it afterwards:
//
//   PushAttributes();
//   Attributes().runMask = 17;
//   Attributes().queued = 0;
//   Register("Stng/Common/System/IsScreenRedrawForced", &CreateMapper<ScreenRedrawMapper>);
//   PopAttributes();

#include <vector>

#include "Settings/Interfaces/ISettingMapperFactory.h"

namespace Settings {

class SettingMapperGroup {
 public:
  SettingMapperGroup(Factory::ISettingMapperFactory* factory, int groupBit);
  virtual ~SettingMapperGroup();
  SettingMapperGroup(const SettingMapperGroup&) = delete;
  SettingMapperGroup& operator=(const SettingMapperGroup&) = delete;

 protected:
  // Registers with a copy of the current attributes; nothing happens without a factory.
  void Register(const char* id, SettingMapperCreator creator);

  MapperAttributes& Attributes() { return current_; }
  void PushAttributes();
  // Restores the record saved last; without one, the record stays as it is.
  void PopAttributes();

 private:
  Factory::ISettingMapperFactory* factory_;
  MapperAttributes current_;
  std::vector<MapperAttributes> saved_;
};

// Saves the group's attributes for a scope and restores them at its end.
class ScopedMapperAttributes {
 public:
  explicit ScopedMapperAttributes(MapperAttributes& attributes)
      : attributes_(attributes), saved_(attributes) {}
  ~ScopedMapperAttributes() { attributes_ = saved_; }
  ScopedMapperAttributes(const ScopedMapperAttributes&) = delete;
  ScopedMapperAttributes& operator=(const ScopedMapperAttributes&) = delete;

 private:
  MapperAttributes& attributes_;
  MapperAttributes saved_;
};

}  // namespace Settings
