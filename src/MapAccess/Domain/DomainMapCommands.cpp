/*
 * Runs the map commands on the controller, except creation, which goes through the context, and
 * turns the maps read into records. Create, delete and rename record their event whatever the
 * outcome and give the outcome as the return value. Choosing a map records its event before the
 * switch, and only if another map is current.
 */
#include "MapAccess/Domain/DomainMapCommands.h"

#include <boost/make_shared.hpp>

#include "MapAccess/Domain/DomainConversions.h"
#include "MapAccess/Domain/MapManagerController.h"
#include "MapAccess/MapDomainInfo.h"

namespace _MapAnticorruptionLayer_ {
namespace MapDomainModel {

namespace {

// A null row leaves a default record in its place, so records match rows by index: three rows with
// the second null still give three records.
template <class Row>
MapRecords RecordsOf(const std::vector<boost::shared_ptr<Row>>& rows) {
  auto records = boost::make_shared<std::vector<MapObject>>(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]) CopyFromDomain(rows[i], (*records)[i]);
  }
  return records;
}

// Choosing the map that is already current changes nothing and reports nothing.
template <class Report>
bool Choose(Controller& maps, const std::string& name, Report report) {
  if (maps.IsCurMap(name)) return true;
  // The event comes before the switch, so it is recorded even when the switch then fails.
  report();
  return maps.ChooseCurMapByName(name);
}

}  // namespace

bool ReadMapsCommandX::Execute() {
  result_->reset();
  *result_ = RecordsOf(Maps().ReadAllMaps());
  // Having no maps is not a failure: the holder then has an empty list.
  return true;
}

bool ReadModifiedMapsCommand::Execute() {
  result_->reset();
  Controller::MapList maps;
  Maps().ReadModifiedMaps(start_, end_, &maps);
  *result_ = RecordsOf(maps);
  return true;
}

bool CheckModifiedMapExistenceCommand::Execute() {
  *answer_ = Maps().CheckModifiedMapExistence(start_, end_);
  // The return value only says that the check ran; its finding is in the answer.
  return true;
}

bool AddMapCommand::Execute() {
  bool added = false;
  if (HasContext()) added = Context().CreateMap(name_, briefName_);
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectAdded))->SetObjectType(_DB_Specs_::e_Map);
  return added;
}

bool DeleteMapCommand::Execute() {
  const bool deleted = Maps().DeleteMap(name_);
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectDeleted))->SetObjectType(_DB_Specs_::e_Map);
  return deleted;
}

bool RenameMapCommand::Execute() {
  const bool renamed = Maps().RenameMap(name_, newName_, newBriefName_);
  static_cast<DatabaseEvent*>(AddEvent(EDatabaseEventType::ObjectChanged))->SetObjectType(_DB_Specs_::e_Map);
  return renamed;
}

bool InitMapOnStartCommand::Execute() { return Maps().IsCurMapOpened() || Maps().InitCurMap(); }

bool ReadCurMapCommand::Execute() {
  result_->reset();
  bool ok = Maps().IsCurMapOpened();
  // A map is opened only if none is open yet; if that fails, Deliver gets a null map.
  if (!ok) ok = Maps().InitCurMap();
  return Deliver(ok ? Maps().ReadCurMap() : boost::shared_ptr<MS::Map>(), result_);
}

bool ReadMapCommand_byName::Execute() {
  result_->reset();
  boost::shared_ptr<MS::GeneralMap> row;
  if (!Maps().ReadMapByName(name_, &row)) return false;
  return Deliver(row, result_);
}

bool ReadMapCommand_byObjID::Execute() {
  result_->reset();
  boost::shared_ptr<MS::Map> map;
  if (!Maps().ReadMapByObjID(objectId_, &map)) return false;
  return Deliver(map, result_);
}

bool ChooseCurMapByNameCommand::Execute() {
  return Choose(Maps(), name_, [this] { AddEvent(EDatabaseEventType::ObjectChanged); });
}

bool ChooseCurMapByPointCommand::Execute() {
  boost::shared_ptr<MS::Map> map;
  // The identifier only serves to find the map that holds the object; the choice itself goes by
  // that map's name.
  if (!Maps().ReadMapByObjID(pointId_, &map)) return false;
  return Choose(Maps(), map->GetName(), [this] { AddEvent(EDatabaseEventType::ObjectChanged); });
}

bool CheckConnectionCommand_CurMap::Execute() {
  // A closed map is reported through the answer, not as a failed command.
  if (answer_ != nullptr) *answer_ = Maps().IsCurMapOpened();
  return true;
}

}  // namespace MapDomainModel
}  // namespace _MapAnticorruptionLayer_
