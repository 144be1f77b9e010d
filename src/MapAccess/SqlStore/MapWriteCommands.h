#pragma once
// The current map and the maps: start-up map, switching by name or by object, connection check,
// modified-map check, add, delete, rename. Switching opens the new map first, so a failure leaves
// the old map open and current.

#include <string>

#include "MapAccess/SqlStore/SqlStoreCommand.h"

namespace _MapAnticorruptionLayer_ {
namespace SqlStore {

// Makes a map current when none is: the one marked current, else the first that opens, else a new
// map "Map <time stamp>" (brief name "Map") from the process-wide unique stamp.
class InitMapOnStartCommand : public SqlStoreCommand {
 public:
  bool Execute() override;
};

class ChooseCurMapByNameCommand : public SqlStoreCommand {
 public:
  explicit ChooseCurMapByNameCommand(std::wstring name) : name_(std::move(name)) {}
  bool Execute() override;

 private:
  std::wstring name_;
};

class ChooseCurMapByPointCommand : public SqlStoreCommand {
 public:
  explicit ChooseCurMapByPointCommand(const boost::uuids::uuid& objectId) : objectId_(objectId) {}
  bool Execute() override;

 private:
  boost::uuids::uuid objectId_;
};

class CheckConnectionCommand_CurMap : public SqlStoreCommand {
 public:
  explicit CheckConnectionCommand_CurMap(bool* out) : out_(out) {}
  bool Execute() override;

 private:
  bool* out_;
};

// Whether any object was created in [from, to); true also when the query failed (answer false).
class CheckModifiedMapExistenceCommand : public SqlStoreCommand {
 public:
  CheckModifiedMapExistenceCommand(double from, double to, bool* out) : from_(from), to_(to), out_(out) {}
  bool Execute() override;

 private:
  double from_;
  double to_;
  bool* out_;
};

// Creates the map with its ten layers and makes it current.
class AddMapCommand : public SqlStoreCommand {
 public:
  AddMapCommand(std::wstring name, std::wstring briefName) : name_(std::move(name)), briefName_(std::move(briefName)) {}
  bool Execute() override;

 private:
  std::wstring name_;
  std::wstring briefName_;
};

// The current map is not deleted: false, nothing changed.
class DeleteMapCommand : public SqlStoreCommand {
 public:
  explicit DeleteMapCommand(std::wstring name) : name_(std::move(name)) {}
  bool Execute() override;

 private:
  std::wstring name_;
};

class RenameMapCommand : public SqlStoreCommand {
 public:
  RenameMapCommand(std::wstring oldName, std::wstring newName, std::wstring newBriefName)
      : oldName_(std::move(oldName)), newName_(std::move(newName)), newBriefName_(std::move(newBriefName)) {}
  bool Execute() override;

 private:
  std::wstring oldName_, newName_, newBriefName_;
};

}  // namespace SqlStore
}  // namespace _MapAnticorruptionLayer_
