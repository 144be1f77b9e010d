#pragma once
// Decides on each occasion which mappers run, in which order and on which thread. Queued mappers
// (the default) are posted to the quick-task command handler and run one at a time on its worker;
// the others run at once on the calling thread. Keep mappers that talk to devices queued: a
// mapper run at once holds up the committing thread (often the GUI thread) for as long as the
// device takes.
//
// The lock guards the command handler pointer only; once DetachCommandHandler has run, nothing
// runs any more (not even mappers that are not queued).

#include <memory>
#include <string>

#include "Settings/Interfaces/IMapperModel.h"
#include "Settings/Mappers/SettingMapperFactory.h"
#include "Utils/Generic/TSynch.h"

namespace Util {
class ICommandHandler;
}

namespace Settings {

class ISettingObjectModel;
class ISettingState;

class MapperModel : public ICore_MapperModel, public IMapperModel, public Util::TSynch<MapperModel> {
 public:
  MapperModel();
  ~MapperModel();
  MapperModel(const MapperModel&) = delete;
  MapperModel& operator=(const MapperModel&) = delete;

  void Initialize(Util::ICommandHandler* handler, ISettingObjectModel* model, ISettingState* state);

  void ExecuteChanged(const SettingBatch& batch, bool runAtOnce) override;
  void ExecuteMappers(int mask) override;
  void ExecuteMapper(const std::string& id) override;

  void DetachCommandHandler();
  // Mappers already queued that run after this find no model (SettingMapper::GetModel is null).
  void DisconnectModel();

  SettingMapperFactory& GetFactory() { return factory_; }

 private:
  bool HasCommandHandler();
  void Run(MapperRunList& runList, bool runAtOnce);
  bool Post(const boost::shared_ptr<SettingMapper>& mapper);

  SettingMapperFactory factory_;
  Util::ICommandHandler* handler_ = nullptr;
  ISettingObjectModel* model_ = nullptr;
  ISettingState* state_ = nullptr;
  std::shared_ptr<MapperModelLink> link_;
};

}  // namespace Settings
