// The context's operations on the domain side's maps. The context holds no maps of its own: it
// works on the controller's open maps and current map, so the context's commands and the
// controller's commands always see the same maps.
#include <boost/make_shared.hpp>

#include "MapAccess/Domain/DomainConversions.h"
#include "MapAccess/MapDomainInfo.h"
#include "MapDatabase/Repositories/MapDomainConstants.h"

namespace _Map_Domain_Model_ {

namespace Domain = _MapAnticorruptionLayer_::MapDomainModel;
namespace MS = ::MapDomainModel::MapStructure;

// Every map is made with ten layers, numbered 0 to 9.
constexpr std::size_t kMapLayers = 10;

std::string MapDomainInfo::CurrentMapName() const {
  const auto map = Controller().ReadCurMap();
  return map ? map->GetName() : std::string();
}

MapDomainInfo::Repository MapDomainInfo::FindOpenedMap(const std::string& name) const {
  auto manager = Controller().FindMapManager(name);
  return manager ? manager->Repository() : Repository();
}

MapDomainInfo::Repository MapDomainInfo::CurrentMapRepository() const {
  auto manager = Controller().GetCurMapManager();
  return manager ? manager->Repository() : Repository();
}

bool MapDomainInfo::ForCurrentMapThenOthers(const RepositoryTest& test) const {
  // The controller's walk: the current map first, then the other open maps in name order.
  return Controller().RunOnAnyMap(
      [&](const ::MapDomainModel::MapManagerController::ManagerPtr& manager) { return test(manager->Repository()); });
}

bool MapDomainInfo::CreateMap(const std::string& name, const std::string& briefName) {
  ::MapDomainModel::MapManagerController& controller = Controller();
  // A map of that name exists already: nothing is made and the current map stays, so the answer
  // is a refusal, as the SQL store gives it. A success here had the callers go on to fill the map
  // that stayed current (its coordinate system, a localisation's layers) as if it were the new one.
  if (controller.FindMapManager(name)) return false;
  // One creation for both sides' maps: the same folders, schema, map row and ten layers; a map
  // made here draws its layers in opaque red until the surveyor picks a colour.
  if (!controller.CreateMap(name, briefName, ::MapDomainModel::kNewMapLayerColour,
                            ::MapDomainModel::MapManagerController::Registration::NamesAndSystem) ||
      !controller.ChooseCurMapByName(name))
    return false;
  return WriteMetaDataTo(CurrentMapRepository());
}

bool MapDomainInfo::ReadLayers(boost::shared_ptr<std::vector<_MapAnticorruptionLayer_::LayerObject>>* out) const {
  if (out == nullptr) return false;
  out->reset();
  if (!Controller().GetCurMapManager()) return false;
  // The layer set is the map's ten layers; a map of any other number gives none.
  const auto stored = Controller().ReadLayers();
  if (stored.size() != kMapLayers) return false;
  auto layers = boost::make_shared<std::vector<_MapAnticorruptionLayer_::LayerObject>>(stored.size());
  for (std::size_t i = 0; i < stored.size(); ++i) {
    if (stored[i]) Domain::CopyFromDomain(stored[i], (*layers)[i]);
  }
  *out = layers;
  return true;
}

bool MapDomainInfo::AddShapeWithChildren(const boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>& shape) {
  MS::Shape domain;
  Domain::CopyToDomain(*shape, domain);
  return Controller().AddShape(domain);
}

namespace {

bool ReadShapeFromRepo(const MapDomainInfo::Repository& repository, const boost::uuids::uuid& id,
                       boost::shared_ptr<MS::Shape>* out, bool withCoords, bool withComponents,
                       bool withCodeAttributes) {
  if (!repository) return false;
  *out = repository->ReadShape(id);
  if (!*out) return false;
  if (withCoords) (*out)->Coordinates = repository->GetCoordsOfObject(id);
  if (withComponents) (*out)->Components = repository->GetSetMembers(id);
  if (withCodeAttributes) (*out)->CodeAttributes = repository->GetCodeAttributes(id);
  return true;
}

}  // namespace

bool MapDomainInfo::ReadShapeEx(const boost::uuids::uuid& id,
                                boost::shared_ptr<_MapAnticorruptionLayer_::ShapeObject>* out, bool withCoords,
                                bool withComponents, bool withCodeAttributes) const {
  if (out == nullptr) return false;
  out->reset();
  if (id.is_nil()) return false;
  boost::shared_ptr<MS::Shape> shape;
  const bool found = ForCurrentMapThenOthers([&](const Repository& repository) {
    return ReadShapeFromRepo(repository, id, &shape, withCoords, withComponents, withCodeAttributes);
  });
  if (!found || !shape) return false;
  *out = boost::make_shared<_MapAnticorruptionLayer_::ShapeObject>();
  Domain::CopyFromDomain(*shape, **out);
  return true;
}

bool MapDomainInfo::SetMetaDataParameter(const std::string& name, const std::string& value) {
  metaData_[name] = value;
  // The row of that name, whoever owns it, in every open map; every map is written.
  return Controller().RunOnAllMaps([&](const ::MapDomainModel::MapManagerController::ManagerPtr& manager) {
    return manager->Repository()->SetParamByName(name, value);
  });
}

bool MapDomainInfo::WriteMetaDataTo(const Repository& repository) const {
  if (!repository) return false;
  bool ok = true;
  for (const auto& entry : metaData_) ok = repository->SetParam(entry.first, entry.second) && ok;
  return ok;
}

}  // namespace _Map_Domain_Model_
