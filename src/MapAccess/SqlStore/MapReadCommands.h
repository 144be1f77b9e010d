#pragma once
// Reads of maps: the current map, a map by name, the map that holds an object, all maps and the
// maps with objects created in a period. Each empties the caller's result first, so a failure
// leaves it empty; none writes or records events.

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "MapAccess/MapObject.h"
#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

using MapHolder = boost::shared_ptr<MapObject>*;
using MapListHolder = boost::shared_ptr<std::vector<MapObject>>*;

class ReadCurMapCommand : public SqlStoreCommand {
 public:
  explicit ReadCurMapCommand(MapHolder out) : out_(out) {}
  // With no map open the result has a nil ID and empty texts.
  bool Execute() override;

 private:
  MapHolder out_;
};

class ReadMapCommand_byName : public SqlStoreCommand {
 public:
  ReadMapCommand_byName(std::wstring name, MapHolder out) : name_(std::move(name)), out_(out) {}
  bool Execute() override;

 private:
  std::wstring name_;
  MapHolder out_;
};

class ReadMapCommand_byObjID : public SqlStoreCommand {
 public:
  ReadMapCommand_byObjID(const boost::uuids::uuid& objectId, MapHolder out)
      : objectId_(objectId), out_(out) {}
  bool Execute() override;

 private:
  boost::uuids::uuid objectId_;
  MapHolder out_;
};

class ReadMapsCommandX : public SqlStoreCommand {
 public:
  explicit ReadMapsCommandX(MapListHolder out) : out_(out) {}
  bool Execute() override;

 private:
  MapListHolder out_;
};

class ReadModifiedMapsCommand : public SqlStoreCommand {
 public:
  ReadModifiedMapsCommand(double from, double to, MapListHolder out) : from_(from), to_(to), out_(out) {}
  // A map is listed once per object of the period.
  bool Execute() override;

 private:
  double from_;
  double to_;
  MapListHolder out_;
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
