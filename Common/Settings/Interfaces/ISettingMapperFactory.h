#pragma once
// The registry through which the mapper groups register, per setting id, the creator of the
// setting's mapper and the attributes that say when and how it runs.

namespace Settings {

class SettingMapper;

struct MapperAttributes {
  int order = 2;    // run position in a run list, smallest first
  int group = 0;    // category bit of the registering group; kept, never read by the framework
  int queued = 1;   // 1: posted to the quick-task queue; anything else: run on the caller's thread
  int runMask = 0;  // occasions (run masks) that select the mapper
};

// Makes a new mapper on the heap; the caller owns it.
using SettingMapperCreator = SettingMapper* (*)();

namespace Factory {

class ISettingMapperFactory {
 public:
  // The id text is copied; a second registration of an id replaces creator and attributes.
  virtual void Register(const char* const& id, const MapperAttributes& attributes,
                        SettingMapperCreator creator) = 0;

 protected:
  ~ISettingMapperFactory() = default;
};

}  // namespace Factory
}  // namespace Settings
