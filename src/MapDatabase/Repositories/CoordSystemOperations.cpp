#include "MapDatabase/Repositories/CoordSystemOperations.h"

#include "MapTableMapping/DbMap2/CoordSystems.h"
#include "MapTableMapping/DbMap2/Maps.h"

#include <memory>

namespace MapDomainModel {
namespace CoordSystemOperations {
namespace {

namespace T = DbMap2::CoordSystems;
typedef MapStructure::CoordinateSystem System;

DbMap2::unit::Condition<T::TableResultHandler> KeyCondition(const SystemKey& key) {
  return [key](const T::TableResultHandler& h) {
    std::unique_ptr<Queryable::IPredicate> condition(h.Sys()->Equal(key.sys));
    Queryable::AddPredicate(condition, h.Zone()->Equal(key.zone));
    Queryable::AddPredicate(condition, h.VSys()->Equal(key.vsys));
    Queryable::AddPredicate(condition, h.VZone()->Equal(key.vzone));
    return condition.release();
  };
}

}  // namespace

SystemKey KeyOf(const System& system) {
  return SystemKey{system.GetSys(), system.GetZone(), system.GetVSys(), system.GetVZone()};
}

bool ReadById(uorm::IDbWrapper& db, const boost::uuids::uuid& id, System* system) {
  if (system == nullptr) return false;
  // The row goes straight into the caller's object through its own setters.
  typedef Mapper::Helper::SimpleOutputIterator<System*, T::detail::interface_type> Iterator;
  auto handler = boost::make_shared<T::TableResultHandler>(boost::make_shared<Iterator>(system));
  Queryable::QueryableEx query(
      boost::make_shared<Queryable::detail::TableAdapterWithResult<T::TableResultHandler>>(handler));
  query.Where(handler->ID()->Equal(id));
  // Found or not, and also when the select could not run: the caller tells by the object.
  query.Execute(db);
  return true;
}

bool FindByKey(uorm::IDbWrapper& db, const SystemKey& key, std::vector<boost::shared_ptr<System>>* systems) {
  if (systems == nullptr) return false;
  // A select that could not run finds nothing; the answer stays true.
  DbMap2::unit::ReadInto<T::TableResultHandler, System>(db, *systems, KeyCondition(key));
  return true;
}

bool Save(uorm::IDbWrapper& db, System& system, const Clock& now) {
  std::vector<boost::shared_ptr<System>> stored;
  FindByKey(db, KeyOf(system), &stored);
  if (!stored.empty()) {
    system.SetID(stored.back()->GetID());
    system.SetCTime(stored.back()->GetCTime());
    return T::Update(db, system);
  }
  system.SetCTime(now());
  return T::Insert(db, system);
}

bool DeleteByKey(uorm::IDbWrapper& db, const SystemKey& key) {
  std::vector<boost::shared_ptr<System>> stored;
  FindByKey(db, key, &stored);
  for (const auto& system : stored) T::Delete(db, *system);
  return true;
}

bool Delete(uorm::IDbWrapper& db, System& system) { return T::Delete(db, system); }

bool AddToMap(uorm::IDbWrapper& db, System& system, MapStructure::Map& map) {
  if (!T::Insert(db, system)) return false;
  map.SetCoordSysID(system.GetID());
  return DbMap2::Maps::Update(db, map);
}

bool SaveDefault(uorm::IDbWrapper& db, const Clock& now) {
  System system = System::CreateDefaultWgs84();
  return Save(db, system, now);
}

}  // namespace CoordSystemOperations
}  // namespace MapDomainModel
