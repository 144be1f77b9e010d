#pragma once
// Coordinates of the current map's shapes and the coordinate systems of the maps.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/CoordObject.h"
#include "MapAccess/CoordSysObject.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

// Inserts the coordinate (its GeomObjID must be set); the event carries the identifier the row got.
class AddCoordCommand_CurMap : public SqlStoreCommand {
 public:
  explicit AddCoordCommand_CurMap(CoordObject* coord) : coord_(coord) {}
  bool Execute() override;

 private:
  CoordObject* coord_;
};

// Merges the assigned fields over the stored row and writes it again.
class UpdateCoordCommand_CurMap : public SqlStoreCommand {
 public:
  explicit UpdateCoordCommand_CurMap(CoordObject* coord) : coord_(coord) {}
  bool Execute() override;

 private:
  CoordObject* coord_;
};

// Resets the caller's coordinate to a new one (identifier, time-stamp name, now), all Loaded.
// Touches no store.
class InitCoordCommand : public SqlStoreCommand {
 public:
  explicit InitCoordCommand(CoordObject* coord) : coord_(coord) {}
  bool Execute() override;

 private:
  CoordObject* coord_;
};

// A coordinate that cannot be read throws ("Can't read coords") and leaves the holder as it was.
class ReadCoordByIdCommand_CurMap : public SqlStoreCommand {
 public:
  ReadCoordByIdCommand_CurMap(const boost::uuids::uuid& id, boost::shared_ptr<CoordObject>* out)
      : id_(id), out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
  boost::shared_ptr<CoordObject>* out_;
};

// Registers the system in the general database (taking over a stored one of the same key) and in
// the current map; the current map's own system is left alone.
class AddCoordSysCommand_CurMap : public SqlStoreCommand {
 public:
  AddCoordSysCommand_CurMap(boost::shared_ptr<CoordSysObject> record, boost::uuids::uuid* newId)
      : record_(std::move(record)), newId_(newId) {}
  bool Execute() override;

 private:
  boost::shared_ptr<CoordSysObject> record_;
  boost::uuids::uuid* newId_;
};

// Every registered system of that key, from every map and the general database.
class DeleteCoordSysCommand : public SqlStoreCommand {
 public:
  DeleteCoordSysCommand(std::wstring sys, std::wstring zone, std::wstring vsys, std::wstring vzone)
      : sys_(std::move(sys)), zone_(std::move(zone)), vsys_(std::move(vsys)), vzone_(std::move(vzone)) {}
  bool Execute() override;

 private:
  std::wstring sys_, zone_, vsys_, vzone_;
};

class SetMapCoordSysCommand_CurMap : public SqlStoreCommand {
 public:
  explicit SetMapCoordSysCommand_CurMap(const boost::uuids::uuid& id) : id_(id) {}
  bool Execute() override;

 private:
  boost::uuids::uuid id_;
};

class GetCoordSysIDCommand_CurMap : public SqlStoreCommand {
 public:
  explicit GetCoordSysIDCommand_CurMap(boost::uuids::uuid* out) : out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid* out_;
};

class GetGlobalCoordSysListCommand : public SqlStoreCommand {
 public:
  explicit GetGlobalCoordSysListCommand(boost::shared_ptr<std::vector<CoordSysObject>>* out) : out_(out) {}
  bool Execute() override;

 private:
  boost::shared_ptr<std::vector<CoordSysObject>>* out_;
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
