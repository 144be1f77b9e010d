#include "Settings/Mappers/MapperModel.h"

#include "Settings/Interfaces/ISettingObjectModel.h"
#include "Settings/Mappers/SettingMapper.h"
#include "Utils/Commands/ICommandHandler.h"
#include "Utils/Logging/Log.h"

namespace Settings {

MapperModel::MapperModel() : link_(std::make_shared<MapperModelLink>(nullptr)) {}

MapperModel::~MapperModel() { DisconnectModel(); }

void MapperModel::Initialize(Util::ICommandHandler* handler, ISettingObjectModel* model,
                             ISettingState* state) {
  ScopedLock lock(*this);
  handler_ = handler;
  model_ = model;
  state_ = state;
  link_ = std::make_shared<MapperModelLink>(model);
}

void MapperModel::DetachCommandHandler() {
  ScopedLock lock(*this);
  handler_ = nullptr;
}

bool MapperModel::HasCommandHandler() {
  ScopedLock lock(*this);
  return handler_ != nullptr;
}

void MapperModel::DisconnectModel() {
  ScopedLock lock(*this);
  link_->Disconnect();
}

void MapperModel::ExecuteMappers(int mask) {
  if (!HasCommandHandler() || !model_ || !state_) return;
  Util::Log("MapperModel::ExecuteMappers by mask: " + std::to_string(mask), true, Util::LogGnssReceiver);
  MapperRunList runList;
  factory_.CreateMappersByMask(*model_, link_, *state_, mask, runList);
  Run(runList, false);
}

void MapperModel::ExecuteMapper(const std::string& id) {
  Util::Log("MapperModel::ExecuteMapper by setting: " + id, true, Util::LogGnssReceiver);
  if (!model_) return;
  SettingBatch batch;
  batch.insert(model_->GetObject(id));
  ExecuteChanged(batch, false);
}

void MapperModel::ExecuteChanged(const SettingBatch& batch, bool runAtOnce) {
  if (!HasCommandHandler() || !state_) return;
  MapperRunList runList;
  factory_.CreateMappersForSettings(link_, *state_, batch, runList);
  Run(runList, runAtOnce);
}

void MapperModel::Run(MapperRunList& runList, bool runAtOnce) {
  for (auto& entry : runList) {
    boost::shared_ptr<SettingMapper> mapper;
    mapper.swap(entry.second);
    if (!mapper->IsQueued() || runAtOnce) {
      mapper->Run();
      continue;
    }
    if (!Post(mapper)) return;
  }
}

// False when no handler is attached any more: the rest of the list is dropped unrun. A mapper the
// handler refuses is simply let go; the walk goes on with the next one.
bool MapperModel::Post(const boost::shared_ptr<SettingMapper>& mapper) {
  ScopedLock lock(*this);
  if (!handler_) return false;
  handler_->Post(mapper);
  return true;
}

}  // namespace Settings
