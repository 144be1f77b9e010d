#pragma once
// The registry of mapper creators per setting id with their run attributes, and the maker of the
// run lists: the mappers selected by a run mask, or those of a set of changed settings. Filled on
// the start-up thread before any mapper runs and only read afterwards, so it needs no lock.

#include <map>
#include <memory>
#include <string>

#include <boost/shared_ptr.hpp>

#include "Settings/Interfaces/ISettingMapperFactory.h"
#include "Settings/Interfaces/SettingBatch.h"

namespace Settings {

class IObjectLoader;
class ISettingState;
class MapperModelLink;

// Mappers of one run by ascending order; equal orders keep their order of insertion.
using MapperRunList = std::multimap<int, boost::shared_ptr<SettingMapper>>;

class SettingMapperFactory : public Factory::ISettingMapperFactory {
 public:
  void Register(const char* const& id, const MapperAttributes& attributes,
                SettingMapperCreator creator) override;
  virtual ~SettingMapperFactory();

  // Every enabled entry whose run mask shares a bit with mask (mask 0: every enabled entry), in id
  // order, each with the setting of its id as its one input.
  void CreateMappersByMask(IObjectLoader& objects, const std::shared_ptr<MapperModelLink>& model,
                           ISettingState& state, int mask, MapperRunList& runList) const;
  // One mapper per creator among the enabled, registered settings of the batch, with those
  // settings as inputs in batch order, and the order and queueing of the first of them.
  void CreateMappersForSettings(const std::shared_ptr<MapperModelLink>& model, ISettingState& state,
                                const SettingBatch& settings, MapperRunList& runList) const;

 private:
  struct Entry {
    SettingMapperCreator creator;
    MapperAttributes attributes;
  };

  std::map<std::string, Entry> entries_;
};

}  // namespace Settings
