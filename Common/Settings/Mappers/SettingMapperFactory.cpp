#include "Settings/Mappers/SettingMapperFactory.h"

#include <vector>

#include "Settings/Interfaces/IObjectLoader.h"
#include "Settings/Interfaces/ISettingState.h"
#include "Settings/Mappers/SettingMapper.h"

namespace Settings {
namespace {

boost::shared_ptr<SettingMapper> MakeMapper(SettingMapperCreator creator,
                                            const std::shared_ptr<MapperModelLink>& model, bool queued) {
  boost::shared_ptr<SettingMapper> mapper(creator ? creator() : nullptr);
  if (!mapper) return mapper;
  mapper->SetModel(model);
  mapper->SetQueued(queued);
  return mapper;
}

}  // namespace

SettingMapperFactory::~SettingMapperFactory() = default;

void SettingMapperFactory::Register(const char* const& id, const MapperAttributes& attributes,
                                    SettingMapperCreator creator) {
  if (!id) return;
  entries_[std::string(id)] = Entry{creator, attributes};
}

void SettingMapperFactory::CreateMappersByMask(IObjectLoader& objects,
                                               const std::shared_ptr<MapperModelLink>& model,
                                               ISettingState& state, int mask, MapperRunList& runList) const {
  runList.clear();
  for (const auto& entry : entries_) {
    const MapperAttributes& attributes = entry.second.attributes;
    if (mask != 0 && (mask & attributes.runMask) == 0) continue;
    if (!state.IsEnabled(entry.first)) continue;
    boost::shared_ptr<SettingMapper> mapper = MakeMapper(entry.second.creator, model, attributes.queued == 1);
    if (!mapper) continue;
    mapper->AddSetting(objects.GetObject(entry.first));
    runList.emplace(attributes.order, mapper);
  }
}

void SettingMapperFactory::CreateMappersForSettings(const std::shared_ptr<MapperModelLink>& model,
                                                    ISettingState& state, const SettingBatch& settings,
                                                    MapperRunList& runList) const {
  runList.clear();
  struct Group {
    SettingMapperCreator creator;
    MapperAttributes attributes;
    std::vector<SettingObjectPtr> inputs;
  };
  // Groups in the order of their first setting, so that a run list is the same for the same batch.
  std::vector<Group> groups;
  for (const SettingObjectPtr& setting : settings) {
    if (!setting) continue;
    const std::string& id = setting->GetId();
    auto found = entries_.find(id);
    if (found == entries_.end() || !state.IsEnabled(id)) continue;
    const Entry& entry = found->second;
    auto group = groups.begin();
    while (group != groups.end() && group->creator != entry.creator) ++group;
    if (group == groups.end()) {
      groups.push_back(Group{entry.creator, entry.attributes, {}});
      group = groups.end() - 1;
    }
    group->inputs.push_back(setting);
  }
  for (const Group& group : groups) {
    boost::shared_ptr<SettingMapper> mapper = MakeMapper(group.creator, model, group.attributes.queued == 1);
    if (!mapper) continue;
    mapper->SetSettings(group.inputs);
    runList.emplace(group.attributes.order, mapper);
  }
}

}  // namespace Settings
